// The text of the real field for the four real formats, from bytes.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "core/etendu.h"
#include "core/ieee.h"
#include "tests/core/reels_outils.h"

namespace {

using namespace core;
using reels_outils::EtatDepuisHexa;
using reels_outils::SeparateurFixe;
using octets_test::PrintTo;

// One row: ReelEnTexte over the bytes of `type`, with `separateur` set as the decimal separator,
// must give exactly `texte`.
struct Affichage {
    const char* nom;
    std::uint8_t type;
    const char* octets;  // bytes 1..n
    // Set for the test through SeparateurFixe; the same double bytes give "12,5" under ',' and
    // "12.5" under '.', so nothing but that character changes.
    char separateur;
    // At most fifteen significant digits with trailing zeros dropped, no sign on zeros, infinities
    // or NaNs, and an exponent written after E with no plus sign: "1,5E20", "1E-5".
    const char* texte;
};

class ReelEnTexteTable : public testing::TestWithParam<Affichage> {};

TEST_P(ReelEnTexteTable, TexteDesOctets) {
    const Affichage& a = GetParam();
    // Built before the call and alive through it, since the expected text depends on the separator
    // it sets.
    SeparateurFixe separateur(a.separateur);
    // The single nearest 0,1 is 0,100000001490116119384765625 exactly and shows
    // "0,100000001490116", while the double nearest 0,1 shows "0,1" because its fifteen digits
    // round to it. Carries run through every digit: "FF FF 33 26 F5 6B 0C 43" is 1E15 - 0,125,
    // whose fifteen digits of 999999999999999,875 round up to 1000000000000000, shown "1E15".
    EXPECT_EQ(ReelEnTexte(EtatDepuisHexa(a.type, a.octets)), a.texte);
}

// Double bytes come from Python's struct.pack('<d', value); extended bytes from Python's
// fractions module (the exact decimal rounded to nearest even at 64 bits).
const Affichage Affichages[] = {
    {"zero_simple", ReelSimple, "00 00 00 00", ',', "0"},
    {"zero_reel6", Reel, "00 00 00 00 00 00", ',', "0"},
    {"zero_double", ReelDouble, "00 00 00 00 00 00 00 00", ',', "0"},
    {"zero_etendu", ReelEtendu, "00 00 00 00 00 00 00 00 00 00", ',', "0"},
    {"un_simple", ReelSimple, "00 00 80 3F", ',', "1"},
    {"un_reel6", Reel, "81 00 00 00 00 00", ',', "1"},
    {"un_double", ReelDouble, "00 00 00 00 00 00 F0 3F", ',', "1"},
    {"un_etendu", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", ',', "1"},

    // Ten FF bytes.
    {"tout_a_un_simple", ReelSimple, "FF FF FF FF", ',', "NAN"},
    {"tout_a_un_reel6", Reel, "FF FF FF FF FF FF", ',', "-1,70141183460314E38"},
    {"tout_a_un_double", ReelDouble, "FF FF FF FF FF FF FF FF", ',', "NAN"},
    {"tout_a_un_etendu", ReelEtendu, "FF FF FF FF FF FF FF FF FF FF", ',', "NAN"},

    {"moins_zero_simple", ReelSimple, "00 00 00 80", ',', "0"},
    {"moins_zero_double", ReelDouble, "00 00 00 00 00 00 00 80", ',', "0"},
    {"moins_zero_etendu", ReelEtendu, "00 00 00 00 00 00 00 00 00 80", ',', "0"},
    {"infini_simple", ReelSimple, "00 00 80 7F", ',', "INF"},
    {"moins_infini_simple", ReelSimple, "00 00 80 FF", ',', "INF"},
    {"nan_silencieux_simple", ReelSimple, "00 00 C0 7F", ',', "NAN"},
    {"moins_infini_double", ReelDouble, "00 00 00 00 00 00 F0 FF", ',', "INF"},
    {"nan_silencieux_double", ReelDouble, "00 00 00 00 00 00 F8 7F", ',', "NAN"},

    // The extended classes, by their bits.
    {"etendu_infini", ReelEtendu, "00 00 00 00 00 00 00 80 FF 7F", ',', "INF"},
    {"etendu_moins_infini", ReelEtendu, "00 00 00 00 00 00 00 80 FF FF", ',', "INF"},
    {"etendu_nan_signalant", ReelEtendu, "01 00 00 00 00 00 00 80 FF 7F", ',', "NAN"},
    {"etendu_nan_silencieux", ReelEtendu, "00 00 00 00 00 00 00 C0 FF 7F", ',', "NAN"},
    {"etendu_pseudo_infini", ReelEtendu, "00 00 00 00 00 00 00 00 FF 7F", ',', "NAN"},
    {"etendu_plus_petit_denormal", ReelEtendu, "01 00 00 00 00 00 00 00 00 00", ',', "0"},
    {"etendu_plus_grand_denormal", ReelEtendu, "FF FF FF FF FF FF FF 7F 00 00", ',', "0"},
    {"etendu_pseudo_denormal", ReelEtendu, "00 00 00 00 00 00 00 80 00 00", ',', "0"},
    {"etendu_plus_petit_normal", ReelEtendu, "00 00 00 00 00 00 00 80 01 00", ',', "3,36210314311209E-4932"},
    {"etendu_plus_grand", ReelEtendu, "FF FF FF FF FF FF FF FF FE 7F", ',', "1,18973149535723E4932"},
    {"etendu_moins_plus_grand", ReelEtendu, "FF FF FF FF FF FF FF FF FE FF", ',', "-1,18973149535723E4932"},

    // Extremes and well-known values.
    {"simple_plus_petit_denormal", ReelSimple, "01 00 00 00", ',', "1,40129846432482E-45"},
    {"simple_plus_grand", ReelSimple, "FF FF 7F 7F", ',', "3,40282346638529E38"},
    {"double_plus_grand", ReelDouble, "FF FF FF FF FF FF EF 7F", ',', "1,79769313486232E308"},
    {"double_plus_petit_denormal", ReelDouble, "01 00 00 00 00 00 00 00", ',', "4,94065645841247E-324"},
    {"double_pi", ReelDouble, "18 2D 44 54 FB 21 09 40", ',', "3,14159265358979"},
    {"simple_pi", ReelSimple, "DB 0F 49 40", ',', "3,14159274101257"},
    {"double_2_puissance_moins_681", ReelDouble, "00 00 00 00 00 00 60 15", ',', "9,96719495109757E-206"},
    {"simple_un_dixieme", ReelSimple, "CD CC CC 3D", ',', "0,100000001490116"},
    {"double_un_dixieme", ReelDouble, "9A 99 99 99 99 99 B9 3F", ',', "0,1"},
    {"reel6_plus_petit", Reel, "01 00 00 00 00 00", ',', "2,93873587705572E-39"},
    {"reel6_plus_grand", Reel, "FF FF FF FF FF 7F", ',', "1,70141183460314E38"},
    {"reel6_un_dixieme", Reel, "7D CD CC CC CC 4C", ',', "0,100000000000023"},
    {"reel6_exposant_nul", Reel, "00 12 34 56 78 9A", ',', "0"},

    // Layout: plain digits up to 15 before the separator, exponents outside -3..15.
    {"douze_et_demi", ReelDouble, "00 00 00 00 00 00 29 40", ',', "12,5"},
    {"cent", ReelDouble, "00 00 00 00 00 00 59 40", ',', "100"},
    {"quinze_neuf", ReelDouble, "F8 FF 33 26 F5 6B 0C 43", ',', "999999999999999"},
    {"dix_puissance_15", ReelDouble, "00 00 34 26 F5 6B 0C 43", ',', "1E15"},
    {"un_et_demi_E20", ReelDouble, "30 29 88 1A 56 43 20 44", ',', "1,5E20"},
    {"dix_huit_chiffres", ReelDouble, "35 0F 63 BA B4 69 7B 43", ',', "1,23456789012346E17"},
    {"un_demi", ReelDouble, "00 00 00 00 00 00 E0 3F", ',', "0,5"},
    {"un_millieme", ReelDouble, "FC A9 F1 D2 4D 62 50 3F", ',', "0,001"},
    {"un_dix_millieme", ReelDouble, "2D 43 1C EB E2 36 1A 3F", ',', "0,0001"},
    {"un_cent_millieme", ReelDouble, "F1 68 E3 88 B5 F8 E4 3E", ',', "1E-5"},
    {"moins_deux_et_demi", ReelDouble, "00 00 00 00 00 00 04 C0", ',', "-2,5"},
    {"retenue_jusqu_a_1E15", ReelDouble, "FF FF 33 26 F5 6B 0C 43", ',', "1E15"},

    // 1,234567890123454996… rounds to 18 digits as …345500 and so shows …346; rounding
    // straight to 15 digits would show …345. Its neighbour …4549939… keeps …345.
    {"dix_huit_chiffres_puis_quinze", ReelEtendu, "F4 9A CF 62 14 52 06 9E FF 3F", ',', "1,23456789012346"},
    {"dix_huit_chiffres_sans_retenue", ReelEtendu, "E1 9A CF 62 14 52 06 9E FF 3F", ',', "1,23456789012345"},

    // The point as separator.
    {"point_douze_et_demi", ReelDouble, "00 00 00 00 00 00 29 40", '.', "12.5"},
    {"point_exposant", ReelDouble, "30 29 88 1A 56 43 20 44", '.', "1.5E20"},
    {"point_petit", ReelDouble, "2D 43 1C EB E2 36 1A 3F", '.', "0.0001"},
};

// Extended denormals and the pseudo-denormal show "0" here although PlusCourte gives them digits,
// while the smallest extended normal shows its fifteen digits; the 6-byte "FF FF FF FF FF FF"
// shows a finite -1,70141183460314E38 where the other formats show NAN for all-ones bytes.
INSTANTIATE_TEST_SUITE_P(Reels, ReelEnTexteTable, testing::ValuesIn(Affichages),
                         octets_test::NomDeLaLigne);

// Bytes ReelEnTexte refuses with EInvalidOp: signalling NaNs of single and double, and extended
// patterns with the integer bit clear under the exponents 0001, 3FFF and 7FFE. The extended
// signalling NaN and the pseudo-infinity, both under exponent 7FFF, show "NAN" instead.
struct Invalide {
    const char* nom;
    std::uint8_t type;
    const char* octets;
};

class ReelEnTexteInvalide : public testing::TestWithParam<Invalide> {};

TEST_P(ReelEnTexteInvalide, OperationIncorrecte) {
    const Invalide& i = GetParam();
    try {
        ReelEnTexte(EtatDepuisHexa(i.type, i.octets));
        // Reached only if the call returns; an exception of another type is not caught here and
        // fails the test as unexpected.
        FAIL() << "EInvalidOp attendue";
    } catch (const EInvalidOp& e) {
        // The whole message is compared, the accented letter included, so its wording and its
        // encoding both have to stay as they are.
        EXPECT_STREQ(e.what(), "Opération en virgule flottante incorrecte");
    }
}

const Invalide Invalides[] = {
    {"simple_nan_signalant", ReelSimple, "01 00 80 7F"},
    {"simple_nan_signalant_negatif", ReelSimple, "FF FF BF FF"},
    {"double_nan_signalant", ReelDouble, "01 00 00 00 00 00 F0 7F"},
    {"etendu_anormal", ReelEtendu, "00 00 00 00 00 00 00 40 FF 3F"},
    {"etendu_anormal_exposant_1", ReelEtendu, "FF FF FF FF FF FF FF 7F 01 00"},
    {"etendu_anormal_significande_nul", ReelEtendu, "00 00 00 00 00 00 00 00 FE 7F"},
};

INSTANTIATE_TEST_SUITE_P(Reels, ReelEnTexteInvalide, testing::ValuesIn(Invalides),
                         octets_test::NomDeLaLigne);

// An integer type gives an empty text, with no exception, even over the bytes of the single 1.
TEST(ReelEnTexte, TypeEntierSansTexte) {
    EXPECT_EQ(ReelEnTexte(EtatDepuisHexa(EntierLong, "00 00 80 3F")), "");
}

// Widening a single or a double to the extended format is exact, field by field.
struct Elargissement {
    const char* nom;
    // Selects FormatSimple, else FormatDouble, as the format `mot` is decoded with.
    bool simple;
    // The whole IEEE word as an integer, sign bit highest, so 0x3F800000 is the single 1.
    std::uint64_t mot;
    // Ten extended bytes in memory order: significand from its lowest byte, the integer bit at the
    // top of the eighth, then exponent and sign; a quiet NaN keeps its payload under the integer
    // bit, so 0x7FC00001 becomes significand 0xC000010000000000.
    const char* etendu;
};

class IeeeVersEtenduTable : public testing::TestWithParam<Elargissement> {};

TEST_P(IeeeVersEtenduTable, Champs) {
    const Elargissement& r = GetParam();
    const Etendu x = IeeeVersEtendu(r.mot, r.simple ? FormatSimple : FormatDouble);
    core::Etat e;
    // Only Valeur is set, and Hexa is told to show its first ten bytes.
    e.Valeur = x;
    EXPECT_EQ(reels_outils::Hexa(e, 10), r.etendu);
}

// The exponent is rebased on 16383 and the significand normalised with its integer bit set: the
// double's smallest denormal 2^-1074 becomes 1 × 2^(15309 - 16383), with 15309 = 0x3BCD giving "CD
// 3B", and the largest double's exponent 2046 - 1023 = 1023 becomes 16383 + 1023 = 0x43FE.
const Elargissement Elargissements[] = {
    {"simple_un", true, 0x3F800000, "00 00 00 00 00 00 00 80 FF 3F"},
    {"simple_moins_zero", true, 0x80000000, "00 00 00 00 00 00 00 00 00 80"},
    // 2^-149 = 2^63 × 2^(16234 - 16383 - 63).
    {"simple_plus_petit_denormal", true, 0x00000001, "00 00 00 00 00 00 00 80 6A 3F"},
    // (2^23 - 1) × 2^-149: 23 ones moved up to the integer bit, exponent of 2^-127.
    {"simple_plus_grand_denormal", true, 0x807FFFFF, "00 00 00 00 00 FE FF FF 80 BF"},
    {"simple_nan_silencieux", true, 0x7FC00001, "00 00 00 00 00 01 00 C0 FF 7F"},
    {"simple_moins_infini", true, 0xFF800000, "00 00 00 00 00 00 00 80 FF FF"},
    {"double_plus_petit_denormal", false, 0x0000000000000001, "00 00 00 00 00 00 00 80 CD 3B"},
    {"double_plus_grand", false, 0x7FEFFFFFFFFFFFFF, "00 F8 FF FF FF FF FF FF FE 43"},
    {"double_nan_silencieux", false, 0xFFF8000000000001, "00 08 00 00 00 00 00 C0 FF FF"},
};

INSTANTIATE_TEST_SUITE_P(Reels, IeeeVersEtenduTable, testing::ValuesIn(Elargissements),
                         octets_test::NomDeLaLigne);

}  // namespace
