#pragma once
// The 6-byte real and its conversions with the extended format.
//
//   byte 1          exponent, bias 129; 0 means the value is zero, whatever bytes 2..6 hold
//   bytes 2..6      39 fraction bits, least significant byte first, below a hidden leading 1
//   byte 6 bit 7    sign
//
// The value is (-1)^s × (1 + f/2^39) × 2^(e - 129); there is no infinity, NaN, denormal or
// negative zero. 1 is 81 00 00 00 00 00; the largest value, 2^127 - 2^87, is FF FF FF FF FF 7F.
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/etat.h"
#include "core/etendu.h"

namespace core {

using Reel6 = std::array<std::uint8_t, 6>;

inline constexpr int BiaisReel6 = 129;
inline constexpr std::uint8_t ExposantMaxReel6 = 0xFF;
inline constexpr int BitsFractionReel6 = 39;
inline constexpr std::uint64_t MasqueFractionReel6 = (std::uint64_t{1} << BitsFractionReel6) - 1;
inline constexpr std::uint8_t MasqueSigneReel6 = 0x80;  // in byte 6

struct ChampsReel6 {
    bool negatif = false;
    std::uint8_t exposant = 0;
    std::uint64_t fraction = 0;  // 39 bits
};

// Bytes 1..6 of the value, where a 6-byte real lives.
inline Reel6 OctetsReel6(const Etat& e) {
    Reel6 b;
    std::copy_n(e.Valeur.begin(), b.size(), b.begin());
    return b;
}

ChampsReel6 DecomposeReel6(const Reel6&);
Reel6 ComposeReel6(const ChampsReel6&);

// Exact; zero (byte 1 = 0) gives +0.
Etendu Reel6VersEtendu(const Reel6&);

// For a finite x. The significand is rounded to 40 bits by its first dropped bit, ties
// away from zero: this format's own rule, not IEEE's. Values below 2^-128 - 2^-169 give
// six zero bytes, the sign dropped; throws EOverflow from 2^127 - 2^86 on.
Reel6 EtenduVersReel6(const Etendu& x);

}  // namespace core
