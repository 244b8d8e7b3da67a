#pragma once
// Controls: components drawn in a window. Positions and sizes are pixels at 96 dots per inch,
// relative to the parent (the window's client area or a group box).
#include "plateforme/composant.h"

namespace plateforme {

class TControl : public TComponent {
public:
    bool Enabled() const;
    // A disabled control is greyed and takes neither input nor the focus; the program can still
    // write it. Disabling the focused control moves the focus on, which may run OnExit and
    // OnEnter handlers; an error they raise comes out of this call.
    void SetEnabled(bool Value);
    // The control's own setting: true for a shown control of a window not yet on screen.
    bool Visible() const;
    void SetVisible(bool Value);
    void SetBounds(int Left, int Top, int Width, int Height);

protected:
    // parent is the container the control is drawn in: the window itself or a group box.
    TControl(QWidget& widget, class TWinControl& parent, const QString& name);
    // For a window, which has neither parent nor owner.
    TControl(QWidget& widget, const QString& name);
};

// A control that can take the keyboard focus.
class TWinControl : public TControl {
public:
    // True exactly while this control holds the keyboard focus of the active window: false for a
    // disabled or hidden control, while its window is not shown, and while another window is
    // active (an error box, another application).
    bool Focused() const;
    // Gives the focus as the keyboard would: an edit field selects its whole text before its
    // OnEnter. Errors raised by the OnExit and OnEnter handlers this runs come out of this call.
    void SetFocus();

protected:
    using TControl::TControl;
};

}  // namespace plateforme
