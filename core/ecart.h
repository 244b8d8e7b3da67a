#pragma once
// How far a real value of the current type lies from the exact number it stands for: the
// difference and that difference counted in units of the value's last place, each rounded to
// three significant digits. Internal to the core; it measures and never writes text.
//
// The unit is the weight of the significand's last bit (the ulp): 2^-56 for the double 0,1,
// the denormal step for an IEEE or 80-bit denormal or zero. The 6-byte real's zero has no
// last bit of its own: its unit is 2^-128, the distance to its nearest nonzero neighbours, so
// that a text it flushes to zero is measured against the step it was rounded across.
//
//   double 0,1 (9A 99 99 99 99 99 B9 3F) from 1/10   difference +5,55E-18   ulps +0,4
#include <optional>

#include <gmp.h>

#include "core/calcul.h"
#include "core/etat.h"

namespace core {

// Each Decimal is rounded to nearest, ties to even, to three significant digits; zero is
// {false, "0", 0}.
struct Ecart {
    Decimal difference;  // résultat − exact
    Decimal ulps;        // the difference over the result's unit
};

// Nothing when the result is not a finite real value (an infinity, a NaN, an unnormal, an
// integer type). `exact` is canonical (mpq_canonicalize). The cost grows with the size of `exact` and of the result's exponent only.
std::optional<Ecart> MesureEcart(const Etat& resultat, mpq_srcptr exact);

// Whether no value of the result's type lies nearer to `exact`, a tie counting as nearest
// whichever way the type breaks it. Half an ulp is not the test: below a power of two the
// neighbour toward zero is half an ulp away, so 0,0625 is not the nearest double to
// 0,06249999999999999653 although it lies only 0,25 of its ulp away. False when the result is
// not a finite real value.
bool EstAuPlusProche(const Etat& resultat, mpq_srcptr exact);

}  // namespace core
