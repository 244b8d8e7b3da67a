// The anatomy of any ten bytes under any type code: class, fields, exact value,
// hexadecimal float, ulp and both neighbours; and every reading of the same bytes at once.
//
// Input: the type code in bits 0-3 (0 to 15, so codes outside 1..7 come too), the
// separator in bit 4 ("," when set, else "."), then the ten bytes of the value.
//
// The texts are read back by MPFR, whose reading is exact and says so: the exact value
// and the hexadecimal float must both denote, with no rounding, the value that the
// core's widening to the extended format gives of the same bytes.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/etendu.h"
#include "core/ieee.h"
#include "core/mpfr_etendu.h"
#include "core/reel6.h"
#include "fuzz/propriete.h"

using namespace core;

namespace {

constexpr std::size_t Entete = 1 + 10;

// Enough bits for every value of the four formats and the gap between two neighbours.
constexpr mpfr_prec_t Precision = 64;

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

bool Fini(Classe c) {
    return c == Classe::Zero || c == Classe::Denormal || c == Classe::Normal || c == Classe::PseudoDenormal;
}

bool Canonique(Classe c) {
    return c == Classe::Zero || c == Classe::Denormal || c == Classe::Normal || c == Classe::Infini;
}

// The value of a finite pattern or an infinity, by the core's exact widening.
void ValeurDe(mpfr_ptr x, const Etat& e) {
    const bool negatif = (e.Valeur[static_cast<std::size_t>(Taille(e) - 1)] & 0x80) != 0;
    if (ClasseDe(e) == Classe::Infini) {
        mpfr_set_inf(x, negatif ? -1 : 1);
        return;
    }
    Etendu etendu = e.Valeur;
    switch (e.TypeCourant) {
    case ReelSimple: etendu = IeeeVersEtendu(LitPetitBoutiste(e, 4), FormatSimple); break;
    case ReelDouble: etendu = IeeeVersEtendu(LitPetitBoutiste(e, 8), FormatDouble); break;
    case Reel: {
        Reel6 b;
        std::copy_n(e.Valeur.begin(), 6, b.begin());
        etendu = Reel6VersEtendu(b);
        break;
    }
    }
    EtenduVersMpfr(x, etendu);
}

// [-] digits [separator digits], no leading zero but the units' one, no trailing zero
// after the separator; the separator is then made a point for MPFR.
bool DecimalBienForme(std::string& t) {
    std::size_t i = t[0] == '-' ? 1 : 0;
    const std::size_t debut = i;
    while (i < t.size() && EstChiffre(t[i])) ++i;
    if (i == debut || (t[debut] == '0' && i - debut > 1)) return false;
    if (i == t.size()) return true;
    if (t[i] != SeparateurDecimal || i + 1 == t.size() || t.back() == '0') return false;
    t[i] = '.';
    return std::all_of(t.begin() + static_cast<std::ptrdiff_t>(i) + 1, t.end(), EstChiffre);
}

// "0" or digits without a leading zero.
bool EntierDecimal(std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), EstChiffre) && (t[0] != '0' || t.size() == 1);
}

// C's grammar as the core writes it: [-] (inf | nan | 0x0p+0 | 0x1[.hex digits]p(+|-)digits),
// lower case, no trailing zero digit, no "p-0".
bool HexaBienForme(std::string_view t) {
    if (!t.empty() && t[0] == '-') t.remove_prefix(1);
    if (t == "inf" || t == "nan" || t == "0x0p+0") return true;
    if (t.substr(0, 3) != "0x1") return false;
    t.remove_prefix(3);
    if (!t.empty() && t[0] == '.') {
        t.remove_prefix(1);
        const std::size_t p = t.find('p');
        if (p == 0 || p == std::string_view::npos || t[p - 1] == '0') return false;
        for (char c : t.substr(0, p))
            if (!EstChiffre(c) && (c < 'a' || c > 'f')) return false;
        t.remove_prefix(p);
    }
    if (t.size() < 3 || t[0] != 'p' || (t[1] != '+' && t[1] != '-')) return false;
    return EntierDecimal(t.substr(2)) && t.substr(1) != "-0";
}

// The text denotes x exactly, its sign included.
bool Denote(const std::string& texte, int base, mpfr_srcptr x) {
    Mpfr lu(Precision);
    char* fin = nullptr;
    const int arrondi = mpfr_strtofr(lu.get(), texte.c_str(), &fin, base, MPFR_RNDN);
    return arrondi == 0 && *fin == '\0' && mpfr_equal_p(lu.get(), x) && mpfr_signbit(lu.get()) == mpfr_signbit(x);
}

// Fraction bits of each real type, from code 4 on.
constexpr int BitsFraction[] = {23, 39, 52, 63};

// "2^k" with k in decimal, "-" when negative; x / 2^k is an integer below 2^(fraction bits + 1),
// and at least 2^(fraction bits) for a normal value.
void VerifieUlp(const Etat& e, const std::string& ulp, mpfr_srcptr x) {
    fuzz::Exige(ulp.substr(0, 2) == "2^", "l'ulp s'écrit 2^k");
    const bool negatif = ulp.size() > 2 && ulp[2] == '-';
    const std::string_view k = std::string_view(ulp).substr(negatif ? 3 : 2);
    fuzz::Exige(EntierDecimal(k) && !(negatif && k == "0"), "l'exposant de l'ulp est un entier décimal");
    Mpfr m(Precision);
    mpfr_abs(m.get(), x, MPFR_RNDN);
    mpfr_mul_2si(m.get(), m.get(), -std::stol(ulp.substr(2)), MPFR_RNDN);
    const int bits = BitsFraction[e.TypeCourant - ReelSimple];
    fuzz::Exige(mpfr_integer_p(m.get()) != 0, "la valeur est un multiple de son ulp");
    fuzz::Exige(mpfr_cmp_ui_2exp(m.get(), 1, bits + 1) < 0, "la valeur a au plus les bits du significande");
    if (ClasseDe(e) == Classe::Normal || ClasseDe(e) == Classe::PseudoDenormal)
        fuzz::Exige(mpfr_cmp_ui_2exp(m.get(), 1, bits) >= 0, "une valeur normale a tous les bits du significande");
}

// The value just above (or below) x differs from it by the ulp of the smaller of the two
// magnitudes, or by the smallest 6-byte value on its way to or from zero.
void VerifieEcart(const Etat& x, const Etat& y) {
    if (ClasseDe(x) == Classe::Infini || ClasseDe(y) == Classe::Infini) return;
    Mpfr vx(Precision), vy(Precision), ecart(Precision);
    ValeurDe(vx.get(), x);
    ValeurDe(vy.get(), y);
    mpfr_sub(ecart.get(), vy.get(), vx.get(), MPFR_RNDN);
    mpfr_abs(ecart.get(), ecart.get(), MPFR_RNDN);
    const std::string ux = Ulp(x), uy = Ulp(y);
    long k = -128;
    if (!ux.empty() && !uy.empty())
        k = std::min(std::stol(ux.substr(2)), std::stol(uy.substr(2)));
    else
        fuzz::Exige(x.TypeCourant == Reel, "seul le zéro du réel de 6 octets n'a pas d'ulp");
    fuzz::Exige(mpfr_cmp_ui_2exp(ecart.get(), 1, k) == 0, "deux voisins sont à un ulp l'un de l'autre");
}

// One step from `avant` in a direction, with everything the step must keep.
void VerifiePas(const Etat& avant, bool versPlus) {
    Etat e = avant;
    const bool existe = versPlus ? Suivant(e) : Precedent(e);
    fuzz::Exige(fuzz::HorsTailleIntacts(avant, e), "un pas n'écrit que les octets 1..n");
    if (!existe) {
        fuzz::Exige(e.Valeur == avant.Valeur, "sans voisin, aucun octet ne change");
        const Classe c = ClasseDe(avant);
        if (EstReel(avant) && (Fini(c) || c == Classe::Infini)) {
            Mpfr x(Precision);
            ValeurDe(x.get(), avant);
            // The 6-byte real's ends are its largest values, FF FF FF FF FF 7F and its negative.
            const bool plusGrand6 = avant.TypeCourant == Reel &&
                                    std::all_of(avant.Valeur.begin(), avant.Valeur.begin() + 5, [](auto b) { return b == 0xFF; }) &&
                                    (avant.Valeur[5] & 0x7F) == 0x7F;
            fuzz::Exige((mpfr_inf_p(x.get()) != 0 || plusGrand6) && (mpfr_sgn(x.get()) > 0) == versPlus,
                        "une valeur a un voisin, sauf au bout de son sens");
        }
        return;
    }
    fuzz::Exige(Taille(avant) > 0, "aucun voisin sous un code hors de 1..7");
    if (EstEntier(avant)) {
        const int n = Taille(avant);
        const std::uint64_t masque = (std::uint64_t{1} << (8 * n)) - 1;
        const std::uint64_t attendu = (LitPetitBoutiste(avant, n) + (versPlus ? 1 : masque)) & masque;
        fuzz::Exige(LitPetitBoutiste(e, n) == attendu, "un entier avance de 1 modulo 2^(8n)");
        return;
    }
    fuzz::Exige(Canonique(ClasseDe(e)), "un pas écrit une valeur canonique");
    Mpfr x(Precision), y(Precision);
    ValeurDe(x.get(), avant);
    ValeurDe(y.get(), e);
    fuzz::Exige(versPlus ? mpfr_greater_p(y.get(), x.get()) : mpfr_less_p(y.get(), x.get()),
                "un pas va dans son sens");
    VerifieEcart(avant, e);

    Etat retour = e;
    fuzz::Exige(versPlus ? Precedent(retour) : Suivant(retour), "le voisin a un voisin en retour");
    Mpfr z(Precision);
    ValeurDe(z.get(), retour);
    fuzz::Exige(mpfr_equal_p(z.get(), x.get()) != 0, "le pas en retour rend la valeur");
    // A zero may come back with the other sign, a pseudo-denormal canonical.
    if (Canonique(ClasseDe(avant)) && !mpfr_zero_p(x.get()))
        fuzz::Exige(retour.Valeur == avant.Valeur, "le pas en retour rend les octets");
}

// Fields from bit 8n - 1 down to bit 0, highest first, each holding its own bits.
void VerifieChamps(const Etat& e) {
    const std::vector<Champ> champs = Champs(e);
    if (Taille(e) == 0) {
        fuzz::Exige(champs.empty(), "aucun champ hors de 1..7");
        return;
    }
    int prochain = 8 * Taille(e) - 1;
    for (const Champ& c : champs) {
        fuzz::Exige(!c.nom.empty() && c.haut == prochain && c.bas <= c.haut, "les champs se suivent");
        for (int i = c.bas; i <= c.haut; ++i) {
            const unsigned bit = (e.Valeur[static_cast<std::size_t>(i / 8)] >> (i % 8)) & 1u;
            fuzz::Exige(((c.valeur >> (i - c.bas)) & 1u) == bit, "un champ porte ses bits");
        }
        fuzz::Exige(c.haut - c.bas == 63 || (c.valeur >> (c.haut - c.bas + 1)) == 0, "un champ n'a que ses bits");
        prochain = c.bas - 1;
    }
    fuzz::Exige(prochain == -1, "les champs couvrent tous les bits");
}

// Whatever the bytes and the type, every row has its name, its size and its two texts; no pattern
// makes a reading throw, not even those that the real field refuses.
void VerifieLectures(const Etat& e) {
    try {
        const std::vector<Lecture> lectures = Lectures(e);
        fuzz::Exige(lectures.size() == LignesDeLecture.size(), "une lecture par ligne");
        for (std::size_t rang = 0; rang < lectures.size(); ++rang) {
            const Lecture& l = lectures[rang];
            fuzz::Exige(l.nom == LignesDeLecture[rang].nom && l.taille == LignesDeLecture[rang].taille,
                        "chaque lecture a le nom et la taille de sa ligne");
            fuzz::Exige(!l.intel.empty() && !l.motorola.empty(), "chaque lecture a ses deux textes");
        }
    } catch (...) {
        fuzz::Exige(false, "aucune lecture ne lève d'exception");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const fuzz::Entree entree(donnees, taille);
    if (!entree.Suffit(Entete)) return 0;
    Etat e;
    e.TypeCourant = entree.Octet(0) & 0x0F;
    SeparateurDecimal = (entree.Octet(0) & 0x10) != 0 ? ',' : '.';
    e.Valeur = entree.Valeur(1);

    const Classe classe = ClasseDe(e);
    fuzz::Exige(!NomClasse(classe).empty(), "chaque classe a un nom");
    fuzz::Exige((classe == Classe::Entier) == !EstReel(e), "les entiers et eux seuls ont la classe entier");
    VerifieChamps(e);

    std::string exacte = ValeurExacte(e);
    const std::string hexa = HexaFlottant(e);
    const std::string ulp = Ulp(e);
    fuzz::Exige(exacte.empty() == !Fini(classe), "une valeur exacte pour les valeurs finies seules");
    const bool sansLitteral = classe == Classe::Entier || classe == Classe::NonNormal || classe == Classe::PseudoNaN ||
                              classe == Classe::PseudoInfini;
    fuzz::Exige(hexa.empty() == sansLitteral, "un littéral pour les valeurs, infinis et NaN");
    fuzz::Exige(HexaBienForme(hexa) || sansLitteral, "le littéral suit la grammaire du C");
    const bool zeroReel6 = e.TypeCourant == Reel && classe == Classe::Zero;
    fuzz::Exige(ulp.empty() == (!Fini(classe) || zeroReel6), "une ulp pour les valeurs finies, sauf le zéro de 6 octets");

    if (Fini(classe)) {
        Mpfr x(Precision);
        ValeurDe(x.get(), e);
        fuzz::Exige(DecimalBienForme(exacte), "la valeur exacte n'a que chiffres, un séparateur et un signe");
        fuzz::Exige(Denote(exacte, 10, x.get()), "la valeur exacte est la valeur des octets");
        fuzz::Exige(Denote(hexa, 16, x.get()), "le littéral est la valeur des octets");
        if (!ulp.empty()) VerifieUlp(e, ulp, x.get());
    } else if (!hexa.empty()) {
        const bool negatif = (e.Valeur[static_cast<std::size_t>(Taille(e) - 1)] & 0x80) != 0;
        const std::string nom = classe == Classe::Infini ? "inf" : "nan";
        fuzz::Exige(hexa == (negatif ? "-" : "") + nom, "inf ou nan, signé par le bit de signe");
    }

    VerifiePas(e, true);
    VerifiePas(e, false);
    VerifieLectures(e);
    return 0;
}
