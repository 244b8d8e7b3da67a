/*
 * Turns an Etat into the anatomy panel's texts. DescriptionChamps walks the fields that Champs
 * gives and writes each one by its kind, reading an exponent through the bias and field bounds
 * that ExposantDe picks for the current type. PoidsDuBitDeSigne and TexteDuVoisin branch on
 * EstEntier, and TexteDuVoisin falls back from the shortest writing to an infinity's sign.
 */
#include "core/anatomie_textes.h"

#include "core/anatomie.h"
#include "core/calcul.h"
#include "core/chiffres.h"
#include "core/codage_reel.h"
#include "core/ecriture_decimale.h"
#include "core/entiers.h"
#include "core/etendu.h"
#include "core/ieee.h"
#include "core/reel6.h"

namespace core {

namespace {

// The exponent's bias and the largest value of its field, by real type; none for integers.
struct Exposant {
    int biais;
    std::uint64_t tousAUn;
    bool champNulDenormal;  // field 0 holds the denormals (IEEE, 80-bit) rather than zero alone
};

// Only the 6-byte real reads field 0 as zero alone rather than as the denormals, so its flag alone
// is false.
constexpr Exposant ExposantDe(std::uint8_t type) {
    switch (type) {
    case ReelSimple: return {FormatSimple.Biais(), FormatSimple.ExposantMax(), true};
    case Reel: return {BiaisReel6, ExposantMaxReel6, false};
    case ReelDouble: return {FormatDouble.Biais(), FormatDouble.ExposantMax(), true};
    case ReelEtendu: return {BiaisEtendu, ExposantMaxEtendu, true};
    default: return {0, 0, false};
    }
}

// Digits are prepended from the lowest nibble up, and the do-while writes one digit even for 0,
// giving "0x0" rather than a bare "0x".
std::string EnHexaC(std::uint64_t v) {
    std::string s;
    do {
        s.insert(s.begin(), ChiffresHexa[v % 16]);
        v /= 16;
    } while (v != 0);
    return "0x" + s;
}

std::string DescriptionExposant(std::uint64_t champ, const Exposant& e) {
    std::string s = "exposant : " + std::to_string(champ);
    // The all-ones test is skipped for the 6-byte real, so its top field gets an unbiased power
    // like any other.
    if (champ == e.tousAUn && e.champNulDenormal) return s + " (infini ou NaN)";
    if (champ == 0 && !e.champNulDenormal) return s + " (zéro)";
    // Field 0 of a denormal-holding format stands for the same power as field 1: for a double,
    // both give 1 − 1023 = −1022.
    const long long puissance = (champ == 0 ? 1 : static_cast<long long>(champ)) - e.biais;
    return s + " (sans biais : " + std::to_string(puissance) + ")";
}

}  // namespace

std::vector<std::string> DescriptionChamps(const Etat& e) {
    std::vector<std::string> lignes;
    for (const Champ& champ : Champs(e)) {
        if (champ.sorte == SorteDeChamp::Exposant) {
            lignes.push_back(DescriptionExposant(champ.valeur, ExposantDe(e.TypeCourant)));
        } else if (champ.haut == champ.bas) {
            lignes.push_back(champ.nom + " : " + std::to_string(champ.valeur));
        } else {
            lignes.push_back(champ.nom + " : " + EnHexaC(champ.valeur));
        }
    }
    return lignes;
}

std::string PoidsDuBitDeSigne(const Etat& e) {
    if (!EstEntier(e)) return {};
    // The top bit index comes from the byte size: 1 byte gives bit 7, weight 128; 8 bytes give bit
    // 63, a shift that still fits in uint64_t.
    const int haut = 8 * Taille(e) - 1;
    const std::string poids = std::to_string(std::uint64_t{1} << haut);
    return "bit " + std::to_string(haut) + " : +" + poids + " en non signé, -" + poids +
           " en complément à deux";
}

std::string EcriturePlusCourte(const Etat& e) {
    const std::optional<Decimal> d = PlusCourte(e);
    return d ? EcritureDecimale(*d) : std::string();
}

int ChiffresSignificatifs(std::string_view texte) {
    int compte = 0;
    bool commence = false;
    for (char c : texte) {
        if (!EstChiffre(c)) continue;
        // Signs and the comma are skipped, and leading zeros too until the first nonzero digit;
        // trailing zeros count, so "-0,500" gives 3.
        commence = commence || c != '0';
        if (commence) ++compte;
    }
    return compte;
}

std::string TexteDuVoisin(const Etat& e) {
    if (EstEntier(e)) return DecimalNonSigne(e);
    // The steps never reach a NaN: a real without a shortest writing is an infinity.
    std::string texte = EcriturePlusCourte(e);
    if (!texte.empty()) return texte;
    return BitDeSigne(e) ? "moins l'infini" : "plus l'infini";
}

}  // namespace core
