#pragma once
// The current real type's value read from a C hexadecimal floating constant, as the anatomy
// shows and the "Littéral C" copy writes it, or from the name of an infinity or a NaN.
//
//   [spaces] [+|-] 0x hexdigits [. hexdigits] [p [+|-] decimal digits] [f|F|l|L] [spaces]
//   [spaces] [+|-] inf | infinity | infini | nan | snan [spaces]        (any case)
//
// Spaces are U+0020 alone; at least one hexadecimal digit. The value is rounded once to the
// type, to nearest with ties to even and gradual underflow; the 6-byte real, which has no
// denormal, keeps six zero bytes for what rounds below 2^-128. "nan" is the quiet NaN with
// payload 0, "snan" the signalling NaN with payload 1, the sign as given; the 80-bit format's
// have their integer bit. The hexadecimal digits come first, so a letter f is one of them where
// no exponent precedes it, as in C:
//
//   single, "0x1.8p1"           00 00 40 40   3
//   single, " -0X1P-149f "      01 00 00 80   the smallest negative denormal
//   single, "0x1p-150"          00 00 00 00   a tie between zero and 2^-149 goes to zero
//   single, "0x1.8f"            00 80 C7 3F   1.55859375: the f is a digit
//   double, "-Infinity"         00 00 00 00 00 00 F0 FF
//   6-byte, "0x1.fffffffffep-129"  00 00 00 00 00 00   below 2^-128
//   single, "0x1p128"           refused: beyond 0x1.fffffep+127
#include <string>
#include <string_view>

#include "core/etat.h"

namespace core {

// True when bytes 1..n of the current real type now hold the text's value. False, with a French
// message in `message` and every byte untouched, for any other text, a value beyond the largest
// finite one, an infinity or a NaN under the 6-byte real, and under any type that is not real.
bool LitHexaFlottant(Etat&, std::string_view texte, std::string& message);

}  // namespace core
