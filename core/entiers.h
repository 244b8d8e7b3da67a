#pragma once
// The decimal views of the three integer types, and the two lenient integer readings
// under them.
//
// The readers never refuse a text: every text yields a value, which is stored at once,
// cut to the type's n bytes. The readings compare character codes only: the space (32)
// is the one character skipped at the start, a tab or an accented letter is like any
// other non-digit. Telling texts:
//
//   text                  LitEntier32     LitEntier64
//   "  12"                12              12
//   "\t5"                 0               0
//   "-12a"                12              -12           the 32-bit reading drops the sign when it stops early
//   "x1F"                 31              0             a bare x is a prefix for the 32-bit reading only
//   "-$10"                0               -16           the 32-bit reading takes no sign before a prefix
//   "$100000000"          268435456       4294967296    hexadecimal stops before 2^28 / 2^60 would be passed
//   "2147483648"          -2147483648     2147483648    the 32-bit pattern wraps
//   "2147483650"          214748365       2147483650    the bound stops before the last digit
//   "18446744073709551615" 1844674407     1844674407370955161
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/etat.h"

namespace core {

// Unsigned and signed value of bytes 1..n, without grouping; empty under a real type.
std::string DecimalNonSigne(const Etat&);
std::string DecimalSigne(const Etat&);

// Store the low 8n bits of the reading; nothing under a real type. The unsigned reader
// of the 32-bit type reads through the 64-bit reading so that 4294967295 fits whole.
void LitNonSigne(Etat&, std::string_view);
void LitSigne(Etat&, std::string_view);

std::int32_t LitEntier32(std::string_view);
std::int64_t LitEntier64(std::string_view);

// How a lenient reading went: the digits it took, where and why it stopped, and whether the
// sign applies. LitEntier32 and LitEntier64 are the patterns of these readings; the status
// line tells the user the rest. "-12a" read on 32 bits: grandeur 12, fin Etranger at 3 ("a"),
// signeOublie; on 64 bits: grandeur 12, negatif.
struct LectureEntiere {
    enum class Fin {
        Texte,     // the end of the text
        Etranger,  // a character that is no digit of the reading
        Plafond,   // a digit that would take the accumulator past the reading's bound
    };
    std::uint64_t grandeur = 0;  // the accumulator; it never wraps within the bounds
    bool negatif = false;        // the sign applies: the result is -grandeur
    bool signeOublie = false;    // a "-" stood before digits, dropped as the reading stopped early
    bool hexadecimal = false;
    int largeur = 32;            // the reading's bits: 32 or 64
    int chiffres = 0;            // digits taken, leading zeros included
    Fin fin = Fin::Texte;
    std::size_t arret = 0;       // index of the character it stopped at; the text's size at its end

    // The result as a 64-bit pattern, whose low 32 bits are those of the 32-bit reading.
    std::uint64_t Motif() const { return negatif ? 0 - grandeur : grandeur; }
};

LectureEntiere LectureEntier32(std::string_view);
LectureEntiere LectureEntier64(std::string_view);

// The reading behind each decimal field under the current type: the unsigned field of the
// 32-bit type reads through the 64-bit reading, every other one through the 32-bit reading.
enum class ChampDecimal { NonSigne, Signe };
LectureEntiere LectureDuChamp(const Etat&, ChampDecimal, std::string_view);

}  // namespace core
