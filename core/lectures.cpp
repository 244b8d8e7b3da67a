#include "core/lectures.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/anatomie.h"
#include "core/calcul.h"
#include "core/codage_reel.h"
#include "core/ecriture_decimale.h"
#include "core/entiers.h"
#include "core/erreurs.h"
#include "core/entier_gmp.h"
#include "core/etendu.h"
#include "core/fp8.h"
#include "core/ieee.h"
#include "core/plus_courte.h"
#include "core/reels.h"

namespace core {

namespace {

// Each reader gets the bytes as the window would hold a value of the row's type: in an Etat of
// the row's type code, so that the window's own texts serve, or of code 0 for a row that no
// type of the window reads.
using Lecteur = std::string (*)(const Etat&);

// Row k of LignesDeLecture: the type code its bytes are read under, and its reader.
struct Ligne {
    std::uint8_t type;
    Lecteur lit;
};

std::string EntreParentheses(Classe c) { return "(" + NomClasse(c) + ")"; }

std::string TexteInfini(bool negatif) { return negatif ? "-INF" : "INF"; }

// A value of an IEEE format narrower than the window's as its shortest decimal, an infinity
// with its sign; a NaN as the real field shows it, the widening raising for a signalling NaN alone.
template <const FormatIeee& Format>
std::string TexteIeeeCourt(const Etat& e) {
    const std::uint64_t mot = LitPetitBoutiste(e, Format.taille);
    if (const std::optional<Decimal> d = PlusCourteIeee(mot, Format)) return EcritureDecimale(*d);
    const ChampsIeee champs = DecomposeIeee(mot, Format);
    if (champs.fraction == 0) return TexteInfini(champs.negatif);
    try {
        return EtenduEnTexte(IeeeVersEtendu(mot, Format));
    } catch (const EInvalidOp&) {
        return EntreParentheses(Classe::NaNSignalant);
    }
}

// A value of the window's real types as its shortest decimal, an infinity with its sign, the
// other patterns as the real field shows them.
std::string LectureDuReel(const Etat& e) {
    if (const std::optional<Decimal> d = PlusCourte(e)) return EcritureDecimale(*d);
    if (ClasseDe(e) == Classe::Infini) return TexteInfini(BitDeSigne(e));
    return TexteDuReel(e);
}

// E4M3's only NaNs have every bit but the sign set; every other pattern is a value.
std::string TexteE4M3(const Etat& e) {
    const std::uint8_t octet = e.Valeur[0];
    if (EstNaNE4M3(octet)) return "NAN";
    const ChampsIeee champs = DecomposeIeee(octet, ChampsE4M3);
    const ValeurBinaire v = ValeurDuCodage({champs.negatif, champs.exposant, champs.fraction}, FormatE4M3);
    return EcritureDecimale(PlusCourteBinaire(v, FormatBinaireDe(FormatE4M3)));
}

// The signed integer of `Bits` bits over 2^(Bits - 1), every digit written: its magnitude is
// the two's complement's, 2^Bits - mot for a negative one.
template <int Bits>
std::string VirguleFixe(const Etat& e) {
    const std::uint64_t mot = LitPetitBoutiste(e, Bits / 8);
    const std::uint64_t bitDeSigne = std::uint64_t{1} << (Bits - 1);
    const bool negatif = (mot & bitDeSigne) != 0;
    const std::uint64_t grandeur = negatif ? (bitDeSigne << 1) - mot : mot;
    return (negatif ? "-" : "") + ChiffresExacts(GrandEntier(grandeur), -(Bits - 1));
}

std::string NonSigne64(const Etat& e) { return std::to_string(LitPetitBoutiste(e, 8)); }
std::string Signe64(const Etat& e) { return std::to_string(static_cast<std::int64_t>(LitPetitBoutiste(e, 8))); }

constexpr std::array<Ligne, LignesDeLecture.size()> Lignes{{
    {EntierCourt, DecimalNonSigne},
    {EntierCourt, DecimalSigne},
    {Entier, DecimalNonSigne},
    {Entier, DecimalSigne},
    {EntierLong, DecimalNonSigne},
    {EntierLong, DecimalSigne},
    {0, NonSigne64},
    {0, Signe64},
    {0, VirguleFixe<8>},
    {0, VirguleFixe<16>},
    {0, VirguleFixe<32>},
    {0, TexteE4M3},
    {0, TexteIeeeCourt<FormatE5M2>},
    {0, TexteIeeeCourt<FormatDemi>},
    {0, TexteIeeeCourt<FormatBfloat16>},
    {ReelSimple, LectureDuReel},
    {Reel, LectureDuReel},
    {ReelDouble, LectureDuReel},
    {ReelEtendu, LectureDuReel},
}};

}  // namespace

std::string TexteDuReel(const Etat& e) {
    try {
        return ReelEnTexte(e);
    } catch (const EInvalidOp&) {
        return EntreParentheses(ClasseDe(e));
    }
}

std::vector<Lecture> Lectures(const Etat& e) {
    std::vector<Lecture> lectures;
    lectures.reserve(Lignes.size());
    for (std::size_t rang = 0; rang < Lignes.size(); ++rang) {
        const auto [nom, taille] = LignesDeLecture[rang];
        Etat intel{e.Valeur, Lignes[rang].type};
        Etat motorola = intel;
        std::reverse(motorola.Valeur.begin(), motorola.Valeur.begin() + taille);
        lectures.push_back({std::string(nom), taille, Lignes[rang].lit(intel), Lignes[rang].lit(motorola)});
    }
    return lectures;
}

std::uint8_t TypeDeLecture(std::size_t rang) { return rang < Lignes.size() ? Lignes[rang].type : 0; }

}  // namespace core
