/*
 * Splits the ten extended bytes into sign, 15-bit exponent and 64-bit significand and joins them
 * back, byte by byte in little-endian order, so the host's layout never matters.
 */
#include "core/etendu.h"

namespace core {

ChampsEtendu DecomposeEtendu(const Etendu& x) {
    ChampsEtendu c;
    for (int k = 8; k >= 1; --k) c.significande = (c.significande << 8) | x[k - 1];
    // Bytes 9..10 form one little-endian word whose top bit is the sign.
    const auto mot = static_cast<std::uint16_t>(x[8] | x[9] << 8);
    c.negatif = (mot & MasqueSigneEtendu) != 0;
    c.exposant = mot & ExposantMaxEtendu;
    return c;
}

Etendu ComposeEtendu(const ChampsEtendu& c) {
    Etendu x{};
    std::uint64_t m = c.significande;
    for (int k = 1; k <= 8; ++k, m >>= 8) x[k - 1] = static_cast<std::uint8_t>(m);
    // The mask keeps an exponent above 32767 from reaching the sign bit.
    const auto mot = static_cast<std::uint16_t>((c.exposant & ExposantMaxEtendu) | (c.negatif ? MasqueSigneEtendu : 0));
    x[8] = static_cast<std::uint8_t>(mot);
    x[9] = static_cast<std::uint8_t>(mot >> 8);
    return x;
}

}  // namespace core
