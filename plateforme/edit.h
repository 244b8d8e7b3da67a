#pragma once
// A single-line edit field without length limit.
//
// - Writing the text it already holds does nothing: no OnChange, caret and selection untouched.
// - OnChange runs once after every change of the text, by the user (typing, deleting, cutting,
//   pasting, undoing) or by SetText, enabled or not, shown or not. For SetText it runs inside
//   the call, after the caret has been put at 0, and sees the new text; an error it raises
//   comes out of SetText.
// - OnEnter and OnExit run when the focus arrives and leaves inside the window: OnExit of the
//   field left runs first, when Focused() is already true for the field entered. Switching
//   windows or applications runs neither. Entering other than by a mouse click selects the
//   whole text before OnEnter. A focus move interrupted by an error box (shown by the OnExit of
//   the control left) enters the field once the window is active again.
// - The menu bar, a menu, a popup list or a modal box may take the focus on the way without the
//   field being left: it stays entered, and is left exactly once when the focus then arrives at
//   another control of its window or of a window its window owns (a floating panel); when the
//   focus comes back to it, it is not entered again.
// - OnKeyDown receives every key pressed first; a key it takes goes no further, neither to
//   OnKeyPress nor to the field.
// - OnKeyPress receives the characters typed, Enter as 13.
#include <QLineEdit>

#include "plateforme/controle.h"

namespace plateforme {

class TEdit : public QLineEdit, public TWinControl {
public:
    TEdit(TWinControl& Parent, const QString& Name);
    ~TEdit() override;

    // The field between its OnEnter and its OnExit, whether or not it has Qt's focus now (the
    // menu bar may have it); null when there is none.
    static TEdit* ChampEntre();

    QString Text() const { return text(); }
    void SetText(const QString& Value);
    // Caret position from 0 (before the first character) to the length: the start of the
    // selection when there is one. Writing it clears the selection; beyond the end means the end.
    int SelStart() const;
    void SetSelStart(int Value);

    TNotifyEvent OnChange;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Quitte();

    // Entered, and the focus gone to the menu bar, a menu, a box or another window: where it
    // arrives next says whether the field was left. A focus taken without the field being told
    // (a move its owner hides from it) is no stopover.
    bool escale_ = false;
};

}  // namespace plateforme
