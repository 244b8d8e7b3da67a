// The distance between a real value and an exact rational, computed exactly with GMP and
// rounded only when it is written down as three digits.
#include "core/ecart.h"

#include <string>

#include "core/anatomie.h"
#include "core/codage_reel.h"
#include "core/entier_gmp.h"
#include "core/rationnel_gmp.h"
#include "core/reel6.h"

namespace core {

namespace {

constexpr int ChiffresGardes = 3;

// a / 10^k as entier + reste / den with 0 <= reste < den, for a > 0.
void Tranche(mpq_srcptr a, long k, GrandEntier& entier, GrandEntier& reste, GrandEntier& den) {
    GrandEntier num, puissance;
    mpz_set(num.get(), mpq_numref(a));
    mpz_set(den.get(), mpq_denref(a));
    mpz_ui_pow_ui(puissance.get(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
    if (k < 0) {
        mpz_mul(num.get(), num.get(), puissance.get());
    } else {
        mpz_mul(den.get(), den.get(), puissance.get());
    }
    mpz_fdiv_qr(entier.get(), reste.get(), num.get(), den.get());
}

// q to nearest, ties to even, with ChiffresGardes significant digits.
Decimal TroisChiffres(mpq_srcptr q) {
    if (mpq_sgn(q) == 0) return {false, "0", 0};
    Rationnel a;
    mpq_abs(a.get(), q);
    // sizeinbase may count one digit too many on either side: the loop below corrects the guess.
    long k = static_cast<long>(mpz_sizeinbase(mpq_numref(a.get()), 10)) -
             static_cast<long>(mpz_sizeinbase(mpq_denref(a.get()), 10)) - ChiffresGardes;
    const GrandEntier plancher(100), plafond(1000);
    GrandEntier entier, reste, den;
    for (;;) {
        Tranche(a.get(), k, entier, reste, den);
        if (mpz_cmp(entier.get(), plafond.get()) >= 0) {
            ++k;
        } else if (mpz_cmp(entier.get(), plancher.get()) < 0) {
            --k;
        } else {
            break;
        }
    }
    mpz_mul_2exp(reste.get(), reste.get(), 1);
    const int moitie = mpz_cmp(reste.get(), den.get());
    if (moitie > 0 || (moitie == 0 && mpz_odd_p(entier.get()))) mpz_add_ui(entier.get(), entier.get(), 1);
    std::string chiffres = entier.Decimal();  // "1000" after 999.5 and above
    while (chiffres.back() == '0') {
        chiffres.pop_back();
        ++k;
    }
    return {mpq_sgn(q) < 0, chiffres, static_cast<int>(k)};
}

// e's value minus exact into difference, and e's value as bits; nothing when e is not a finite
// real value.
std::optional<ValeurBinaire> Difference(const Etat& e, mpq_srcptr exact, mpq_ptr difference) {
    const std::optional<ValeurBinaire> v = ValeurFinie(e);
    if (!v) return v;
    ValeurEnRationnel(difference, *v);
    mpq_sub(difference, difference, exact);
    return v;
}

}  // namespace

std::optional<Ecart> MesureEcart(const Etat& resultat, mpq_srcptr exact) {
    Rationnel difference;
    const std::optional<ValeurBinaire> v = Difference(resultat, exact, difference.get());
    if (!v) return std::nullopt;
    const bool zeroReel6 = resultat.TypeCourant == Reel && v->significande == 0;
    const int unite = zeroReel6 ? 1 - BiaisReel6 : v->exposant;

    Rationnel ulps;
    mpq_set(ulps.get(), difference.get());
    MultipliePuissanceDeDeux(ulps.get(), -unite);
    return Ecart{TroisChiffres(difference.get()), TroisChiffres(ulps.get())};
}

bool EstAuPlusProche(const Etat& resultat, mpq_srcptr exact) {
    Rationnel difference;
    if (!Difference(resultat, exact, difference.get())) return false;
    const int signe = mpq_sgn(difference.get());
    if (signe == 0) return true;
    // The only candidate nearer than the result is its neighbour on the exact value's side; an
    // infinity, or no neighbour at all, is no nearer finite value.
    Etat voisin = resultat;
    const bool existe = signe > 0 ? Precedent(voisin) : Suivant(voisin);
    Rationnel autre;
    if (!existe || !Difference(voisin, exact, autre.get())) return true;
    mpq_abs(difference.get(), difference.get());
    mpq_abs(autre.get(), autre.get());
    return mpq_cmp(difference.get(), autre.get()) <= 0;
}

}  // namespace core
