// Single, double and the 80-bit format as x86 computes them with every exception masked: SSE
// for the first two, the x87 unit at 64-bit precision for the last, save where both operands
// are NaNs: the result is then a's NaN, where the x87 unit would keep the larger payload.
//
// An operation meets its operands in this order: an 80-bit pattern the x87 unit does not
// take (unnormal, pseudo-NaN, pseudo-infinity) gives the default NaN; then a NaN operand
// gives the first NaN made quiet; only then come the invalid operations on numbers.
// Underflow is flagged as x86 detects it, after rounding: the result rounded to the format's
// precision with an unbounded exponent lies below the smallest normal, and is inexact.
#include <cstdint>

#include "core/anatomie.h"
#include "core/calcul_reels.h"
#include "core/codage_reel.h"

namespace core {

namespace {

bool NonPris(Classe c) { return c == Classe::NonNormal || c == Classe::PseudoNaN || c == Classe::PseudoInfini; }
bool EstNaN(Classe c) { return c == Classe::NaNSilencieux || c == Classe::NaNSignalant; }

// The quiet bit is the top fraction bit: bit 22 of a single, 51 of a double, 62 of the 80-bit.
int BitSilencieux(const Etat& e) { return FormatDe(e).bitsFraction - 1; }

// Sign set, quiet bit set, payload 0: FFC00000 for a single.
ResultatCalcul NaNParDefaut(const Etat& a) {
    ResultatCalcul r{true, a, {}};
    r.drapeaux.invalide = true;
    EcritCodage(r.valeur, {true, FormatDe(a).plafond.exposant, std::uint64_t{1} << BitSilencieux(a)});
    return r;
}

ResultatCalcul NaNRendu(const Etat& a, const Etat& nan, bool signalant) {
    ResultatCalcul r{true, a, {}};
    r.drapeaux.invalide = signalant;
    for (int k = 0; k < Taille(a); ++k) r.valeur.Valeur[k] = nan.Valeur[k];
    const int bit = BitSilencieux(a);
    r.valeur.Valeur[bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
    return r;
}

}  // namespace

ResultatCalcul CalculeIeee(const Etat& a, Operation op, const Etat& b_, Arrondi arrondi) {
    const Etat b = SousLeTypeDe(a, b_);
    const Classe ca = ClasseDe(a);
    // The square root has one operand: b, whatever it holds, counts as a plain number.
    const Classe cb = op == Operation::RacineCarree ? Classe::Zero : ClasseDe(b);
    if (NonPris(ca) || NonPris(cb)) return NaNParDefaut(a);
    if (EstNaN(ca) || EstNaN(cb))
        return NaNRendu(a, EstNaN(ca) ? a : b, ca == Classe::NaNSignalant || cb == Classe::NaNSignalant);

    ResultatNonBorne n(a, op, b, arrondi);
    mpfr_ptr r = n.r.get();
    if (mpfr_nan_p(r)) return NaNParDefaut(a);

    ResultatCalcul resultat{true, a, {}};
    Drapeaux& d = resultat.drapeaux;
    d.divisionParZero = op == Operation::Division && mpfr_regular_p(n.a.get()) && mpfr_zero_p(n.b.get());
    d.depassement = mpfr_regular_p(r) && mpfr_get_exp(r) > n.format.emax;
    const bool minuscule = mpfr_regular_p(r) && mpfr_get_exp(r) < n.format.eminNormal;
    int ternaire = n.ternaire;
    {
        // Beyond the largest finite value: the infinity or that value, as the direction says;
        // below the normals, rounded again to the denormals' fewer bits without rounding twice.
        PlageExposants plage(n.format.Emin(), n.format.emax);
        ternaire = mpfr_check_range(r, ternaire, n.sens);
        ternaire = mpfr_subnormalize(r, ternaire, n.sens);
    }
    d.inexact = ternaire != 0;
    d.sousDepassement = minuscule && d.inexact;
    EcritNombre(resultat.valeur, r);
    return resultat;
}

}  // namespace core
