#pragma once
// Every reading of the value at once: bytes 1..taille read as each number type of 1 to 10
// bytes, whatever the current type, in both byte orders. It answers "what could these bytes
// be?" without changing the type; it never writes the value and never throws.
//
// The rows, in this order (taille in bytes):
//   "entier 8 bits non signé" 1, "entier 8 bits signé" 1, the same for 16 bits (2), 32 bits (4)
//   and 64 bits (8), "demi précision" 2 (IEEE binary16), "bfloat16" 2 (the top half of a
//   single), "réel simple précision" 4, "réel" 6, "réel double" 8, "réel étendu" 10.
//
// `intel` reads bytes 1..taille as the little-endian memory image of the type, as the window
// stores values; `motorola` as a big-endian image, byte 1 the most significant. The double 1,5
// stored by the window is 00 00 00 00 00 00 F8 3F: Intel reads it as 1,5, Motorola as the
// denormal 000000000000F83F, 3,13983658588571E-319.
//
// Integers are plain decimal, "-" for negatives, without grouping. Reals are the very text of
// the real field: the 15-digit general format with SeparateurDecimal, "INF", "NAN"; half
// precision and bfloat16 are widened exactly to the extended format and written the same way.
// Where the real field would raise EInvalidOp (a signalling NaN of the IEEE formats, half and
// bfloat16 included, or an 80-bit unnormal) the text is the pattern's class in parentheses:
// "(NaN signalant)", "(non normalisé)". The 80-bit signalling NaNs, pseudo-NaNs and
// pseudo-infinities show "NAN" and its pseudo-denormals "0", since the real field shows them so.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/etat.h"

namespace core {

struct Lecture { std::string nom; int taille; std::string intel; std::string motorola; };

std::vector<Lecture> Lectures(const Etat&);

// The real field's text of the current real value; where the field would raise EInvalidOp, the
// pattern's class in parentheses, as in the rows above. Never throws.
std::string TexteDuReel(const Etat&);

// The type code of the window's list (EntierCourt..ReelEtendu) whose value row `rang` of
// Lectures reads, or 0 for a row that no type of the list reads (the 64-bit integers, half
// precision, bfloat16) and for a rank beyond the rows. Both integer rows of a width belong to
// its type, which shows the unsigned and the signed reading alike.
std::uint8_t TypeDeLecture(std::size_t rang);

}  // namespace core
