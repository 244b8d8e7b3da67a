// The 6-byte real, which has no infinity, NaN or denormal: rounded to its 40 bits in the given
// direction, ties to even (its conversions round ties away, its arithmetic here does not). What
// lies above its largest value once rounded has no result; what lies below 2^-128 once rounded
// is zero. A zero operand is +0 whatever its bits, so the square root never meets -0.
#include "core/calcul_reels.h"

namespace core {

ResultatCalcul CalculeReel6(const Etat& a, Operation op, const Etat& b, Arrondi arrondi) {
    ResultatNonBorne n(a, op, SousLeTypeDe(a, b), arrondi);
    mpfr_ptr r = n.r.get();
    ResultatCalcul resultat{false, a, {}};
    Drapeaux& d = resultat.drapeaux;
    if (mpfr_nan_p(r)) {  // 0/0, Reste(x, 0), the square root of a negative
        d.invalide = true;
        return resultat;
    }
    if (mpfr_inf_p(r)) {  // the operands are finite: a nonzero divided by zero
        d.divisionParZero = true;
        return resultat;
    }
    if (mpfr_regular_p(r) && mpfr_get_exp(r) > n.format.emax) {
        d.depassement = true;
        return resultat;
    }
    resultat.defini = true;
    d.inexact = n.ternaire != 0;
    if (mpfr_regular_p(r) && mpfr_get_exp(r) < n.format.eminNormal) {
        d.sousDepassement = d.inexact = true;
        mpfr_set_zero(r, 1);
    }
    EcritNombre(resultat.valeur, r);
    return resultat;
}

}  // namespace core
