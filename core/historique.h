#pragma once
// What the history of values says of each change: what made it, cut from the status line that
// told it, and the value it left; and the lines of going back and forth in it. It keeps nothing:
// the history itself is the window's.
//
//   "« ⁅300⁆ » lu : 300 ; gardé modulo 256 : 44"        « ⁅300⁆ » lu
//   "Tout à Un : les 10 octets à FF"                     Tout à Un
//   "Bit 63 (signe) mis à 1"                             Bit 63 (signe) mis à 1
//   "« ⁅1 : 2⁆ » lu jusqu'à « ⁅:⁆ » : 1"                « ⁅1 : 2⁆ » lu jusqu'à « ⁅:⁆ »
//   "Valeur remarquable « plus grand fini » : 1,79…"    Valeur remarquable « plus grand fini »
//   "" (an action that tells nothing)                    Valeur changée
//
// (⁅ ⁆ stand for the isolates FSI and PDI of citation.h.) The line is cut at its first " : " or
// " ; " outside the quotations « … », so that what the user typed is kept whole: a user's
// quotation ends at its PDI, which no typed text holds (Citation), the program's own at " »".
// One pass over the line; never throws but for memory.
#include <string>
#include <string_view>

#include "core/etat.h"

namespace core {

std::string CauseDuChangement(std::string_view ligne);

// A typed text's change names the field it was typed into (core::Issue::champ): the quotation
// that opens its line, and the field.
//
//   "« ⁅300⁆ » lu : 300 ; gardé modulo 256 : 44", "Non signé"    « ⁅300⁆ » dans Non signé
//   "« ⁅10 1⁆ » lu dans l'octet 2 : 0000 0101", "Octet 1"       « ⁅10 1⁆ » dans Octet 1
//   "« » (vide) lu : 0 (aucun chiffre)", "Signé"                « » (vide) dans Signé
//
// An empty field name gives the head of the line, as above.
std::string CauseDuChangement(std::string_view ligne, std::string_view champ);

// The value as the history lists it, its type and the text the window shows first: the unsigned
// decimal of an integer, the real field's text of a real ("entier court : 44", "réel double :
// 0,3", "réel double : (NaN signalant)").
std::string TexteDeLaValeur(const Etat& valeur);

// Going back and forth, told before (a menu entry's status tip, a row's tooltip) and once done
// (the status line): "Annuler : Tout à Un" then "Annulé : Tout à Un"; "Rétablir : …", "Rétabli :
// …"; "Revenir à : …", "Retour à : …" for an entry chosen in the list.
enum class Retour { Annuler, Retablir, RevenirA };
std::string AnnonceDuRetour(Retour sens, std::string_view cause);
std::string LigneDuRetour(Retour sens, std::string_view cause);

}  // namespace core
