#pragma once
// A push button. OnClick runs, once and at once, for:
// - a mouse click: press and release over the button, provided the focus reached the button at
//   the press (a handler run by the focus move may send it elsewhere, which drops the click);
// - Space, Enter or Return while the button has the focus;
// - its accelerator (the letter after "&" in the caption) with Alt from anywhere in the window,
//   or alone while a button or radio button has the focus. The focus does not move.
// The arrow keys move the focus to the previous (Left, Up) or next (Right, Down) control.
#include <QPushButton>

#include "plateforme/controle.h"

namespace plateforme {

class TButton : public QPushButton, public TWinControl {
public:
    TButton(TWinControl& Parent, const QString& Name);

    QString Caption() const { return text(); }
    void SetCaption(const QString& Value);

    TNotifyEvent OnClick;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Click();
};

}  // namespace plateforme
