#pragma once
// The 80-bit extended format, through which every real value passes: a value is widened
// to it before it is written as text, and a text is read into it before it is narrowed
// to the current type.
//
// Ten bytes, lowest address first: bytes 1..8 are the 64-bit significand m, whose bit 63
// is the integer bit, stored and not implied; bytes 9..10 hold the exponent field e
// (15 bits, bias 16383) and the sign in the top bit. The value 1 is
// 00 00 00 00 00 00 00 80 FF 3F.
//
//   e = 0                  zero (m = 0), denormal or pseudo-denormal: m × 2^(1 - 16383 - 63),
//                          continuing the smallest normals
//   e = 1..32766           normal (integer bit 1) or unnormal (integer bit 0): m × 2^(e - 16383 - 63)
//   e = 32767              infinity when m is the integer bit alone, NaN otherwise
//
// Values are built from and taken apart into these bytes, never through a host
// long double, whose format differs from one machine to the next.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

using Etendu = std::array<std::uint8_t, 10>;

inline constexpr int BitsFractionEtendu = 63;  // below the integer bit
inline constexpr std::uint64_t BitEntierEtendu = std::uint64_t{1} << BitsFractionEtendu;
inline constexpr std::uint64_t MasqueFractionEtendu = BitEntierEtendu - 1;
inline constexpr std::uint64_t BitSilencieuxEtendu = BitEntierEtendu >> 1;  // set in a quiet NaN
inline constexpr std::uint16_t ExposantMaxEtendu = 0x7FFF;  // infinities and NaNs
inline constexpr std::uint16_t MasqueSigneEtendu = 0x8000;  // in the word of bytes 9..10
inline constexpr int BiaisEtendu = 16383;

struct ChampsEtendu {
    bool negatif = false;
    std::uint16_t exposant = 0;      // 0..32767
    std::uint64_t significande = 0;  // integer bit included
};

ChampsEtendu DecomposeEtendu(const Etendu&);
Etendu ComposeEtendu(const ChampsEtendu&);

// General format with at most 15 significant digits and the separator SeparateurDecimal:
// "1", "12,5", "1E15", "1,5E20", "0,0001", "1E-5", "-2,5". Every exponent field 0 shows "0"
// (zeros of both signs and the denormals), infinities "INF" whatever their sign, NaNs
// "NAN". Throws EInvalidOp for an unnormal.
//
// The decimal exponent and 18 digits are taken from the exact value, rounded to nearest
// even, and only then cut to 15 digits by the 16th (5 or more rounds up). The two steps
// are deliberate: rounding straight to 15 digits would differ when the digits after the
// 15th read 0.4995 to 0.5 of its unit.
std::string EtenduEnTexte(const Etendu&);

// Reads [blanks] [+|-] digits [separator digits] [E [+|-] digits] [blanks], the blank
// being the space alone, and nothing else. Integer and fraction digits together need at
// least one character: "," and "-,E5" read as zero, "", "-" and "E5" are invalid. The
// exponent takes digits only while it is below 500: "1E500" is 10^500, "1E5000" is
// invalid. "1E" is 1.
//
// The digits are accumulated as one integer, each step (× 10, + digit) rounded to 64
// bits; that integer is then scaled by the power of ten with one exact rounding, with
// gradual underflow to the denormals and then to zero ("1E-4999" is zero). A "-" negates
// last, so "-0" is a negative zero. A value beyond the largest extended value, at any
// step, makes the text invalid.
//
// Throws EConvertError "'<text>' n'est pas une valeur en virgule flottante correcte".
// Time is linear in the text's length whatever it holds.
Etendu LitEtendu(std::string_view texte);

// As LitEtendu, with "." and "," taken as the separator too, so that a text typed under any
// locale reads; an error quotes the text with each of them written as SeparateurDecimal.
Etendu LitEtenduPointOuVirgule(std::string_view texte);

}  // namespace core
