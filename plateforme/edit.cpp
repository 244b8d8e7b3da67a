#include "plateforme/edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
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

// The one field entered and not yet left, for the program. Qt may meanwhile have handed its
// keyboard focus to the menu bar, a menu or another window without the field being left.
TEdit* champEntre = nullptr;

// Whether the focus arriving at `arrivee` leaves the field entered in `fenetre`: it does on a
// control of that window or of a window it owns (a panel floating on its own), not on the menu
// bar worked from the keyboard (Qt keeps the focus there after Escape closes a menu), a menu or
// a list's popup, a modal box (an error, "À propos"), nor another window of the program's (a
// window switch), all of which Qt gives the focus back from.
bool QuitteLeChamp(const QWidget& arrivee, const QWidget& fenetre) {
    if (qobject_cast<const QMenuBar*>(&arrivee)) return false;
    for (const QWidget* f = arrivee.window(); f; f = f->parentWidget() ? f->parentWidget()->window() : nullptr) {
        if (f->windowType() == Qt::Popup || f->isModal()) return false;
        if (f == &fenetre) return true;
    }
    return false;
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
    // Qt tells a widget that it gains the focus, never a field that it was left while the focus
    // stopped over at the menu bar on the way: the focus arriving elsewhere tells it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* arrivee) {
        if (champEntre == this && escale_ && arrivee && arrivee != this && QuitteLeChamp(*arrivee, *window())) Quitte();
    });
}

TEdit::~TEdit() {
    if (champEntre == this) champEntre = nullptr;
}

TEdit* TEdit::ChampEntre() { return champEntre; }

void TEdit::Quitte() {
    champEntre = nullptr;
    escale_ = false;
    Declenche(this, OnExit);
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
    escale_ = false;
    if (event->reason() == Qt::OtherFocusReason) selectAll();
    // Back from the menu bar, a menu or a box: the field was never left, and what the user was
    // typing stays as it is.
    if (champEntre == this) return;
    // Another field, left while the focus stopped over at the menu bar, is left first, as a
    // direct move from it would have left it.
    if (champEntre) champEntre->Quitte();
    // An error box shown by the OnExit of the control left takes the focus in between: Qt then
    // hands the focus to this field only when the window is active again, as a window switch.
    // The field is entered all the same, or its OnEnter would never run for this move.
    champEntre = this;
    Declenche(this, OnEnter);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (champEntre != this) return;
    if (DeplacementDansLaFenetre(event->reason())) {
        Quitte();
    } else {
        escale_ = true;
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
