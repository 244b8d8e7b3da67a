// Every reading of ten bytes at once: each row's two texts for a table of byte patterns, the
// rows' names and sizes, and the window's type behind each row.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/core.h"
#include "tests/core/reels_outils.h"

namespace {

using namespace core;
using octets_test::PrintTo;
using reels_outils::EtatDepuisHexa;
using reels_outils::SeparateurFixe;

struct Textes {
    const char* intel;
    const char* motorola;
};

struct Motif {
    const char* nom;
    const char* octets;  // bytes 1..10
    std::array<Textes, 14> textes;  // by row of Lectures
};

class LecturesTable : public testing::TestWithParam<Motif> {};

std::string AvecSeparateur(std::string texte, char separateur) {
    for (char& c : texte)
        if (c == ',') c = separateur;
    return texte;
}

// The readings do not depend on the current type, a code outside 1..7 included, and their
// reals follow the separator.
TEST_P(LecturesTable, DeuxTextesParLigne) {
    const Motif& m = GetParam();
    for (const char separateur : {',', '.'}) {
        SeparateurFixe fixe(separateur);
        for (std::uint8_t type = 0; type <= ReelEtendu; ++type) {
            const std::vector<Lecture> lectures = Lectures(EtatDepuisHexa(type, m.octets));
            ASSERT_EQ(lectures.size(), m.textes.size());
            for (std::size_t rang = 0; rang < lectures.size(); ++rang) {
                SCOPED_TRACE(lectures[rang].nom + ", type " + std::to_string(type) + ", séparateur " + separateur);
                EXPECT_EQ(lectures[rang].intel, AvecSeparateur(m.textes[rang].intel, separateur));
                EXPECT_EQ(lectures[rang].motorola, AvecSeparateur(m.textes[rang].motorola, separateur));
            }
        }
    }
}

// Each line holds two rows: the unsigned and signed integers of 8, 16, 32 and 64 bits, then
// half and bfloat16, single and the 6-byte real, double and extended; {Intel, Motorola} each.
// The texts were worked out with Python's fractions module: each format decoded from its
// definition to an exact rational (Motorola from the bytes 1..taille reversed), then written
// by the field's rule (18 digits rounded to nearest even, cut to 15 by the 16th digit);
// Python's struct module agreed on the half and bfloat16 values it can read.
const Motif Motifs[] = {
    // every reading of zero bytes is 0
    {"zero", "00 00 00 00 00 00 00 00 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"}}}},
    // the smallest denormal of half, bfloat16, single and double, an 80-bit denormal; the other
    // way, byte 10 = 01 makes an unnormal
    {"un_en_octet_1", "01 00 00 00 00 00 00 00 00 00",
     {{{"1", "1"}, {"1", "1"},
       {"1", "256"}, {"1", "256"},
       {"1", "16777216"}, {"1", "16777216"},
       {"1", "72057594037927936"}, {"1", "72057594037927936"},
       {"5,96046447753906E-8", "1,52587890625E-5"}, {"9,18354961579912E-41", "2,35098870164458E-38"},
       {"1,40129846432482E-45", "2,35098870164458E-38"}, {"2,93873587705572E-39", "0"},
       {"4,94065645841247E-324", "7,2911220195564E-304"}, {"0", "(non normalisé)"}}}},
    // half 7BFF, 65504; the other way FF7B is a quiet half NaN
    {"demi_plus_grand", "FF 7B 00 00 00 00 00 00 00 00",
     {{{"255", "255"}, {"-1", "-1"},
       {"31743", "65403"}, {"31743", "-133"},
       {"31743", "4286251008"}, {"31743", "-8716288"},
       {"31743", "18409307901807034368"}, {"31743", "-37436171902517248"},
       {"65504", "NAN"}, {"2,64807139785276E36", "-3,33636226942014E38"},
       {"4,44814171530627E-41", "-3,33636226942014E38"}, {"8,50705917492679E37", "0"},
       {"1,56831257959387E-319", "-1,18500279885944E306"}, {"0", "(non normalisé)"}}}},
    // half 7C00
    {"demi_infini", "00 7C 00 00 00 00 00 00 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"31744", "124"}, {"31744", "124"},
       {"31744", "8126464"}, {"31744", "8126464"},
       {"31744", "34902897112121344"}, {"31744", "34902897112121344"},
       {"INF", "7,39097595214844E-6"}, {"2,65845599156983E36", "1,13876015235909E-38"},
       {"4,4482818451527E-41", "1,13876015235909E-38"}, {"0", "0"},
       {"1,56836198615845E-319", "2,49208272152807E-306"}, {"0", "(non normalisé)"}}}},
    // half FC00; signed 16 bits -1024
    {"demi_moins_infini", "00 FC 00 00 00 00 00 00 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"64512", "252"}, {"-1024", "252"},
       {"64512", "16515072"}, {"64512", "16515072"},
       {"64512", "70931694131085312"}, {"64512", "70931694131085312"},
       {"INF", "1,50203704833984E-5"}, {"-2,65845599156983E36", "2,31425450318138E-38"},
       {"9,04005665305226E-41", "2,31425450318138E-38"}, {"0", "0"},
       {"3,18731629445105E-319", "6,37973176711185E-304"}, {"0", "(non normalisé)"}}}},
    // half 7E7C quiet; the other way 7C7E, signalling
    {"demi_nans", "7C 7E 00 00 00 00 00 00 00 00",
     {{{"124", "124"}, {"124", "124"},
       {"32380", "31870"}, {"32380", "31870"},
       {"32380", "2088632320"}, {"32380", "2088632320"},
       {"32380", "8970607507768606720"}, {"32380", "8970607507768606720"},
       {"NAN", "(NaN signalant)"}, {"8,37413637344497E37", "5,27537360827138E36"},
       {"4,53740442748376E-41", "5,27537360827138E36"}, {"0,0312500000071623", "0"},
       {"1,59978456123396E-319", "4,677750725472E291"}, {"0", "(non normalisé)"}}}},
    // 8000: -0 in half and in bfloat16
    {"moins_zero_16_bits", "00 80 00 00 00 00 00 00 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"32768", "128"}, {"-32768", "128"},
       {"32768", "8388608"}, {"32768", "8388608"},
       {"32768", "36028797018963968"}, {"32768", "36028797018963968"},
       {"0", "7,62939453125E-6"}, {"0", "1,17549435082229E-38"},
       {"4,59177480789956E-41", "1,17549435082229E-38"}, {"0", "0"},
       {"1,6189543082926E-319", "2,84809453888922E-306"}, {"0", "(non normalisé)"}}}},
    // bfloat16 7F7F, the same both ways
    {"bfloat16_plus_grand", "7F 7F 00 00 00 00 00 00 00 00",
     {{{"127", "127"}, {"127", "127"},
       {"32639", "32639"}, {"32639", "32639"},
       {"32639", "2139029504"}, {"32639", "2139029504"},
       {"32639", "9187061764859101184"}, {"32639", "9187061764859101184"},
       {"NAN", "NAN"}, {"3,38953138925154E38", "3,38953138925154E38"},
       {"4,57369805770977E-41", "3,38953138925154E38"}, {"0,250000000057753", "0"},
       {"1,61258086146124E-319", "1,36055876906083E306"}, {"0", "(non normalisé)"}}}},
    // bfloat16 7F80
    {"bfloat16_infini", "80 7F 00 00 00 00 00 00 00 00",
     {{{"128", "128"}, {"-128", "-128"},
       {"32640", "32895"}, {"32640", "-32641"},
       {"32640", "2155806720"}, {"32640", "-2139160576"},
       {"32640", "9259119358897029120"}, {"32640", "-9187624714812522496"},
       {"NAN", "-7,56978988647461E-6"}, {"INF", "-1,16631080120649E-38"},
       {"4,5738381875562E-41", "-1,16631080120649E-38"}, {"0,500000000115506", "0"},
       {"1,61263026802583E-319", "-2,75909158454893E-306"}, {"0", "(non normalisé)"}}}},
    // bfloat16 FF80
    {"bfloat16_moins_infini", "80 FF 00 00 00 00 00 00 00 00",
     {{{"128", "128"}, {"-128", "-128"},
       {"65408", "33023"}, {"-128", "-32513"},
       {"65408", "2164195328"}, {"65408", "-2130771968"},
       {"65408", "9295148155915993088"}, {"65408", "-9151595917793558528"},
       {"NAN", "-1,51991844177246E-5"}, {"INF", "-2,34180515202878E-38"},
       {"9,16561299545576E-41", "-2,34180515202878E-38"}, {"0,500000000231921", "0"},
       {"3,23158457631843E-319", "-7,06327445644526E-304"}, {"0", "(non normalisé)"}}}},
    // bfloat16 7FC0
    {"bfloat16_nan_silencieux", "C0 7F 00 00 00 00 00 00 00 00",
     {{{"192", "192"}, {"-64", "-64"},
       {"32704", "49279"}, {"32704", "-16257"},
       {"32704", "3229548544"}, {"32704", "-1065418752"},
       {"32704", "13870805377324417024"}, {"32704", "-4575938696385134592"},
       {"NAN", "-2,248046875"}, {"NAN", "-3,984375"},
       {"4,58280649772788E-41", "-3,984375"}, {"9,22337203898548E18", "0"},
       {"1,61579228815921E-319", "-496"}, {"0", "(non normalisé)"}}}},
    // bfloat16 7F81
    {"bfloat16_nan_signalant", "81 7F 00 00 00 00 00 00 00 00",
     {{{"129", "129"}, {"-127", "-127"},
       {"32641", "33151"}, {"32641", "-32385"},
       {"32641", "2172583936"}, {"32641", "-2122383360"},
       {"32641", "9331176952934957056"}, {"32641", "-9115567120774594560"},
       {"NAN", "-2,28285789489746E-5"}, {"(NaN signalant)", "-4,68361030405755E-38"},
       {"4,57397831740264E-41", "-4,68361030405755E-38"}, {"1,00000000023101", "0"},
       {"1,61267967459041E-319", "-1,80819826084999E-301"}, {"0", "(non normalisé)"}}}},
    // 7FFFFFFFFFFFFFFF; the other way FFFFFFFFFFFFFF7F, -129
    {"entier_64_bits_maxi_signe", "FF FF FF FF FF FF FF 7F 00 00",
     {{{"255", "255"}, {"-1", "-1"},
       {"65535", "65535"}, {"-1", "-1"},
       {"4294967295", "4294967295"}, {"-1", "-1"},
       {"9223372036854775807", "18446744073709551487"}, {"9223372036854775807", "-129"},
       {"NAN", "NAN"}, {"NAN", "NAN"},
       {"NAN", "NAN"}, {"-1,70141183460314E38", "-1,70141183460314E38"},
       {"NAN", "NAN"}, {"0", "NAN"}}}},
    // 8000000000000000; an 80-bit pseudo-denormal
    {"entier_64_bits_mini_signe", "00 00 00 00 00 00 00 80 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"9223372036854775808", "128"}, {"-9223372036854775808", "128"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "6,32404026676796E-322"}, {"0", "0"}}}},
    // the largest unsigned and -1 of every width
    {"tout_a_un", "FF FF FF FF FF FF FF FF FF FF",
     {{{"255", "255"}, {"-1", "-1"},
       {"65535", "65535"}, {"-1", "-1"},
       {"4294967295", "4294967295"}, {"-1", "-1"},
       {"18446744073709551615", "18446744073709551615"}, {"-1", "-1"},
       {"NAN", "NAN"}, {"NAN", "NAN"},
       {"NAN", "NAN"}, {"-1,70141183460314E38", "-1,70141183460314E38"},
       {"NAN", "NAN"}, {"NAN", "NAN"}}}},
    // single 7F800001
    {"simple_nan_signalant", "01 00 80 7F 00 00 00 00 00 00",
     {{{"1", "1"}, {"1", "1"},
       {"1", "256"}, {"1", "256"},
       {"2139095041", "16810111"}, {"2139095041", "16810111"},
       {"2139095041", "72198876987129856"}, {"2139095041", "72198876987129856"},
       {"5,96046447753906E-8", "1,52587890625E-5"}, {"9,18354961579912E-41", "2,35098870164458E-38"},
       {"(NaN signalant)", "2,36020784424137E-38"}, {"2,93878054344427E-39", "0"},
       {"1,05685337294747E-314", "7,51985265885513E-304"}, {"0", "1,95406894489024E-4855"}}}},
    // double 7FF0000000000001; an 80-bit pseudo-NaN
    {"double_nan_signalant", "01 00 00 00 00 00 F0 7F FF 7F",
     {{{"1", "1"}, {"1", "1"},
       {"1", "256"}, {"1", "256"},
       {"1", "16777216"}, {"1", "16777216"},
       {"9218868437227405313", "72057594037989503"}, {"9218868437227405313", "72057594037989503"},
       {"5,96046447753906E-8", "1,52587890625E-5"}, {"9,18354961579912E-41", "2,35098870164458E-38"},
       {"1,40129846432482E-45", "2,35098870164458E-38"}, {"2,93873587705572E-39", "0"},
       {"(NaN signalant)", "7,29112201965607E-304"}, {"NAN", "(non normalisé)"}}}},
    // 80-bit 7FFF 8000000000000001
    {"etendu_nan_signalant", "01 00 00 00 00 00 00 80 FF 7F",
     {{{"1", "1"}, {"1", "1"},
       {"1", "256"}, {"1", "256"},
       {"1", "16777216"}, {"1", "16777216"},
       {"9223372036854775809", "72057594037928064"}, {"-9223372036854775807", "72057594037928064"},
       {"5,96046447753906E-8", "1,52587890625E-5"}, {"9,18354961579912E-41", "2,35098870164458E-38"},
       {"1,40129846432482E-45", "2,35098870164458E-38"}, {"2,93873587705572E-39", "0"},
       {"-4,94065645841247E-324", "7,2911220195566E-304"}, {"NAN", "(non normalisé)"}}}},
    // 80-bit 3FFF 4000000000000000
    {"etendu_non_normalise", "00 00 00 00 00 00 00 40 FF 3F",
     {{{"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"4611686018427387904", "64"}, {"4611686018427387904", "64"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"2", "3,16202013338398E-322"}, {"(non normalisé)", "0"}}}},
    // the double 1,5, and the denormal F83F the other way
    {"double_un_et_demi", "00 00 00 00 00 00 F8 3F 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"4609434218613702656", "63551"}, {"4609434218613702656", "63551"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"1,5", "3,13983658588571E-319"}, {"0", "0"}}}},
    // every reading of more than one byte differs between the two orders
    {"ordres_differents", "01 23 45 67 89 AB CD EF FE DC",
     {{{"1", "1"}, {"1", "1"},
       {"8961", "291"}, {"8961", "291"},
       {"1732584193", "19088743"}, {"1732584193", "19088743"},
       {"17279655951921914625", "81985529216486895"}, {"-1167088121787636991", "81985529216486895"},
       {"0,0136795043945313", "1,73449516296387E-5"}, {"6,9931040125315E-18", "2,99383717475051E-38"},
       {"9,30951905225494E23", "2,99881654871365E-38"}, {"-3,93829022373531E-39", "4437140257864"},
       {"-3,59869634924475E230", "3,5127005640885E-303"}, {"-6,58117104179573E2234", "(non normalisé)"}}}},
};

INSTANTIATE_TEST_SUITE_P(Motifs, LecturesTable, testing::ValuesIn(Motifs), octets_test::NomDeLaLigne);

TEST(Lectures, NomsEtTaillesDansLOrdre) {
    const std::vector<Lecture> lectures = Lectures(Etat{});
    const std::vector<std::pair<std::string, int>> attendues{
        {"entier 8 bits non signé", 1},  {"entier 8 bits signé", 1},  {"entier 16 bits non signé", 2},
        {"entier 16 bits signé", 2},     {"entier 32 bits non signé", 4}, {"entier 32 bits signé", 4},
        {"entier 64 bits non signé", 8}, {"entier 64 bits signé", 8},  {"demi précision", 2},
        {"bfloat16", 2},                 {"réel simple précision", 4}, {"réel", 6},
        {"réel double", 8},              {"réel étendu", 10}};
    ASSERT_EQ(lectures.size(), attendues.size());
    for (std::size_t rang = 0; rang < attendues.size(); ++rang) {
        EXPECT_EQ(lectures[rang].nom, attendues[rang].first) << "rang " << rang;
        EXPECT_EQ(lectures[rang].taille, attendues[rang].second) << attendues[rang].first;
    }
}

// Both integer rows of a width belong to its type; the 64-bit integers and the 16-bit reals
// to none.
TEST(Lectures, TypeDeChaqueLigne) {
    const std::array<std::uint8_t, 15> attendus{EntierCourt, EntierCourt, Entier, Entier, EntierLong, EntierLong, 0, 0,
                                                0,           0,           ReelSimple, Reel, ReelDouble, ReelEtendu, 0};
    for (std::size_t rang = 0; rang < attendus.size(); ++rang)
        EXPECT_EQ(TypeDeLecture(rang), attendus[rang]) << "rang " << rang;
}

}  // namespace
