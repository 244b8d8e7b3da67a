#pragma once
// Every reading of the value at once: bytes 1..taille read as each number type of 1 to 10
// bytes, whatever the current type, in both byte orders. It answers "what could these bytes
// be?" without changing the type; it never writes the value and never throws.
//
// The rows, in this order (taille in bytes):
//   "entier 8 bits non signé" 1, "entier 8 bits signé" 1, the same for 16 bits (2), 32 bits (4)
//   and 64 bits (8), "virgule fixe Q7" 1, "virgule fixe Q15" 2, "virgule fixe Q31" 4 (the
//   signed integer of 8, 16, 32 bits over 2^7, 2^15, 2^31), "FP8 E4M3" 1, "FP8 E5M2" 1 (the
//   8-bit floats of fp8.h), "demi précision" 2 (IEEE binary16), "bfloat16" 2 (the top half of a
//   single), "réel simple précision" 4, "réel" 6, "réel double" 8, "réel étendu" 10.
//
// `intel` reads bytes 1..taille as the little-endian memory image of the type, as the window
// stores values; `motorola` as a big-endian image, byte 1 the most significant. The double 1,5
// stored by the window is 00 00 00 00 00 00 F8 3F: Intel reads it as 1,5, Motorola as the
// denormal 000000000000F83F, 3,13984E-319.
//
// Integers are plain decimal, "-" for negatives, without grouping. Fixed point is exact, every
// digit as ValeurExacte writes them: "-1" (80 in Q7), "0,5", "0,999969482421875" (7FFF in Q15).
// Every real with a value is its shortest decimal in its own format (PlusCourte; the 8-bit
// floats, half precision and bfloat16 theirs too), laid out as the real field lays numbers out
// (EcritureDecimale, SeparateurDecimal): "0,1", "65500" for the largest half, "450" for the
// largest E4M3, 448, "4E-4951" for the smallest 80-bit denormal, "-0". Infinities are "INF" and
// "-INF", quiet NaNs and E4M3's two NaNs "NAN" whatever their sign. Where the real field would
// raise EInvalidOp (a signalling NaN of the IEEE formats, E5M2, half and bfloat16 included, or
// an 80-bit unnormal) the text is the pattern's class in parentheses: "(NaN signalant)",
// "(non normalisé)". The 80-bit signalling NaNs, pseudo-NaNs and pseudo-infinities show "NAN",
// as the real field shows them; its pseudo-denormals show their value.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/etat.h"

namespace core {

struct Lecture { std::string nom; int taille; std::string intel; std::string motorola; };

// Each row's name and size in bytes, in the order above, for those that read or write one row.
struct LigneDeLecture {
    std::string_view nom;
    int taille;
};
inline constexpr std::array<LigneDeLecture, 19> LignesDeLecture{{
    {"entier 8 bits non signé", 1},  {"entier 8 bits signé", 1},   {"entier 16 bits non signé", 2},
    {"entier 16 bits signé", 2},     {"entier 32 bits non signé", 4}, {"entier 32 bits signé", 4},
    {"entier 64 bits non signé", 8}, {"entier 64 bits signé", 8},  {"virgule fixe Q7", 1},
    {"virgule fixe Q15", 2},         {"virgule fixe Q31", 4},      {"FP8 E4M3", 1},
    {"FP8 E5M2", 1},                 {"demi précision", 2},        {"bfloat16", 2},
    {"réel simple précision", 4},    {"réel", 6},                  {"réel double", 8},
    {"réel étendu", 10},
}};

std::vector<Lecture> Lectures(const Etat&);

// The real field's text of the current real value; where the field would raise EInvalidOp, the
// pattern's class in parentheses, as in the rows above. Never throws.
std::string TexteDuReel(const Etat&);

// The type code of the window's list (EntierCourt..ReelEtendu) whose value row `rang` of
// Lectures reads, or 0 for a row that no type of the list reads (the 64-bit integers, fixed
// point, the 8-bit floats, half precision, bfloat16) and for a rank beyond the rows. Both integer rows of a width belong to
// its type, which shows the unsigned and the signed reading alike.
std::uint8_t TypeDeLecture(std::size_t rang);

}  // namespace core
