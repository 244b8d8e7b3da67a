#include "core/ieee.h"

#include <bit>

#include "core/erreurs.h"
#include "core/mpfr_etendu.h"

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
    PlageExposants plageEtendue(EminEtendu, EmaxEtendu);
    Mpfr v(PrecisionEtendu);
    EtenduVersMpfr(v.get(), x);
    const mpfr_prec_t precision = f.bitsFraction + 1;
    Mpfr r(precision);
    int ternaire = mpfr_set(r.get(), v.get(), MPFR_RNDN);

    // Rounded first to the format's precision under the wider range, then brought into
    // the format's range, where the ternary value keeps the denormals from rounding twice.
    // In MPFR's terms the smallest denormal is 0.1 × 2^(2 - bias - fraction bits).
    PlageExposants plageFormat(2 - f.Biais() - f.bitsFraction, f.Biais() + 1);
    ternaire = mpfr_check_range(r.get(), ternaire, MPFR_RNDN);
    mpfr_subnormalize(r.get(), ternaire, MPFR_RNDN);
    if (mpfr_inf_p(r.get())) throw EOverflow();

    ChampsIeee c;
    c.negatif = mpfr_signbit(r.get()) != 0;
    if (!mpfr_zero_p(r.get())) {
        const std::uint64_t m = SignificandeEntier(r.get(), precision);
        // r = 1.f × 2^(exp - 1); a field below 1 is a denormal, whose scale is that of field 1.
        const long exposant = mpfr_get_exp(r.get()) - 1 + f.Biais();
        if (exposant >= 1) {
            c.exposant = static_cast<std::uint32_t>(exposant);
            c.fraction = m & f.MasqueFraction();
        } else {
            c.fraction = m >> (1 - exposant);
        }
    }
    return ComposeIeee(c, f);
}

}  // namespace core
