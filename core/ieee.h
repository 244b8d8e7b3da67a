#pragma once
// IEEE 754 single and double precision as they stand in bytes 1..n, and their exact
// widening to and rounded narrowing from the extended format.
//
// One little-endian word: the sign in the top bit, then the biased exponent, then the
// fraction with its leading 1 implied. The value 1 is 00 00 80 3F (single) and
// 00 00 00 00 00 00 F0 3F (double). Exponent field 0 holds the signed zeros and the
// denormals f × 2^(1 - bias - fraction bits); the all-ones field holds the infinities
// (fraction 0) and the NaNs, quiet when the top fraction bit is 1, signalling otherwise.
#include <cstdint>

#include "core/etendu.h"

namespace core {

struct FormatIeee {
    int taille;         // bytes
    int bitsExposant;
    int bitsFraction;

    constexpr int Biais() const { return (1 << (bitsExposant - 1)) - 1; }
    constexpr std::uint32_t ExposantMax() const { return (1u << bitsExposant) - 1; }
    constexpr std::uint64_t MasqueFraction() const { return (std::uint64_t{1} << bitsFraction) - 1; }
    constexpr std::uint64_t BitSilencieux() const { return std::uint64_t{1} << (bitsFraction - 1); }
};

inline constexpr FormatIeee FormatSimple{4, 8, 23};
inline constexpr FormatIeee FormatDouble{8, 11, 52};
// The two 16-bit reals of graphics and machine learning, which the readings show. bfloat16 keeps
// the single's sign and 8-bit exponent and cuts its fraction to 7 bits, so its two bytes are the
// top half of a single.
inline constexpr FormatIeee FormatDemi{2, 5, 10};
inline constexpr FormatIeee FormatBfloat16{2, 8, 7};

struct ChampsIeee {
    bool negatif = false;
    std::uint32_t exposant = 0;
    std::uint64_t fraction = 0;
};

ChampsIeee DecomposeIeee(std::uint64_t mot, const FormatIeee&);
std::uint64_t ComposeIeee(const ChampsIeee&, const FormatIeee&);

// Exact: zeros keep their sign, denormals become normal extended values, a quiet NaN
// keeps its fraction at the top of the significand. Throws EInvalidOp for a signalling NaN.
Etendu IeeeVersEtendu(std::uint64_t mot, const FormatIeee&);

// For a finite x (never an infinity or a NaN): rounded to nearest even, tiny values to the
// denormals and then to a zero of x's sign. Throws EOverflow when the rounded value would
// exceed the largest finite one, that is for |x| >= (2 - 2^-(fraction bits + 1)) × 2^bias.
std::uint64_t EtenduVersIeee(const Etendu& x, const FormatIeee&);

}  // namespace core
