// The exact result beside the rounded one: every digit of a sum, difference or product, the first
// forty of a quotient or a root, nothing where there is no exact real result, and how far a rounded
// result lies from it. Expected digits were worked out with exact rational arithmetic apart from
// the program (bytes are the operands' little-endian images).
#include <vector>

#include "core/calcul_exact.h"
#include "tests/core/octets_test.h"
#include "tests/core/reels_outils.h"

namespace {

using core::Operation;
using octets_test::EtatAvec;
using octets_test::PrintTo;

// Short names for the type codes keep the table rows readable. Court is an integer type, used for
// the integer row and as the type given to every b.
constexpr std::uint8_t Simple = core::ReelSimple, Six = core::Reel, Double = core::ReelDouble,
                       Etendu = core::ReelEtendu, Court = core::EntierCourt;

// Little-endian images of doubles, as their names say. DoubleInfini and DoubleNaN supply the
// operands for which no exact real result exists.
const std::vector<std::uint8_t> Double01{0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F};
const std::vector<std::uint8_t> Double02{0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xC9, 0x3F};
const std::vector<std::uint8_t> DoubleUn{0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
const std::vector<std::uint8_t> DoubleDeux{0, 0, 0, 0, 0, 0, 0x00, 0x40};
const std::vector<std::uint8_t> DoubleQuatre{0, 0, 0, 0, 0, 0, 0x10, 0x40};
const std::vector<std::uint8_t> DoubleMax{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0x7F};
const std::vector<std::uint8_t> DoubleMinDenormal{1, 0, 0, 0, 0, 0, 0, 0};
const std::vector<std::uint8_t> DoubleInfini{0, 0, 0, 0, 0, 0, 0xF0, 0x7F};
const std::vector<std::uint8_t> DoubleNaN{0, 0, 0, 0, 0, 0, 0xF8, 0x7F};
const std::vector<std::uint8_t> DoubleZero{0, 0, 0, 0, 0, 0, 0, 0};
const std::vector<std::uint8_t> DoubleMoinsZero{0, 0, 0, 0, 0, 0, 0, 0x80};
const std::vector<std::uint8_t> DoubleMoinsUn{0, 0, 0, 0, 0, 0, 0xF0, 0xBF};

// One row: both operands in the type named by type, the operation, and the exact digits expected
// with a comma separator; an empty chiffres means no exact result. Rows for RacineCarree pass zero
// or empty bytes as b.
struct Ligne {
    const char* nom;
    std::uint8_t type;
    std::vector<std::uint8_t> a;
    Operation op;
    std::vector<std::uint8_t> b;
    const char* chiffres;
};

// Results ending in "…" are cut after forty significant digits, and the very large or very small
// ones switch to an E exponent. Sums, differences and products print every digit, even the full
// integer of a product beyond the double range. A zero result prints as "0" with no sign,
// including the root of -0.
const Ligne Lignes[] = {
    // Every digit.
    {"0,1 + 0,2 en double", Double, Double01, Operation::Addition, Double02,
     "0,3000000000000000166533453693773481063544750213623046875"},
    {"0,1 × 0,1 en double", Double, Double01, Operation::Multiplication, Double01,
     "0,01000000000000000111022302462515657123851077828659396139564708135883709660962637144621112383902072906494140625"},
    {"0,1 - 0,1 est zéro", Double, Double01, Operation::Soustraction, Double01, "0"},
    {"0,2 - 1 négatif", Double, Double02, Operation::Soustraction, DoubleUn,
     "-0,799999999999999988897769753748434595763683319091796875"},
    {"1 - 2^-60 en étendu, exposants éloignés", Etendu, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F},
     Operation::Soustraction, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xC3, 0x3F},
     "0,999999999999999999132638262011596452794037759304046630859375"},
    {"1,5 × -2,25 en simple", Simple, {0, 0, 0xC0, 0x3F}, Operation::Multiplication, {0, 0, 0x10, 0xC0}, "-3,375"},
    {"plus grand double × 2 dépasse le format, pas le résultat exact", Double, DoubleMax, Operation::Multiplication,
     DoubleDeux,
     "359538626972463141629054847463408713596141135051689993197834953606314521560057077521179117265533756343080917907"
     "028764928468642653778928365536935093407075033972099821153102564152490980180778657888151737016910267884609166473"
     "806445896331617118664246696549595652408289446337476354361838599762500808052368249716736"},
    // IEEE's remainder: the quotient's nearest integer, ties to even.
    {"reste de 1 par 4 : quotient 0", Double, DoubleUn, Operation::Reste, DoubleQuatre, "1"},
    {"reste de 5 par 2 : égalité vers le quotient pair 2", Double, {0, 0, 0, 0, 0, 0, 0x14, 0x40}, Operation::Reste,
     DoubleDeux, "1"},
    {"reste de 7 par 2 : égalité vers le quotient pair 4", Double, {0, 0, 0, 0, 0, 0, 0x1C, 0x40}, Operation::Reste,
     DoubleDeux, "-1"},
    {"reste de 0,2 par 0,1 en double", Double, Double02, Operation::Reste, Double01, "0"},
    {"reste de 1 par 0,1 en double", Double, DoubleUn, Operation::Reste, Double01,
     "-0,000000000000000055511151231257827021181583404541015625"},
    // Forty digits, cut.
    {"1 ÷ 3 en simple", Simple, {0, 0, 0x80, 0x3F}, Operation::Division, {0, 0, 0x40, 0x40},
     "0,3333333333333333333333333333333333333333…"},
    {"1 ÷ 4 se termine", Double, DoubleUn, Operation::Division, DoubleQuatre, "0,25"},
    {"-1 ÷ 3 en réel de 6 octets", Six, {0x81, 0, 0, 0, 0, 0x80}, Operation::Division, {0x82, 0, 0, 0, 0, 0x40},
     "-0,3333333333333333333333333333333333333333…"},
    {"plus grand double ÷ plus petit dénormalisé", Double, DoubleMax, Operation::Division, DoubleMinDenormal,
     "3,638571412512157330084680069845674984284…E631"},
    {"0 ÷ 4", Double, DoubleZero, Operation::Division, DoubleQuatre, "0"},
    {"racine de 2", Double, DoubleDeux, Operation::RacineCarree, DoubleZero, "1,414213562373095048801688724209698078569…"},
    {"racine de 4 est exacte", Double, DoubleQuatre, Operation::RacineCarree, DoubleZero, "2"},
    {"racine de 2,25 en simple", Simple, {0, 0, 0x10, 0x40}, Operation::RacineCarree, {}, "1,5"},
    {"racine du plus petit dénormalisé : 2^-537", Double, DoubleMinDenormal, Operation::RacineCarree, DoubleZero,
     "2,222758749485077483442713414270560096912…E-162"},
    {"racine de -0", Double, DoubleMoinsZero, Operation::RacineCarree, DoubleZero, "0"},
    // None.
    {"division par zéro", Double, DoubleUn, Operation::Division, DoubleZero, ""},
    {"racine d'un négatif", Double, DoubleMoinsUn, Operation::RacineCarree, DoubleZero, ""},
    {"infini + 1", Double, DoubleInfini, Operation::Addition, DoubleUn, ""},
    {"1 + NaN", Double, DoubleUn, Operation::Addition, DoubleNaN, ""},
    {"reste par zéro", Double, DoubleUn, Operation::Reste, DoubleZero, ""},
    {"entier", Court, {0x05}, Operation::Addition, {0x03}, ""},
};

class ResultatExact : public testing::TestWithParam<Ligne> {};

TEST_P(ResultatExact, ChiffresDuResultatSansArrondi) {
    // Every expected string uses a comma, so the separator is fixed to ',' for this scope.
    const reels_outils::SeparateurFixe virgule(',');
    const Ligne& l = GetParam();
    // b's own type is another one: it is read under a's.
    EXPECT_EQ(core::ChiffresDuResultatExact(EtatAvec(l.type, l.a), l.op, EtatAvec(Court, l.b)), l.chiffres);
}

// NomDePhrase names each instance from the row's sentence.
INSTANTIATE_TEST_SUITE_P(Lignes, ResultatExact, testing::ValuesIn(Lignes), octets_test::NomDePhrase);

// 2^-16445 × 2^-16445 = 2^-32890 has exactly 32,890 decimal places, the last a 5, and its first
// significant digit is the 9,901st (10^-9901 < 2^-32890 < 10^-9900).
TEST(ResultatExactLong, ProduitDesPlusPetitsDenormalisesEtendus) {
    const reels_outils::SeparateurFixe virgule(',');
    // Only the lowest significand bit is set and the exponent field is 0: the smallest positive
    // extended denormal.
    const core::Etat minimum = EtatAvec(Etendu, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::string s = core::ChiffresDuResultatExact(minimum, Operation::Multiplication, minimum);
    // "0," takes 2 characters and each decimal place adds one. There is no ellipsis, because a
    // product keeps every digit even at this length.
    ASSERT_EQ(s.size(), 2u + 32890u);
    EXPECT_EQ(s.substr(0, 2), "0,");
    // Index 2 holds the first decimal, so the first non-zero at index 2 + 9900 follows exactly
    // 9900 zeros.
    EXPECT_EQ(s.find_first_not_of('0', 2), 2u + 9900u);
    EXPECT_EQ(s.back(), '5');
}

}  // namespace

namespace {

// Row for EcartDuResultat. The rounded result is given directly rather than computed, and defini
// is false for an undefined result. ecart holds the signed distance, rounded result minus exact,
// in short decimal form, followed by the same distance in ulps of the result.
struct LigneEcart {
    const char* nom;
    std::uint8_t type;
    std::vector<std::uint8_t> a;
    Operation op;
    std::vector<std::uint8_t> b;
    bool defini;
    std::vector<std::uint8_t> resultat;  // the rounded result, written here by hand
    const char* ecart;
};

// ecart is empty when the given result is infinite or undefined, because no finite distance
// exists. Exact results, including an exact remainder, give "0 (0 ulp)".
const LigneEcart Ecarts[] = {
    // 0,3000000000000000444… - 0,3000000000000000166… = 2^-55, half of the result's ulp 2^-54.
    {"0,1 + 0,2 au plus proche", Double, Double01, Operation::Addition, Double02, true,
     {0x34, 0x33, 0x33, 0x33, 0x33, 0x33, 0xD3, 0x3F}, "+2,78E-17 (0,5 ulp)"},
    // 0,333333313465118408203125 - 1/3 = -2/3 of 2^-25.
    {"1 ÷ 3 vers zéro en simple", Simple, {0, 0, 0x80, 0x3F}, Operation::Division, {0, 0, 0x40, 0x40}, true,
     {0xAA, 0xAA, 0xAA, 0x3E}, "-1,99E-8 (-0,667 ulp)"},
    // 1,4142135623730951454… - √2 = 9,667E-17, 0,4354 of 2^-52.
    {"racine de 2", Double, DoubleDeux, Operation::RacineCarree, DoubleZero, true,
     {0xCD, 0x3B, 0x7F, 0x66, 0x9E, 0xA0, 0xF6, 0x3F}, "+9,67E-17 (0,435 ulp)"},
    {"racine de 4 exacte", Double, DoubleQuatre, Operation::RacineCarree, DoubleZero, true, DoubleDeux, "0 (0 ulp)"},
    {"1 + 1 exact", Double, DoubleUn, Operation::Addition, DoubleUn, true, DoubleDeux, "0 (0 ulp)"},
    // The remainder is exact: 1 - 10 × 0,1 = -2^-54.
    {"reste de 1 par 0,1 exact", Double, DoubleUn, Operation::Reste, Double01, true, {0, 0, 0, 0, 0, 0, 0x90, 0xBC},
     "0 (0 ulp)"},
    {"résultat infini", Double, DoubleMax, Operation::Multiplication, DoubleDeux, true, DoubleInfini, ""},
    {"résultat indéfini", Six, {0x81, 0, 0, 0, 0, 0}, Operation::Division, {0, 0, 0, 0, 0, 0}, false, {}, ""},
};

class EcartDuResultat : public testing::TestWithParam<LigneEcart> {};

TEST_P(EcartDuResultat, ResultatMoinsExactEnUlps) {
    const reels_outils::SeparateurFixe virgule(',');
    const LigneEcart& l = GetParam();
    // The result is brace-built from the defined flag and the hand-written value, with the third
    // member value-initialised.
    const core::ResultatCalcul resultat{l.defini, EtatAvec(l.type, l.resultat), {}};
    // EcartDuResultat takes both operands and the rounded result, and measures the result against
    // the exact value of a op b read under a's type.
    EXPECT_EQ(core::EcartDuResultat(EtatAvec(l.type, l.a), l.op, EtatAvec(Court, l.b), resultat), l.ecart);
}

INSTANTIATE_TEST_SUITE_P(Ecarts, EcartDuResultat, testing::ValuesIn(Ecarts), octets_test::NomDePhrase);

}  // namespace
