#pragma once
// The shortest decimal against its definition, for the tests and the fuzz target alike: the
// interval of the reals that read back to a value is built from its neighbours as the core's
// steps give them, and every comparison is made with GMP's exact rationals, apart from the
// search that the core makes with integers.
#include <optional>
#include <string>

#include <gmp.h>

#include "core/codage_reel.h"
#include "core/core.h"
#include "core/entier_gmp.h"
#include "core/rationnel_gmp.h"

namespace definition_plus_courte {

using namespace core;

// m × b^k, k of either sign.
inline void Puissance(Rationnel& r, const GrandEntier& m, unsigned long base, long k) {
    GrandEntier p;
    mpz_ui_pow_ui(p.get(), base, static_cast<unsigned long>(k < 0 ? -k : k));
    mpq_set_z(r.get(), m.get());
    if (k >= 0) mpz_mul(mpq_numref(r.get()), mpq_numref(r.get()), p.get());
    else mpz_set(mpq_denref(r.get()), p.get());
    mpq_canonicalize(r.get());
}

inline void Magnitude(Rationnel& r, const ValeurBinaire& v) { Puissance(r, GrandEntier(v.significande), 2, v.exposant); }

inline void ValeurDecimale(Rationnel& r, const GrandEntier& c, long exposant) { Puissance(r, c, 10, exposant); }

inline void Milieu(Rationnel& r, const Rationnel& a, const Rationnel& b) {
    mpq_add(r.get(), a.get(), b.get());
    mpq_div_2exp(r.get(), r.get(), 1);
}

// A value and the magnitudes beside its own: below it (a zero below the smallest), above it
// (nothing past the largest finite value); and whether nothing below it reads back to it.
struct Voisinage {
    ValeurBinaire valeur;
    std::optional<ValeurBinaire> dessous;
    std::optional<ValeurBinaire> dessus;
    bool plancherNet = false;
};

// The magnitude next to e's, away from zero (plusGrand) or toward it.
inline std::optional<ValeurBinaire> Voisine(Etat e, bool plusGrand) {
    const bool versPlus = plusGrand != BitDeSigne(e);
    if (!(versPlus ? Suivant(e) : Precedent(e))) return std::nullopt;
    return ValeurFinie(e);
}

// For a finite value, from the core's steps; the 6-byte real reads anything below 2^-128 as zero.
inline Voisinage VoisinageDe(const Etat& e) {
    Voisinage v{*ValeurFinie(e), Voisine(e, false), Voisine(e, true)};
    v.plancherNet = e.TypeCourant == Reel && v.dessous && v.dessous->significande == 0;
    return v;
}

// The reals that read back to a magnitude, from the midpoints with its neighbours.
struct Intervalle {
    Rationnel valeur;
    Rationnel bas;
    Rationnel haut;
    bool inclus = false;
};

inline void IntervalleDe(const Voisinage& v, Intervalle& i) {
    Magnitude(i.valeur, v.valeur);
    i.inclus = v.valeur.significande % 2 == 0;
    Rationnel voisine;
    if (v.dessus) {
        Magnitude(voisine, *v.dessus);
    } else {  // past the largest: one more unit of its last bit
        Magnitude(voisine, {false, 1, v.valeur.exposant});
        mpq_add(voisine.get(), voisine.get(), i.valeur.get());
    }
    Milieu(i.haut, i.valeur, voisine);
    if (v.plancherNet) {
        mpq_set(i.bas.get(), i.valeur.get());
    } else {
        Magnitude(voisine, *v.dessous);
        Milieu(i.bas, i.valeur, voisine);
    }
}

inline bool Dedans(const Rationnel& x, const Intervalle& i) {
    const int bas = mpq_cmp(x.get(), i.bas.get());
    const int haut = mpq_cmp(x.get(), i.haut.get());
    return i.inclus ? bas >= 0 && haut <= 0 : bas > 0 && haut < 0;
}

// Whether some multiple of 10^k lies in the interval: one of the two at or just above its start.
inline bool MultipleDedans(const Intervalle& i, long k) {
    Rationnel pas, quotient, multiple;
    Puissance(pas, GrandEntier(1), 10, k);
    mpq_div(quotient.get(), i.bas.get(), pas.get());
    GrandEntier c;
    mpz_cdiv_q(c.get(), mpq_numref(quotient.get()), mpq_denref(quotient.get()));
    for (int essai = 0; essai < 2; ++essai, mpz_add_ui(c.get(), c.get(), 1)) {
        ValeurDecimale(multiple, c, k);
        if (Dedans(multiple, i)) return true;
    }
    return false;
}

// |x - v| compared with |y - v|.
inline int CompareEcarts(const Rationnel& x, const Rationnel& y, const Rationnel& v) {
    Rationnel dx, dy;
    mpq_sub(dx.get(), x.get(), v.get());
    mpq_abs(dx.get(), dx.get());
    mpq_sub(dy.get(), y.get(), v.get());
    mpq_abs(dy.get(), dy.get());
    return mpq_cmp(dx.get(), dy.get());
}

// Whether the last nonzero digit of y is even: 10 ends in 1 once written as 1E1.
inline bool DernierChiffrePair(const GrandEntier& y) {
    GrandEntier chiffres;
    mpz_set(chiffres.get(), y.get());
    while (mpz_sgn(chiffres.get()) != 0 && mpz_divisible_ui_p(chiffres.get(), 10))
        mpz_divexact_ui(chiffres.get(), chiffres.get(), 10);
    return mpz_even_p(chiffres.get());
}

// Whether y × 10^k is a rival of x: inside, and nearer to the value, or as near with an even
// last digit where x's is odd.
inline bool Rival(const GrandEntier& y, long k, const Rationnel& x, bool xPair, const Intervalle& i) {
    Rationnel ry;
    ValeurDecimale(ry, y, k);
    if (mpq_sgn(ry.get()) <= 0 || !Dedans(ry, i)) return false;
    const int ecart = CompareEcarts(ry, x, i.valeur);
    return ecart < 0 || (ecart == 0 && !xPair && DernierChiffrePair(y));
}

// Empty when d meets the definition for v, else what it breaks and `nom`. The decimal lies in
// the interval. With two digits or more, no multiple of 10^(exposant+1) does, and so no decimal
// with fewer digits (one would put a power of ten between itself and this decimal). No decimal
// with as many digits is nearer, nor as near and even: its neighbours on the same grid (9E-41's
// upper one is 1E-40), and for 1 × 10^k the nine one-digit decimals on the grid below.
inline std::string EcartALaDefinition(const std::optional<Decimal>& d, const Voisinage& v, const std::string& nom) {
    if (!d) return "aucun décimal " + nom;
    const std::string texte = " " + nom + " : " + (d->negatif ? "-" : "") + d->chiffres + "E" + std::to_string(d->exposant);
    if (d->negatif != v.valeur.negatif) return "signe" + texte;
    if (v.valeur.significande == 0) return d->chiffres == "0" && d->exposant == 0 ? std::string() : "zéro" + texte;
    if (d->chiffres.empty() || d->chiffres.front() == '0' || d->chiffres.back() == '0') return "chiffres" + texte;

    Intervalle i;
    IntervalleDe(v, i);
    GrandEntier c;
    mpz_set_str(c.get(), d->chiffres.c_str(), 10);
    Rationnel x;
    ValeurDecimale(x, c, d->exposant);
    if (!Dedans(x, i)) return "hors de l'intervalle" + texte;
    if (d->chiffres.size() > 1 && MultipleDedans(i, d->exposant + 1)) return "pas le plus court" + texte;

    const bool pair = mpz_even_p(c.get());
    GrandEntier y;
    mpz_sub_ui(y.get(), c.get(), 1);
    if (Rival(y, d->exposant, x, pair, i)) return "pas le plus proche" + texte;
    mpz_add_ui(y.get(), c.get(), 1);
    if (Rival(y, d->exposant, x, pair, i)) return "pas le plus proche" + texte;
    for (unsigned long chiffre = 1; d->chiffres == "1" && chiffre <= 9; ++chiffre) {
        mpz_set_ui(y.get(), chiffre);
        if (Rival(y, d->exposant - 1, x, pair, i)) return "pas le plus proche en dessous" + texte;
    }
    return {};
}

inline std::string EcartALaDefinition(const Etat& e) {
    std::string nom = "type " + std::to_string(e.TypeCourant) + ", octets";
    for (int k = 0; k < Taille(e); ++k) nom += " " + std::to_string(e.Valeur[static_cast<std::size_t>(k)]);
    if (!ValeurFinie(e)) return "pas de valeur " + nom;
    return EcartALaDefinition(PlusCourte(e), VoisinageDe(e), nom);
}

}  // namespace definition_plus_courte
