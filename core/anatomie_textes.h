#pragma once
// The anatomy panel's texts beside the bits: each field's value as people read it, how the
// top bit of an integer weighs, how many significant digits an exact value has, the shortest
// writing of a real, and how the step buttons name a neighbouring value. It lays texts out; the numbers come from the core's other rooms.
#include <string>
#include <string_view>
#include <vector>

#include "core/etat.h"

namespace core {

// One line per field, highest first (UTF-8):
//   "signe : 1", "bit entier : 1", "valeur : 0x7F" (the raw bits, in hexadecimal),
//   "mantisse : 0x8000000000000" (the stored fraction bits, in hexadecimal),
//   "exposant : 1023 (sans biais : 0)" — the field, then the power of two it stands for: the
//   field minus the bias, or for the field 0 of the IEEE and 80-bit formats 1 minus the bias,
//   the denormals' power; "exposant : 2047 (infini ou NaN)" for the all-ones field;
//   "exposant : 0 (zéro)" for the 6-byte real's zero.
std::vector<std::string> DescriptionChamps(const Etat&);

// For an integer type, how its top bit weighs in each reading, with n bytes:
// "bit 7 : +128 en non signé, -128 en complément à deux". Empty for the real types.
std::string PoidsDuBitDeSigne(const Etat&);

// The shortest decimal that reads back to the value (PlusCourte) as the real field writes
// numbers (EcritureDecimale): "0,1" for the double 0.1, "5E-324" for its smallest denormal,
// "-0" for its negative zero. Empty for integers, infinities, NaNs and the 80-bit patterns
// without a value.
std::string EcriturePlusCourte(const Etat&);

// A neighbouring value as the step buttons name it: the unsigned decimal of an integer ("255");
// the shortest writing of a real, which tells apart neighbours the real field shows alike
// ("4E-4951" for the 80-bit smallest denormal, which the field shows as "0"); "plus l'infini" or
// "moins l'infini" for the infinities, which the field shows both as "INF".
std::string TexteDuVoisin(const Etat&);

// The digits from the first nonzero digit to the last of a decimal text such as
// ValeurExacte writes ("0,0625" has 3, "-2,5" 2, "100" 3); 0 for a zero or an empty text.
int ChiffresSignificatifs(std::string_view texte);

}  // namespace core
