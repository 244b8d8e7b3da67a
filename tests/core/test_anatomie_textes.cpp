// The anatomy panel's texts: each field as people read it, the sign bit's weights, the count
// of significant digits, the shortest writing, the neighbouring values' names.
#include <gtest/gtest.h>

#include "tests/core/octets_test.h"
#include "tests/core/reels_outils.h"

namespace {

using octets_test::EtatAvec;

// One row: the bytes byte 1 first, and one expected line per field in the order Champs gives them,
// highest bits first.
struct CasChamps {
    const char* nom;
    std::uint8_t type;
    std::vector<std::uint8_t> octets;  // byte 1 first
    std::vector<std::string> lignes;
};

// Failure messages show only the row's name, not the whole structure.
void PrintTo(const CasChamps& c, std::ostream* os) { *os << c.nom; }

class DescriptionDesChamps : public testing::TestWithParam<CasChamps> {};

TEST_P(DescriptionDesChamps, UneLigneParChamp) {
    const CasChamps& c = GetParam();
    // EtatAvec builds the state from the type and the row's bytes.
    EXPECT_EQ(core::DescriptionChamps(EtatAvec(c.type, c.octets)), c.lignes);
}

// An exponent field shows its raw value with the unbiased power in parentheses. Field 0 of the
// single stands for 1 - 127 = -126, not -127. All ones reads "infini ou NaN" in the IEEE formats,
// but in the 6-byte real 255 is a plain number (255 - 129 = 126), and 0 reads "(zéro)". The 6-byte
// order is sign, mantissa, exponent. For the 8-bit C8, the sign is the top bit and the value is
// the low seven bits, 0x48. Hex digits are uppercase.
INSTANTIATE_TEST_SUITE_P(
    Tables, DescriptionDesChamps,
    testing::Values(
        // 1.0 = 3F800000: exponent field 127, the power 0.
        CasChamps{"simple_1", core::ReelSimple, {0x00, 0x00, 0x80, 0x3F},
                  {"signe : 0", "exposant : 127 (sans biais : 0)", "mantisse : 0x0"}},
        // -1.5 = BFC00000: fraction 0x400000.
        CasChamps{"simple_moins_1_5", core::ReelSimple, {0x00, 0x00, 0xC0, 0xBF},
                  {"signe : 1", "exposant : 127 (sans biais : 0)", "mantisse : 0x400000"}},
        // The smallest denormal: field 0 stands for 2^(1 - 127).
        CasChamps{"simple_denormal", core::ReelSimple, {0x01, 0x00, 0x00, 0x00},
                  {"signe : 0", "exposant : 0 (sans biais : -126)", "mantisse : 0x1"}},
        CasChamps{"simple_infini", core::ReelSimple, {0x00, 0x00, 0x80, 0xFF},
                  {"signe : 1", "exposant : 255 (infini ou NaN)", "mantisse : 0x0"}},
        // 0.1 = 3FB999999999999A.
        CasChamps{"double_0_1", core::ReelDouble, {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F},
                  {"signe : 0", "exposant : 1019 (sans biais : -4)", "mantisse : 0x999999999999A"}},
        // 1 in the 6-byte real is 81 00 00 00 00 00: bias 129.
        CasChamps{"reel6_1", core::Reel, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00},
                  {"signe : 0", "mantisse : 0x0", "exposant : 129 (sans biais : 0)"}},
        // Exponent byte 0 is zero, whatever the other bits; 0xFF is a number like any other.
        CasChamps{"reel6_zero_bits_parasites", core::Reel, {0x00, 0x12, 0x00, 0x00, 0x00, 0x80},
                  {"signe : 1", "mantisse : 0x12", "exposant : 0 (zéro)"}},
        CasChamps{"reel6_plus_grand", core::Reel, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
                  {"signe : 0", "mantisse : 0x7FFFFFFFFF", "exposant : 255 (sans biais : 126)"}},
        // 1 in the 80-bit format: 00..00 80 FF 3F, the integer bit stored.
        CasChamps{"etendu_1", core::ReelEtendu, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F},
                  {"signe : 0", "exposant : 16383 (sans biais : 0)", "bit entier : 1", "mantisse : 0x0"}},
        CasChamps{"etendu_pseudo_denormal", core::ReelEtendu, {1, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x80},
                  {"signe : 1", "exposant : 0 (sans biais : -16382)", "bit entier : 1", "mantisse : 0x1"}},
        CasChamps{"etendu_nan", core::ReelEtendu, {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F},
                  {"signe : 0", "exposant : 32767 (infini ou NaN)", "bit entier : 1", "mantisse : 0x4000000000000000"}},
        CasChamps{"entier_court_C8", core::EntierCourt, {0xC8},
                  {"signe : 1", "valeur : 0x48"}},
        CasChamps{"entier_long", core::EntierLong, {0x78, 0x56, 0x34, 0x12},
                  {"signe : 0", "valeur : 0x12345678"}}),
    [](const auto& info) { return std::string(info.param.nom); });

// The sign bit of a w-bit integer is bit w - 1. It weighs 2^(w-1) read unsigned and -2^(w-1) in
// two's complement, for example bit 15 gives ±32768. A real gets an empty text. The byte list is
// empty because only the type decides the answer.
TEST(PoidsDuBitDeSigne, ParLargeurEtRienPourLesReels) {
    EXPECT_EQ(core::PoidsDuBitDeSigne(EtatAvec(core::EntierCourt, {})),
              "bit 7 : +128 en non signé, -128 en complément à deux");
    EXPECT_EQ(core::PoidsDuBitDeSigne(EtatAvec(core::Entier, {})),
              "bit 15 : +32768 en non signé, -32768 en complément à deux");
    EXPECT_EQ(core::PoidsDuBitDeSigne(EtatAvec(core::EntierLong, {})),
              "bit 31 : +2147483648 en non signé, -2147483648 en complément à deux");
    EXPECT_EQ(core::PoidsDuBitDeSigne(EtatAvec(core::ReelDouble, {})), "");
}

// Row shared by the shortest-writing table and the neighbour table; the text is what the function
// must return.
struct CasPlusCourte {
    const char* nom;
    std::uint8_t type;
    std::vector<std::uint8_t> octets;  // byte 1 first
    const char* texte;
};

void PrintTo(const CasPlusCourte& c, std::ostream* os) { *os << c.nom; }

class EcriturePlusCourte : public testing::TestWithParam<CasPlusCourte> {};

TEST_P(EcriturePlusCourte, CommeLeChampReel) {
    // A comma separator, so the expected decimal texts use ','.
    const reels_outils::SeparateurFixe virgule(',');
    EXPECT_EQ(core::EcriturePlusCourte(EtatAvec(GetParam().type, GetParam().octets)), GetParam().texte);
}

// The smallest denormal double comes out in exponent form, "5E-324", and negative zero keeps its
// sign. The single 4C000005 has exponent 2^25 and a step of 4 there, so fraction 5 gives 2^25 +
// 20. For the 6-byte real, 2,938735877055718... rounded to thirteen digits becomes 2,938735877056.
// Infinity, NaN and integer types give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Tables, EcriturePlusCourte,
    testing::Values(
        CasPlusCourte{"double_0_1", core::ReelDouble, {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}, "0,1"},
        CasPlusCourte{"double_plus_petit_denormal", core::ReelDouble, {1, 0, 0, 0, 0, 0, 0, 0}, "5E-324"},
        CasPlusCourte{"double_moins_zero", core::ReelDouble, {0, 0, 0, 0, 0, 0, 0, 0x80}, "-0"},
        // 2^25 + 20 = 33554452 has fifteen positions or fewer: positional.
        CasPlusCourte{"simple_entier", core::ReelSimple, {0x05, 0x00, 0x00, 0x4C}, "33554452"},
        // 2^-128 = 2,938735877055718...E-39.
        CasPlusCourte{"reel6_plus_petit", core::Reel, {0x01, 0, 0, 0, 0, 0x80}, "-2,938735877056E-39"},
        CasPlusCourte{"etendu_plus_petit_denormal", core::ReelEtendu, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "4E-4951"},
        CasPlusCourte{"etendu_infini", core::ReelEtendu, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}, ""},
        CasPlusCourte{"simple_nan", core::ReelSimple, {0x00, 0x00, 0xC0, 0x7F}, ""},
        CasPlusCourte{"entier_long", core::EntierLong, {0x78, 0x56, 0x34, 0x12}, ""}),
    [](const auto& info) { return std::string(info.param.nom); });

// How the step buttons name the value they go to: the shortest writing tells apart what the real
// field shows alike, and the two infinities, both "INF" there, are told apart too.
class TexteDuVoisin : public testing::TestWithParam<CasPlusCourte> {};

TEST_P(TexteDuVoisin, DitOuVaLePas) {
    const reels_outils::SeparateurFixe virgule(',');
    // Same rows and separator as above, but for the text the step buttons show.
    EXPECT_EQ(core::TexteDuVoisin(EtatAvec(GetParam().type, GetParam().octets)), GetParam().texte);
}

// This table checks where TexteDuVoisin differs from EcriturePlusCourte. An integer is read
// unsigned, and each infinity is spelled out in words, where the shortest writing gives an empty
// text.
INSTANTIATE_TEST_SUITE_P(
    Tables, TexteDuVoisin,
    testing::Values(
        // Below 0 under an 8-bit integer: FF, read unsigned.
        CasPlusCourte{"entier_court_FF", core::EntierCourt, {0xFF}, "255"},
        // 1 + 2^-52 = 3FF0000000000001, shown "1" by the real field's fifteen digits.
        CasPlusCourte{"double_apres_1", core::ReelDouble, {0x01, 0, 0, 0, 0, 0, 0xF0, 0x3F}, "1,0000000000000002"},
        // 2^-16445, shown "0" by the real field.
        CasPlusCourte{"etendu_plus_petit_denormal", core::ReelEtendu, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "4E-4951"},
        CasPlusCourte{"simple_plus_infini", core::ReelSimple, {0x00, 0x00, 0x80, 0x7F}, "plus l'infini"},
        CasPlusCourte{"double_moins_infini", core::ReelDouble, {0, 0, 0, 0, 0, 0, 0xF0, 0xFF}, "moins l'infini"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(EcriturePlusCourteSeparateur, SuitLeSeparateurDesReglagesRegionaux) {
    // With a point as separator, the same single 3DCCCCCD comes out as "0.1". The shortest writing
    // follows the setting, unlike the hex literal.
    const reels_outils::SeparateurFixe point('.');
    EXPECT_EQ(core::EcriturePlusCourte(EtatAvec(core::ReelSimple, {0xCD, 0xCC, 0xCC, 0x3D})), "0.1");
}

// The count runs from the first nonzero digit to the last digit. The sign, the separator and
// leading zeros are not counted, but trailing zeros are: "100" gives 3 and "0,0625" gives 3. ','
// and '.' are both accepted, and an empty text or a zero gives 0. The 55-digit row is the exact
// value of the double nearest 0.1.
TEST(ChiffresSignificatifs, DuPremierNonNulAuDernier) {
    const std::pair<const char*, int> cas[] = {
        {"", 0}, {"0", 0}, {"-0", 0}, {"1", 1}, {"100", 3}, {"-2,5", 2}, {"0,0625", 3},
        {"0,1000000000000000055511151231257827021181583404541015625", 55}, {"12.5", 3}};
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(core::ChiffresSignificatifs(texte), attendu) << texte;
}

}  // namespace
