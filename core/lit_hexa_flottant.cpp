/*
 * Reads text as a C hexadecimal floating constant or as an infinity or NaN name, and writes it
 * into the current real type's bytes. Lit trims the spaces, takes the sign, tries the names and
 * then the constant. LitConstante gathers every digit and the weight of the last one.
 * LitHexaFlottant makes the exact rational digits × 2^exposant, rounds it once with
 * CodageLePlusProche and writes it through the format's ecrit. Every refusal returns before ecrit
 * is called, so the bytes change only on success.
 */
#include "core/lit_hexa_flottant.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/anatomie.h"
#include "core/chiffres.h"
#include "core/citation.h"
#include "core/formats_flottants.h"
#include "core/rationnel_gmp.h"
#include "core/reels_extremes.h"

namespace core {

namespace {

enum class Sorte { Nombre, Infini, NanSilencieux, NanSignalant };

struct HexaLu {
    bool negatif = false;
    Sorte sorte = Sorte::Nombre;
    std::string chiffres;  // every hexadecimal digit, the point left out
    long exposant = 0;     // the weight of the last digit: 2^exposant
};

// Beyond 2^20000 or below 2^-20000 every real format overflows or rounds to zero, so an
// exponent held there still says the same; the digits' own weight is added to that margin.
constexpr long MargeExposant = 20000;

std::optional<Sorte> SorteDuNom(std::string_view texte) {
    for (const std::string_view nom : {"inf", "infinity", "infini"})
        if (MemeNomSansCasse(texte, nom)) return Sorte::Infini;
    if (MemeNomSansCasse(texte, "nan")) return Sorte::NanSilencieux;
    if (MemeNomSansCasse(texte, "snan")) return Sorte::NanSignalant;
    return std::nullopt;
}

// 0x hexdigits [. hexdigits] [p [+|-] digits] [f|F|l|L], the spaces and sign already taken.
std::optional<HexaLu> LitConstante(std::string_view t, bool negatif) {
    if (t.size() < 2 || t[0] != '0' || (t[1] != 'x' && t[1] != 'X')) return std::nullopt;
    HexaLu lu;
    lu.negatif = negatif;
    std::size_t i = 2, apresPoint = 0;
    bool point = false;
    // A second point ends the loop, and since a point is neither an exponent nor a suffix, the
    // text is then refused.
    for (; i < t.size() && (EstChiffreHexa(t[i]) || (t[i] == '.' && !point)); ++i) {
        if (t[i] == '.') {
            point = true;
        } else {
            lu.chiffres += t[i];
            if (point) ++apresPoint;
        }
    }
    // "0x" and "0x." have no digit and are refused.
    if (lu.chiffres.empty()) return std::nullopt;
    if (i < t.size() && (t[i] == 'p' || t[i] == 'P')) {
        ++i;
        bool exposantNegatif = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) exposantNegatif = t[i++] == '-';
        // "0x1p" and "0x1p-" are refused: the exponent needs at least one decimal digit.
        if (i == t.size() || !EstChiffre(t[i])) return std::nullopt;
        const long plafond = MargeExposant + 4 * static_cast<long>(lu.chiffres.size());
        // Clamping before each step keeps exposant × 10 + 9 within a long. The plafond's 4 ×
        // digits still leaves the margin after the point's 4 × apresPoint is subtracted.
        for (; i < t.size() && EstChiffre(t[i]); ++i) lu.exposant = std::min(lu.exposant * 10 + (t[i] - '0'), plafond);
        if (exposantNegatif) lu.exposant = -lu.exposant;
    }
    // An f right after hexadecimal digits was already taken as a digit, so this suffix can only be
    // an f after an exponent, or an l or L anywhere.
    if (i < t.size() && std::string_view("fFlL").find(t[i]) != std::string_view::npos) ++i;
    if (i != t.size()) return std::nullopt;
    // Example: for "0x1.8p1", chiffres is "18", apresPoint is 1, and exposant is 1 - 4 = -3. This
    // gives 0x18 × 2^-3 = 24 / 8 = 3.
    lu.exposant -= 4 * static_cast<long>(apresPoint);
    return lu;
}

std::optional<HexaLu> Lit(std::string_view texte) {
    std::string_view t = SansEspacesAutour(texte);
    const bool negatif = OteLeSigne(t);
    // The names are tried before the constant and keep the sign taken before them, so "-nan" is a
    // negative quiet NaN.
    if (const std::optional<Sorte> sorte = SorteDuNom(t)) return HexaLu{negatif, *sorte, {}, 0};
    return LitConstante(t, negatif);
}

// The infinity and the NaNs of the IEEE and 80-bit formats all sit under the infinity's exponent.
Codage CodageNomme(const HexaLu& lu, const FormatFlottant& f) {
    // f.nan is dereferenced only after LitHexaFlottant has checked format.infinis.
    Codage c = lu.sorte == Sorte::Infini ? f.codage.plafond : *f.nan;
    // The quiet NaN's fraction is replaced by 1, which gives the signalling NaN with payload 1.
    if (lu.sorte == Sorte::NanSignalant) c.fraction = 1;
    c.negatif = lu.negatif;
    return c;
}

}  // namespace

bool LitHexaFlottant(Etat& e, std::string_view texte, std::string& message) {
    // This check comes before parsing, so under an integer type any text is refused.
    if (!EstReel(e)) {
        message = "Un hexadécimal flottant ne se lit que sous un type réel";
        return false;
    }
    const std::optional<HexaLu> lu = Lit(texte);
    if (!lu) {
        message = Citation(texte) + " n'est pas un hexadécimal flottant (0x1.8p+1, inf, nan, snan)";
        return false;
    }
    const FormatFlottant& format = FormatFlottantDuType(e.TypeCourant);
    if (lu->sorte != Sorte::Nombre) {
        if (!format.infinis) {
            message = Citation(texte) + " : le réel n'a ni infini ni NaN";
            return false;
        }
        format.ecrit(e, CodageNomme(*lu, format));
        return true;
    }
    Rationnel grandeur;
    // The digits are all hexadecimal, as checked by LitConstante. They form the numerator, and the
    // denominator stays 1.
    mpz_set_str(mpq_numref(grandeur.get()), lu->chiffres.c_str(), 16);
    MultipliePuissanceDeDeux(grandeur.get(), lu->exposant);
    // No codage means the value lies beyond the largest finite one. A value too small rounds to
    // zero or a denormal instead.
    const std::optional<Codage> c = CodageLePlusProche(lu->negatif, grandeur.get(), format);
    if (!c) {
        // The largest value is built in a copy, so e stays untouched for the message.
        Etat plusGrand = e;
        MaxiReel(plusGrand);
        message = Citation(texte) + " dépasse le plus grand " + std::string(NomDuType[e.TypeCourant]) + ", " +
                  HexaFlottant(plusGrand);
        return false;
    }
    format.ecrit(e, *c);
    return true;
}

}  // namespace core
