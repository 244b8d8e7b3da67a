// The real arithmetic of Calcule, for any bytes, operation and direction.
//
// Input: the real type in bits 0-1 of byte 0, the operation (any of them, integer ones included)
// from byte 1, the direction in bits 0-1 of byte 2, then the ten bytes of a and the ten of b.
//
// The results are checked against a formulation of their own: the operands read from their
// fields by this file, the exact result at high precision (quotients and roots, which have no
// finite one, kept strictly inside the right interval one bit below their last), rounded once to
// the format's precision with an unbounded exponent for overflow and tininess, and once to the
// fixed grid of the denormals by an integer rounding; the flags follow from comparing the exact
// and the rounded values.
#include <algorithm>
#include <cstdint>

#include <mpfr.h>

#include "core/mpfr_etendu.h"
#include "fuzz/propriete.h"

using namespace core;

namespace {

constexpr std::size_t Entete = 3 + 10 + 10;
constexpr mpfr_prec_t Large = 33000;  // more than the span of two 80-bit exponents and their bits

enum class Sorte { Nombre, Infini, Silencieux, Signalant, Refuse };

struct Format {
    int bitsExposant;
    int bitsFraction;  // below the leading 1, which the 80-bit format stores
    int biais;
};

Format FormatDuType(std::uint8_t type) {
    switch (type) {
        case ReelSimple: return {8, 23, 127};
        case Reel: return {8, 39, 129};
        case ReelDouble: return {11, 52, 1023};
        default: return {15, 63, 16383};
    }
}

// The top bit of byte n is the sign; the 6-byte real keeps its exponent in byte 1.
Sorte Lit(const Etat& e, mpfr_ptr x) {
    const Format f = FormatDuType(e.TypeCourant);
    const int n = Taille(e);
    const bool negatif = (e.Valeur[n - 1] & 0x80) != 0;
    std::uint64_t exposant = 0, fraction = 0;
    bool bitEntier = true;
    if (e.TypeCourant == Reel) {
        exposant = e.Valeur[0];
        for (int k = 5; k >= 1; --k) fraction = fraction << 8 | e.Valeur[k];
        fraction &= (std::uint64_t{1} << 39) - 1;
        if (exposant == 0) {
            mpfr_set_zero(x, 1);
            return Sorte::Nombre;
        }
    } else {
        std::uint64_t mot = 0;
        for (int k = std::min(n, 8) - 1; k >= 0; --k) mot = mot << 8 | e.Valeur[k];
        if (e.TypeCourant == ReelEtendu) {
            exposant = (e.Valeur[8] | e.Valeur[9] << 8) & 0x7FFF;
            bitEntier = (mot >> 63) != 0;
            fraction = mot & ~(std::uint64_t{1} << 63);
        } else {
            exposant = (mot >> f.bitsFraction) & ((1u << f.bitsExposant) - 1);
            fraction = mot & ((std::uint64_t{1} << f.bitsFraction) - 1);
            bitEntier = exposant != 0;
        }
        const std::uint64_t max = (1u << f.bitsExposant) - 1;
        if (e.TypeCourant == ReelEtendu && exposant != 0 && !bitEntier) return Sorte::Refuse;
        if (exposant == max) {
            if (fraction == 0) {
                mpfr_set_inf(x, negatif ? -1 : 1);
                return Sorte::Infini;
            }
            return (fraction >> (f.bitsFraction - 1)) != 0 ? Sorte::Silencieux : Sorte::Signalant;
        }
    }
    const std::uint64_t significande = fraction | (bitEntier ? std::uint64_t{1} << f.bitsFraction : 0);
    mpfr_set_uj_2exp(x, significande, static_cast<long>(std::max<std::uint64_t>(exposant, 1)) - f.biais - f.bitsFraction,
                     MPFR_RNDN);
    if (negatif) mpfr_neg(x, x, MPFR_RNDN);
    return Sorte::Nombre;
}

mpfr_rnd_t Sens(Arrondi a) {
    constexpr mpfr_rnd_t sens[] = {MPFR_RNDN, MPFR_RNDZ, MPFR_RNDU, MPFR_RNDD};
    return sens[static_cast<int>(a)];
}

// Truncated r, inexact, made one bit longer and moved half a last unit away from zero: it lies
// where the exact value does against every coarser grid, and on none of their midpoints.
void Collant(mpfr_ptr r, int ternaire) {
    if (ternaire == 0) return;
    mpfr_prec_round(r, mpfr_get_prec(r) + 1, MPFR_RNDN);
    if (mpfr_sgn(r) > 0)
        mpfr_nextabove(r);
    else
        mpfr_nextbelow(r);
}

// The exact result, or what stands for it; NaN where there is none.
void Exact(mpfr_ptr r, Operation op, mpfr_srcptr a, mpfr_srcptr b) {
    switch (op) {
        case Operation::Addition: mpfr_add(r, a, b, MPFR_RNDN); break;
        case Operation::Soustraction: mpfr_sub(r, a, b, MPFR_RNDN); break;
        case Operation::Multiplication: mpfr_mul(r, a, b, MPFR_RNDN); break;
        case Operation::Division: {
            mpfr_set_prec(r, 200);
            Collant(r, mpfr_div(r, a, b, MPFR_RNDZ));
            break;
        }
        case Operation::RacineCarree: {
            mpfr_set_prec(r, 200);
            Collant(r, mpfr_sqrt(r, a, MPFR_RNDZ));
            break;
        }
        default: {
            // From the truncated remainder: one |b| toward zero past the half, and at the half
            // where the truncated quotient is odd, so that the quotient is the nearest, even at a tie.
            long quotient = 0;
            mpfr_fmodquo(r, &quotient, a, b, MPFR_RNDN);
            if (!mpfr_regular_p(r)) break;
            Mpfr moitie(Large), grandeurB(Large);
            mpfr_abs(grandeurB.get(), b, MPFR_RNDN);
            mpfr_div_2ui(moitie.get(), grandeurB.get(), 1, MPFR_RNDN);
            const int c = mpfr_cmpabs(r, moitie.get());
            if (c > 0 || (c == 0 && quotient % 2 != 0)) {
                if (mpfr_sgn(r) > 0)
                    mpfr_sub(r, r, grandeurB.get(), MPFR_RNDN);
                else
                    mpfr_add(r, r, grandeurB.get(), MPFR_RNDN);
            }
        }
    }
}

bool EstNaN(Sorte s) { return s == Sorte::Silencieux || s == Sorte::Signalant; }

bool EstReelle(Operation op) {
    switch (op) {
        case Operation::Addition:
        case Operation::Soustraction:
        case Operation::Multiplication:
        case Operation::Division:
        case Operation::Reste:
        case Operation::RacineCarree: return true;
        default: return false;
    }
}

// The largest finite magnitude: (2 - 2^-bitsFraction) × 2^(max field - bias), the top field
// being the infinities' save in the 6-byte real.
void PlusGrand(mpfr_ptr x, const Etat& e, bool negatif) {
    const Format f = FormatDuType(e.TypeCourant);
    const long champ = (1L << f.bitsExposant) - (e.TypeCourant == Reel ? 1 : 2);
    mpfr_set_ui_2exp(x, 1, f.bitsFraction + 1, MPFR_RNDN);
    mpfr_sub_ui(x, x, 1, MPFR_RNDN);
    mpfr_mul_2si(x, x, champ - f.biais - f.bitsFraction, MPFR_RNDN);
    if (negatif) mpfr_neg(x, x, MPFR_RNDN);
}

struct Attendu {
    bool defini = true;
    Drapeaux drapeaux;
    bool infini = false;  // else the value in `valeur`
};

// The exact x brought to e's format in direction `sens`.
Attendu Arrondit(mpfr_ptr valeur, mpfr_srcptr x, const Etat& e, mpfr_rnd_t sens) {
    const Format f = FormatDuType(e.TypeCourant);
    const bool sixOctets = e.TypeCourant == Reel;
    const long plusPetitNormal = 1 - f.biais;  // log2 of the smallest normal
    const long plusGrandExposant = (1L << f.bitsExposant) - (sixOctets ? 1 : 2) - f.biais;
    Attendu att;
    Mpfr sansBorne(f.bitsFraction + 1);
    mpfr_set(sansBorne.get(), x, sens);
    const bool nul = mpfr_zero_p(x);
    // |sansBorne| = 0.1… × 2^E lies in [2^(E-1), 2^E).
    const long log2 = nul ? 0 : mpfr_get_exp(sansBorne.get()) - 1;
    if (!nul && log2 > plusGrandExposant) {
        att.drapeaux.depassement = true;
        if (sixOctets) {
            att.defini = false;
            return att;
        }
        att.drapeaux.inexact = true;
        const bool negatif = mpfr_signbit(x);
        att.infini = sens == MPFR_RNDN || (sens == MPFR_RNDU && !negatif) || (sens == MPFR_RNDD && negatif);
        PlusGrand(valeur, e, negatif);
        return att;
    }
    const bool minuscule = !nul && log2 < plusPetitNormal;
    if (!minuscule) {
        mpfr_set(valeur, sansBorne.get(), MPFR_RNDN);
    } else if (sixOctets) {
        mpfr_set_zero(valeur, 1);
    } else {
        // The denormals are the integer multiples of 2^(smallest normal's log2 - fraction bits).
        const long grain = plusPetitNormal - f.bitsFraction;
        Mpfr entier(Large);
        mpfr_mul_2si(entier.get(), x, -grain, MPFR_RNDN);
        mpfr_rint(entier.get(), entier.get(), sens);
        mpfr_mul_2si(valeur, entier.get(), grain, MPFR_RNDN);
        if (mpfr_zero_p(valeur)) mpfr_setsign(valeur, valeur, mpfr_signbit(x), MPFR_RNDN);
    }
    att.drapeaux.inexact = mpfr_cmp(valeur, x) != 0;
    att.drapeaux.sousDepassement = minuscule && att.drapeaux.inexact;
    return att;
}

// Bytes 1..n of the result against the NaN `nan`'s, its quiet bit set.
bool NaNDe(const Etat& resultat, const Etat& nan) {
    const int n = Taille(nan);
    const int bit = FormatDuType(nan.TypeCourant).bitsFraction - 1;
    Etat attendu = nan;
    attendu.Valeur[bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
    return std::equal(resultat.Valeur.begin(), resultat.Valeur.begin() + n, attendu.Valeur.begin());
}

// Sign set, quiet bit set, payload 0, whatever the format.
bool NaNParDefaut(const Etat& resultat) {
    Mpfr x(64);
    Etat motif = resultat;
    const int n = Taille(resultat);
    const int bit = FormatDuType(resultat.TypeCourant).bitsFraction - 1;
    const bool silencieuxSeul = Lit(resultat, x.get()) == Sorte::Silencieux && (resultat.Valeur[n - 1] & 0x80) != 0;
    // Clearing the quiet bit must leave the infinity: no other fraction bit is set.
    motif.Valeur[bit / 8] &= static_cast<std::uint8_t>(~(1u << (bit % 8)));
    return silencieuxSeul && Lit(motif, x.get()) == Sorte::Infini;
}

// b is read under a's type.
void Verifie(const Etat& a, Operation op, const Etat& b, Arrondi arrondi, const ResultatCalcul& r) {
    const bool sixOctets = a.TypeCourant == Reel;
    Mpfr x(64), y(64), exact(Large), obtenu(64);
    const Sorte sa = Lit(a, x.get());
    const Sorte sb = op == Operation::RacineCarree ? Sorte::Nombre : Lit(b, y.get());
    if (sa == Sorte::Refuse || sb == Sorte::Refuse) {
        fuzz::Exige(NaNParDefaut(r.valeur) && r.drapeaux == Drapeaux{.invalide = true},
                    "un opérande que l'unité x87 refuse donne le NaN par défaut");
        return;
    }
    if (EstNaN(sa) || EstNaN(sb)) {
        fuzz::Exige(NaNDe(r.valeur, EstNaN(sa) ? a : b), "un opérande NaN donne le premier, rendu silencieux");
        fuzz::Exige(r.drapeaux == Drapeaux{.invalide = sa == Sorte::Signalant || sb == Sorte::Signalant},
                    "un NaN n'est invalide que signalant");
        return;
    }
    Exact(exact.get(), op, x.get(), y.get());
    if (mpfr_nan_p(exact.get())) {
        fuzz::Exige(r.drapeaux == Drapeaux{.invalide = true}, "une opération invalide ne lève qu'invalide");
        fuzz::Exige(sixOctets ? !r.defini : NaNParDefaut(r.valeur), "une opération invalide donne le NaN par défaut");
        return;
    }
    const bool parZero = op == Operation::Division && mpfr_regular_p(x.get()) && mpfr_zero_p(y.get());
    if (mpfr_inf_p(exact.get())) {
        fuzz::Exige(r.drapeaux == Drapeaux{.divisionParZero = parZero}, "un infini exact ne lève que la division par zéro");
        if (sixOctets) {
            fuzz::Exige(!r.defini, "le réel de 6 octets n'a pas d'infini");
            return;
        }
        fuzz::Exige(Lit(r.valeur, obtenu.get()) == Sorte::Infini && mpfr_signbit(obtenu.get()) == mpfr_signbit(exact.get()),
                    "un infini exact donne l'infini de son signe");
        return;
    }
    Mpfr attendu(64);
    const Attendu att = Arrondit(attendu.get(), exact.get(), a, Sens(arrondi));
    fuzz::Exige(r.defini == att.defini, "défini seulement sans dépassement du réel de 6 octets");
    fuzz::Exige(r.drapeaux == att.drapeaux, "les drapeaux suivent l'arrondi du résultat exact");
    if (!att.defini) return;
    const Sorte so = Lit(r.valeur, obtenu.get());
    if (att.infini) {
        fuzz::Exige(so == Sorte::Infini && mpfr_signbit(obtenu.get()) == mpfr_signbit(exact.get()),
                    "le dépassement vers l'infini donne l'infini du signe");
        return;
    }
    fuzz::Exige(so == Sorte::Nombre && mpfr_equal_p(obtenu.get(), attendu.get()),
                "le résultat est l'arrondi du résultat exact");
    // A zero exact result takes its sign from the rules of zeros; any other keeps its own.
    if (!sixOctets && !mpfr_zero_p(exact.get()))
        fuzz::Exige(mpfr_signbit(obtenu.get()) == mpfr_signbit(exact.get()), "le résultat a le signe du résultat exact");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const fuzz::Entree entree(donnees, taille);
    if (!entree.Suffit(Entete)) return 0;
    const Etat a{entree.Valeur(3), static_cast<std::uint8_t>(ReelSimple + (entree.Octet(0) & 3))};
    const Etat b{entree.Valeur(13), static_cast<std::uint8_t>(1 + entree.Octet(0) % 7)};
    const auto op = static_cast<Operation>(entree.Octet(1) % (static_cast<int>(Operation::RotationDroite) + 1));
    const auto arrondi = static_cast<Arrondi>(entree.Octet(2) & 3);

    const ResultatCalcul r = Calcule(a, op, b, arrondi);
    fuzz::Exige(fuzz::HorsTailleIntacts(a, r.valeur), "les octets n + 1 à 10 et le type restent ceux de a");
    if (!r.defini) fuzz::Exige(r.valeur.Valeur == a.Valeur, "sans résultat, la valeur reste a");
    if (!EstReelle(op)) {
        fuzz::Exige(!r.defini && r.drapeaux == Drapeaux{}, "une opération entière n'a pas de résultat réel");
        return 0;
    }
    // Reading needs the widest exponent range, whatever the core left; it restores it after.
    const PlageExposants plage(mpfr_get_emin_min(), mpfr_get_emax_max());
    Verifie(a, op, Etat{b.Valeur, a.TypeCourant}, arrondi, r);
    return 0;
}
