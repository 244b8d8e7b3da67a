#include "core/ecrit_lecture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "core/arrondi_exact.h"
#include "core/chiffres.h"
#include "core/citation.h"
#include "core/ecriture_decimale.h"
#include "core/entier_gmp.h"
#include "core/formats_flottants.h"
#include "core/lectures.h"
#include "core/plus_courte.h"
#include "core/rationnel_gmp.h"
#include "core/texte_reel.h"

namespace core {

namespace {

enum class Sorte { NonSigne, Signe, VirguleFixe, Flottant };

// How row k of LignesDeLecture is written.
struct Ecriture {
    Sorte sorte;
    std::uint8_t type;             // the window's real type that a floating row reads, else 0
    const FormatFlottant* format;  // the other floating rows' format
};

constexpr std::array<Ecriture, LignesDeLecture.size()> Ecritures{{
    {Sorte::NonSigne, 0, nullptr},
    {Sorte::Signe, 0, nullptr},
    {Sorte::NonSigne, 0, nullptr},
    {Sorte::Signe, 0, nullptr},
    {Sorte::NonSigne, 0, nullptr},
    {Sorte::Signe, 0, nullptr},
    {Sorte::NonSigne, 0, nullptr},
    {Sorte::Signe, 0, nullptr},
    {Sorte::VirguleFixe, 0, nullptr},
    {Sorte::VirguleFixe, 0, nullptr},
    {Sorte::VirguleFixe, 0, nullptr},
    {Sorte::Flottant, 0, &FormatFlottantE4M3},
    {Sorte::Flottant, 0, &FormatFlottantE5M2},
    {Sorte::Flottant, 0, &FormatFlottantDemi},
    {Sorte::Flottant, 0, &FormatFlottantBfloat16},
    {Sorte::Flottant, ReelSimple, nullptr},
    {Sorte::Flottant, Reel, nullptr},
    {Sorte::Flottant, ReelDouble, nullptr},
    {Sorte::Flottant, ReelEtendu, nullptr},
}};

struct Ligne : LigneDeLecture, Ecriture {};

const FormatFlottant& FormatDeLigne(const Ligne& l) { return l.format ? *l.format : FormatFlottantDuType(l.type); }

// A fixed-point row holds its signed integer over 2^k, k its bits below the sign.
int BitsFractionnaires(const Ligne& l) { return 8 * l.taille - 1; }

// The integers a row holds; for a fixed-point row, its value times 2^k.
void Bornes(const Ligne& l, GrandEntier& min, GrandEntier& max) {
    const int bits = 8 * l.taille;
    mpz_set_ui(max.get(), 1);
    if (l.sorte == Sorte::NonSigne) {
        mpz_set_ui(min.get(), 0);
        mpz_mul_2exp(max.get(), max.get(), static_cast<mp_bitcnt_t>(bits));
    } else {
        mpz_mul_2exp(max.get(), max.get(), static_cast<mp_bitcnt_t>(bits - 1));
        mpz_neg(min.get(), max.get());
    }
    mpz_sub_ui(max.get(), max.get(), 1);
}

// The largest value as an integer where it is one of at most 64 bits, since its shortest decimal
// would put the range's end below it (65500 for 65504); its shortest decimal otherwise.
std::string TexteDuPlusGrand(const FormatFlottant& f) {
    const ValeurBinaire v = ValeurDuCodage(f.PlusGrand(), f.codage);
    if (v.exposant >= 0 && std::bit_width(v.significande) + v.exposant <= 64)
        return std::to_string(v.significande << v.exposant);
    return EcritureDecimale(PlusCourteBinaire(v, FormatBinaireDe(f.codage)));
}

// "de 0 à 255", "de -1 à 0,9921875", "de -65504 à 65504, INF, -INF ou NAN".
std::string Plage(const Ligne& l) {
    if (l.sorte == Sorte::VirguleFixe) {
        GrandEntier plusGrand, plusPetit;
        Bornes(l, plusPetit, plusGrand);
        return "de -1 à " + ChiffresExacts(plusGrand, -BitsFractionnaires(l));
    }
    if (l.sorte != Sorte::Flottant) {
        GrandEntier min, max;
        Bornes(l, min, max);
        return "de " + min.Decimal() + " à " + max.Decimal();
    }
    const FormatFlottant& f = FormatDeLigne(l);
    const std::string plusGrand = TexteDuPlusGrand(f);
    const std::string plage = "de -" + plusGrand + " à " + plusGrand;
    if (f.infinis) return plage + ", INF, -INF ou NAN";
    if (f.nan) return plage + " ou NAN";
    return plage;
}

// [spaces] [+|-] digits [spaces] into n; false for any other text.
bool LitEntier(std::string_view t, GrandEntier& n) {
    t = SansEspacesAutour(t);
    const bool negatif = OteLeSigne(t);
    if (t.empty() || !std::ranges::all_of(t, EstChiffre)) return false;
    mpz_set_str(n.get(), std::string(t).c_str(), 10);
    if (negatif) mpz_neg(n.get(), n.get());
    return true;
}

// The text's exact value times 2^k, rounded to the nearest integer, ties to even.
bool LitVirguleFixe(std::string_view texte, int k, GrandEntier& n) {
    const std::optional<TexteReel> t = DecoupeTexteReel(texte, Separateurs::PointOuVirgule);
    if (!t) return false;
    Rationnel x;
    ValeurDuTexte(x.get(), *t);
    MultipliePuissanceDeDeux(x.get(), k);
    EntierLePlusProche(n.get(), x.get());
    return true;
}

// An integer within the row's bounds, in two's complement, into bytes 1..taille.
bool EcritEntier(Etat& image, const Ligne& l, const GrandEntier& n) {
    GrandEntier min, max;
    Bornes(l, min, max);
    if (mpz_cmp(n.get(), min.get()) < 0 || mpz_cmp(n.get(), max.get()) > 0) return false;
    EcritPetitBoutiste(image, l.taille, n.Mot());
    return true;
}

// "INF", "+INF", "-INF" and "NAN" in any case, spaces around; nothing for other texts and for
// names the format lacks.
std::optional<Codage> CodageNomme(std::string_view t, const FormatFlottant& f) {
    t = SansEspacesAutour(t);
    if (f.nan && MemeNomSansCasse(t, "nan")) return f.nan;
    if (!f.infinis) return std::nullopt;
    Codage infini = f.codage.plafond;
    infini.negatif = OteLeSigne(t);
    if (MemeNomSansCasse(t, "inf")) return infini;
    return std::nullopt;
}

bool EcritFlottant(Etat& image, const Ligne& l, std::string_view texte) {
    const FormatFlottant& f = FormatDeLigne(l);
    std::optional<Codage> c;
    if (const std::optional<TexteReel> t = DecoupeTexteReel(texte, Separateurs::PointOuVirgule, Exposant::Entier)) {
        Rationnel grandeur;
        ValeurDuTexte(grandeur.get(), *t);
        mpq_abs(grandeur.get(), grandeur.get());
        c = CodageLePlusProche(t->negatif, grandeur.get(), f);
    } else {
        c = CodageNomme(texte, f);
    }
    if (!c) return false;
    f.ecrit(image, *c);
    return true;
}

// The row's little-endian image of the text in `image`; false when the row refuses the text.
bool Image(Etat& image, const Ligne& l, std::string_view texte) {
    GrandEntier n;
    switch (l.sorte) {
    case Sorte::Flottant: return EcritFlottant(image, l, texte);
    case Sorte::VirguleFixe: return LitVirguleFixe(texte, BitsFractionnaires(l), n) && EcritEntier(image, l, n);
    default: return LitEntier(texte, n) && EcritEntier(image, l, n);
    }
}

}  // namespace

bool EcritLecture(Etat& e, int ligne, OrdreOctets ordre, std::string_view texte, std::string& message) {
    if (ligne < 0 || ligne >= static_cast<int>(Ecritures.size())) {
        message = "Aucune lecture au rang " + std::to_string(ligne) + " : de 0 à " + std::to_string(Ecritures.size() - 1);
        return false;
    }
    const auto rang = static_cast<std::size_t>(ligne);
    const Ligne l{LignesDeLecture[rang], Ecritures[rang]};
    Etat image{{}, l.type};
    if (!Image(image, l, texte)) {
        message = Citation(texte) + " refusé en " + std::string(l.nom) + " : " + Plage(l);
        return false;
    }
    const auto n = static_cast<std::size_t>(l.taille);
    for (std::size_t k = 0; k < n; ++k) e.Valeur[k] = image.Valeur[ordre == OrdreOctets::Intel ? k : n - 1 - k];
    return true;
}

}  // namespace core
