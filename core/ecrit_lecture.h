#pragma once
// The readings written back: a text typed as row `ligne` of Lectures, in one byte order, becomes
// bytes 1..taille of that row. The type and the other bytes stay as they were. It never throws.
//
// Integer rows take [spaces] [+|-] digits [spaces] and must hold the number as it is, without
// wrapping. The other rows take the real field's texts, "." or "," as the separator
// (DecoupeTexteReel): the fixed-point rows round the exact value to the nearest multiple of
// 2^-7, 2^-15 or 2^-31, ties to even, and keep it within [-1, 1 - 2^-k]; the floating rows take
// exponents of any length and round the exact value once to nearest, ties to even, with the
// format's own denormals (none for the 6-byte real: what rounds below 2^-128 is zero), and refuse
// an overflow. They also read "INF", "+INF", "-INF" and "NAN" in any case where the format has
// them; NAN is the quiet NaN of sign 0 and payload 0 (0 1111 111 for FP8 E4M3).
//
//   entier 16 bits signé, Motorola, "-2"      bytes 1..2 FF FE
//   entier 8 bits non signé, "256"            refused: « 256 » refusé en entier 8 bits non signé : de 0 à 255
//   virgule fixe Q7, Intel, "0,5"             byte 1 40
//   FP8 E4M3, "464"                           byte 1 7E, 448: the tie goes to the even significand
//   FP8 E4M3, "465"                           refused: it rounds to 480, beyond 448
//   demi précision, Motorola, "1E-99999999"   bytes 1..2 00 00
#include <string>
#include <string_view>

#include "core/etat.h"

namespace core {

// True when bytes 1..taille now hold the text read as row `ligne` (0-based, Lectures' order)
// in `ordre`. False, with a French message naming the row and its range in `message` and every
// byte untouched, for a text the row refuses and a row outside Lectures.
bool EcritLecture(Etat&, int ligne, OrdreOctets ordre, std::string_view texte, std::string& message);

}  // namespace core
