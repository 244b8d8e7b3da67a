/*
 * Control state setters over their Qt widget. Enabling, showing and focusing go through
 * AppelProgramme, so an error raised by a handler that Qt runs inside them comes out to the
 * caller.
 */
#include "plateforme/controle.h"

#include "plateforme/evenements.h"
#include "plateforme/forme.h"

namespace plateforme {

namespace {
// Controls belong to the window they are drawn in, also when a group box holds them.
TForm* FenetreDe(TWinControl& parent) {
    // A window given as parent owns the control; a group box passes on its own owner.
    if (auto* fenetre = dynamic_cast<TForm*>(&parent)) return fenetre;
    return parent.Owner();
}
}  // namespace

TControl::TControl(QWidget& widget, TWinControl& parent, const QString& name)
    : TComponent(widget, FenetreDe(parent), name) {}

TControl::TControl(QWidget& widget, const QString& name) : TComponent(widget, nullptr, name) {}

bool TControl::Enabled() const { return Widget().isEnabled(); }

void TControl::SetEnabled(bool Value) {
    // Writing the current value returns before any Qt call, so no handler runs.
    if (Value == Enabled()) return;
    evenements::AppelProgramme([&] { Widget().setEnabled(Value); });
}

bool TControl::Visible() const { return !Widget().isHidden(); }

void TControl::SetVisible(bool Value) {
    if (Value == Visible()) return;
    evenements::AppelProgramme([&] { Widget().setVisible(Value); });
}

void TControl::SetBounds(int Left, int Top, int Width, int Height) {
    Widget().setGeometry(Left, Top, Width, Height);
}

bool TWinControl::Focused() const { return Widget().hasFocus(); }

void TWinControl::SetFocus() {
    // An edit field takes OtherFocusReason as a focus given by the program and selects its text.
    evenements::AppelProgramme([&] { Widget().setFocus(Qt::OtherFocusReason); });
}

}  // namespace plateforme
