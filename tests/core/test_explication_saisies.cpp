// The status lines of a hexadecimal floating constant and of a reading typed into: what each
// accepted text wrote, and a refused one's message on the line and in the error, with every
// byte as it was. Lines and bytes written by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/core.h"
#include "tests/citation_isolee.h"
#include "tests/core/reels_outils.h"

namespace {

using namespace core;
using octets_test::PrintTo;
using reels_outils::EtatDepuisHexa;

using Action = std::function<Issue(const Etat&)>;

// Captures the text by value, so the action can sit in a table row and run later on whatever state
// the test builds.
Action HexaFlottant(std::string texte) {
    return [texte](const Etat& e) { return SaisieHexaFlottant(e, texte); };
}
// Same for a typed reading: the rank picks the row among the readings, so rank 19, one past the
// last, is refused with "de 0 à 18".
Action Lecture(int ligne, OrdreOctets ordre, std::string texte) {
    return [ligne, ordre, texte](const Etat& e) { return SaisieLecture(e, ligne, ordre, texte); };
}

constexpr auto Intel = OrdreOctets::Intel;
constexpr auto Motorola = OrdreOctets::Motorola;

// One typed action: the state is rebuilt from its type and hexadecimal bytes, and the expected
// bytes are compared on Valeur only, while the type is checked to stay the same.
struct Cas {
    const char* nom;
    std::uint8_t type;
    const char* avant;  // bytes 1..n before the action
    Action action;
    const char* apres;  // bytes 1..n after it: `avant` when refused
    std::string ligne;
    bool refuse;  // then the error carries the line
};

class SaisieRefusable : public testing::TestWithParam<Cas> {};

// A reading may write a wider integer than the window's type, as the 64-bit row under an entier
// court shows, yet every row expects the type unchanged.
TEST_P(SaisieRefusable, LigneOctetsEtErreur) {
    const Cas& c = GetParam();
    // Holds the decimal separator at a comma while the test runs, as the text "1,5" and the
    // expected lines assume.
    const reels_outils::SeparateurFixe virgule(',');
    const Etat avant = EtatDepuisHexa(c.type, c.avant);
    const Issue issue = c.action(avant);
    EXPECT_EQ(issue.explication, c.ligne);
    EXPECT_EQ(issue.etat.Valeur, EtatDepuisHexa(c.type, c.apres).Valeur);
    EXPECT_EQ(issue.etat.TypeCourant, c.type);
    // ASSERT stops the row when the error flag disagrees, so Leve is reached only for rows that
    // expect a refusal, and their thrown Exception must carry the same line.
    ASSERT_EQ(static_cast<bool>(issue.erreur), c.refuse);
    if (c.refuse) {
        try {
            issue.Leve();
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.ligne);
        }
    }
}

// Worked ties: 0x1.000001p0 is 1 + 2^-24, half a single ulp above 1, and goes to the even 1.
// -0x1p-150 is half the smallest denormal 2^-149 and goes to -0, bytes 00 00 00 80. Refused rows
// expect the starting bytes back.
const Cas Saisies[] = {
    {"hexa_trois", ReelDouble, "00 00 00 00 00 00 00 00", HexaFlottant("0x1.8p1"), "00 00 00 00 00 00 08 40",
     "« " FSI "0x1.8p1" PDI " » lu en hexadécimal flottant : 3 (0x1.8p+1)", false},
    {"hexa_arrondi", ReelSimple, "00 00 00 00", HexaFlottant("0x1.000001p0"), "00 00 80 3F",
     "« " FSI "0x1.000001p0" PDI " » lu en hexadécimal flottant : 1 (0x1p+0)", false},
    {"hexa_egalite_vers_zero", ReelSimple, "00 00 80 3F", HexaFlottant("-0x1p-150"), "00 00 00 80",
     "« " FSI "-0x1p-150" PDI " » lu en hexadécimal flottant : 0 (-0x0p+0)", false},
    {"hexa_nan", ReelSimple, "00 00 80 3F", HexaFlottant("nan"), "00 00 C0 7F", "« " FSI "nan" PDI " » lu en hexadécimal flottant : NAN (nan)",
     false},
    {"hexa_debordement", ReelSimple, "00 00 80 3F", HexaFlottant("0x1p128"), "00 00 80 3F",
     "« " FSI "0x1p128" PDI " » dépasse le plus grand réel simple précision, 0x1.fffffep+127", true},
    {"hexa_sous_un_entier", EntierLong, "01 02 03 04", HexaFlottant("0x1p0"), "01 02 03 04",
     "Un hexadécimal flottant ne se lit que sous un type réel", true},
    {"lecture_64_bits_motorola", EntierCourt, "00 00 00 00 00 00 00 00 00 00", Lecture(7, Motorola, "-1"),
     "FF FF FF FF FF FF FF FF 00 00", "« " FSI "-1" PDI " » écrit en entier 64 bits signé (Motorola) : FF FF FF FF FF FF FF FF",
     false},
    {"lecture_16_bits_motorola", EntierCourt, "00 00 00", Lecture(3, Motorola, "-2"), "FF FE 00",
     "« " FSI "-2" PDI " » écrit en entier 16 bits signé (Motorola) : FF FE", false},
    {"lecture_16_bits_intel", EntierCourt, "00 00 00", Lecture(3, Intel, "-2"), "FE FF 00",
     "« " FSI "-2" PDI " » écrit en entier 16 bits signé (Intel) : FE FF", false},
    {"lecture_demi_motorola", ReelDouble, "00 00 00 00 00 00 00 00", Lecture(13, Motorola, "1,5"),
     "3E 00 00 00 00 00 00 00", "« " FSI "1,5" PDI " » écrit en demi précision (Motorola) : 3E 00", false},
    // The bytes written are a signalling NaN under the window's type: the line says so.
    {"lecture_sans_texte_reel", ReelSimple, "00 00 00 00", Lecture(4, Intel, "2139095041"), "01 00 80 7F",
     "« " FSI "2139095041" PDI " » écrit en entier 32 bits non signé (Intel) : 01 00 80 7F ; NaN signalant : pas de texte réel",
     false},
    {"lecture_refusee", EntierCourt, "7B", Lecture(0, Intel, "256"), "7B",
     "« " FSI "256" PDI " » refusé en entier 8 bits non signé : de 0 à 255", true},
    {"lecture_rang_inconnu", EntierCourt, "7B", Lecture(19, Motorola, "1"), "7B", "Aucune lecture au rang 19 : de 0 à 18",
     true},
};

INSTANTIATE_TEST_SUITE_P(Saisies, SaisieRefusable, testing::ValuesIn(Saisies), octets_test::NomDeLaLigne);

}  // namespace
