#pragma once
// What each handler of the window should do to the bytes, checked where it runs. As a handler
// starts, the core operation that the user's action asks for is applied to a copy of the bytes
// (a typed decimal key: LitNonSigne or LitSigne of the field's text; leaving the real field:
// LitReel of its text; Up or Down: that reading, then Suivant or Precedent; a button: its
// extreme or all-bits operation; the type list: the type of the item chosen; a panel's request:
// the bit flipped, the step, the type of the row chosen); when it ends, by an error too, the
// bytes and the type must be the copy's. A handler that stores other bytes is caught even when
// its own views agree with them.
#include <QString>
#include <functional>

#include "Un_Main/fenetre.h"

class PanneauAnatomie;
class PanneauLectures;

// Wraps every handler bound to the window's fields, buttons, radio buttons and type list; each
// handler that leaves other bytes than the model's is told to `faute`.
void ModeliseLesGestionnaires(TFrm_Main& fenetre, std::function<void(const QString&)> faute);

// Wraps the requests a panel makes of the window, once the panel is built: the anatomy's bit
// flipped (core::BasculeBit) and steps (core::Suivant, core::Precedent), the readings' row chosen
// (core::ChoisitType); each that leaves other bytes than the model's is told to the `faute`
// given to ModeliseLesGestionnaires.
void ModeliseLAnatomie(PanneauAnatomie& panneau);
void ModeliseLesLectures(PanneauLectures& panneau);
