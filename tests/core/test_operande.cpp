// The calculation's B read by the window's own reader of the type, and written back as the window
// writes it. Expected bytes are worked out by hand; a refused text leaves B's bytes as they were.
#include <vector>

#include "core/operande.h"
#include "tests/citation_isolee.h"
#include "tests/core/octets_test.h"
#include "tests/core/reels_outils.h"

namespace {

using octets_test::EtatAvec;
using octets_test::PrintTo;

struct Ligne {
    const char* nom;
    std::uint8_t type;
    const char* texte;
    bool refuse;
    std::vector<std::uint8_t> octets;  // bytes 1..n of B
    const char* ligne;
};

const Ligne Lignes[] = {
    {"décimal gardé modulo 256", core::EntierCourt, "300", false, {0x2C}, "« " FSI "300" PDI " » lu : 300 ; gardé modulo 256 : 44"},
    {"moins un sur 8 bits", core::EntierCourt, "-1", false, {0xFF}, "« " FSI "-1" PDI " » lu : -1 ; gardé modulo 256 : 255"},
    {"hexadécimal 0x sur 32 bits", core::EntierLong, "0xFFFFFFFF", false, {0xFF, 0xFF, 0xFF, 0xFF},
     "« " FSI "0xFFFFFFFF" PDI " » lu en hexadécimal : 4294967295"},
    {"hexadécimal 0x sur 16 bits", core::Entier, "0x1234", false, {0x34, 0x12}, "« " FSI "0x1234" PDI " » lu en hexadécimal : 4660"},
    {"non signé entier sur 32 bits", core::EntierLong, "4294967295", false, {0xFF, 0xFF, 0xFF, 0xFF},
     "« " FSI "4294967295" PDI " » lu : 4294967295"},
    {"lettres lues jusqu'à l'étrangère", core::Entier, "12abc", false, {0x0C, 0x00}, "« " FSI "12abc" PDI " » lu jusqu'à « " FSI "a" PDI " » : 12"},
    {"réel double", core::ReelDouble, "0,1", false, {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}, "« " FSI "0,1" PDI " » lu : 0,1 ; arrondi au plus proche, écart +5,55E-18 (0,4 ulp)"},
    {"réel refusé", core::ReelDouble, "abc", true, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x08},
     "« " FSI "abc" PDI " » n'est pas un nombre réel : valeur inchangée"},
    {"réel trop grand", core::ReelSimple, "1E39", true, {0x11, 0x22, 0x33, 0x44},
     "Débordement : le plus grand réel simple précision est 3,40282346638529E38"},
    {"unicode étrange refusé", core::ReelDouble, "1\u202E2", true, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x08},
     "« " FSI "1‹U+202E›2" PDI " » n'est pas un nombre réel : valeur inchangée"},
};

class LitOperande : public testing::TestWithParam<Ligne> {};

TEST_P(LitOperande, LitCommeLeChampDuType) {
    const reels_outils::SeparateurFixe virgule(',');
    const Ligne& l = GetParam();
    const core::Etat avant = EtatAvec(l.type, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x08});
    const core::Issue issue = core::LitOperande(avant, l.texte);
    EXPECT_EQ(issue.erreur != nullptr, l.refuse);
    EXPECT_EQ(issue.etat.TypeCourant, l.type);
    EXPECT_EQ(std::vector<std::uint8_t>(issue.etat.Valeur.begin(), issue.etat.Valeur.begin() + core::Taille(avant)),
              l.octets);
    EXPECT_EQ(issue.explication, l.ligne);
}

INSTANTIATE_TEST_SUITE_P(Lignes, LitOperande, testing::ValuesIn(Lignes), octets_test::NomDePhrase);

// A megabyte of digits is refused or read at once, and its line stays short.
TEST(LitOperandeLong, TexteEnorme) {
    const reels_outils::SeparateurFixe virgule(',');
    const std::string texte(1 << 20, '9');
    const core::Issue reel = core::LitOperande(EtatAvec(core::ReelDouble, {}), texte);
    EXPECT_NE(reel.erreur, nullptr);
    EXPECT_LT(reel.explication.size(), 200u);
    const core::Issue entier = core::LitOperande(EtatAvec(core::EntierCourt, {}), texte);
    EXPECT_EQ(entier.erreur, nullptr);
    EXPECT_LT(entier.explication.size(), 200u);
}

TEST(TexteOperande, SeRelitEnLaMemeValeur) {
    const reels_outils::SeparateurFixe virgule(',');
    EXPECT_EQ(core::TexteOperande(EtatAvec(core::EntierCourt, {0xFF})), "255");
    EXPECT_EQ(core::TexteOperande(EtatAvec(core::ReelSimple, {0x00, 0x00, 0xC0, 0xBF})), "-1,5");
    EXPECT_EQ(core::TexteOperande(EtatAvec(core::ReelSimple, {0xCD, 0xCC, 0xCC, 0x3D})), "0,1");
    // 0,1 + 0,2 in double: fifteen digits would say 0,3, which reads back one ulp lower.
    EXPECT_EQ(core::TexteOperande(EtatAvec(core::ReelDouble, {0x34, 0x33, 0x33, 0x33, 0x33, 0x33, 0xD3, 0x3F})),
              "0,30000000000000004");
    EXPECT_EQ(core::TexteOperande(EtatAvec(core::ReelDouble, {1, 0, 0, 0, 0, 0, 0, 0})), "5E-324");
    EXPECT_EQ(core::TexteOperande(EtatAvec(core::ReelDouble, {0, 0, 0, 0, 0, 0, 0xF0, 0x7F})), "INF");
}

// Every 80-bit value with a 1 in its last significand bit near 1 needs 20 digits or so: the text
// must read back through the field's reader whichever writing it chooses.
TEST(TexteOperande, EtenduSeRelitToujours) {
    const reels_outils::SeparateurFixe virgule(',');
    for (std::uint8_t bas = 1; bas < 64; bas += 2) {
        const core::Etat e = EtatAvec(core::ReelEtendu, {bas, 0x5A, 0x33, 0x71, 0x0C, 0xE1, 0x9B, 0xC4, 0xFF, 0x3F});
        core::Etat relu = EtatAvec(core::ReelEtendu, {});
        core::LitReel(relu, core::TexteOperande(e));
        EXPECT_EQ(relu.Valeur, e.Valeur) << core::TexteOperande(e);
    }
}

}  // namespace
