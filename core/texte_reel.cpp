#include "core/texte_reel.h"

#include <algorithm>
#include <string>

#include "core/chiffres.h"
#include "core/entier_gmp.h"
#include "core/separateur.h"

namespace core {

namespace {

// The real field's exponent takes digits while it is below this; the digit that reaches it is
// the last.
constexpr long ExposantBorne = 500;
// 10^5000 lies beyond the largest 80-bit value and 10^-5000 below half its smallest denormal.
constexpr long ExposantHorsFormats = 5000;

}  // namespace

std::optional<TexteReel> DecoupeTexteReel(std::string_view texte, Separateurs separateurs, Exposant exposant) {
    const auto estSeparateur = [separateurs](char c) {
        return c == SeparateurDecimal || (separateurs == Separateurs::PointOuVirgule && (c == '.' || c == ','));
    };
    const std::size_t n = texte.size();
    std::size_t i = 0;
    const auto blancs = [&] {
        while (i < n && texte[i] == ' ') ++i;
    };
    const auto chiffres = [&] {
        const std::size_t debut = i;
        while (i < n && EstChiffre(texte[i])) ++i;
        return texte.substr(debut, i - debut);
    };

    TexteReel t;
    blancs();
    if (i < n && (texte[i] == '+' || texte[i] == '-')) t.negatif = texte[i++] == '-';
    const std::size_t debutNombre = i;
    t.entiers = chiffres();
    if (i < n && estSeparateur(texte[i])) {
        ++i;
        t.fraction = chiffres();
    }
    if (i == debutNombre) return std::nullopt;

    if (i < n && (texte[i] == 'E' || texte[i] == 'e')) {
        ++i;
        bool exposantNegatif = false;
        if (i < n && (texte[i] == '+' || texte[i] == '-')) exposantNegatif = texte[i++] == '-';
        // The real field's exponent stays below 5000, so the ceiling holds only the other.
        const long plafond = ExposantHorsFormats + static_cast<long>(t.entiers.size() + t.fraction.size());
        for (; i < n && EstChiffre(texte[i]) && (exposant == Exposant::Entier || t.exposant < ExposantBorne); ++i)
            t.exposant = std::min(t.exposant * 10 + (texte[i] - '0'), plafond);
        if (exposantNegatif) t.exposant = -t.exposant;
    }
    blancs();
    if (i != n) return std::nullopt;
    return t;
}

void ValeurDuTexte(mpq_ptr q, const TexteReel& t) {
    std::string tous(t.entiers);
    tous += t.fraction;
    // Trailing zeros move into the scale, so that "1000…0" builds no large integer to divide.
    long echelle = t.exposant - static_cast<long>(t.fraction.size());
    while (!tous.empty() && tous.back() == '0') {
        tous.pop_back();
        ++echelle;
    }
    if (tous.empty()) {
        mpq_set_ui(q, 0, 1);
        return;
    }
    GrandEntier chiffres, puissance;
    mpz_set_str(chiffres.get(), tous.c_str(), 10);
    mpz_ui_pow_ui(puissance.get(), 10, static_cast<unsigned long>(echelle < 0 ? -echelle : echelle));
    if (echelle >= 0) {
        mpz_mul(mpq_numref(q), chiffres.get(), puissance.get());
        mpz_set_ui(mpq_denref(q), 1);
    } else {
        mpz_set(mpq_numref(q), chiffres.get());
        mpz_set(mpq_denref(q), puissance.get());
        mpq_canonicalize(q);
    }
    if (t.negatif) mpq_neg(q, q);
}

}  // namespace core
