#include "plateforme/forme.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace plateforme {

TForm::TForm(const QString& Name)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      TWinControl(*this, Name) {}

void TForm::SetCaption(const QString& Value) {
    if (Value != Caption()) window()->setWindowTitle(Value);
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
    QWidget& fenetre = *window();
    if (!dejaMontree_) {
        dejaMontree_ = true;
        // Sized once polished, as it will be drawn: a menu bar's height changes with its style.
        fenetre.ensurePolished();
        fenetre.adjustSize();
        // Centred in the part of the primary screen that the desktop's panels leave; a window
        // larger than that goes to its top left.
        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize taille = fenetre.frameGeometry().size();
        fenetre.move(std::max(ecran.left(), ecran.center().x() - taille.width() / 2),
                     std::max(ecran.top(), ecran.center().y() - taille.height() / 2));
    }
    fenetre.show();
    fenetre.activateWindow();
}

}  // namespace plateforme
