#pragma once
// A decimal number written as the real field writes its texts, whatever its number of digits:
// the writer that the field's 15-digit text, the shortest writings and the rounding errors
// share. It only lays digits out; it never rounds them.
#include <string>

#include "core/calcul.h"

namespace core {

// (-1)^negatif × chiffres × 10^exposant, chiffres without leading or trailing zero ("0" for
// zero). With p the position of the first digit (10^(p-1) <= |v| < 10^p), positional while
// p is in -3..15 ("12,5", "0,0001", "1000"), else d,ddd…E±x ("1E-5", "1,5E20"), with
// SeparateurDecimal; "-" before a negative, zeros included ("-0").
std::string EcritureDecimale(const Decimal&);

}  // namespace core
