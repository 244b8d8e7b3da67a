// The decimal writer: where it switches between positional and exponent writing, and how it
// lays out digits beyond the field's fifteen.
#include "core/ecriture_decimale.h"
#include "tests/core/octets_test.h"
#include "tests/core/reels_outils.h"

namespace {

// Decimal holds the sign, the significant digits and a power of ten, so the value is digits ×
// 10^exponent: {"125", -1} is 12,5 and {"15", 19} is 1,5E20.
struct Ligne {
    const char* nom;
    core::Decimal decimal;
    const char* texte;
};

// The rows mark where writing switches. 10^14 is written out in full but 10^15 becomes "1E15".
// 10^-4 is "0,0001" but 10^-5 becomes "1E-5". Twenty digits whose value lies in the positional
// range stay positional: 12345678901234567891 × 10^-5 is written as 123456789012345,67891.
const Ligne Lignes[] = {
    {"zero", {false, "0", 0}, "0"},
    {"moins zero", {true, "0", 0}, "-0"},
    {"un", {false, "1", 0}, "1"},
    {"un dixieme", {false, "1", -1}, "0,1"},
    {"negatif a virgule", {true, "125", -1}, "-12,5"},
    {"entier avec zeros ajoutes", {false, "1", 3}, "1000"},
    {"premier chiffre en position 15", {false, "1", 14}, "100000000000000"},
    {"premier chiffre en position 16", {false, "1", 15}, "1E15"},
    {"premier chiffre en position -3", {false, "1", -4}, "0,0001"},
    {"premier chiffre en position -4", {false, "1", -5}, "1E-5"},
    {"exposant avec decimales", {false, "15", 19}, "1,5E20"},
    {"plus de quinze chiffres", {false, "12345678901234567891", -5}, "123456789012345,67891"},
    {"plus petit denormalise double", {false, "5", -324}, "5E-324"},
    {"negatif en exposant", {true, "40000001", -8}, "-0,40000001"},
};

class EcritureDecimale : public testing::TestWithParam<Ligne> {};

TEST_P(EcritureDecimale, EcritLeNombreCommeLeChampReel) {
    // The comma used in every expected text comes from this separator fixed for the test's scope.
    const reels_outils::SeparateurFixe virgule(',');
    EXPECT_EQ(core::EcritureDecimale(GetParam().decimal), GetParam().texte);
}

TEST(EcritureDecimaleSeparateur, SuitLeSeparateurDesReglagesRegionaux) {
    // With a point as the separator, the same decimals are written with a point in both the
    // exponent and the positional layouts.
    const reels_outils::SeparateurFixe point('.');
    EXPECT_EQ(core::EcritureDecimale({false, "15", 19}), "1.5E20");
    EXPECT_EQ(core::EcritureDecimale({false, "125", -1}), "12.5");
}

INSTANTIATE_TEST_SUITE_P(Table, EcritureDecimale, testing::ValuesIn(Lignes), octets_test::NomDePhrase);

}  // namespace
