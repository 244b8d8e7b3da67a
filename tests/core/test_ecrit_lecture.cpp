// Every reading written back: each row at the ends of its range and its first refused neighbour,
// its rounding ties and denormal boundary, its names of infinities and NaNs, in both byte orders;
// every refusal with the row's range in its message and every byte untouched. Expected bytes are
// worked out by hand as the row's little-endian image, byte 1 first; decimal texts at the edges
// were written from the exact binary values (2^-128 - 2^-169 is 2,9387358770543823875667952…E-39).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/core.h"
#include "tests/citation_isolee.h"
#include "tests/core/octets_test.h"
#include "tests/core/reels_outils.h"

namespace {

using namespace core;
using octets_test::PrintTo;

// One written reading: the row index into LignesDeLecture, the text handed to EcritLecture, and
// the bytes expected in Intel order as two-digit hex pairs split by single spaces; nom names the
// test instance.
struct CasEcrit {
    const char* nom;
    int ligne;
    std::string texte;
    const char* octets;  // the Intel image in bytes 1..taille, as "FF 7F"
};

// The bytes of the Intel image reversed: what Motorola writes.
std::string Renverse(const std::string& octets) {
    // Taking two characters at every third position works only on the "XX XX" layout: "02 01"
    // gives the pairs 02 and 01, and "FF" gives the single pair FF. An empty string gives no
    // pairs.
    std::vector<std::string> paires;
    for (std::size_t i = 0; i < octets.size(); i += 3) paires.push_back(octets.substr(i, 2));
    // Reversing the pairs turns the little-endian image into the big-endian one, so "02 01"
    // becomes "01 02".
    std::reverse(paires.begin(), paires.end());
    std::string s;
    // The first pair goes in with no separator because s is still empty; each later pair is
    // preceded by one space, which matches the layout that Hexa is compared against.
    for (const std::string& p : paires) s += (s.empty() ? "" : " ") + p;
    return s;
}

class LectureEcrite : public testing::TestWithParam<CasEcrit> {};

// Each row is written in both byte orders into a fresh state. The test checks the row's bytes,
// that the current type is unchanged, and that no byte past the row's width was touched.
TEST_P(LectureEcrite, DansLesDeuxOrdres) {
    const CasEcrit& c = GetParam();
    // Fixes the decimal separator to a comma for the whole test, so texts such as "0,5" are read
    // with it. The q7_demi_point row shows that a point is still accepted.
    const reels_outils::SeparateurFixe virgule(',');
    // The row's width in bytes; it sets how many bytes Hexa shows and where the untouched tail
    // begins.
    const int taille = LignesDeLecture[static_cast<std::size_t>(c.ligne)].taille;
    for (const OrdreOctets ordre : {OrdreOctets::Intel, OrdreOctets::Motorola}) {
        Etat e = octets_test::EtatAvec(EntierCourt, {});
        std::string message;
        // ASSERT rather than EXPECT: a refused text ends the case, and the refusal message is
        // printed so the failure can be read.
        ASSERT_TRUE(EcritLecture(e, c.ligne, ordre, c.texte, message)) << message;
        // For Motorola the expected image is the Intel one reversed; for u16_258 (258 = 0x0102),
        // Intel expects "02 01" and Motorola "01 02".
        EXPECT_EQ(reels_outils::Hexa(e, taille), ordre == OrdreOctets::Intel ? c.octets : Renverse(c.octets));
        EXPECT_EQ(e.TypeCourant, EntierCourt);
        // Bytes taille+1 through 10 must still hold octets_test::Marqueur. The index k counts from
        // 0, while the message reports byte k + 1.
        for (int k = taille; k < 10; ++k) EXPECT_EQ(e.Valeur[k], octets_test::Marqueur) << "octet " << k + 1;
    }
}

// Rows 0 to 7 are the unsigned and signed 8-, 16-, 32- and 64-bit integers. Blanks around the
// text, a plus sign, any number of leading zeros and "-0" on an unsigned row are all accepted. For
// example, 258 = 0x0102 is written as "02 01".
const CasEcrit Entiers[] = {
    {"u8_zero", 0, "0", "00"},
    {"u8_moins_zero", 0, "-0", "00"},
    {"u8_max_espaces_signe", 0, "  +255  ", "FF"},
    {"u8_zeros_en_tete", 0, "0000000000000000000000000000255", "FF"},
    {"s8_min", 1, "-128", "80"},
    {"s8_max", 1, "127", "7F"},
    {"u16_max", 2, "65535", "FF FF"},
    {"u16_258", 2, "258", "02 01"},
    {"s16_min", 3, "-32768", "00 80"},
    {"s16_max", 3, "32767", "FF 7F"},
    {"u32_max", 4, "4294967295", "FF FF FF FF"},
    {"s32_min", 5, "-2147483648", "00 00 00 80"},
    {"s32_max", 5, "2147483647", "FF FF FF 7F"},
    {"u64_max", 6, "18446744073709551615", "FF FF FF FF FF FF FF FF"},
    {"u64_un", 6, "1", "01 00 00 00 00 00 00 00"},
    {"s64_min", 7, "-9223372036854775808", "00 00 00 00 00 00 00 80"},
    {"s64_max", 7, "9223372036854775807", "FF FF FF FF FF FF FF 7F"},
    {"s64_moins_un", 7, "-1", "FF FF FF FF FF FF FF FF"},
};

// Rows 8 to 10 are Q7, Q15 and Q31: the value is scaled by 2^7, 2^15 or 2^31 and rounded to
// nearest, ties to even. So 0,9921875 = 127/128 gives 0x7F and -1 gives -128, which is 0x80. A
// comma, a point and an exponent are all read.
const CasEcrit VirgulesFixes[] = {
    {"q7_moins_un", 8, "-1", "80"},
    {"q7_max", 8, "0,9921875", "7F"},
    {"q7_demi_point", 8, "0.5", "40"},
    {"q7_demi_exposant", 8, "5E-1", "40"},
    // 2^-8 lies halfway between 0 and 2^-7; 3 × 2^-8 between 2^-7 (odd) and 2 × 2^-7.
    {"q7_egalite_vers_zero", 8, "0,00390625", "00"},
    {"q7_egalite_vers_pair", 8, "0,01171875", "02"},
    {"q7_presque_un", 8, "0,996", "7F"},
    // -1 - 2^-8 lies halfway between -1 (even, -128 × 2^-7) and -129 × 2^-7.
    {"q7_egalite_vers_moins_un", 8, "-1,00390625", "80"},
    {"q7_moins_zero", 8, "-0", "00"},
    {"q15_moins_un", 9, "-1", "00 80"},
    {"q15_max", 9, "0,999969482421875", "FF 7F"},
    {"q15_demi", 9, "0,5", "00 40"},
    {"q31_moins_un", 10, "-1", "00 00 00 80"},
    {"q31_max", 10, "0,9999999995343387126922607421875", "FF FF FF 7F"},
    {"q31_quart", 10, "0,25", "00 00 00 20"},
};

// Row 11 is E4M3: 1 has the biased exponent 7, giving 0 0111 000 = 0x38. It has no infinity: 0x7F
// is its NaN and 0x7E = 448 is its largest value. Row 12 is E5M2: 1 is 0 01111 00 = 0x3C, 0x7B =
// 57344 is its largest value, 0x7C is infinity and 0x7E is NaN. In E5M2, 61439,999 stays below the
// tie at 61440 and so rounds to the maximum.
const CasEcrit FP8[] = {
    // E4M3: S EEEE MMM, bias 7. 464 lies halfway between 448 (1,110) and 480 (1,111).
    {"e4m3_un", 11, "1", "38"},
    {"e4m3_max", 11, "448", "7E"},
    {"e4m3_egalite_vers_max", 11, "464", "7E"},
    {"e4m3_moins_max", 11, "-448", "FE"},
    {"e4m3_plus_petit_normal", 11, "0,015625", "08"},
    {"e4m3_plus_petit_denormal", 11, "0,001953125", "01"},
    {"e4m3_egalite_vers_zero", 11, "0,0009765625", "00"},
    {"e4m3_moins_zero", 11, "-0", "80"},
    {"e4m3_nan", 11, "NaN", "7F"},
    // E5M2: S EEEEE MM, bias 15.
    {"e5m2_un", 12, "1", "3C"},
    {"e5m2_max", 12, "57344", "7B"},
    {"e5m2_sous_l_egalite_du_debordement", 12, "61439,999", "7B"},
    {"e5m2_plus_petit_denormal", 12, "0,0000152587890625", "01"},
    {"e5m2_inf", 12, "inf", "7C"},
    {"e5m2_moins_inf", 12, "-INF", "FC"},
    {"e5m2_nan", 12, "nan", "7E"},
};

// Rows 13 to 18 are half, bfloat16, single, the 6-byte real, double and extended. Half's largest
// value 65504 is 0x7BFF, written "FF 7B". 65519 lies below the tie at 65520 and rounds down to it,
// while 65520 itself is refused. The 6-byte real writes "-0" as all zeros and has no infinity or
// NaN. In the last row, a comma followed by 6000 zeros and a 1, scaled by E6001, is exactly 1.
const CasEcrit Flottants[] = {
    {"demi_un", 13, "1", "00 3C"},
    {"demi_max", 13, "65504", "FF 7B"},
    {"demi_sous_l_egalite_du_debordement", 13, "65519", "FF 7B"},
    {"demi_plus_petit_denormal", 13, "5,9604644775390625E-8", "01 00"},
    {"demi_egalite_vers_zero", 13, "2,98023223876953125E-8", "00 00"},
    {"demi_exposant_long_vers_zero", 13, "1E-99999999999999999999999", "00 00"},
    {"demi_exposant_long_vers_moins_zero", 13, "-1E-99999999999999999999999", "00 80"},
    {"demi_exposant_zeros_en_tete", 13, "1E0000000000000000000000000001", "00 49"},
    {"demi_zero_exposant_long", 13, "0E99999999999999999999999", "00 00"},
    {"demi_inf_espaces", 13, " +Inf ", "00 7C"},
    {"demi_nan", 13, "NAN", "00 7E"},
    {"bf16_un", 14, "1", "80 3F"},
    {"bf16_egalite_vers_un", 14, "1,00390625", "80 3F"},
    {"bf16_max", 14, "338953138925153547590470800371487866880", "7F 7F"},
    {"bf16_nan", 14, "nan", "C0 7F"},
    {"simple_dixieme", 15, "0,1", "CD CC CC 3D"},
    {"simple_sous_l_egalite_du_debordement", 15, "340282356779733661637539395458142568447", "FF FF 7F 7F"},
    {"simple_sous_la_moitie_du_plus_petit", 15, "7E-46", "00 00 00 00"},
    {"simple_inf", 15, "INF", "00 00 80 7F"},
    {"reel6_un", 16, "1", "81 00 00 00 00 00"},
    {"reel6_max", 16, "170141183460314489226776631181521715200", "FF FF FF FF FF 7F"},
    {"reel6_sous_l_egalite_du_debordement", 16, "170141183460391860479231967448702910463", "FF FF FF FF FF 7F"},
    {"reel6_plus_petit", 16, "2,938735877055718769921841343E-39", "01 00 00 00 00 00"},
    // Just above 2^-128 - 2^-169, halfway between 2^-128 - 2^-168 and 2^-128: up to 2^-128.
    {"reel6_au_dessus_de_l_egalite", 16, "2,938735877054382387567E-39", "01 00 00 00 00 00"},
    // Just below: down to 2^-128 - 2^-168, which is below 2^-128 and so zero.
    {"reel6_sous_l_egalite", 16, "2,938735877054382387566E-39", "00 00 00 00 00 00"},
    {"reel6_moins_zero", 16, "-0", "00 00 00 00 00 00"},
    {"double_un", 17, "1", "00 00 00 00 00 00 F0 3F"},
    {"double_max", 17, "1,7976931348623157E308", "FF FF FF FF FF FF EF 7F"},
    {"double_sous_l_egalite_du_debordement", 17, "1,797693134862315807E308", "FF FF FF FF FF FF EF 7F"},
    {"double_sous_la_moitie_du_plus_petit", 17, "2,4703282292062327208E-324", "00 00 00 00 00 00 00 00"},
    {"double_au_dessus_de_la_moitie", 17, "2,4703282292062327209E-324", "01 00 00 00 00 00 00 00"},
    {"double_moins_inf", 17, "-inf", "00 00 00 00 00 00 F0 FF"},
    {"etendu_un", 18, "1", "00 00 00 00 00 00 00 80 FF 3F"},
    {"etendu_nan_bit_entier", 18, "nan", "00 00 00 00 00 00 00 C0 FF 7F"},
    {"etendu_sous_les_denormaux", 18, "1E-5000", "00 00 00 00 00 00 00 00 00 00"},
    {"etendu_chiffres_et_exposant_longs", 18, "0," + std::string(6000, '0') + "1E6001",
     "00 00 00 00 00 00 00 80 FF 3F"},
};

// The four tables share the LectureEcrite test. Each row's instance is named by
// octets_test::NomDeLaLigne.
INSTANTIATE_TEST_SUITE_P(Entiers, LectureEcrite, testing::ValuesIn(Entiers), octets_test::NomDeLaLigne);
INSTANTIATE_TEST_SUITE_P(VirgulesFixes, LectureEcrite, testing::ValuesIn(VirgulesFixes), octets_test::NomDeLaLigne);
INSTANTIATE_TEST_SUITE_P(FP8, LectureEcrite, testing::ValuesIn(FP8), octets_test::NomDeLaLigne);
INSTANTIATE_TEST_SUITE_P(Flottants, LectureEcrite, testing::ValuesIn(Flottants), octets_test::NomDeLaLigne);

// One refused text, with the exact message that EcritLecture must return for it.
struct CasRefuse {
    const char* nom;
    int ligne;
    std::string texte;
    std::string message;
};

class LectureRefusee : public testing::TestWithParam<CasRefuse> {};

// A refusal must leave both the value bytes and the current type exactly as they were, in either
// byte order.
TEST_P(LectureRefusee, MessageEtOctetsIntacts) {
    const CasRefuse& c = GetParam();
    const reels_outils::SeparateurFixe virgule(',');
    for (const OrdreOctets ordre : {OrdreOctets::Intel, OrdreOctets::Motorola}) {
        const Etat avant = octets_test::EtatAvec(ReelDouble, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        Etat e = avant;
        std::string message;
        // EXPECT rather than ASSERT, so the message and the unchanged bytes are still checked if
        // the text is wrongly accepted.
        EXPECT_FALSE(EcritLecture(e, c.ligne, ordre, c.texte, message));
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(e.Valeur, avant.Valeur);
        EXPECT_EQ(e.TypeCourant, avant.TypeCourant);
    }
}

const std::string U8 = " refusé en entier 8 bits non signé : de 0 à 255";
const std::string S64 = " refusé en entier 64 bits signé : de -9223372036854775808 à 9223372036854775807";
const std::string Q7 = " refusé en virgule fixe Q7 : de -1 à 0,9921875";
const std::string E4M3 = " refusé en FP8 E4M3 : de -448 à 448 ou NAN";
const std::string Demi = " refusé en demi précision : de -65504 à 65504, INF, -INF ou NAN";
const std::string Reel6 = " refusé en réel : de -1,701411834603E38 à 1,701411834603E38";

// The refused text is echoed between guillemets, wrapped in FSI and PDI from
// tests/citation_isolee.h. An empty text is shown as "« » (vide)". The 39-character texts are cut
// to their first and last three digits with their length given, while the 24-character text is
// echoed whole. Ranks 19 and -1 lie outside 0 to 18, get their own message, and quote no text.
const CasRefuse Refuses[] = {
    {"u8_256", 0, "256", "« " FSI "256" PDI " »" + U8},
    {"u8_moins_un", 0, "-1", "« " FSI "-1" PDI " »" + U8},
    {"u8_vide", 0, "", "« » (vide)" + U8},
    {"u8_signe_seul", 0, "+", "« " FSI "+" PDI " »" + U8},
    {"u8_virgule", 0, "1,0", "« " FSI "1,0" PDI " »" + U8},
    {"u8_hexadecimal", 0, "0x10", "« " FSI "0x10" PDI " »" + U8},
    {"u8_espace_interieur", 0, "1 2", "« " FSI "1 2" PDI " »" + U8},
    {"u8_signe_espace", 0, "- 1", "« " FSI "- 1" PDI " »" + U8},
    {"u8_chiffre_arabe", 0, "\xD9\xA1", "« " FSI "١" PDI " »" + U8},
    {"s8_128", 1, "128", "« " FSI "128" PDI " » refusé en entier 8 bits signé : de -128 à 127"},
    {"s8_moins_129", 1, "-129", "« " FSI "-129" PDI " » refusé en entier 8 bits signé : de -128 à 127"},
    {"u16_65536", 2, "65536", "« " FSI "65536" PDI " » refusé en entier 16 bits non signé : de 0 à 65535"},
    {"s16_32768", 3, "32768", "« " FSI "32768" PDI " » refusé en entier 16 bits signé : de -32768 à 32767"},
    {"s16_moins_32769", 3, "-32769", "« " FSI "-32769" PDI " » refusé en entier 16 bits signé : de -32768 à 32767"},
    {"u32_2_32", 4, "4294967296", "« " FSI "4294967296" PDI " » refusé en entier 32 bits non signé : de 0 à 4294967295"},
    {"s32_2_31", 5, "2147483648", "« " FSI "2147483648" PDI " » refusé en entier 32 bits signé : de -2147483648 à 2147483647"},
    {"s32_moins_2_31_moins_1", 5, "-2147483649",
     "« " FSI "-2147483649" PDI " » refusé en entier 32 bits signé : de -2147483648 à 2147483647"},
    {"u64_2_64", 6, "18446744073709551616",
     "« " FSI "18446744073709551616" PDI " » refusé en entier 64 bits non signé : de 0 à 18446744073709551615"},
    {"s64_2_63", 7, "9223372036854775808", "« " FSI "9223372036854775808" PDI " »" + S64},
    {"s64_moins_2_63_moins_1", 7, "-9223372036854775809", "« " FSI "-9223372036854775809" PDI " »" + S64},
    {"q7_un", 8, "1", "« " FSI "1" PDI " »" + Q7},
    // 1 - 2^-8 lies halfway between 127 × 2^-7 (odd) and 1: it goes to 1, outside.
    {"q7_egalite_vers_un", 8, "0,99609375", "« " FSI "0,99609375" PDI " »" + Q7},
    {"q7_sous_moins_un", 8, "-1,0078125", "« " FSI "-1,0078125" PDI " »" + Q7},
    {"q7_inf", 8, "INF", "« " FSI "INF" PDI " »" + Q7},
    {"q15_un", 9, "1", "« " FSI "1" PDI " » refusé en virgule fixe Q15 : de -1 à 0,999969482421875"},
    {"q31_un", 10, "1", "« " FSI "1" PDI " » refusé en virgule fixe Q31 : de -1 à 0,9999999995343387126922607421875"},
    {"e4m3_au_dessus_de_l_egalite", 11, "464,0001", "« " FSI "464,0001" PDI " »" + E4M3},
    {"e4m3_480", 11, "480", "« " FSI "480" PDI " »" + E4M3},
    {"e4m3_inf", 11, "INF", "« " FSI "INF" PDI " »" + E4M3},
    {"e4m3_moins_nan", 11, "-NAN", "« " FSI "-NAN" PDI " »" + E4M3},
    {"e5m2_egalite_au_dessus_du_max", 12, "61440", "« " FSI "61440" PDI " » refusé en FP8 E5M2 : de -57344 à 57344, INF, -INF ou NAN"},
    {"demi_egalite_au_dessus_du_max", 13, "65520", "« " FSI "65520" PDI " »" + Demi},
    {"demi_exposant_long", 13, "1E99999999999999999999", "« " FSI "1E99999999999999999999" PDI " »" + Demi},
    {"demi_infinity", 13, "infinity", "« " FSI "infinity" PDI " »" + Demi},
    {"demi_snan", 13, "snan", "« " FSI "snan" PDI " »" + Demi},
    {"demi_hexadecimal", 13, "0x1p0", "« " FSI "0x1p0" PDI " »" + Demi},
    {"demi_deux_virgules", 13, "1,5,2", "« " FSI "1,5,2" PDI " »" + Demi},
    {"simple_egalite_du_debordement", 15, "340282356779733661637539395458142568448",
     "« " FSI "340…448" PDI " » (39 caractères) refusé en réel simple précision : de -3,4028235E38 à 3,4028235E38, INF, -INF "
     "ou NAN"},
    {"reel6_egalite_du_debordement", 16, "170141183460391860479231967448702910464",
     "« " FSI "170…464" PDI " » (39 caractères)" + Reel6},
    {"reel6_inf", 16, "INF", "« " FSI "INF" PDI " »" + Reel6},
    {"reel6_nan", 16, "NAN", "« " FSI "NAN" PDI " »" + Reel6},
    {"double_au_dessus_de_l_egalite", 17, "1,797693134862315808E308",
     "« " FSI "1,797693134862315808E308" PDI " » refusé en réel double : de -1,7976931348623157E308 à 1,7976931348623157E308, "
     "INF, -INF ou NAN"},
    {"etendu_1E4933", 18, "1E4933",
     "« " FSI "1E4933" PDI " » refusé en réel étendu : de -1,189731495357231765E4932 à 1,189731495357231765E4932, INF, -INF "
     "ou NAN"},
    {"rang_19", 19, "1", "Aucune lecture au rang 19 : de 0 à 18"},
    {"rang_moins_un", -1, "1", "Aucune lecture au rang -1 : de 0 à 18"},
};

// All refusals form one suite and are named the same way as the writing rows.
INSTANTIATE_TEST_SUITE_P(Textes, LectureRefusee, testing::ValuesIn(Refuses), octets_test::NomDeLaLigne);

// A megabyte of digits or of exponent is read or refused at once, the digits' count bounding the
// work: 10^1000000 overflows, 0,000…1E1000000 with as many zeros is 1.
TEST(LectureEcriteTexteEnorme, ChiffresEtExposant) {
    // The same state is reused across all four calls. The refusals leave it as it was, so the last
    // write starts from the state's initial bytes.
    Etat e = octets_test::EtatAvec(EntierCourt, {});
    std::string message;
    // On the double row, an exponent of a million and one digits is refused.
    EXPECT_FALSE(EcritLecture(e, 17, OrdreOctets::Intel, "1E1" + std::string(1000000, '0'), message));
    // On the signed 64-bit row, a million nines are refused, just as 9223372036854775808 is.
    EXPECT_FALSE(EcritLecture(e, 7, OrdreOctets::Intel, std::string(1000000, '9'), message));
    // The 999999 zeros and the 1 make 10^-1000000, which the exponent scales back to exactly 1.
    ASSERT_TRUE(EcritLecture(e, 17, OrdreOctets::Intel, "0," + std::string(999999, '0') + "1E1000000", message))
        << message;
    // 1 as a double is 0x3FF0000000000000, shown little-endian.
    EXPECT_EQ(reels_outils::Hexa(e, 8), "00 00 00 00 00 00 F0 3F");
}

}  // namespace
