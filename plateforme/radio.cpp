#include "plateforme/radio.h"

#include <QKeyEvent>

#include "plateforme/boutons_communs.h"
#include "plateforme/evenements.h"

namespace plateforme {

namespace {
// The radio button step places after courant among its container's usable radio buttons,
// in creation order and wrapping around.
QRadioButton* Voisin(QRadioButton& courant, int pas) {
    QList<QRadioButton*> radios;
    for (QRadioButton* radio :
         courant.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (radio->isEnabled() && radio->isVisible()) radios.append(radio);
    }
    const auto nombre = radios.size();
    const auto ici = radios.indexOf(&courant);
    return radios[((ici + pas) % nombre + nombre) % nombre];
}
}  // namespace

TRadioButton::TRadioButton(TWinControl& Parent, const QString& Name)
    : QRadioButton(&Parent.Widget()), TWinControl(*this, Parent, Name) {
    // Only the checked radio button is a tab stop; the mouse still focuses the others.
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool coche) {
        setFocusPolicy(coche ? Qt::StrongFocus : Qt::ClickFocus);
        if (coche) evenements::Declenche(this, OnClick);
    });
}

void TRadioButton::SetCaption(const QString& Value) {
    if (Value != text()) setText(Value);
}

void TRadioButton::SetChecked(bool Value) {
    if (Value == isChecked()) return;
    evenements::AppelProgramme([&] {
        // Qt refuses to uncheck the checked button of an exclusive group.
        setAutoExclusive(Value);
        setChecked(Value);
        setAutoExclusive(true);
    });
}

void TRadioButton::keyPressEvent(QKeyEvent* event) {
    // Qt moves between radio buttons by their position and stops at the last one.
    int pas = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        pas = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        pas = 1;
        break;
    default:
        if (!AccelereParLettre(*this, *event)) QRadioButton::keyPressEvent(event);
        return;
    }
    QRadioButton* suivant = Voisin(*this, pas);
    suivant->setFocus(Qt::TabFocusReason);
    suivant->setChecked(true);
}

void TRadioButton::mouseReleaseEvent(QMouseEvent* event) {
    if (!ClicPerdu(*this)) QRadioButton::mouseReleaseEvent(event);
}

}  // namespace plateforme
