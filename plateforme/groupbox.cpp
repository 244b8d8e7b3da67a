#include "plateforme/groupbox.h"

#include <QEvent>
#include <QRadioButton>

namespace plateforme {

TGroupBox::TGroupBox(TWinControl& Parent, const QString& Name)
    : QGroupBox(&Parent.Widget()), TWinControl(*this, Parent, Name) {}

void TGroupBox::SetCaption(const QString& Value) {
    if (Value != title()) setTitle(Value);
}

bool TGroupBox::event(QEvent* event) {
    // Qt would focus the radio button focused last, which need not be the checked one.
    if (event->type() != QEvent::Shortcut) return QGroupBox::event(event);
    for (QRadioButton* radio : findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (radio->isChecked() && radio->isEnabled() && radio->isVisible()) {
            radio->setFocus(Qt::ShortcutFocusReason);
        }
    }
    return true;
}

}  // namespace plateforme
