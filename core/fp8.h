#pragma once
// The two 8-bit floats of machine learning, as the readings show them: where their fields lie
// and which patterns hold values. It describes the formats and computes nothing. Internal to the
// core.
//
// E5M2 is an IEEE format of 5 exponent bits (bias 15) and 2 fraction bits, with IEEE's
// infinities and NaNs: 1 is 3C, its largest value 57344 is 7B, infinity 7C, the quiet NaN 7E.
// E4M3 has 4 exponent bits (bias 7) and 3 fraction bits with denormals, but gives its all-ones
// exponent to values: it has no infinity, its only NaNs are S.1111.111 (7F and FF), and its
// largest value, S.1111.110 = 1,75 × 2^8, is 448 (7E).
#include <cstdint>

#include "core/codage_reel.h"
#include "core/ieee.h"

namespace core {

inline constexpr FormatIeee FormatE5M2{1, 5, 2};

// The fields of E4M3 lie where an IEEE format of the same widths keeps them; its all-ones
// exponent continues the numbers, so the magnitude with no larger one is its largest value.
inline constexpr FormatIeee ChampsE4M3{1, 4, 3};
inline constexpr FormatCodage FormatE4M3{3, 7, {false, 0, 1}, {false, 15, 6}};

constexpr bool EstNaNE4M3(std::uint8_t octet) { return (octet & 0x7F) == 0x7F; }

}  // namespace core
