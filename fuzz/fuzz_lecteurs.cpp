// The readers that write a number's bytes or refuse: the hexadecimal floating constant under any
// of the seven types, and any row of the readings in either byte order, on any text.
//
// Input: the row in byte 0 (its value modulo 21, minus 1: -1 and 19 lie outside the rows), the
// type code in bits 0-2 and the byte order in bit 3 of byte 1, then the ten bytes of the value,
// then the text, whatever it holds.
//
// Either reader refuses with a non-empty UTF-8 message and every byte as it was, or writes the
// bytes of its type or row alone. What it wrote is read back here from the bits, apart from the
// core's writers, and checked against the text's exact value, computed here too where the text
// has a simple shape: an integer row holds the number itself, a fixed-point row lies within half
// a step of it, a floating row or type holds a neighbour of it that no other value of the format
// beats (ties to the even significand), zero below the 6-byte real's smallest value, and a
// refusal of such a number is an overflow past the largest value's half step.
#include <gmp.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/propriete.h"

using namespace core;

namespace {

constexpr std::size_t Entete = 2 + 10;

bool EstUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int suite = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (suite < 0 || (suite > 0 && i + static_cast<std::size_t>(suite) >= s.size())) return false;
        for (int k = 1; k <= suite; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) return false;
        i += static_cast<std::size_t>(suite) + 1;
    }
    return true;
}

struct Q {
    Q() { mpq_init(v); }
    ~Q() { mpq_clear(v); }
    Q(const Q&) = delete;
    Q& operator=(const Q&) = delete;
    mpq_t v;
};

// x × 2^k.
void Echelle(mpq_t x, long k) {
    if (k >= 0) mpq_mul_2exp(x, x, static_cast<unsigned long>(k));
    else mpq_div_2exp(x, x, static_cast<unsigned long>(-k));
}

// A floating format by its bits: e exponent bits with bias 2^(e-1) - 1 and f fraction bits;
// `explicite` for the 80-bit integer bit; `e4m3` for its numbers under the all-ones exponent.
struct Format {
    int octets, e, f;
    bool explicite = false, e4m3 = false, reel6 = false;
    int Precision() const { return explicite ? f : f + 1; }
    long Biais() const { return reel6 ? 129 : (1L << (e - 1)) - 1; }
    // The weight of the last bit of the smallest normal.
    long QMin() const { return 1 - Biais() - (explicite ? f - 1 : f); }
};

const Format Formats[] = {
    {1, 4, 3, false, true}, {1, 5, 2}, {2, 5, 10}, {2, 8, 7}, {4, 8, 23},
    {6, 8, 39, false, false, true}, {8, 11, 52}, {10, 15, 64, true},
};

// The value the bits hold, as a significand and the weight of its last bit; nothing for an
// infinity or a NaN.
struct Lu {
    bool negatif;
    mpz_t s;
    long q;
    bool fini;
    Lu() { mpz_init(s); }
    ~Lu() { mpz_clear(s); }
    Lu(const Lu&) = delete;
    Lu& operator=(const Lu&) = delete;
};

// Bytes 0..n-1 of `le` are the little-endian image.
void Decode(const std::uint8_t* le, const Format& f, Lu& lu) {
    mpz_t mot;
    mpz_init(mot);
    mpz_import(mot, static_cast<std::size_t>(f.octets), -1, 1, 0, 0, le);
    if (f.reel6) {
        const unsigned exposant = le[0];
        lu.negatif = (le[5] & 0x80) != 0;
        mpz_fdiv_q_2exp(lu.s, mot, 8);
        mpz_clrbit(lu.s, 39);
        if (exposant == 0) mpz_set_ui(lu.s, 0);
        else mpz_setbit(lu.s, 39);
        lu.q = static_cast<long>(exposant == 0 ? 1 : exposant) - 129 - 39;
        lu.fini = true;
        mpz_clear(mot);
        return;
    }
    const int bits = f.e + f.f + 1;
    lu.negatif = mpz_tstbit(mot, static_cast<mp_bitcnt_t>(bits - 1)) != 0;
    mpz_fdiv_r_2exp(lu.s, mot, static_cast<mp_bitcnt_t>(f.f));
    mpz_t champ;
    mpz_init(champ);
    mpz_fdiv_q_2exp(champ, mot, static_cast<mp_bitcnt_t>(f.f));
    mpz_fdiv_r_2exp(champ, champ, static_cast<mp_bitcnt_t>(f.e));
    const long exposant = static_cast<long>(mpz_get_ui(champ));
    const long plein = (1L << f.e) - 1;
    lu.fini = exposant != plein || (f.e4m3 && mpz_cmp_ui(lu.s, 7) != 0);
    if (exposant != 0 && !f.explicite) mpz_setbit(lu.s, static_cast<mp_bitcnt_t>(f.f));
    lu.q = (exposant == 0 ? 1 : exposant) - f.Biais() - (f.explicite ? f.f - 1 : f.f);
    mpz_clear(champ);
    mpz_clear(mot);
}

// The largest value's significand and weight.
void PlusGrand(const Format& f, Lu& m) {
    std::uint8_t le[10] = {};
    if (f.reel6) {
        for (std::uint8_t& o : le) o = 0xFF;
        le[5] = 0x7F;
    } else {
        // All ones below the sign, then the exponent field lowered by one (E4M3: the fraction).
        mpz_t mot;
        mpz_init_set_ui(mot, 1);
        mpz_mul_2exp(mot, mot, static_cast<mp_bitcnt_t>(f.e + f.f));
        mpz_sub_ui(mot, mot, 1);
        if (f.e4m3) mpz_sub_ui(mot, mot, 1);
        else mpz_clrbit(mot, static_cast<mp_bitcnt_t>(f.f));
        mpz_export(le, nullptr, -1, 1, 0, 0, mot);
        mpz_clear(mot);
    }
    Decode(le, f, m);
}

// |x| against the written value: within its rounding interval, ties to the even significand.
bool DansLIntervalle(mpq_srcptr x, const Lu& v, const Format& f) {
    Q ax, bas, haut, valeur;
    mpq_abs(ax.v, x);
    if (mpq_sgn(x) != 0 && mpz_sgn(v.s) != 0 && (mpq_sgn(x) < 0) != v.negatif) return false;
    mpq_set_z(valeur.v, v.s);
    Echelle(valeur.v, v.q);
    const bool pair = mpz_even_p(v.s) != 0;
    const long p = f.Precision();
    if (mpz_sgn(v.s) == 0 && f.reel6) {
        // Zero holds what rounds below 2^-128 at 40 bits: below 2^-128 - 2^-169.
        mpq_set_ui(haut.v, (1UL << 41) - 1, 1);
        Echelle(haut.v, -169);
        return mpq_cmp(ax.v, haut.v) < 0;
    }
    const bool basDeBinade = mpz_sizeinbase(v.s, 2) == static_cast<std::size_t>(p) && mpz_scan1(v.s, 0) == static_cast<unsigned long>(p - 1);
    const bool ecartReduit = basDeBinade && (v.q > f.QMin() || f.reel6);
    mpq_set_ui(bas.v, 1, 1);
    Echelle(bas.v, v.q - (ecartReduit ? 2 : 1));
    mpq_set_ui(haut.v, 1, 1);
    Echelle(haut.v, v.q - 1);
    mpq_sub(bas.v, valeur.v, bas.v);
    mpq_add(haut.v, valeur.v, haut.v);
    const int b = mpq_cmp(ax.v, bas.v), h = mpq_cmp(ax.v, haut.v);
    return (b > 0 || (b == 0 && pair)) && (h < 0 || (h == 0 && pair));
}

// Beyond the largest value by its half step or more (a tie going to an odd largest significand).
bool Deborde(mpq_srcptr x, const Format& f) {
    Lu m;
    PlusGrand(f, m);
    Q ax, seuil;
    mpq_abs(ax.v, x);
    mpq_set_z(seuil.v, m.s);
    mpz_mul_2exp(mpq_numref(seuil.v), mpq_numref(seuil.v), 1);
    mpz_add_ui(mpq_numref(seuil.v), mpq_numref(seuil.v), 1);
    Echelle(seuil.v, m.q - 1);
    const int c = mpq_cmp(ax.v, seuil.v);
    return c > 0 || (c == 0 && mpz_odd_p(m.s));
}

std::string_view Elague(std::string_view t) {
    const std::size_t d = t.find_first_not_of(' ');
    if (d == std::string_view::npos) return {};
    return t.substr(d, t.find_last_not_of(' ') + 1 - d);
}

// The simple shapes whose value this target computes, spaces around:
//   decimal       [-|+] digits [.|, digits] [E|e [-|+] up to four digits]
//   hexadecimal   [-|+] 0x hexdigits [. hexdigits] [p|P [-|+] one to five digits]
bool ValeurSimple(std::string_view t, mpq_t x, bool hexa) {
    t = Elague(t);
    std::size_t i = 0;
    const bool negatif = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    if (hexa) {
        if (t.substr(i, 2) != "0x") return false;
        i += 2;
    }
    const auto chiffre = [hexa](char c) {
        return (c >= '0' && c <= '9') || (hexa && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    };
    const auto separateur = [hexa](char c) { return c == '.' || (!hexa && c == ','); };
    std::string chiffres;
    long echelle = 0;  // in digits
    bool point = false;
    for (; i < t.size() && (chiffre(t[i]) || (separateur(t[i]) && !point)); ++i) {
        if (separateur(t[i])) {
            point = true;
        } else {
            chiffres += t[i];
            if (point) --echelle;
        }
    }
    if (chiffres.empty() || chiffres.size() > 400) return false;
    if (hexa) echelle *= 4;  // from here on, in powers of two
    const std::string_view lettres = hexa ? "pP" : "Ee";
    if (i < t.size() && lettres.find(t[i]) != std::string_view::npos) {
        ++i;
        const bool moins = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        long e = 0;
        std::size_t n = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9' && n < (hexa ? 5u : 4u); ++i, ++n) e = e * 10 + (t[i] - '0');
        if (hexa && n == 0) return false;
        echelle += moins ? -e : e;
    }
    if (i != t.size()) return false;
    mpq_set_str(x, chiffres.c_str(), hexa ? 16 : 10);
    if (hexa) {
        Echelle(x, echelle);
    } else {
        mpz_t dix;
        mpz_init(dix);
        mpz_ui_pow_ui(dix, 10, static_cast<unsigned long>(echelle < 0 ? -echelle : echelle));
        if (echelle >= 0) mpz_mul(mpq_numref(x), mpq_numref(x), dix);
        else mpz_mul(mpq_denref(x), mpq_denref(x), dix);
        mpq_canonicalize(x);
        mpz_clear(dix);
    }
    if (negatif) mpq_neg(x, x);
    return true;
}

// The floating value written against the text's value, when the text has a simple shape.
void VerifieFlottant(const std::uint8_t* le, const Format& f, bool ecrit, std::string_view texte, bool hexa) {
    Q x;
    const bool simple = ValeurSimple(texte, x.v, hexa);
    if (!ecrit) {
        if (simple) fuzz::Exige(Deborde(x.v, f), "un nombre refusé déborde");
        return;
    }
    Lu v;
    Decode(le, f, v);
    if (!v.fini) {
        fuzz::Exige(texte.find_first_of("0123456789") == std::string_view::npos, "un infini ou un NaN vient d'un nom");
        return;
    }
    if (simple) fuzz::Exige(DansLIntervalle(x.v, v, f), "le plus proche, à égalité le pair");
}

void VerifieLecture(const Etat& avant, int ligne, OrdreOctets ordre, std::string_view texte) {
    Etat e = avant;
    std::string message;
    const bool ecrit = EcritLecture(e, ligne, ordre, texte, message);
    fuzz::Exige(e.TypeCourant == avant.TypeCourant, "le type reste");
    if (!ecrit) {
        fuzz::Exige(e.Valeur == avant.Valeur, "un refus laisse les dix octets");
        fuzz::Exige(!message.empty() && EstUtf8(message), "un refus a un message UTF-8");
    }
    if (ligne < 0 || ligne > 18) {
        fuzz::Exige(!ecrit, "hors des lignes, un refus");
        return;
    }
    const int taille = ligne < 8 ? 1 << (ligne / 2) : ligne < 11 ? 1 << (ligne - 8) : Formats[ligne - 11].octets;
    for (int k = taille; k < 10; ++k)
        fuzz::Exige(e.Valeur[static_cast<std::size_t>(k)] == avant.Valeur[static_cast<std::size_t>(k)],
                    "seuls les octets de la ligne changent");
    std::uint8_t le[10];
    for (int k = 0; k < taille; ++k)
        le[k] = e.Valeur[static_cast<std::size_t>(ordre == OrdreOctets::Intel ? k : taille - 1 - k)];
    if (ligne >= 11) {
        VerifieFlottant(le, Formats[ligne - 11], ecrit, texte, false);
        return;
    }
    Q x;
    if (!ValeurSimple(texte, x.v, false)) return;
    const bool entier = ligne < 8;
    if (entier && mpz_cmp_ui(mpq_denref(x.v), 1) != 0) return;  // a fraction: not an integer text
    mpz_t lu;
    mpz_init(lu);
    mpz_import(lu, static_cast<std::size_t>(taille), -1, 1, 0, 0, le);
    const bool signe = !entier || ligne % 2 == 1;
    if (signe && mpz_tstbit(lu, static_cast<mp_bitcnt_t>(8 * taille - 1))) {
        mpz_t module;
        mpz_init_set_ui(module, 1);
        mpz_mul_2exp(module, module, static_cast<mp_bitcnt_t>(8 * taille));
        mpz_sub(lu, lu, module);
        mpz_clear(module);
    }
    Q v, ecart, demi;
    mpq_set_z(v.v, lu);
    if (!entier) Echelle(v.v, -(8 * taille - 1));
    mpq_sub(ecart.v, v.v, x.v);
    mpq_abs(ecart.v, ecart.v);
    mpq_set_ui(demi.v, 1, 1);
    Echelle(demi.v, entier ? -1 : -(8 * taille));
    if (ecrit) {
        fuzz::Exige(entier ? mpq_sgn(ecart.v) == 0 : mpq_cmp(ecart.v, demi.v) <= 0, "la valeur écrite est celle du texte");
    } else if (entier) {
        // An integer text the row refuses lies outside its range.
        mpz_t min, max;
        mpz_init(min);
        mpz_init_set_ui(max, 1);
        mpz_mul_2exp(max, max, static_cast<mp_bitcnt_t>(8 * taille - (signe ? 1 : 0)));
        if (signe) mpz_neg(min, max);
        mpz_sub_ui(max, max, 1);
        fuzz::Exige(mpz_cmp(mpq_numref(x.v), min) < 0 || mpz_cmp(mpq_numref(x.v), max) > 0 ||
                        texte.find_first_of(".,eE") != std::string_view::npos,
                    "un entier refusé sort des bornes");
        mpz_clear(min);
        mpz_clear(max);
    }
    mpz_clear(lu);
}

void VerifieHexaFlottant(const Etat& avant, std::string_view texte) {
    Etat e = avant;
    std::string message;
    const bool ecrit = LitHexaFlottant(e, texte, message);
    fuzz::Exige(e.TypeCourant == avant.TypeCourant, "le type reste");
    if (!ecrit) {
        fuzz::Exige(e.Valeur == avant.Valeur, "un refus laisse les dix octets");
        fuzz::Exige(!message.empty() && EstUtf8(message), "un refus a un message UTF-8");
    } else {
        fuzz::Exige(EstReel(avant) && fuzz::HorsTailleIntacts(avant, e), "seuls les octets 1..n d'un réel changent");
    }
    if (!EstReel(avant)) return;
    // single, 6-byte, double, extended: the last four formats.
    const Format& f = Formats[4 + (avant.TypeCourant - ReelSimple)];
    VerifieFlottant(e.Valeur.data(), f, ecrit, texte, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const fuzz::Entree entree(donnees, taille);
    if (!entree.Suffit(Entete)) return 0;
    const Etat e = entree.EtatDepuis(1, 2);
    const std::string_view texte = entree.Texte(Entete);
    VerifieHexaFlottant(e, texte);
    VerifieLecture(e, entree.Octet(0) % 21 - 1, entree.Ordre(1), texte);
    return 0;
}
