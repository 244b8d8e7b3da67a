/*
 * Exact rationals for binary values: a significand scaled by a power of two, with the sign applied
 * last.
 */
#include "core/rationnel_gmp.h"

#include "core/entier_gmp.h"

namespace core {

void ValeurEnRationnel(mpq_ptr x, const ValeurBinaire& v) {
    mpq_set_z(x, GrandEntier(v.significande).get());
    MultipliePuissanceDeDeux(x, v.exposant);
    if (v.negatif) mpq_neg(x, x);
}

// GMP's shifts take an unsigned count, so a negative k divides instead.
void MultipliePuissanceDeDeux(mpq_ptr x, long k) {
    if (k >= 0) {
        mpq_mul_2exp(x, x, static_cast<mp_bitcnt_t>(k));
    } else {
        mpq_div_2exp(x, x, static_cast<mp_bitcnt_t>(-k));
    }
}

}  // namespace core
