#include "plateforme/edit.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <limits>

#include "plateforme/evenements.h"

namespace plateforme {

using evenements::Declenche;

namespace {
// Qt also moves the focus when a window is activated or deactivated (an error box, another
// application), when a popup opens and while the menu bar is worked from the keyboard; for the
// program the focus stays where it was.
bool DeplacementDansLaFenetre(Qt::FocusReason raison) {
    return raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason &&
           raison != Qt::MenuBarFocusReason;
}

// The character a key press types, as the program sees it: Enter is 13; 0 for keys that type
// nothing (arrows, Delete).
char16_t CaractereFrappe(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return 13;
    const QString texte = event.text();
    if (texte.size() != 1 || texte.front() == QChar(0x7F)) return 0;
    return texte.front().unicode();
}
}  // namespace

TEdit::TEdit(TWinControl& Parent, const QString& Name)
    : QLineEdit(&Parent.Widget()), TWinControl(*this, Parent, Name) {
    // Qt cuts texts at 32767 characters by default; the program's fields have no limit.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] { Declenche(this, OnChange); });
}

void TEdit::SetText(const QString& Value) {
    // Qt would move the caret to the end and drop the selection even for the same text.
    if (Value == text()) return;
    {
        // Qt leaves the caret at the end; the program expects it at the start by the time its
        // OnChange runs, which it then runs itself.
        const QSignalBlocker differe(this);
        setText(Value);
        setCursorPosition(0);
    }
    evenements::AppelProgramme([this] { Declenche(this, OnChange); });
}

int TEdit::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TEdit::SetSelStart(int Value) {
    deselect();
    // Qt ignores a position beyond the end instead of going to the end.
    setCursorPosition(std::clamp(Value, 0, static_cast<int>(text().size())));
}

void TEdit::focusInEvent(QFocusEvent* event) {
    // Qt selects the whole text for Tab, Shift+Tab and accelerators; a focus given by the
    // program is a keyboard entry too.
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::OtherFocusReason) selectAll();
    // An error box shown by the OnExit of the control left takes the focus in between: Qt then
    // hands the focus to this field only when the window is active again, as a window switch.
    // The field is entered all the same, or its OnEnter would never run for this move.
    if (DeplacementDansLaFenetre(event->reason()) || !entre_) {
        entre_ = true;
        Declenche(this, OnEnter);
    }
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (DeplacementDansLaFenetre(event->reason())) {
        entre_ = false;
        Declenche(this, OnExit);
    }
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown) {
        int Key = event->key();
        if (!Declenche(this, [&] { OnKeyDown(this, Key, event->modifiers()); }) || Key == 0) return;
    }
    const char16_t frappe = CaractereFrappe(*event);
    if (frappe == 0 || !OnKeyPress) return QLineEdit::keyPressEvent(event);
    char16_t Key = frappe;
    if (!Declenche(this, [&] { OnKeyPress(this, Key); }) || Key == 0) return;
    if (Key == frappe) return QLineEdit::keyPressEvent(event);
    insert(QString(QChar(Key)));
}

}  // namespace plateforme
