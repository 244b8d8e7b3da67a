/*
 * Converts the 6-byte real to and from its fields and the 80-bit extended format. Exponent fields
 * map across by adding 16254, and the 39-bit fraction sits below the extended integer bit.
 */
#include "core/reel6.h"

#include "core/erreurs.h"

namespace core {

namespace {

// The extended exponent field of the 6-byte exponent 0: 16383 - 129.
constexpr int DecalageExposant = BiaisEtendu - BiaisReel6;
// The 64-bit significand keeps 1 + 39 bits; these low bits are dropped.
constexpr int BitsAbandonnes = 63 - BitsFractionReel6;

}  // namespace

ChampsReel6 DecomposeReel6(const Reel6& b) {
    ChampsReel6 c;
    c.exposant = b[0];
    // Bytes 1 to 5 hold the fraction, byte 5 the highest; the sign bit shares byte 5 and is masked
    // off below.
    for (int k = 6; k >= 2; --k) c.fraction = (c.fraction << 8) | b[k - 1];
    c.negatif = (b[5] & MasqueSigneReel6) != 0;
    c.fraction &= MasqueFractionReel6;
    return c;
}

Reel6 ComposeReel6(const ChampsReel6& c) {
    Reel6 b{};
    b[0] = c.exposant;
    std::uint64_t f = c.fraction & MasqueFractionReel6;
    for (int k = 2; k <= 6; ++k, f >>= 8) b[k - 1] = static_cast<std::uint8_t>(f);
    if (c.negatif) b[5] |= MasqueSigneReel6;
    return b;
}

Etendu Reel6VersEtendu(const Reel6& b) {
    const ChampsReel6 c = DecomposeReel6(b);
    // An exponent byte of 0 gives a default Etendu, whatever the fraction and sign are.
    if (c.exposant == 0) return Etendu{};
    ChampsEtendu x;
    x.negatif = c.negatif;
    x.exposant = static_cast<std::uint16_t>(c.exposant + DecalageExposant);
    x.significande = BitEntierEtendu | c.fraction << BitsAbandonnes;
    return ComposeEtendu(x);
}

Reel6 EtenduVersReel6(const Etendu& x) {
    const ChampsEtendu c = DecomposeEtendu(x);
    constexpr std::uint64_t Unite = std::uint64_t{1} << BitsAbandonnes;
    constexpr std::uint64_t PremierAbandonne = Unite >> 1;

    std::uint64_t m = c.significande;
    int e = c.exposant - DecalageExposant;
    // Rounding looks at the first dropped bit alone, so an exact half rounds up in magnitude.
    if ((m & PremierAbandonne) != 0) {
        m += Unite;
        // If the top 40 bits were all ones, adding Unite wraps the 64-bit value below Unite.
        if (m < Unite) {  // the carry left the significand: 1.111… became 10.000…
            m = BitEntierEtendu;
            ++e;
        }
    }
    // Values below the smallest normal, extended zeros included, become six zero bytes and lose
    // their sign.
    if (e <= 0) return Reel6{};
    if (e >= 256) throw EOverflow();
    return ComposeReel6({c.negatif, static_cast<std::uint8_t>(e), (m >> BitsAbandonnes) & MasqueFractionReel6});
}

}  // namespace core
