#include "plateforme/bouton.h"

#include <QKeyEvent>

#include "plateforme/boutons_communs.h"
#include "plateforme/evenements.h"

namespace plateforme {

TButton::TButton(TWinControl& Parent, const QString& Name)
    : QPushButton(&Parent.Widget()), TWinControl(*this, Parent, Name) {
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

void TButton::SetCaption(const QString& Value) {
    if (Value != text()) setText(Value);
}

void TButton::Click() { evenements::Declenche(this, OnClick); }

bool TButton::event(QEvent* event) {
    // Qt answers the accelerator with an animated click that lands about 100 ms later, after
    // keys typed meanwhile; the program expects the click at once.
    if (event->type() == QEvent::Shortcut) {
        Click();
        return true;
    }
    return QPushButton::event(event);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Click();
        return;
    default:
        if (!AccelereParLettre(*this, *event)) QPushButton::keyPressEvent(event);
    }
}

void TButton::mouseReleaseEvent(QMouseEvent* event) {
    if (!ClicPerdu(*this)) QPushButton::mouseReleaseEvent(event);
}

}  // namespace plateforme
