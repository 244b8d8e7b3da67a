// The shortest decimal against its definition (tests/core/definition_plus_courte.h), for many
// values of the four real types and every place where the interval changes its shape.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/codage_reel.h"
#include "core/core.h"
#include "core/ieee.h"
#include "core/plus_courte.h"
#include "tests/core/definition_plus_courte.h"
#include "tests/core/octets_test.h"
#include "tests/core/test_anatomie.h"

namespace {

using namespace core;
using octets_test::PrintTo;

testing::AssertionResult SansEcart(const std::string& ecart) {
    if (ecart.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << ecart;
}

// Fixed seed: a failure names its value and can be replayed.
constexpr std::uint32_t Graine = 20240917;
constexpr int ValeursParType = 3000;

struct Type {
    const char* nom;
    std::uint8_t code;
};

class PlusCourteDefinition : public testing::TestWithParam<Type> {};

TEST_P(PlusCourteDefinition, ValeursAuHasard) {
    std::mt19937_64 alea(Graine + GetParam().code);
    for (int i = 0; i < ValeursParType; ++i) {
        const Etat e = test_anatomie::EtatAuHasard(GetParam().code, alea, i);
        if (!ValeurFinie(e)) continue;
        ASSERT_TRUE(SansEcart(definition_plus_courte::EcartALaDefinition(e)));
    }
}

// Where the interval changes its shape: the zeros, the smallest and largest magnitudes, the
// powers of two at each end of the exponent range, and three steps either way from each.
TEST_P(PlusCourteDefinition, ValeursAuxBords) {
    Etat e{};
    e.TypeCourant = GetParam().code;
    const FormatCodage& f = FormatDe(e);
    const std::uint64_t pleine = (std::uint64_t{1} << f.bitsFraction) - 1;
    for (const bool negatif : {false, true}) {
        for (const std::uint32_t exposant : {0u, 1u, 2u, f.plafond.exposant - 1, f.plafond.exposant}) {
            for (const std::uint64_t fraction : {std::uint64_t{0}, std::uint64_t{1}, pleine}) {
                EcritCodage(e, {negatif, exposant, fraction});
                for (bool (*pas)(Etat&) : {Suivant, Precedent}) {
                    Etat voisin = e;
                    for (int k = 0; k < 4 && ValeurFinie(voisin); ++k, pas(voisin)) ASSERT_TRUE(SansEcart(definition_plus_courte::EcartALaDefinition(voisin)));
                }
            }
        }
    }
}

// Every pattern of the two 16-bit formats of the readings, whose denormals have so few digits
// that a power of ten and the one-digit decimals below it can both read back to one value; the
// neighbours of a word are the words of the same sign on either side.
TEST(PlusCourteDefinition16Bits, TousLesMotifs) {
    for (const FormatIeee* f : {&FormatDemi, &FormatBfloat16}) {
        const FormatCodage format = FormatCodageIeee(*f);
        const auto valeur = [&](std::uint64_t mot) -> std::optional<ValeurBinaire> {
            const ChampsIeee c = DecomposeIeee(mot, *f);
            if (c.exposant == f->ExposantMax()) return std::nullopt;
            return ValeurDuCodage({c.negatif, c.exposant, c.fraction}, format);
        };
        for (std::uint64_t mot = 0; mot <= 0xFFFF; ++mot) {
            const std::optional<ValeurBinaire> v = valeur(mot);
            const std::optional<Decimal> d = PlusCourteIeee(mot, *f);
            if (!v) {
                ASSERT_FALSE(d) << mot;
                continue;
            }
            const std::uint64_t signe = mot & 0x8000, grandeur = mot & 0x7FFF;
            const definition_plus_courte::Voisinage voisinage{
                *v, grandeur == 0 ? std::nullopt : valeur(signe | (grandeur - 1)), valeur(signe | (grandeur + 1))};
            const std::string nom = std::to_string(f->bitsFraction) + " bits de fraction, mot " + std::to_string(mot);
            ASSERT_TRUE(SansEcart(definition_plus_courte::EcartALaDefinition(d, voisinage, nom)));
        }
    }
}

const Type Types[] = {{"simple", ReelSimple}, {"reel6", Reel}, {"double", ReelDouble}, {"etendu", ReelEtendu}};

INSTANTIATE_TEST_SUITE_P(Types, PlusCourteDefinition, testing::ValuesIn(Types), octets_test::NomDeLaLigne);

}  // namespace
