#include "plateforme/label.h"

#include <QEvent>

namespace plateforme {

TLabel::TLabel(TWinControl& Parent, const QString& Name)
    : QLabel(&Parent.Widget()), TControl(*this, Parent, Name) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& Value) {
    if (Value == text()) return;
    setText(Value);
    if (autoSize_) resize(sizeHint().width(), height());
}

void TLabel::SetAlignment(TAlignment Value) {
    static constexpr Qt::Alignment horizontales[] = {Qt::AlignLeft, Qt::AlignRight,
                                                      Qt::AlignHCenter};
    setAlignment(horizontales[Value] | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool Value) {
    autoSize_ = Value;
    if (autoSize_) resize(sizeHint().width(), height());
}

void TLabel::SetFocusControl(TWinControl* Value) {
    focusControl_ = Value;
    setBuddy(Value ? &Value->Widget() : nullptr);
}

bool TLabel::event(QEvent* event) {
    // The accelerator is taken even when the control cannot take the focus, so that its letter
    // is not typed into the focused field.
    if (event->type() != QEvent::Shortcut) return QLabel::event(event);
    if (focusControl_) {
        QWidget& cible = focusControl_->Widget();
        if (cible.isEnabled() && cible.isVisible()) cible.setFocus(Qt::ShortcutFocusReason);
    }
    return true;
}

}  // namespace plateforme
