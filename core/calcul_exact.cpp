// The exact result as a rational: an operand is m × 2^q with m an integer (codage_reel.h), so a
// sum, difference or product is an integer over a power of two, whose decimal ends, and a quotient
// is n / d. Forty digits of n / d are floor(n × 10^e / d) for the e that gives forty; those of a
// root come from an integer square root, since floor(√y) = ⌊√⌊y⌋⌋.
#include "core/calcul_exact.h"

#include <algorithm>
#include <optional>

#include "core/calcul_reels.h"
#include "core/codage_reel.h"
#include "core/ecart.h"
#include "core/ecriture_decimale.h"
#include "core/entier_gmp.h"
#include "core/explication_clauses.h"
#include "core/rationnel_gmp.h"

namespace core {

namespace {

constexpr int ChiffresCoupes = 40;
constexpr long BitsAuDelaDuResultat = 200;

// IEEE's remainder x − q·y, q the integer nearest x / y, ties to even; y ≠ 0.
void Reste(mpq_ptr x, mpq_srcptr y) {
    Rationnel quotient;
    mpq_div(quotient.get(), x, y);
    GrandEntier q, reste;
    mpz_fdiv_qr(q.get(), reste.get(), mpq_numref(quotient.get()), mpq_denref(quotient.get()));
    mpz_mul_2exp(reste.get(), reste.get(), 1);
    const int moitie = mpz_cmp(reste.get(), mpq_denref(quotient.get()));
    if (moitie > 0 || (moitie == 0 && mpz_odd_p(q.get()))) mpz_add_ui(q.get(), q.get(), 1);
    mpq_set_z(quotient.get(), q.get());
    mpq_mul(quotient.get(), quotient.get(), y);
    mpq_sub(x, x, quotient.get());
}

// a, or a op b, where the operation has a real result: false for a root of a negative number or a
// division or remainder by zero. A root leaves a alone in x.
bool Operandes(mpq_ptr x, const Etat& a, Operation op, const Etat& b) {
    if (!EstReel(a)) return false;
    const std::optional<ValeurBinaire> va = ValeurFinie(a);
    if (!va) return false;
    ValeurEnRationnel(x, *va);
    if (op == Operation::RacineCarree) return mpq_sgn(x) >= 0;
    const std::optional<ValeurBinaire> vb = ValeurFinie(SousLeTypeDe(a, b));
    if (!vb) return false;
    Rationnel y;
    ValeurEnRationnel(y.get(), *vb);
    switch (op) {
        case Operation::Addition: mpq_add(x, x, y.get()); return true;
        case Operation::Soustraction: mpq_sub(x, x, y.get()); return true;
        case Operation::Multiplication: mpq_mul(x, x, y.get()); return true;
        case Operation::Division:
            if (mpq_sgn(y.get()) == 0) return false;
            mpq_div(x, x, y.get());
            return true;
        case Operation::Reste:
            if (mpq_sgn(y.get()) == 0) return false;
            Reste(x, y.get());
            return true;
        default: return false;
    }
}

// √x for x = n / 2^j >= 0, exact where it is a binary value; otherwise s / 2^k for the integer
// square root s of x × 4^k, with k taken so that s has some 200 bits, and a last half unit that
// keeps it off every shorter binary value.
void Racine(mpq_ptr x) {
    const long j = static_cast<long>(mpz_scan1(mpq_denref(x), 0));
    const long k = (j + 1) / 2 + BitsAuDelaDuResultat;
    GrandEntier s, reste;
    mpz_mul_2exp(s.get(), mpq_numref(x), static_cast<mp_bitcnt_t>(2 * k - j));
    mpz_sqrtrem(s.get(), reste.get(), s.get());
    long echelle = k;
    if (mpz_sgn(reste.get()) != 0) {
        mpz_mul_2exp(s.get(), s.get(), 1);
        mpz_add_ui(s.get(), s.get(), 1);
        ++echelle;
    }
    mpq_set_z(x, s.get());
    mpq_div_2exp(x, x, static_cast<mp_bitcnt_t>(echelle));
}

// floor(|x| × 10^e), or floor(√x × 10^e) for a root, and whether nothing is left below it.
bool Tronque(mpq_srcptr x, long e, bool racine, GrandEntier& f) {
    GrandEntier n, d, reste, puissance(10);
    mpz_abs(n.get(), mpq_numref(x));
    mpz_set(d.get(), mpq_denref(x));
    mpz_pow_ui(puissance.get(), puissance.get(), static_cast<unsigned long>((racine ? 2 : 1) * std::abs(e)));
    mpz_mul((e >= 0 ? n : d).get(), (e >= 0 ? n : d).get(), puissance.get());
    mpz_fdiv_qr(f.get(), reste.get(), n.get(), d.get());
    bool exact = mpz_sgn(reste.get()) == 0;
    if (racine) {
        mpz_sqrtrem(f.get(), reste.get(), f.get());
        exact = exact && mpz_sgn(reste.get()) == 0;
    }
    return exact;
}

// The first 40 significant digits of x ≠ 0 (of √x for a root), "…" after them where more follow.
std::string PremiersChiffres(mpq_srcptr x, bool racine) {
    // log10 |x| within one or two; the root's is half of it.
    long position = static_cast<long>(mpz_sizeinbase(mpq_numref(x), 10)) -
                    static_cast<long>(mpz_sizeinbase(mpq_denref(x), 10));
    if (racine) position /= 2;
    long e = ChiffresCoupes - position;
    GrandEntier f, bas(10), haut(10);
    mpz_pow_ui(bas.get(), bas.get(), ChiffresCoupes - 1);
    mpz_pow_ui(haut.get(), haut.get(), ChiffresCoupes);
    bool exact = Tronque(x, e, racine, f);
    while (mpz_cmp(f.get(), bas.get()) < 0 || mpz_cmp(f.get(), haut.get()) >= 0) {
        e += mpz_cmp(f.get(), bas.get()) < 0 ? 1 : -1;
        exact = Tronque(x, e, racine, f);
    }
    Decimal d{mpq_sgn(x) < 0, f.Decimal(), static_cast<int>(-e)};
    const std::size_t fin = d.chiffres.find_last_not_of('0') + 1;
    d.exposant += static_cast<int>(d.chiffres.size() - fin);
    d.chiffres.resize(fin);
    std::string s = EcritureDecimale(d);
    if (!exact) s.insert(std::min(s.find('E'), s.size()), "…");
    return s;
}

// Every digit of n / 2^j.
std::string TousLesChiffres(mpq_srcptr x) {
    GrandEntier m;
    mpz_abs(m.get(), mpq_numref(x));
    const long j = static_cast<long>(mpz_scan1(mpq_denref(x), 0));
    return (mpq_sgn(x) < 0 ? "-" : "") + ChiffresExacts(m, -j);
}

}  // namespace

std::string ChiffresDuResultatExact(const Etat& a, Operation op, const Etat& b) {
    Rationnel x;
    if (!Operandes(x.get(), a, op, b)) return {};
    if (mpq_sgn(x.get()) == 0) return "0";
    switch (op) {
        case Operation::Division: return PremiersChiffres(x.get(), false);
        case Operation::RacineCarree: return PremiersChiffres(x.get(), true);
        default: return TousLesChiffres(x.get());
    }
}

std::string EcartDuResultat(const Etat& a, Operation op, const Etat& b, const ResultatCalcul& resultat) {
    Rationnel exact;
    if (!resultat.defini || !Operandes(exact.get(), a, op, b)) return {};
    if (op == Operation::RacineCarree) Racine(exact.get());
    const std::optional<Ecart> ecart = MesureEcart(resultat.valeur, exact.get());
    return ecart ? TexteDeLEcart(*ecart) : std::string();
}

}  // namespace core
