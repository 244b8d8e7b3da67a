#pragma once
// The exact result of a real operation: a op b as if no format bounded it, in decimal digits
// with SeparateurDecimal (UTF-8), to set beside the rounded result that Calcule gives. It
// computes with GMP's integers alone, so no digit depends on the host's long double; it never
// rounds the result and never shows it.
//
// A sum, difference, product or IEEE remainder of two binary values is a binary value, whose
// decimal ends:
// every digit of it is written, positionally as the anatomy's exact value is (up to some
// 23,000 digits for a product of 80-bit denormals). A quotient or a square root may have no
// end: its first 40 significant digits are written, cut and not rounded, in the real field's
// style (E notation beyond 10^15), then "…" where more digits follow; one whose decimal ends
// within 40 digits is written whole.
//
//   réel double 0,1 + 0,2   0,3000000000000000166533453693773481063544750213623046875
//   réel double 1 ÷ 3       0,3333333333333333333333333333333333333333…
//   réel double √2          1,414213562373095048801688724209698078569…
//   réel double 1 ÷ 4       0,25
#include <string>

#include "core/calcul.h"

namespace core {

// Empty where the operation has no exact real result to show: an integer type, an operand
// infinite, NaN or unnormal, a division or remainder by zero, the root of a negative number.
// Zero is "0", whatever the signs of the operands.
std::string ChiffresDuResultatExact(const Etat& a, Operation op, const Etat& b);

// How far Calcule's result lies from the exact one: résultat − exact, then that difference in
// ulps of the result, each to three significant digits: "+1,11E-17 (0,4 ulp)" for the double
// 0,1 + 0,2, "0 (0 ulp)" for an exact result. A square root's exact value is taken two hundred
// bits beyond the result, which no result can be as near to without being it. Empty where
// ChiffresDuResultatExact is, and for a result that is undefined or not a finite number.
std::string EcartDuResultat(const Etat& a, Operation op, const Etat& b, const ResultatCalcul& resultat);

}  // namespace core
