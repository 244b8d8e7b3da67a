#include "core/mpfr_etendu.h"

namespace core {

PlageExposants::PlageExposants(mpfr_exp_t emin, mpfr_exp_t emax)
    : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()), drapeaux_(mpfr_flags_save()) {
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    mpfr_clear_flags();
}

PlageExposants::~PlageExposants() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
    mpfr_flags_restore(drapeaux_, MPFR_FLAGS_ALL);
}

void EtenduVersMpfr(mpfr_ptr x, const Etendu& octets) {
    const ChampsEtendu c = DecomposeEtendu(octets);
    // Exponent field 0 has the scale of field 1, so the denormals continue the normals.
    const int e = c.exposant == 0 ? 1 : c.exposant;
    mpfr_set_uj_2exp(x, c.significande, e - BiaisEtendu - 63, MPFR_RNDN);
    if (c.negatif) mpfr_neg(x, x, MPFR_RNDN);
}

Etendu MpfrVersEtendu(mpfr_srcptr x) {
    ChampsEtendu c;
    c.negatif = mpfr_signbit(x) != 0;
    if (mpfr_zero_p(x)) return ComposeEtendu(c);

    // x is 0.1xxx × 2^exp: with the exponent set to 64 the significand reads as an integer.
    Mpfr entier(PrecisionEtendu);
    mpfr_abs(entier.get(), x, MPFR_RNDN);
    mpfr_set_exp(entier.get(), PrecisionEtendu);
    const std::uint64_t m = mpfr_get_uj(entier.get(), MPFR_RNDN);
    // x = m × 2^(exp - 64) = m × 2^(e - 16383 - 63) for a normal value.
    const long e = mpfr_get_exp(x) + BiaisEtendu - 1;
    if (e >= 1) {
        c.exposant = static_cast<std::uint16_t>(e);
        c.significande = m;
    } else {
        // A denormal keeps the scale of field 1: its low bits are zero after subnormalising.
        c.significande = m >> (1 - e);
    }
    return ComposeEtendu(c);
}

}  // namespace core
