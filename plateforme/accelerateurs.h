#pragma once
// The window's accelerators, run by the layer itself where Qt's shortcut matching does not
// reach: a letter typed on a button, and Alt with Shift (Qt matches Alt+N only as Alt+N, so
// Alt+Shift+N, or Alt+N typed with Shift against Caps Lock, would do nothing).
#include <QObject>

namespace plateforme {

class TForm;

// The form that holds objet (objet itself when it is one), or else the form in objet's
// top-level window; nullptr when there is none.
TForm* FenetreDe(QObject* objet);

// Runs Alt+touche as Qt would: the first visible, enabled control of fenetre, in the window's
// component order, whose caption marks that letter gets the accelerator. False when none has it.
bool DeclencheAccelerateur(const TForm& fenetre, int touche);

}  // namespace plateforme
