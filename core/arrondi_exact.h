#pragma once
// An exact rational rounded once into a binary format, the way every reader that writes a
// number of its own rounds it: to nearest, ties to even, with exact integers. It knows formats
// only as FormatBinaire and their largest finite value; it neither reads text nor writes bytes.
// Internal to the core.
//
//   single, 1 + 2^-24 (a tie)     1, significand 2^23 at 2^-23: the even neighbour
//   single, 2^-150 (a tie)        zero: the smallest denormal 2^-149 is odd
//   6-byte, 2^-128 - 2^-169 (a tie)  2^-128, significand 2^39 at 2^-167: the even neighbour
//   6-byte, 2^-128 - 2^-168       zero: it rounds to itself, below the smallest value 2^-128
//   single, 2^128 - 2^103 (a tie) nothing: it rounds to 2^128, beyond the largest finite value
#include <optional>

#include <gmp.h>

#include "core/codage_reel.h"
#include "core/plus_courte.h"

namespace core {

// x rounded to the nearest integer, ties to even, into n; x of either sign.
void EntierLePlusProche(mpz_ptr n, mpq_srcptr x);

// (-1)^negatif × grandeur (grandeur >= 0) rounded to f, as a significand below 2^precision and an
// exponent of at least exposantMin; a zero is significand 0 at exposantMin with the sign given.
// The significand is rounded at the value's own binade as if the exponent went on without end;
// a format with denormals then rounds what lies below its normals to the grid of exposantMin,
// one without them reads what rounded below its smallest normal as zero. Nothing when the
// rounded magnitude exceeds plusGrand, a normal value of f.
std::optional<ValeurBinaire> ArrondiExact(bool negatif, mpq_srcptr grandeur, const FormatBinaire& f,
                                          const ValeurBinaire& plusGrand);

}  // namespace core
