#include "core/ieee.h"

#include <bit>

#include "core/erreurs.h"

namespace core {

ChampsIeee DecomposeIeee(std::uint64_t mot, const FormatIeee& f) {
    const int bitSigne = f.bitsExposant + f.bitsFraction;
    return {((mot >> bitSigne) & 1) != 0, static_cast<std::uint32_t>((mot >> f.bitsFraction) & f.ExposantMax()),
            mot & f.MasqueFraction()};
}

std::uint64_t ComposeIeee(const ChampsIeee& c, const FormatIeee& f) {
    const int bitSigne = f.bitsExposant + f.bitsFraction;
    return (std::uint64_t{c.negatif} << bitSigne) | (std::uint64_t{c.exposant & f.ExposantMax()} << f.bitsFraction) |
           (c.fraction & f.MasqueFraction());
}

Etendu IeeeVersEtendu(std::uint64_t mot, const FormatIeee& f) {
    const ChampsIeee c = DecomposeIeee(mot, f);
    ChampsEtendu x;
    x.negatif = c.negatif;
    const int decalage = 63 - f.bitsFraction;  // the fraction just below the integer bit
    if (c.exposant == f.ExposantMax()) {
        if (c.fraction != 0 && (c.fraction & f.BitSilencieux()) == 0) throw EInvalidOp();
        x.exposant = ExposantMaxEtendu;
        x.significande = BitEntierEtendu | c.fraction << decalage;
    } else if (c.exposant != 0) {
        x.exposant = static_cast<std::uint16_t>(c.exposant - f.Biais() + BiaisEtendu);
        x.significande = BitEntierEtendu | c.fraction << decalage;
    } else if (c.fraction != 0) {
        // f × 2^(1 - bias - fraction bits), its leading 1 moved up to the integer bit.
        const int longueur = std::bit_width(c.fraction);
        x.exposant = static_cast<std::uint16_t>(BiaisEtendu - f.Biais() - f.bitsFraction + longueur);
        x.significande = c.fraction << (64 - longueur);
    }
    return ComposeEtendu(x);
}

std::uint64_t EtenduVersIeee(const Etendu& x, const FormatIeee& f) {
    const ChampsEtendu c = DecomposeEtendu(x);
    const std::uint64_t signe = std::uint64_t{c.negatif} << (f.bitsExposant + f.bitsFraction);
    if (c.significande == 0) return signe;

    // Normalise: x = m × 2^(e - 16383 - 63) with the top bit of m set, exponent field 0
    // having the scale of field 1. Then t is the format's biased exponent of x.
    const int zeros = std::countl_zero(c.significande);
    const std::uint64_t m = c.significande << zeros;
    const long t = long{c.exposant == 0 ? 1 : c.exposant} - zeros - BiaisEtendu + f.Biais();
    if (t >= long{f.ExposantMax()}) throw EOverflow();

    // Keep 1 + fraction bits, fewer below the smallest normal, rounding the dropped bits
    // to nearest, ties to even; 64 bits or more dropped leave at most the one unit.
    const long abandonnes = 63 - f.bitsFraction + (t < 1 ? 1 - t : 0);
    std::uint64_t q = 0;
    if (abandonnes < 64) {
        q = m >> abandonnes;
        const std::uint64_t reste = m & ((std::uint64_t{1} << abandonnes) - 1);
        const std::uint64_t moitie = std::uint64_t{1} << (abandonnes - 1);
        if (reste > moitie || (reste == moitie && (q & 1) != 0)) ++q;
    } else if (abandonnes == 64 && m > BitEntierEtendu) {
        q = 1;
    }

    // q holds the leading 1 of a normal value, so adding the field below it lets a carry
    // of the rounding raise the exponent, and a denormal that rounds up to 2^fraction bits
    // become the smallest normal by itself.
    const std::uint64_t grandeur = t < 1 ? q : (std::uint64_t(t - 1) << f.bitsFraction) + q;
    if (grandeur >= std::uint64_t{f.ExposantMax()} << f.bitsFraction) throw EOverflow();
    return signe | grandeur;
}

}  // namespace core
