#pragma once
// What push buttons and radio buttons share: they take no character input, so a letter typed
// on them is the window's accelerator; and a mouse click counts only if the focus reached them.
#include <QAbstractButton>
#include <QKeyEvent>

#include "plateforme/controle.h"

namespace plateforme {

// Acts as Alt+letter would for a letter typed without Alt on source; false when no enabled,
// visible control of the window has that accelerator.
bool AccelereParLettre(const TWinControl& source, const QKeyEvent& event);

// True when a mouse button is released over bouton after a handler run by the focus move at the
// press sent the focus elsewhere: the click is then dropped, and bouton drawn up again.
bool ClicPerdu(QAbstractButton& bouton);

}  // namespace plateforme
