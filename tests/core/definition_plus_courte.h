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

namespace definition_plus_courte {

using namespace core;

class Rationnel {
public:
    Rationnel() { mpq_init(q_); }
    ~Rationnel() { mpq_clear(q_); }
    Rationnel(const Rationnel&) = delete;
    Rationnel& operator=(const Rationnel&) = delete;
    mpq_ptr get() { return q_; }
    mpq_srcptr get() const { return q_; }

private:
    mpq_t q_;
};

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

// The magnitude next to e's, away from zero (plusGrand) or toward it; nothing past the
// largest finite value.
inline std::optional<ValeurBinaire> Voisine(Etat e, bool plusGrand) {
    const bool versPlus = plusGrand != BitDeSigne(e);
    if (!(versPlus ? Suivant(e) : Precedent(e))) return std::nullopt;
    return ValeurFinie(e);
}

// The reals that read back to e's magnitude, from the midpoints with its neighbours.
struct Intervalle {
    Rationnel valeur;
    Rationnel bas;
    Rationnel haut;
    bool inclus = false;
};

inline void IntervalleDe(const Etat& e, const ValeurBinaire& v, Intervalle& i) {
    Magnitude(i.valeur, v);
    i.inclus = v.significande % 2 == 0;
    Rationnel voisine;
    const std::optional<ValeurBinaire> dessus = Voisine(e, true);
    if (dessus && dessus->significande != 0) {
        Magnitude(voisine, *dessus);
    } else {  // past the largest: one more unit of its last bit
        Magnitude(voisine, {false, 1, v.exposant});
        mpq_add(voisine.get(), voisine.get(), i.valeur.get());
    }
    Milieu(i.haut, i.valeur, voisine);
    const std::optional<ValeurBinaire> dessous = Voisine(e, false);
    if (e.TypeCourant == Reel && dessous && dessous->significande == 0) {
        mpq_set(i.bas.get(), i.valeur.get());  // nothing below 2^-128 reads back to it
    } else {
        Magnitude(voisine, *dessous);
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

inline std::string Decrit(const Etat& e, const Decimal& d) {
    std::string s = "type " + std::to_string(e.TypeCourant) + ", octets";
    for (int k = 0; k < Taille(e); ++k) s += " " + std::to_string(e.Valeur[static_cast<std::size_t>(k)]);
    return s + " : " + (d.negatif ? "-" : "") + d.chiffres + "E" + std::to_string(d.exposant);
}

// Empty when PlusCourte(e) meets the definition, else what it breaks and the value. The
// decimal lies in the interval; no multiple of 10^(exposant+1) does, and so no decimal with
// fewer digits (one would put a power of ten between itself and this decimal); of its
// neighbours on the same digits, none is nearer, nor as near and even.
inline std::string EcartALaDefinition(const Etat& e) {
    const std::optional<ValeurBinaire> v = ValeurFinie(e);
    const std::optional<Decimal> d = PlusCourte(e);
    if (!v || !d) return "aucun décimal";
    if (d->negatif != v->negatif) return "signe " + Decrit(e, *d);
    if (v->significande == 0) {
        if (d->chiffres == "0" && d->exposant == 0) return {};
        return "zéro " + Decrit(e, *d);
    }
    if (d->chiffres.empty() || d->chiffres.front() == '0' || d->chiffres.back() == '0')
        return "chiffres " + Decrit(e, *d);

    Intervalle i;
    IntervalleDe(e, *v, i);
    GrandEntier c;
    mpz_set_str(c.get(), d->chiffres.c_str(), 10);
    Rationnel x;
    ValeurDecimale(x, c, d->exposant);
    if (!Dedans(x, i)) return "hors de l'intervalle " + Decrit(e, *d);
    if (MultipleDedans(i, d->exposant + 1)) return "pas le plus court " + Decrit(e, *d);

    const bool pair = mpz_even_p(c.get());
    for (const int pas : {-1, 1}) {
        GrandEntier voisin;
        if (pas < 0) mpz_sub_ui(voisin.get(), c.get(), 1);
        else mpz_add_ui(voisin.get(), c.get(), 1);
        Rationnel y;
        ValeurDecimale(y, voisin, d->exposant);
        const int ecart = CompareEcarts(y, x, i.valeur);
        if (mpq_sgn(y.get()) > 0 && Dedans(y, i) && (ecart < 0 || (ecart == 0 && !pair)))
            return "pas le plus proche " + Decrit(e, *d);
    }
    return {};
}

}  // namespace definition_plus_courte
