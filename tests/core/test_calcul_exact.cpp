// Calcule against exact rational arithmetic (GMP's mpq): the exact result of a op b, rounded here
// by the definition (scaled by the weight of the last kept bit, then rounded to an integer in
// the given direction), for every real format and above all for the 6-byte real, which no
// processor computes. Operands are finite patterns drawn at random, each operand read from its
// bytes by a reader of this file alone; the square root is exact through an integer square
// root with a sticky half unit far below the kept bits.
#include <gtest/gtest.h>

#include <gmp.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "core/core.h"
#include "core/entier_gmp.h"
#include "core/rationnel_gmp.h"
#include "tests/core/reels_outils.h"

namespace {

using core::Arrondi;
using core::Operation;

using core::MultipliePuissanceDeDeux;
using core::Rationnel;
using Entier = core::GrandEntier;

// Each format by its fields: bits of exponent and of stored fraction, whether the integer bit is
// stored (80-bit), and the weights of its smallest normal 2^eminNormal and largest power 2^emax.
struct Format {
    int bitsExposant;
    int bitsFraction;  // below the leading 1
    bool bitEntierStocke;
    int biais;
    bool denormaux;
    int eminNormal;
    int emaxFini;  // the largest finite value is below 2^(emaxFini + 1)
};

const Format Simple{8, 23, false, 127, true, -126, 127};
const Format Double{11, 52, false, 1023, true, -1022, 1023};
const Format Etendu{15, 63, true, 16383, true, -16382, 16383};
const Format Reel6{8, 39, false, 129, false, -128, 126};

const Format& FormatDe(std::uint8_t type) {
    switch (type) {
        case core::ReelSimple: return Simple;
        case core::ReelDouble: return Double;
        case core::ReelEtendu: return Etendu;
        default: return Reel6;
    }
}

struct Lu {
    bool negatif = false;
    bool infini = false;  // or a NaN
    bool nonNormal = false;
};

// The value of a finite pattern; an infinity or a NaN, or an 80-bit unnormal, is only told.
Lu Lit(const core::Etat& e, mpq_ptr q) {
    const int n = core::Taille(e);
    Entier bits;
    mpz_import(bits.get(), static_cast<std::size_t>(n), -1, 1, 0, 0, e.Valeur.data());
    const Format& f = FormatDe(e.TypeCourant);
    Lu lu;
    lu.negatif = mpz_tstbit(bits.get(), static_cast<mp_bitcnt_t>(8 * n - 1));
    Entier champ, fraction;
    if (e.TypeCourant == core::Reel) {  // exponent in byte 1, the fraction above it
        mpz_fdiv_r_2exp(champ.get(), bits.get(), 8);
        mpz_fdiv_q_2exp(fraction.get(), bits.get(), 8);
        mpz_fdiv_r_2exp(fraction.get(), fraction.get(), 39);
    } else {
        const int stockes = f.bitsFraction + (f.bitEntierStocke ? 1 : 0);
        mpz_fdiv_q_2exp(champ.get(), bits.get(), static_cast<mp_bitcnt_t>(stockes));
        mpz_fdiv_r_2exp(champ.get(), champ.get(), static_cast<mp_bitcnt_t>(f.bitsExposant));
        mpz_fdiv_r_2exp(fraction.get(), bits.get(), static_cast<mp_bitcnt_t>(stockes));
    }
    const long exposant = static_cast<long>(mpz_get_ui(champ.get()));
    if (e.TypeCourant != core::Reel && exposant == (1L << f.bitsExposant) - 1) {
        lu.infini = true;
        return lu;
    }
    if (e.TypeCourant == core::Reel && exposant == 0) {
        mpq_set_ui(q, 0, 1);
        lu.negatif = false;
        return lu;
    }
    if (exposant != 0 && f.bitEntierStocke && !mpz_tstbit(fraction.get(), 63)) {
        lu.nonNormal = true;
        return lu;
    }
    // The leading 1 is implied above a nonzero field, and stored in the 80-bit format.
    if (exposant != 0 && !f.bitEntierStocke) mpz_setbit(fraction.get(), static_cast<mp_bitcnt_t>(f.bitsFraction));
    mpq_set_z(q, fraction.get());
    MultipliePuissanceDeDeux(q, std::max(exposant, 1L) - f.biais - f.bitsFraction);
    if (lu.negatif) mpq_neg(q, q);
    return lu;
}

// floor(log2 |q|) for q != 0.
long Log2(mpq_srcptr q) {
    Rationnel a;
    mpq_abs(a.get(), q);
    long k = static_cast<long>(mpz_sizeinbase(mpq_numref(a.get()), 2)) -
             static_cast<long>(mpz_sizeinbase(mpq_denref(a.get()), 2));
    Rationnel p;
    mpq_set_ui(p.get(), 1, 1);
    MultipliePuissanceDeDeux(p.get(), k);
    if (mpq_cmp(a.get(), p.get()) < 0) --k;
    return k;
}

// q rounded to an integer multiple of 2^poids in direction `arrondi`, ties to even.
void ArrondiA(mpq_ptr r, mpq_srcptr q, long poids, Arrondi arrondi) {
    Rationnel x;
    mpq_set(x.get(), q);
    MultipliePuissanceDeDeux(x.get(), -poids);
    Entier bas, reste;
    mpz_fdiv_qr(bas.get(), reste.get(), mpq_numref(x.get()), mpq_denref(x.get()));
    if (mpz_sgn(reste.get()) != 0) {
        bool monte = false;
        switch (arrondi) {
            case Arrondi::VersPlusInfini: monte = true; break;
            case Arrondi::VersMoinsInfini: monte = false; break;
            case Arrondi::VersZero: monte = mpq_sgn(q) < 0; break;
            default: {
                mpz_mul_2exp(reste.get(), reste.get(), 1);
                const int c = mpz_cmp(reste.get(), mpq_denref(x.get()));
                monte = c > 0 || (c == 0 && mpz_odd_p(bas.get()));
            }
        }
        if (monte) mpz_add_ui(bas.get(), bas.get(), 1);
    }
    mpq_set_z(r, bas.get());
    MultipliePuissanceDeDeux(r, poids);
}

struct Attendu {
    bool defini = true;
    bool infini = false;
    core::Drapeaux drapeaux;
};

// The exact q brought to the format: precision bitsFraction + 1 above the normals, the fixed
// weight of the denormals below, overflow and tininess judged on q rounded with an unbounded
// exponent.
Attendu Arrondit(mpq_ptr r, mpq_srcptr q, const Format& f, Arrondi arrondi) {
    Attendu a;
    if (mpq_sgn(q) == 0) {
        mpq_set(r, q);
        return a;
    }
    Rationnel sansBorne;
    ArrondiA(sansBorne.get(), q, Log2(q) - f.bitsFraction, arrondi);
    const long k = Log2(sansBorne.get());
    if (k > f.emaxFini) {
        a.drapeaux.depassement = true;
        if (!f.denormaux) {  // the 6-byte real
            a.defini = false;
            return a;
        }
        a.drapeaux.inexact = true;
        const bool negatif = mpq_sgn(q) < 0;
        const bool versLInfini = arrondi == Arrondi::AuPlusProche ||
                                 (arrondi == Arrondi::VersPlusInfini && !negatif) ||
                                 (arrondi == Arrondi::VersMoinsInfini && negatif);
        a.infini = versLInfini;
        // Otherwise the largest finite value, (2 - 2^-bitsFraction) × 2^emaxFini.
        mpq_set_ui(r, 1, 1);
        MultipliePuissanceDeDeux(r, f.bitsFraction + 1);
        mpq_set_z(r, mpq_numref(r));
        mpz_sub_ui(mpq_numref(r), mpq_numref(r), 1);
        MultipliePuissanceDeDeux(r, f.emaxFini - f.bitsFraction);
        if (negatif) mpq_neg(r, r);
        return a;
    }
    const bool minuscule = k < f.eminNormal;
    if (minuscule && !f.denormaux) {
        mpq_set_ui(r, 0, 1);
        a.drapeaux.inexact = a.drapeaux.sousDepassement = true;
        return a;
    }
    // Without denormals every result keeps the full precision.
    if (f.denormaux)
        ArrondiA(r, q, std::max(Log2(q), static_cast<long>(f.eminNormal)) - f.bitsFraction, arrondi);
    else
        mpq_set(r, sansBorne.get());
    a.drapeaux.inexact = !mpq_equal(r, q);
    a.drapeaux.sousDepassement = minuscule && a.drapeaux.inexact;
    return a;
}

// The exact result, or false where it is not a number (those cases are the hand tables').
bool Exact(mpq_ptr q, Operation op, mpq_srcptr x, mpq_srcptr y, const Format& f) {
    switch (op) {
        case Operation::Addition: mpq_add(q, x, y); return true;
        case Operation::Soustraction: mpq_sub(q, x, y); return true;
        case Operation::Multiplication: mpq_mul(q, x, y); return true;
        case Operation::Division:
            if (mpq_sgn(y) == 0) return false;
            mpq_div(q, x, y);
            return true;
        case Operation::Reste: {
            if (mpq_sgn(y) == 0) return false;
            // q = x - y n, n the integer nearest x / y, ties to even.
            Rationnel quotient, n;
            mpq_div(quotient.get(), x, y);
            ArrondiA(n.get(), quotient.get(), 0, Arrondi::AuPlusProche);
            mpq_mul(q, y, n.get());
            mpq_sub(q, x, q);
            return true;
        }
        default: {
            if (mpq_sgn(x) < 0) return false;
            // x = m × 2^e with e even; the root's integer part gets bitsFraction + 8 bits and more.
            const long grain = f.biais + f.bitsFraction + 2 * (f.bitsFraction + 8);
            Rationnel m;
            mpq_set(m.get(), x);
            MultipliePuissanceDeDeux(m.get(), 2 * grain);
            Entier racine, reste;
            mpz_sqrtrem(racine.get(), reste.get(), mpq_numref(m.get()));
            mpq_set_z(q, racine.get());
            if (mpz_sgn(reste.get()) != 0) {
                mpz_mul_2exp(mpq_numref(q), mpq_numref(q), 1);
                mpz_add_ui(mpq_numref(q), mpq_numref(q), 1);
                MultipliePuissanceDeDeux(q, -1);
            }
            MultipliePuissanceDeDeux(q, -grain);
            return true;
        }
    }
}

// Finite patterns: any bytes for the 6-byte real, the exponent field kept below the top for the
// others and the 80-bit integer bit set to its exponent's; exponents near both ends, the bias
// and its half and double, fractions ending in runs of zeros.
core::Etat Tire(std::uint8_t type, std::mt19937_64& alea) {
    core::Etat e{};
    e.TypeCourant = type;
    const int n = core::Taille(e);
    for (int k = 0; k < n; ++k) e.Valeur[k] = static_cast<std::uint8_t>(alea());
    if (type == core::Reel) return e;
    const Format& f = FormatDe(type);
    const long max = (1L << f.bitsExposant) - 2;
    const long centres[] = {0, f.biais, f.biais / 2, f.biais + f.biais / 2, max};
    const long exposant = std::clamp(centres[alea() % 5] + static_cast<long>(alea() % 9) - 4, 0L, max);
    const int stockes = f.bitsFraction + (f.bitEntierStocke ? 1 : 0);
    std::uint64_t fraction = alea() & ((std::uint64_t{1} << f.bitsFraction) - 1);
    fraction &= ~std::uint64_t{0} << (alea() % f.bitsFraction);
    if (f.bitEntierStocke && exposant != 0) fraction |= std::uint64_t{1} << 63;
    Entier bits;
    mpz_set_ui(bits.get(), static_cast<unsigned long>(exposant | (alea() % 2 ? 1L << f.bitsExposant : 0)));
    mpz_mul_2exp(bits.get(), bits.get(), static_cast<mp_bitcnt_t>(stockes));
    Entier bas;
    mpz_import(bas.get(), 1, 1, sizeof fraction, 0, 0, &fraction);
    mpz_ior(bits.get(), bits.get(), bas.get());
    e.Valeur.fill(0);
    mpz_export(e.Valeur.data(), nullptr, -1, 1, 0, 0, bits.get());
    return e;
}

class CalculExact : public testing::TestWithParam<std::uint8_t> {};

TEST_P(CalculExact, ArrondiDuResultatExactEtSesDrapeaux) {
    const std::uint8_t type = GetParam();
    const Format& f = FormatDe(type);
    std::mt19937_64 alea(1979 + type);
    for (int i = 0; i < 3000; ++i) {
        const core::Etat a = Tire(type, alea);
        core::Etat b = Tire(type, alea);
        if (i % 2) b.Valeur[core::Taille(a) - 1] = a.Valeur[core::Taille(a) - 1];  // close exponents
        Rationnel x, y, q;
        Lit(a, x.get());
        const Lu lb = Lit(b, y.get());
        if (lb.infini || lb.nonNormal) continue;  // the close exponent reached the top or lost its integer bit
        for (const Operation op : {Operation::Addition, Operation::Soustraction, Operation::Multiplication,
                                   Operation::Division, Operation::Reste, Operation::RacineCarree}) {
            if (!Exact(q.get(), op, x.get(), y.get(), f)) continue;
            for (const Arrondi arrondi : {Arrondi::AuPlusProche, Arrondi::VersZero, Arrondi::VersPlusInfini,
                                          Arrondi::VersMoinsInfini}) {
                Rationnel attendu, obtenu;
                const Attendu att = Arrondit(attendu.get(), q.get(), f, arrondi);
                const core::ResultatCalcul r = core::Calcule(a, op, b, arrondi);
                const int n = core::Taille(a);
                const std::string cas = "a " + reels_outils::Hexa(a, n) + ", b " + reels_outils::Hexa(b, n) +
                                        ", opération " + std::to_string(static_cast<int>(op)) + ", sens " +
                                        std::to_string(static_cast<int>(arrondi));
                ASSERT_EQ(r.defini, att.defini) << cas;
                ASSERT_EQ(r.drapeaux, att.drapeaux) << cas;
                if (!att.defini) continue;
                const Lu lu = Lit(r.valeur, obtenu.get());
                ASSERT_EQ(lu.infini, att.infini) << cas;
                if (att.infini) {
                    ASSERT_EQ(lu.negatif, mpq_sgn(q.get()) < 0) << cas;
                    continue;
                }
                ASSERT_TRUE(mpq_equal(obtenu.get(), attendu.get())) << cas << " : " << reels_outils::Hexa(r.valeur, n);
                // A zero from a nonzero exact result keeps its sign, save the 6-byte real's.
                if (mpq_sgn(q.get()) != 0 && mpq_sgn(attendu.get()) == 0 && type != core::Reel) {
                    ASSERT_EQ(lu.negatif, mpq_sgn(q.get()) < 0) << cas;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, CalculExact,
                         testing::Values(core::ReelSimple, core::Reel, core::ReelDouble, core::ReelEtendu),
                         [](const auto& info) { return std::to_string(core::TailleType[info.param]) + "_octets"; });

}  // namespace
