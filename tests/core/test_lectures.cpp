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
// definition to an exact rational (Motorola from the bytes 1..taille reversed); each real's
// shortest decimal found by trying one digit, then two, and so on, each against the midpoints
// with its neighbours (a search that agreed with Python's repr on 20,000 random doubles), then
// laid out by the field's rule (positional from 10^-4 to below 10^15, else d,ddd…E±x).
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
       {"6E-8", "1,526E-5"}, {"9E-41", "2,35E-38"},
       {"1E-45", "2,3509887E-38"}, {"2,938735877056E-39", "0"},
       {"5E-324", "7,291122019556398E-304"}, {"4E-4951", "(non normalisé)"}}}},
    // half 7BFF, 65504; the other way FF7B is a quiet half NaN
    {"demi_plus_grand", "FF 7B 00 00 00 00 00 00 00 00",
     {{{"255", "255"}, {"-1", "-1"},
       {"31743", "65403"}, {"31743", "-133"},
       {"31743", "4286251008"}, {"31743", "-8716288"},
       {"31743", "18409307901807034368"}, {"31743", "-37436171902517248"},
       {"65500", "NAN"}, {"2,65E36", "-3,34E38"},
       {"4,4481E-41", "-3,3363623E38"}, {"8,50705917493E37", "0"},
       {"1,5683E-319", "-1,1850027988594368E306"}, {"1,1571E-4946", "(non normalisé)"}}}},
    // half 7C00
    {"demi_infini", "00 7C 00 00 00 00 00 00 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"31744", "124"}, {"31744", "124"},
       {"31744", "8126464"}, {"31744", "8126464"},
       {"31744", "34902897112121344"}, {"31744", "34902897112121344"},
       {"INF", "7,4E-6"}, {"2,66E36", "1,14E-38"},
       {"4,4483E-41", "1,1387602E-38"}, {"0", "0"},
       {"1,56836E-319", "2,4920827215280655E-306"}, {"1,15713E-4946", "(non normalisé)"}}}},
    // half FC00; signed 16 bits -1024
    {"demi_moins_infini", "00 FC 00 00 00 00 00 00 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"64512", "252"}, {"-1024", "252"},
       {"64512", "16515072"}, {"64512", "16515072"},
       {"64512", "70931694131085312"}, {"64512", "70931694131085312"},
       {"-INF", "1,5E-5"}, {"-2,66E36", "2,31E-38"},
       {"9,04E-41", "2,3142545E-38"}, {"0", "0"},
       {"3,1873E-319", "6,379731767111848E-304"}, {"2,3516E-4946", "(non normalisé)"}}}},
    // half 7E7C quiet; the other way 7C7E, signalling
    {"demi_nans", "7C 7E 00 00 00 00 00 00 00 00",
     {{{"124", "124"}, {"124", "124"},
       {"32380", "31870"}, {"32380", "31870"},
       {"32380", "2088632320"}, {"32380", "2088632320"},
       {"32380", "8970607507768606720"}, {"32380", "8970607507768606720"},
       {"NAN", "(NaN signalant)"}, {"8,37E37", "5,28E36"},
       {"4,5374E-41", "5,2753736E36"}, {"0,03125000000716", "0"},
       {"1,5998E-319", "4,6777507254719996E291"}, {"1,1803E-4946", "(non normalisé)"}}}},
    // 8000: -0 in half and in bfloat16
    {"moins_zero_16_bits", "00 80 00 00 00 00 00 00 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"32768", "128"}, {"-32768", "128"},
       {"32768", "8388608"}, {"32768", "8388608"},
       {"32768", "36028797018963968"}, {"32768", "36028797018963968"},
       {"-0", "7,6E-6"}, {"-0", "1,18E-38"},
       {"4,5918E-41", "1,1754944E-38"}, {"0", "0"},
       {"1,61895E-319", "2,848094538889218E-306"}, {"1,19446E-4946", "(non normalisé)"}}}},
    // bfloat16 7F7F, the same both ways
    {"bfloat16_plus_grand", "7F 7F 00 00 00 00 00 00 00 00",
     {{{"127", "127"}, {"127", "127"},
       {"32639", "32639"}, {"32639", "32639"},
       {"32639", "2139029504"}, {"32639", "2139029504"},
       {"32639", "9187061764859101184"}, {"32639", "9187061764859101184"},
       {"NAN", "NAN"}, {"3,39E38", "3,39E38"},
       {"4,5737E-41", "3,3895314E38"}, {"0,2500000000578", "0"},
       {"1,6126E-319", "1,3605587690608348E306"}, {"1,18976E-4946", "(non normalisé)"}}}},
    // bfloat16 7F80
    {"bfloat16_infini", "80 7F 00 00 00 00 00 00 00 00",
     {{{"128", "128"}, {"-128", "-128"},
       {"32640", "32895"}, {"32640", "-32641"},
       {"32640", "2155806720"}, {"32640", "-2139160576"},
       {"32640", "9259119358897029120"}, {"32640", "-9187624714812522496"},
       {"NAN", "-7,57E-6"}, {"INF", "-1,17E-38"},
       {"4,5738E-41", "-1,1663108E-38"}, {"0,5000000001155", "0"},
       {"1,61263E-319", "-2,7590915845489297E-306"}, {"1,1898E-4946", "(non normalisé)"}}}},
    // bfloat16 FF80
    {"bfloat16_moins_infini", "80 FF 00 00 00 00 00 00 00 00",
     {{{"128", "128"}, {"-128", "-128"},
       {"65408", "33023"}, {"-128", "-32513"},
       {"65408", "2164195328"}, {"65408", "-2130771968"},
       {"65408", "9295148155915993088"}, {"65408", "-9151595917793558528"},
       {"NAN", "-1,52E-5"}, {"-INF", "-2,34E-38"},
       {"9,1656E-41", "-2,3418052E-38"}, {"0,500000000232", "0"},
       {"3,2316E-319", "-7,06327445644526E-304"}, {"2,38425E-4946", "(non normalisé)"}}}},
    // bfloat16 7FC0
    {"bfloat16_nan_silencieux", "C0 7F 00 00 00 00 00 00 00 00",
     {{{"192", "192"}, {"-64", "-64"},
       {"32704", "49279"}, {"32704", "-16257"},
       {"32704", "3229548544"}, {"32704", "-1065418752"},
       {"32704", "13870805377324417024"}, {"32704", "-4575938696385134592"},
       {"NAN", "-2,248"}, {"NAN", "-3,98"},
       {"4,5828E-41", "-3,984375"}, {"9,22337203899E18", "0"},
       {"1,6158E-319", "-496"}, {"1,19213E-4946", "(non normalisé)"}}}},
    // bfloat16 7F81
    {"bfloat16_nan_signalant", "81 7F 00 00 00 00 00 00 00 00",
     {{{"129", "129"}, {"-127", "-127"},
       {"32641", "33151"}, {"32641", "-32385"},
       {"32641", "2172583936"}, {"32641", "-2122383360"},
       {"32641", "9331176952934957056"}, {"32641", "-9115567120774594560"},
       {"NAN", "-2,28E-5"}, {"(NaN signalant)", "-4,68E-38"},
       {"4,574E-41", "-4,6836103E-38"}, {"1,000000000231", "0"},
       {"1,6127E-319", "-1,8081982608499866E-301"}, {"1,18983E-4946", "(non normalisé)"}}}},
    // 7FFFFFFFFFFFFFFF; the other way FFFFFFFFFFFFFF7F, -129
    {"entier_64_bits_maxi_signe", "FF FF FF FF FF FF FF 7F 00 00",
     {{{"255", "255"}, {"-1", "-1"},
       {"65535", "65535"}, {"-1", "-1"},
       {"4294967295", "4294967295"}, {"-1", "-1"},
       {"9223372036854775807", "18446744073709551487"}, {"9223372036854775807", "-129"},
       {"NAN", "NAN"}, {"NAN", "NAN"},
       {"NAN", "NAN"}, {"-1,701411834603E38", "-1,701411834603E38"},
       {"NAN", "NAN"}, {"3,362103143112093506E-4932", "NAN"}}}},
    // 8000000000000000; an 80-bit pseudo-denormal
    {"entier_64_bits_mini_signe", "00 00 00 00 00 00 00 80 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"9223372036854775808", "128"}, {"-9223372036854775808", "128"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"-0", "6,3E-322"}, {"3,3621031431120935063E-4932", "3,057815E-4944"}}}},
    // the largest unsigned and -1 of every width
    {"tout_a_un", "FF FF FF FF FF FF FF FF FF FF",
     {{{"255", "255"}, {"-1", "-1"},
       {"65535", "65535"}, {"-1", "-1"},
       {"4294967295", "4294967295"}, {"-1", "-1"},
       {"18446744073709551615", "18446744073709551615"}, {"-1", "-1"},
       {"NAN", "NAN"}, {"NAN", "NAN"},
       {"NAN", "NAN"}, {"-1,701411834603E38", "-1,701411834603E38"},
       {"NAN", "NAN"}, {"NAN", "NAN"}}}},
    // single 7F800001
    {"simple_nan_signalant", "01 00 80 7F 00 00 00 00 00 00",
     {{{"1", "1"}, {"1", "1"},
       {"1", "256"}, {"1", "256"},
       {"2139095041", "16810111"}, {"2139095041", "16810111"},
       {"2139095041", "72198876987129856"}, {"2139095041", "72198876987129856"},
       {"6E-8", "1,526E-5"}, {"9E-41", "2,35E-38"},
       {"(NaN signalant)", "2,3602078E-38"}, {"2,938780543444E-39", "0"},
       {"1,056853373E-314", "7,51985265885513E-304"}, {"7,797428242E-4942", "1,954068944890243998E-4855"}}}},
    // double 7FF0000000000001; an 80-bit pseudo-NaN
    {"double_nan_signalant", "01 00 00 00 00 00 F0 7F FF 7F",
     {{{"1", "1"}, {"1", "1"},
       {"1", "256"}, {"1", "256"},
       {"1", "16777216"}, {"1", "16777216"},
       {"9218868437227405313", "72057594037989503"}, {"9218868437227405313", "72057594037989503"},
       {"6E-8", "1,526E-5"}, {"9E-41", "2,35E-38"},
       {"1E-45", "2,3509887E-38"}, {"2,938735877056E-39", "0"},
       {"(NaN signalant)", "7,291122019656072E-304"}, {"NAN", "(non normalisé)"}}}},
    // 80-bit 7FFF 8000000000000001
    {"etendu_nan_signalant", "01 00 00 00 00 00 00 80 FF 7F",
     {{{"1", "1"}, {"1", "1"},
       {"1", "256"}, {"1", "256"},
       {"1", "16777216"}, {"1", "16777216"},
       {"9223372036854775809", "72057594037928064"}, {"-9223372036854775807", "72057594037928064"},
       {"6E-8", "1,526E-5"}, {"9E-41", "2,35E-38"},
       {"1E-45", "2,3509887E-38"}, {"2,938735877056E-39", "0"},
       {"-5E-324", "7,291122019556605E-304"}, {"NAN", "(non normalisé)"}}}},
    // 80-bit 3FFF 4000000000000000
    {"etendu_non_normalise", "00 00 00 00 00 00 00 40 FF 3F",
     {{{"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"4611686018427387904", "64"}, {"4611686018427387904", "64"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"2", "3,16E-322"}, {"(non normalisé)", "1,5527263E-4944"}}}},
    // the double 1,5, and the denormal F83F the other way
    {"double_un_et_demi", "00 00 00 00 00 00 F8 3F 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"4609434218613702656", "63551"}, {"4609434218613702656", "63551"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"1,5", "3,13984E-319"}, {"1,680230745593372902E-4932", "1,518181256E-4941"}}}},
    // every reading of more than one byte differs between the two orders
    {"ordres_differents", "01 23 45 67 89 AB CD EF FE DC",
     {{{"1", "1"}, {"1", "1"},
       {"8961", "291"}, {"8961", "291"},
       {"1732584193", "19088743"}, {"1732584193", "19088743"},
       {"17279655951921914625", "81985529216486895"}, {"-1167088121787636991", "81985529216486895"},
       {"0,01368", "1,734E-5"}, {"7E-18", "3E-38"},
       {"9,309519E23", "2,9988165E-38"}, {"-3,938290223735E-39", "4437140257864"},
       {"-3,598696349244748E230", "3,512700564088504E-303"}, {"-6,581171041795731654E2234", "(non normalisé)"}}}},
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
