// The exact result as integers: an operand is m × 2^q with m an integer (codage_reel.h), so a sum,
// difference or product is an integer times a power of two, and a quotient or a square root is
// read from N / D, with N and D integers, through floor(x × 10^e) for the e that gives it 40
// digits; floor(√y) = ⌊√⌊y⌋⌋ lets the root's digits come from an integer square root.
#include "core/calcul_exact.h"

#include <algorithm>
#include <optional>

#include "core/codage_reel.h"
#include "core/ecriture_decimale.h"
#include "core/entier_gmp.h"

namespace core {

namespace {

constexpr int ChiffresCoupes = 40;

// m × 2^q with the sign in m.
void Signe(GrandEntier& m, const ValeurBinaire& v) {
    mpz_set_ui(m.get(), 0);
    mpz_import(m.get(), 1, 1, sizeof v.significande, 0, 0, &v.significande);
    if (v.negatif) mpz_neg(m.get(), m.get());
}

std::string Ecrit(const GrandEntier& m, long q) {
    const bool negatif = mpz_sgn(m.get()) < 0;
    GrandEntier grandeur;
    mpz_abs(grandeur.get(), m.get());
    return (negatif ? "-" : "") + ChiffresExacts(grandeur, q);
}

std::string SommeOuProduit(const ValeurBinaire& va, Operation op, const ValeurBinaire& vb) {
    GrandEntier ma, mb;
    Signe(ma, va);
    Signe(mb, vb);
    if (op == Operation::Multiplication) {
        mpz_mul(ma.get(), ma.get(), mb.get());
        return Ecrit(ma, static_cast<long>(va.exposant) + vb.exposant);
    }
    // Both on the smaller exponent's grid.
    const int q = std::min(va.exposant, vb.exposant);
    mpz_mul_2exp(ma.get(), ma.get(), static_cast<mp_bitcnt_t>(va.exposant - q));
    mpz_mul_2exp(mb.get(), mb.get(), static_cast<mp_bitcnt_t>(vb.exposant - q));
    if (op == Operation::Addition) {
        mpz_add(ma.get(), ma.get(), mb.get());
    } else {
        mpz_sub(ma.get(), ma.get(), mb.get());
    }
    return Ecrit(ma, q);
}

// |x| = n / d, both positive.
struct Fraction {
    GrandEntier n;
    GrandEntier d{1};
};

// m × 2^q into n / d.
void EnFraction(Fraction& x, std::uint64_t m, long q) {
    mpz_import(x.n.get(), 1, 1, sizeof m, 0, 0, &m);
    mpz_set_ui(x.d.get(), 1);
    mpz_mul_2exp((q >= 0 ? x.n : x.d).get(), (q >= 0 ? x.n : x.d).get(), static_cast<mp_bitcnt_t>(q >= 0 ? q : -q));
}

// floor(x × 10^e), or floor(√x × 10^e) for a root, and whether nothing is left below it.
bool Tronque(const Fraction& x, long e, bool racine, GrandEntier& f) {
    GrandEntier n, d, reste, puissance(10);
    mpz_set(n.get(), x.n.get());
    mpz_set(d.get(), x.d.get());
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

// The first 40 significant digits of x > 0 (of √x for a root), "…" after them where more follow.
std::string PremiersChiffres(bool negatif, const Fraction& x, bool racine) {
    // log10 of x within one or two; the root's is half of it.
    long position = static_cast<long>(mpz_sizeinbase(x.n.get(), 10)) - static_cast<long>(mpz_sizeinbase(x.d.get(), 10));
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
    Decimal d{negatif, f.Decimal(), static_cast<int>(-e)};
    const std::size_t fin = d.chiffres.find_last_not_of('0') + 1;
    d.exposant += static_cast<int>(d.chiffres.size() - fin);
    d.chiffres.resize(fin);
    std::string s = EcritureDecimale(d);
    if (!exact) s.insert(std::min(s.find('E'), s.size()), "…");
    return s;
}

}  // namespace

std::string ChiffresDuResultatExact(const Etat& a, Operation op, const Etat& b) {
    if (!EstReel(a)) return {};
    const std::optional<ValeurBinaire> va = ValeurFinie(a);
    Etat bSousA = b;
    bSousA.TypeCourant = a.TypeCourant;
    const std::optional<ValeurBinaire> vb = ValeurFinie(bSousA);
    if (!va) return {};
    switch (op) {
        case Operation::Addition:
        case Operation::Soustraction:
        case Operation::Multiplication: return vb ? SommeOuProduit(*va, op, *vb) : std::string();
        case Operation::Division: {
            if (!vb || vb->significande == 0) return {};
            if (va->significande == 0) return "0";
            Fraction x;
            EnFraction(x, va->significande, static_cast<long>(va->exposant) - vb->exposant);
            GrandEntier diviseur(vb->significande);
            mpz_mul(x.d.get(), x.d.get(), diviseur.get());
            return PremiersChiffres(va->negatif != vb->negatif, x, false);
        }
        case Operation::RacineCarree: {
            if (va->significande == 0) return "0";
            if (va->negatif) return {};
            Fraction x;
            EnFraction(x, va->significande, va->exposant);
            return PremiersChiffres(false, x, true);
        }
        default: return {};
    }
}

}  // namespace core
