// The real family of Calcule: the steps both kinds share, and which kind a type goes to.
#include <algorithm>

#include "core/calcul_reels.h"
#include "core/codage_reel.h"
#include "core/ieee.h"
#include "core/reel6.h"

namespace core {

namespace {

// By real type code, ReelSimple first. The 6-byte real's largest exponent field is finite:
// it has no infinity above it.
const FormatMpfr Formats[] = {
    {FormatSimple.bitsFraction + 1, 2 - FormatSimple.Biais(), FormatSimple.Biais() + 1},
    {BitsFractionReel6 + 1, 2 - BiaisReel6, ExposantMaxReel6 - BiaisReel6 + 1},
    {FormatDouble.bitsFraction + 1, 2 - FormatDouble.Biais(), FormatDouble.Biais() + 1},
    {PrecisionEtendu, 2 - BiaisEtendu, EmaxEtendu},
};

// AuPlusProche, and any value not listed, maps to MPFR_RNDN, which rounds to nearest with ties to
// even.
mpfr_rnd_t SensMpfr(Arrondi arrondi) {
    switch (arrondi) {
        case Arrondi::VersZero: return MPFR_RNDZ;
        case Arrondi::VersPlusInfini: return MPFR_RNDU;
        case Arrondi::VersMoinsInfini: return MPFR_RNDD;
        default: return MPFR_RNDN;
    }
}

// The value comes from its integer significand and power of two. A negative zero comes out as -0
// only through the negation, since a significand of 0 sets +0. Anything ValeurFinie rejects is
// taken to be an infinity of the pattern's sign bit, because the precondition on ResultatNonBorne
// leaves no other class.
void LitOperande(mpfr_ptr x, const Etat& e) {
    if (const std::optional<ValeurBinaire> v = ValeurFinie(e)) {
        mpfr_set_uj_2exp(x, v->significande, v->exposant, MPFR_RNDN);
        if (v->negatif) mpfr_neg(x, x, MPFR_RNDN);
    } else {
        mpfr_set_inf(x, BitDeSigne(e) ? -1 : 1);
    }
}

// Returns MPFR's ternary value. Every operation not listed, RacineCarree included, reaches
// mpfr_sqrt of a alone, so b is never read there.
int Applique(mpfr_ptr r, Operation op, mpfr_srcptr a, mpfr_srcptr b, mpfr_rnd_t sens) {
    switch (op) {
        case Operation::Addition: return mpfr_add(r, a, b, sens);
        case Operation::Soustraction: return mpfr_sub(r, a, b, sens);
        case Operation::Multiplication: return mpfr_mul(r, a, b, sens);
        case Operation::Division: return mpfr_div(r, a, b, sens);
        case Operation::Reste: return mpfr_remainder(r, a, b, sens);
        default: return mpfr_sqrt(r, a, sens);
    }
}

}  // namespace

// Indexes Formats by type code, so the real codes must run consecutively from ReelSimple in the
// table's order.
const FormatMpfr& FormatMpfrDe(const Etat& e) { return Formats[e.TypeCourant - ReelSimple]; }

Etat SousLeTypeDe(const Etat& a, const Etat& b) { return {b.Valeur, a.TypeCourant}; }

// plage is built first, so rounding to the format's precision happens under MPFR's widest exponent
// range and cannot overflow or underflow. The caller then tests the exponent of r against its
// format's bounds.
ResultatNonBorne::ResultatNonBorne(const Etat& a_, Operation op, const Etat& b_, Arrondi arrondi)
    : plage(mpfr_get_emin_min(), mpfr_get_emax_max()),
      format(FormatMpfrDe(a_)),
      sens(SensMpfr(arrondi)),
      a(format.precision),
      b(format.precision),
      r(format.precision) {
    LitOperande(a.get(), a_);
    // For a square root, b keeps the NaN that its construction gives it and is never read.
    if (op != Operation::RacineCarree) LitOperande(b.get(), b_);
    ternaire = Applique(r.get(), op, a.get(), b.get(), sens);
}

// An infinity is written as the format's plafond with r's sign. Only the IEEE and 80-bit formats
// reach this branch, because CalculeReel6 returns before writing an infinity.
void EcritNombre(Etat& e, mpfr_srcptr r) {
    if (mpfr_inf_p(r)) {
        Codage infini = FormatDe(e).plafond;
        infini.negatif = mpfr_signbit(r) != 0;
        EcritCodage(e, infini);
        return;
    }
    // Every value of the four formats is an extended one, which then narrows exactly.
    const Etendu x = MpfrVersEtendu(r);
    // The extended value is already the 80-bit bytes, so the default case, ReelEtendu, stores it
    // as it is.
    switch (e.TypeCourant) {
        case ReelSimple: EcritPetitBoutiste(e, FormatSimple.taille, EtenduVersIeee(x, FormatSimple)); break;
        case ReelDouble: EcritPetitBoutiste(e, FormatDouble.taille, EtenduVersIeee(x, FormatDouble)); break;
        case Reel: {
            const Reel6 octets = EtenduVersReel6(x);
            std::copy(octets.begin(), octets.end(), e.Valeur.begin());
            break;
        }
        default: e.Valeur = x;
    }
}

// Only the 6-byte Reel has no infinity or NaN, so it alone goes to CalculeReel6. Every other real
// type goes to CalculeIeee.
ResultatCalcul CalculeReel(const Etat& a, Operation op, const Etat& b, Arrondi arrondi) {
    return a.TypeCourant == Reel ? CalculeReel6(a, op, b, arrondi) : CalculeIeee(a, op, b, arrondi);
}

}  // namespace core
