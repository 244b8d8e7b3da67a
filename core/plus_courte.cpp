// The shortest decimal that reads back to a binary value.
//
// The reals that read back to v = m × 2^q run between the midpoints with its neighbours. In
// quarters of its last bit's weight, u = 2^(q-2), v is 4m and the interval runs from 4m - 2 to
// 4m + 2, from 4m - 1 at a power of two whose lower neighbour is twice as near, and from 4m
// itself at the bottom of a format that reads anything smaller as zero. The largest finite
// value's upper bound follows the same rule, as if the exponent went on. The bounds belong to
// the interval when m is even, since a tie then rounds to v.
//
// The search picks a power of ten 10^n below the interval's width, so that some multiple of it
// lies inside, and counts the multiples c × 10^n inside, cmin to cmax, with exact integers
// however far 2^q and 10^n are from 1. The largest 10^j that still has a multiple between cmin
// and cmax gives the shortest decimals: any decimal with fewer digits would put a larger power
// of ten inside. Fewer than ten multiples of 10^j lie inside, and the one nearest v is v's own
// rounding to that power, kept within them; a power of ten inside has one-digit rivals just
// below it on the next grid down.
#include "core/plus_courte.h"

#include <cstdlib>

#include "core/entier_gmp.h"

namespace core {

namespace {

// 10^n < 2^k, from floor(k × log10 2) - 1 whatever the sign of k. 30103 / 100000 is log10 2
// within 5 × 10^-9, which moves the floor by at most one over the formats' range, and the one
// subtracted keeps n below.
long PuissanceDeDixSous(long k) {
    const long produit = k * 30103;
    const long plancher = produit >= 0 ? produit / 100000 : -((-produit + 99999) / 100000);
    return plancher - 1;
}

// The ratio 2^k / 10^n as a / b, both integers.
class Echelle {
public:
    Echelle(long k, long n) {
        mpz_set_ui(a_.get(), 1);
        mpz_set_ui(b_.get(), 1);
        mpz_ptr deux = k >= 0 ? a_.get() : b_.get();
        mpz_mul_2exp(deux, deux, static_cast<mp_bitcnt_t>(std::labs(k)));
        GrandEntier dix;
        mpz_ui_pow_ui(dix.get(), 10, static_cast<unsigned long>(std::labs(n)));
        mpz_ptr cote = n >= 0 ? b_.get() : a_.get();
        mpz_mul(cote, cote, dix.get());
    }

    // x × a = quotient × b + reste, 0 <= reste < b.
    void Divise(const GrandEntier& x, GrandEntier& quotient, GrandEntier& reste) const {
        mpz_mul(quotient.get(), x.get(), a_.get());
        mpz_fdiv_qr(quotient.get(), reste.get(), quotient.get(), b_.get());
    }

    const GrandEntier& Diviseur() const { return b_; }

private:
    GrandEntier a_;
    GrandEntier b_;
};

// 4m + decalage.
void EnQuarts(GrandEntier& x, std::uint64_t m, int decalage) {
    mpz_mul_2exp(x.get(), GrandEntier(m).get(), 2);
    if (decalage >= 0) mpz_add_ui(x.get(), x.get(), static_cast<unsigned long>(decalage));
    else mpz_sub_ui(x.get(), x.get(), static_cast<unsigned long>(-decalage));
}

// How far below v its interval starts, in quarters of its last bit's weight.
int QuartsEnDessous(const ValeurBinaire& v, const FormatBinaire& f) {
    const bool puissanceDeDeux = v.significande == std::uint64_t{1} << (f.precision - 1);
    if (!puissanceDeDeux) return 2;
    if (v.exposant > f.exposantMin) return 1;
    return f.sansDenormaux ? 0 : 2;
}

// The multiples cmin × 10^n .. cmax × 10^n of 10^n inside v's interval, and v / 10^n as
// quotient + reste / b, with 2^k / 10^n = a / b and u = 2^k.
struct Multiples {
    GrandEntier cmin;
    GrandEntier cmax;
    GrandEntier quotient;
    GrandEntier reste;
};

void CompteMultiples(const ValeurBinaire& v, const FormatBinaire& f, const Echelle& echelle, Multiples& m) {
    const bool inclus = v.significande % 2 == 0;
    GrandEntier x, reste;
    EnQuarts(x, v.significande, -QuartsEnDessous(v, f));
    echelle.Divise(x, m.cmin, reste);
    if (!(inclus && mpz_sgn(reste.get()) == 0)) mpz_add_ui(m.cmin.get(), m.cmin.get(), 1);
    EnQuarts(x, v.significande, 2);
    echelle.Divise(x, m.cmax, reste);
    if (!inclus && mpz_sgn(reste.get()) == 0) mpz_sub_ui(m.cmax.get(), m.cmax.get(), 1);
    EnQuarts(x, v.significande, 0);
    echelle.Divise(x, m.quotient, m.reste);
}

// The largest power of ten, 10^j, with a multiple in cmin..cmax, into pas; j.
int PlusGrandPas(const Multiples& m, GrandEntier& pas) {
    GrandEntier suivant, multiple;
    mpz_set_ui(pas.get(), 1);
    for (int j = 0;; ++j) {
        mpz_mul_ui(suivant.get(), pas.get(), 10);
        mpz_fdiv_q(multiple.get(), m.cmax.get(), suivant.get());
        mpz_mul(multiple.get(), multiple.get(), suivant.get());
        if (mpz_cmp(multiple.get(), m.cmin.get()) < 0) return j;
        mpz_swap(pas.get(), suivant.get());
    }
}

// v rounded to a multiple c of pas × 10^n, to nearest, ties to even, then kept within the
// multiples from plusPetit × 10^n to plusGrand × 10^n. v / (pas × 10^n) = c + (resteC × b +
// reste) / (pas × b) with c its floor: twice that fraction's numerator is compared with its
// denominator.
void PlusProche(const Multiples& m, const GrandEntier& plusPetit, const GrandEntier& plusGrand, const GrandEntier& pas,
                const Echelle& echelle, GrandEntier& c) {
    GrandEntier resteC, numerateur, denominateur, borne;
    mpz_fdiv_qr(c.get(), resteC.get(), m.quotient.get(), pas.get());
    mpz_mul(numerateur.get(), resteC.get(), echelle.Diviseur().get());
    mpz_add(numerateur.get(), numerateur.get(), m.reste.get());
    mpz_mul_2exp(numerateur.get(), numerateur.get(), 1);
    mpz_mul(denominateur.get(), pas.get(), echelle.Diviseur().get());
    const int comparaison = mpz_cmp(numerateur.get(), denominateur.get());
    if (comparaison > 0 || (comparaison == 0 && mpz_odd_p(c.get()))) mpz_add_ui(c.get(), c.get(), 1);

    mpz_cdiv_q(borne.get(), plusPetit.get(), pas.get());
    if (mpz_cmp(c.get(), borne.get()) < 0) mpz_set(c.get(), borne.get());
    mpz_fdiv_q(borne.get(), plusGrand.get(), pas.get());
    if (mpz_cmp(c.get(), borne.get()) > 0) mpz_set(c.get(), borne.get());
}

// |c × pas × 10^n - v| × b / 10^n.
void Ecart(const Multiples& m, const GrandEntier& c, const GrandEntier& pas, const Echelle& echelle, GrandEntier& ecart) {
    GrandEntier v;
    mpz_mul(v.get(), m.quotient.get(), echelle.Diviseur().get());
    mpz_add(v.get(), v.get(), m.reste.get());
    mpz_mul(ecart.get(), c.get(), pas.get());
    mpz_mul(ecart.get(), ecart.get(), echelle.Diviseur().get());
    mpz_sub(ecart.get(), ecart.get(), v.get());
    mpz_abs(ecart.get(), ecart.get());
}

// Where the interval holds the power of ten pas × 10^n itself, the shortest decimals have one
// digit, and so have the d × 10^(n+j-1) just below it, d up to 9, whose nearest competes: the
// smallest bfloat16, 9,18E-41, is 9E-41 rather than 1E-40. No other digit count has two grids,
// since a power of ten between two decimals of two digits or more would be a shorter one.
void UnChiffreEnDessous(const Multiples& m, const Echelle& echelle, const GrandEntier& pas, GrandEntier& c, int& j) {
    if (mpz_cmp_ui(c.get(), 1) != 0 || j == 0) return;
    GrandEntier fin, neuf, d, ecartC, ecartD;
    mpz_divexact_ui(fin.get(), pas.get(), 10);
    mpz_mul_ui(neuf.get(), fin.get(), 9);
    if (mpz_cmp(m.cmin.get(), neuf.get()) > 0) return;
    PlusProche(m, m.cmin, neuf, fin, echelle, d);
    Ecart(m, c, pas, echelle, ecartC);
    Ecart(m, d, fin, echelle, ecartD);
    const int comparaison = mpz_cmp(ecartD.get(), ecartC.get());
    if (comparaison > 0 || (comparaison == 0 && mpz_odd_p(d.get()))) return;
    mpz_swap(c.get(), d.get());
    --j;
}

}  // namespace

// A smallest magnitude above exponent field 0 is the smallest normal: the format has no denormals.
FormatBinaire FormatBinaireDe(const FormatCodage& f) {
    return {f.bitsFraction + 1, 1 - f.biais - f.bitsFraction, f.plusPetit.exposant != 0};
}

Decimal PlusCourteBinaire(const ValeurBinaire& v, const FormatBinaire& f) {
    if (v.significande == 0) return {v.negatif, "0", 0};
    // The interval is at least two quarters wide: 10^n < 2^(k+1) puts a multiple inside.
    const long k = long{v.exposant} - 2;
    const long n = PuissanceDeDixSous(k + 1);
    const Echelle echelle(k, n);
    Multiples multiples;
    CompteMultiples(v, f, echelle, multiples);
    GrandEntier pas, c;
    int j = PlusGrandPas(multiples, pas);
    PlusProche(multiples, multiples.cmin, multiples.cmax, pas, echelle, c);
    UnChiffreEnDessous(multiples, echelle, pas, c, j);
    return {v.negatif, c.Decimal(), static_cast<int>(n + j)};
}

std::optional<Decimal> PlusCourteIeee(std::uint64_t mot, const FormatIeee& f) {
    const ChampsIeee champs = DecomposeIeee(mot, f);
    if (champs.exposant == f.ExposantMax()) return std::nullopt;
    const FormatCodage format = FormatCodageIeee(f);
    return PlusCourteBinaire(ValeurDuCodage({champs.negatif, champs.exposant, champs.fraction}, format),
                             FormatBinaireDe(format));
}

std::optional<Decimal> PlusCourte(const Etat& e) {
    const std::optional<ValeurBinaire> v = ValeurFinie(e);
    if (!v) return std::nullopt;
    return PlusCourteBinaire(*v, FormatBinaireDe(FormatDe(e)));
}

}  // namespace core
