#include "plateforme/forme.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace plateforme {

TForm::TForm(const QString& Name)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      TWinControl(*this, Name) {
    // The layout's positions are made for a sans-serif font 11 pixels high.
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setStyleHint(QFont::SansSerif);
    police.setPixelSize(11);
    setFont(police);
}

void TForm::SetCaption(const QString& Value) {
    if (Value != windowTitle()) setWindowTitle(Value);
}

void TForm::SetClientSize(int Width, int Height) { setFixedSize(Width, Height); }

void TForm::SetTabOrder(std::initializer_list<TWinControl*> Sequence) {
    const TWinControl* precedent = nullptr;
    for (const TWinControl* controle : Sequence) {
        if (precedent) QWidget::setTabOrder(&precedent->Widget(), &controle->Widget());
        precedent = controle;
    }
}

void TForm::Show() {
    if (!dejaMontree_) {
        dejaMontree_ = true;
        // Centred on the primary screen; a window larger than the screen goes to its top left.
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        const QSize taille = frameGeometry().size();
        move(std::max(ecran.left(), ecran.center().x() - taille.width() / 2),
             std::max(ecran.top(), ecran.center().y() - taille.height() / 2));
    }
    show();
    activateWindow();
}

}  // namespace plateforme
