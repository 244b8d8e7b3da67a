/*
 * Shared checks for push and radio buttons; each returns true when the caller must skip Qt's own
 * handling.
 */
#include "plateforme/boutons_communs.h"

#include "plateforme/accelerateurs.h"
#include "plateforme/forme.h"

namespace plateforme {

bool AccelereParLettre(const TWinControl& source, const QKeyEvent& event) {
    const TForm* fenetre = source.Owner();
    // Only Shift may be held, and the key's text must start with a printable character.
    if (!fenetre || (event.modifiers() & ~Qt::ShiftModifier) || event.text().isEmpty() ||
        !event.text().front().isPrint()) {
        return false;
    }
    return DeclencheAccelerateur(*fenetre, event.key());
}

bool ClicPerdu(QAbstractButton& bouton) {
    if (bouton.hasFocus()) return false;
    bouton.setDown(false);
    return true;
}

}  // namespace plateforme
