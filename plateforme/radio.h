#pragma once
// A radio button; the radio buttons of one container (a group box) exclude each other.
//
// Each change from unchecked to checked (mouse click, arrow key, SetChecked) first unchecks the
// other radio button, then runs the newly checked one's OnClick, once, inside the change.
// Nothing runs when the checked button is clicked, focused or set checked again. The arrow keys
// (Left and Up backwards, Right and Down forwards, wrapping around) move the focus and with it
// the check. Only the checked radio button is a tab stop. A letter typed while it has the focus
// acts as the window's accelerator for that letter.
#include <QRadioButton>

#include "plateforme/controle.h"

namespace plateforme {

class TRadioButton : public QRadioButton, public TWinControl {
public:
    TRadioButton(TWinControl& Parent, const QString& Name);

    QString Caption() const { return text(); }
    void SetCaption(const QString& Value);
    bool Checked() const { return isChecked(); }
    // An error raised by the OnClick this runs comes out of this call.
    void SetChecked(bool Value);

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace plateforme
