#pragma once
// What the window did with the last text it read or the last button pressed, in one French line
// (UTF-8) for the status line under the window.
//
// Each function is given the value as it stood before the action and works the action out on a
// copy, with the very reader or operation the window calls: the line can only tell what the
// window does, and never changes the value. None throws, an error of the action included: the
// line then tells the error. An action that changes nothing under the current type (a decimal
// field under a real type, a box beyond the type's bytes) has no line: the empty text.
//
//   unsigned, entier court, "300"    « 300 » lu : 300 ; gardé modulo 256 : 44
//   unsigned, entier long, "-12a"    « -12a » lu jusqu'à « a » : -12 ; gardé modulo 4294967296 : 4294967284
//   signed, "-12a"                   « -12a » lu jusqu'à « a », sans le signe : 12
//   signed, entier long, "4294967295" « 4294967295 » lu sur 9 chiffres (plafond de 32 bits) : 429496729
//   signed, "-"                      « - » lu : 0 (aucun chiffre)
//   real, "abc"                      « abc » n'est pas un nombre réel : valeur inchangée
//   real, réel double, "1E309"       Débordement : le plus grand réel double est 1,79769313486232E308
//   real, simple, "16777217"         « 16777217 » lu : 16777217 ; arrondi en réel simple précision : 16777216
//   hexadecimal, entier, "$1g2"      « $1g2 » lu : 00 12 ; « $ » et 1 autre caractère ignorés
//   box 1, entier, Motorola, "10 1"  « 10 1 » lu dans l'octet 2 : 0000 0101
//   Tout à Zéro                      Tout à Zéro : les 10 octets à 0
//   Suivant from the double 0,1      Suivant : le réel double juste au-dessus de 0,1 (écart 2^-56), que 15 chiffres montrent encore « 0,1 »
//
// The typed text is quoted by Citation (citation.h); numbers are the window's own texts, reals
// with SeparateurDecimal. When the value that results has no real text (a signalling NaN, an
// unnormal) the line ends with "; NaN signalant : pas de texte réel".
#include <string>
#include <string_view>

#include "core/entiers.h"
#include "core/etat.h"

namespace core {

std::string ExpliqueDecimal(const Etat& avant, ChampDecimal, std::string_view texte);
std::string ExpliqueReel(const Etat& avant, std::string_view texte);
std::string ExpliqueHexa(const Etat& avant, OrdreOctets, std::string_view texte);
std::string ExpliqueBinaire(const Etat& avant, OrdreOctets, int boite, std::string_view texte);

// The buttons that set the value whole, and what each does to it.
enum class Bouton { ToutAZero, ToutAUn, MiniNonSigne, MaxiNonSigne, MiniSigne, MaxiSigne, MiniReel, MaxiReel };
void Appuie(Etat&, Bouton);
std::string ExpliqueBouton(const Etat& avant, Bouton);

// The type just chosen: "Type réel double : octets 1 à 8 relus sans conversion".
std::string ExpliqueType(const Etat& apres);
// "Ordre Intel : octet de plus petite adresse en tête".
std::string ExpliqueOrdre(OrdreOctets);
// A step to the neighbour above (Suivant) or below; "Suivant : 255 + 1 = 0 modulo 256".
std::string ExpliquePas(const Etat& avant, bool suivant);
// One bit of the value flipped, numbered as BasculeBit numbers it: "Bit 63 (signe) mis à 1".
std::string ExpliqueBascule(const Etat& avant, int bit);
// The sign changed, as ChangeSigne changes it: "Changer le signe : 5 devient -5 (complément à
// deux modulo 256)", "Changer le signe : 1,5 devient -1,5 (bit de signe mis à 1)".
std::string ExpliqueSigne(const Etat& avant);
// Bytes pasted, as ColleOctets reads them: "« 00 00 c0 3f » collé dans les octets 1 à 4 :
// 00 00 C0 3F" (bytes 1..n in memory order); a text it refuses, "« 00;00 » refusé : valeur
// inchangée", the error box saying why.
std::string ExpliqueCollage(const Etat& avant, std::string_view texte);

}  // namespace core
