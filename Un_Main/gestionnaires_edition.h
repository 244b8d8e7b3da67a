#pragma once
// What the form does for the "Édition" menu and the step keys: bytes pasted from a text, the
// sign changed; Up and Down in the decimal and real fields step to the next value and the
// previous one (TFrm_Main::Ed_NombreKeyDown). The status line tells each change of the value,
// or a paste refused. Errors go to the error box like any handler's; a paste that the core
// refuses shows its message and changes nothing, not even what is being typed in a field.
//
// A command that changes the value acts from wherever the focus is, and the focus stays there:
// the focused field is left and entered again around the command as far as its handlers go. A
// change of sign or a step first reads the field's pending edit, as leaving the field would; a
// paste and a value adopted, which replace every byte, do not. Once every view is refreshed the field is
// entered again (the hexadecimal field back in its edit form) with the caret at the end.
#include <string_view>

#include "core/etat.h"

void ColleDesOctets(std::string_view texte);
void ChangeLeSigne();
void AdopteLaValeur(const core::Etat& valeur);
// The pending edit alone read, as a command that changes nothing more; false when the field's
// reader refused it, its text then left in the field.
bool LitLaSaisieEnCours();
