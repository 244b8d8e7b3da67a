/*
 * Rounds an exact nonnegative rational into a binary format. Binade finds the power of two at the
 * value's top, and ArrondiExact scales the value so the significand takes precision bits there.
 * EntierLePlusProche then rounds that significand, ties to even. The result is last checked
 * against the format's smallest exponent and its largest finite value.
 */
#include "core/arrondi_exact.h"

#include <algorithm>

#include "core/entier_gmp.h"
#include "core/rationnel_gmp.h"

namespace core {

namespace {

// k with 2^k <= x < 2^(k+1), for x > 0: the bit lengths of numerator and denominator put k at
// their difference or one below it.
long Binade(mpq_srcptr x) {
    // For 3/1, the lengths 2 and 1 give k = 1, and 3 ≥ 1·2 keeps it. For 1/3, they give −1, but
    // 1·2 < 3 lowers it to −2, since 1/4 ≤ 1/3 < 1/2.
    const long k = static_cast<long>(mpz_sizeinbase(mpq_numref(x), 2)) - static_cast<long>(mpz_sizeinbase(mpq_denref(x), 2));
    GrandEntier numerateur, denominateur;
    mpz_set(numerateur.get(), mpq_numref(x));
    mpz_set(denominateur.get(), mpq_denref(x));
    mpz_ptr decale = k >= 0 ? denominateur.get() : numerateur.get();
    mpz_mul_2exp(decale, decale, static_cast<mp_bitcnt_t>(k >= 0 ? k : -k));
    return mpz_cmp(numerateur.get(), denominateur.get()) >= 0 ? k : k - 1;
}

}  // namespace

void EntierLePlusProche(mpz_ptr n, mpq_srcptr x) {
    GrandEntier reste;
    // Floor division leaves 0 ≤ remainder < denominator for either sign, so the doubled remainder
    // compares the fraction with one half. For −5/2, the floor −3 leaves 1/2, a tie, and odd −3
    // becomes −2.
    mpz_fdiv_qr(n, reste.get(), mpq_numref(x), mpq_denref(x));
    mpz_mul_2exp(reste.get(), reste.get(), 1);
    const int comparaison = mpz_cmp(reste.get(), mpq_denref(x));
    if (comparaison > 0 || (comparaison == 0 && mpz_odd_p(n))) mpz_add_ui(n, n, 1);
}

std::optional<ValeurBinaire> ArrondiExact(bool negatif, mpq_srcptr grandeur, const FormatBinaire& f,
                                          const ValeurBinaire& plusGrand) {
    const ValeurBinaire zero{negatif, 0, f.exposantMin};
    if (mpq_sgn(grandeur) == 0) return zero;
    long exposant = Binade(grandeur) - (f.precision - 1);
    if (!f.sansDenormaux) exposant = std::max(exposant, long{f.exposantMin});

    Rationnel echelle;
    mpq_set(echelle.get(), grandeur);
    MultipliePuissanceDeDeux(echelle.get(), -exposant);
    GrandEntier significande;
    EntierLePlusProche(significande.get(), echelle.get());
    // Rounding up past the binade's last significand carries into the next binade.
    if (mpz_sizeinbase(significande.get(), 2) > static_cast<std::size_t>(f.precision)) {
        mpz_fdiv_q_2exp(significande.get(), significande.get(), 1);
        ++exposant;
    }

    // Only a format without denormals gets here, and its tiny result reads as a signed zero.
    if (exposant < f.exposantMin) return zero;
    // plusGrand is normal, so at its exponent both significands have precision bits and compare as
    // integers.
    if (exposant > plusGrand.exposant ||
        (exposant == plusGrand.exposant && mpz_cmp(significande.get(), GrandEntier(plusGrand.significande).get()) > 0))
        return std::nullopt;
    return ValeurBinaire{negatif, significande.Mot(), static_cast<int>(exposant)};
}

}  // namespace core
