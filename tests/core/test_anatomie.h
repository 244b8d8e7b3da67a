#pragma once
// What the anatomy tests share: random patterns that meet every exponent and the
// denormals, and whether the host's long double can serve as a cross-check.
#include <cstdint>
#include <limits>
#include <random>

#include "core/core.h"

namespace test_anatomie {

inline constexpr bool LongDoubleEtendu =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

// Ten random bytes under `type`; for one i in four the top byte keeps only its sign bit,
// which brings the exponent near the bottom of the range, where the denormals are.
inline core::Etat EtatAuHasard(std::uint8_t type, std::mt19937_64& alea, int i) {
    core::Etat e;
    e.TypeCourant = type;
    for (auto& octet : e.Valeur) octet = static_cast<std::uint8_t>(alea());
    if (i % 4 == 0) e.Valeur[static_cast<std::size_t>(core::Taille(e) - 1)] &= 0x80;
    return e;
}

}  // namespace test_anatomie
