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
    std::array<Textes, 19> textes;  // by row of Lectures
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

// Each line holds two rows: the unsigned and signed integers of 8, 16, 32 and 64 bits; then
// the three fixed-point rows on one line and the two 8-bit floats on the next; then half and
// bfloat16, single and the 6-byte real, double and extended; {Intel, Motorola} each.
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
       {"0", "0"}, {"0", "0"}, {"0", "0"},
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
       {"0,0078125", "0,0078125"}, {"0,000030517578125", "0,0078125"}, {"0,0000000004656612873077392578125", "0,0078125"},
       {"0,002", "0,002"}, {"2E-5", "2E-5"},
       {"6E-8", "1,526E-5"}, {"9E-41", "2,35E-38"},
       {"1E-45", "2,3509887E-38"}, {"2,938735877056E-39", "0"},
       {"5E-324", "7,291122019556398E-304"}, {"4E-4951", "(non normalisé)"}}}},
    // half 7BFF, 65504; the other way FF7B is a quiet half NaN
    {"demi_plus_grand", "FF 7B 00 00 00 00 00 00 00 00",
     {{{"255", "255"}, {"-1", "-1"},
       {"31743", "65403"}, {"31743", "-133"},
       {"31743", "4286251008"}, {"31743", "-8716288"},
       {"31743", "18409307901807034368"}, {"31743", "-37436171902517248"},
       {"-0,0078125", "-0,0078125"}, {"0,968719482421875", "-0,004058837890625"}, {"0,0000147814862430095672607421875", "-0,004058837890625"},
       {"NAN", "NAN"}, {"NAN", "NAN"},
       {"65500", "NAN"}, {"2,65E36", "-3,34E38"},
       {"4,4481E-41", "-3,3363623E38"}, {"8,50705917493E37", "0"},
       {"1,5683E-319", "-1,1850027988594368E306"}, {"1,1571E-4946", "(non normalisé)"}}}},
    // half 7C00
    {"demi_infini", "00 7C 00 00 00 00 00 00 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"31744", "124"}, {"31744", "124"},
       {"31744", "8126464"}, {"31744", "8126464"},
       {"31744", "34902897112121344"}, {"31744", "34902897112121344"},
       {"0", "0"}, {"0,96875", "0,0037841796875"}, {"0,000014781951904296875", "0,0037841796875"},
       {"0", "0"}, {"0", "0"},
       {"INF", "7,4E-6"}, {"2,66E36", "1,14E-38"},
       {"4,4483E-41", "1,1387602E-38"}, {"0", "0"},
       {"1,56836E-319", "2,4920827215280655E-306"}, {"1,15713E-4946", "(non normalisé)"}}}},
    // half FC00; signed 16 bits -1024
    {"demi_moins_infini", "00 FC 00 00 00 00 00 00 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"64512", "252"}, {"-1024", "252"},
       {"64512", "16515072"}, {"64512", "16515072"},
       {"64512", "70931694131085312"}, {"64512", "70931694131085312"},
       {"0", "0"}, {"-0,03125", "0,0076904296875"}, {"0,000030040740966796875", "0,0076904296875"},
       {"0", "0"}, {"0", "0"},
       {"-INF", "1,5E-5"}, {"-2,66E36", "2,31E-38"},
       {"9,04E-41", "2,3142545E-38"}, {"0", "0"},
       {"3,1873E-319", "6,379731767111848E-304"}, {"2,3516E-4946", "(non normalisé)"}}}},
    // half 7E7C quiet; the other way 7C7E, signalling
    {"demi_nans", "7C 7E 00 00 00 00 00 00 00 00",
     {{{"124", "124"}, {"124", "124"},
       {"32380", "31870"}, {"32380", "31870"},
       {"32380", "2088632320"}, {"32380", "2088632320"},
       {"32380", "8970607507768606720"}, {"32380", "8970607507768606720"},
       {"0,96875", "0,96875"}, {"0,9881591796875", "0,97259521484375"}, {"0,00001507811248302459716796875", "0,97259521484375"},
       {"400", "400"}, {"INF", "INF"},
       {"NAN", "(NaN signalant)"}, {"8,37E37", "5,28E36"},
       {"4,5374E-41", "5,2753736E36"}, {"0,03125000000716", "0"},
       {"1,5998E-319", "4,6777507254719996E291"}, {"1,1803E-4946", "(non normalisé)"}}}},
    // 8000: -0 in half and in bfloat16
    {"moins_zero_16_bits", "00 80 00 00 00 00 00 00 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"32768", "128"}, {"-32768", "128"},
       {"32768", "8388608"}, {"32768", "8388608"},
       {"32768", "36028797018963968"}, {"32768", "36028797018963968"},
       {"0", "0"}, {"-1", "0,00390625"}, {"0,0000152587890625", "0,00390625"},
       {"0", "0"}, {"0", "0"},
       {"-0", "7,6E-6"}, {"-0", "1,18E-38"},
       {"4,5918E-41", "1,1754944E-38"}, {"0", "0"},
       {"1,61895E-319", "2,848094538889218E-306"}, {"1,19446E-4946", "(non normalisé)"}}}},
    // bfloat16 7F7F, the same both ways
    {"bfloat16_plus_grand", "7F 7F 00 00 00 00 00 00 00 00",
     {{{"127", "127"}, {"127", "127"},
       {"32639", "32639"}, {"32639", "32639"},
       {"32639", "2139029504"}, {"32639", "2139029504"},
       {"32639", "9187061764859101184"}, {"32639", "9187061764859101184"},
       {"0,9921875", "0,9921875"}, {"0,996063232421875", "0,996063232421875"}, {"0,0000151987187564373016357421875", "0,996063232421875"},
       {"NAN", "NAN"}, {"NAN", "NAN"},
       {"NAN", "NAN"}, {"3,39E38", "3,39E38"},
       {"4,5737E-41", "3,3895314E38"}, {"0,2500000000578", "0"},
       {"1,6126E-319", "1,3605587690608348E306"}, {"1,18976E-4946", "(non normalisé)"}}}},
    // bfloat16 7F80
    {"bfloat16_infini", "80 7F 00 00 00 00 00 00 00 00",
     {{{"128", "128"}, {"-128", "-128"},
       {"32640", "32895"}, {"32640", "-32641"},
       {"32640", "2155806720"}, {"32640", "-2139160576"},
       {"32640", "9259119358897029120"}, {"32640", "-9187624714812522496"},
       {"-1", "-1"}, {"0,99609375", "-0,996124267578125"}, {"0,000015199184417724609375", "-0,996124267578125"},
       {"-0", "-0"}, {"-0", "-0"},
       {"NAN", "-7,57E-6"}, {"INF", "-1,17E-38"},
       {"4,5738E-41", "-1,1663108E-38"}, {"0,5000000001155", "0"},
       {"1,61263E-319", "-2,7590915845489297E-306"}, {"1,1898E-4946", "(non normalisé)"}}}},
    // bfloat16 FF80
    {"bfloat16_moins_infini", "80 FF 00 00 00 00 00 00 00 00",
     {{{"128", "128"}, {"-128", "-128"},
       {"65408", "33023"}, {"-128", "-32513"},
       {"65408", "2164195328"}, {"65408", "-2130771968"},
       {"65408", "9295148155915993088"}, {"65408", "-9151595917793558528"},
       {"-1", "-1"}, {"-0,00390625", "-0,992218017578125"}, {"0,000030457973480224609375", "-0,992218017578125"},
       {"-0", "-0"}, {"-0", "-0"},
       {"NAN", "-1,52E-5"}, {"-INF", "-2,34E-38"},
       {"9,1656E-41", "-2,3418052E-38"}, {"0,500000000232", "0"},
       {"3,2316E-319", "-7,06327445644526E-304"}, {"2,38425E-4946", "(non normalisé)"}}}},
    // bfloat16 7FC0
    {"bfloat16_nan_silencieux", "C0 7F 00 00 00 00 00 00 00 00",
     {{{"192", "192"}, {"-64", "-64"},
       {"32704", "49279"}, {"32704", "-16257"},
       {"32704", "3229548544"}, {"32704", "-1065418752"},
       {"32704", "13870805377324417024"}, {"32704", "-4575938696385134592"},
       {"-0,5", "-0,5"}, {"0,998046875", "-0,496124267578125"}, {"0,0000152289867401123046875", "-0,496124267578125"},
       {"-2", "-2"}, {"-2", "-2"},
       {"NAN", "-2,248"}, {"NAN", "-3,98"},
       {"4,5828E-41", "-3,984375"}, {"9,22337203899E18", "0"},
       {"1,6158E-319", "-496"}, {"1,19213E-4946", "(non normalisé)"}}}},
    // bfloat16 7F81
    {"bfloat16_nan_signalant", "81 7F 00 00 00 00 00 00 00 00",
     {{{"129", "129"}, {"-127", "-127"},
       {"32641", "33151"}, {"32641", "-32385"},
       {"32641", "2172583936"}, {"32641", "-2122383360"},
       {"32641", "9331176952934957056"}, {"32641", "-9115567120774594560"},
       {"-0,9921875", "-0,9921875"}, {"0,996124267578125", "-0,988311767578125"}, {"0,0000151996500790119171142578125", "-0,988311767578125"},
       {"-0,002", "-0,002"}, {"-2E-5", "-2E-5"},
       {"NAN", "-2,28E-5"}, {"(NaN signalant)", "-4,68E-38"},
       {"4,574E-41", "-4,6836103E-38"}, {"1,000000000231", "0"},
       {"1,6127E-319", "-1,8081982608499866E-301"}, {"1,18983E-4946", "(non normalisé)"}}}},
    // 7FFFFFFFFFFFFFFF; the other way FFFFFFFFFFFFFF7F, -129
    {"entier_64_bits_maxi_signe", "FF FF FF FF FF FF FF 7F 00 00",
     {{{"255", "255"}, {"-1", "-1"},
       {"65535", "65535"}, {"-1", "-1"},
       {"4294967295", "4294967295"}, {"-1", "-1"},
       {"9223372036854775807", "18446744073709551487"}, {"9223372036854775807", "-129"},
       {"-0,0078125", "-0,0078125"}, {"-0,000030517578125", "-0,000030517578125"}, {"-0,0000000004656612873077392578125", "-0,0000000004656612873077392578125"},
       {"NAN", "NAN"}, {"NAN", "NAN"},
       {"NAN", "NAN"}, {"NAN", "NAN"},
       {"NAN", "NAN"}, {"-1,701411834603E38", "-1,701411834603E38"},
       {"NAN", "NAN"}, {"3,362103143112093506E-4932", "NAN"}}}},
    // 8000000000000000; an 80-bit pseudo-denormal
    {"entier_64_bits_mini_signe", "00 00 00 00 00 00 00 80 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"9223372036854775808", "128"}, {"-9223372036854775808", "128"},
       {"0", "0"}, {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"-0", "6,3E-322"}, {"3,3621031431120935063E-4932", "3,057815E-4944"}}}},
    // the largest unsigned and -1 of every width
    {"tout_a_un", "FF FF FF FF FF FF FF FF FF FF",
     {{{"255", "255"}, {"-1", "-1"},
       {"65535", "65535"}, {"-1", "-1"},
       {"4294967295", "4294967295"}, {"-1", "-1"},
       {"18446744073709551615", "18446744073709551615"}, {"-1", "-1"},
       {"-0,0078125", "-0,0078125"}, {"-0,000030517578125", "-0,000030517578125"}, {"-0,0000000004656612873077392578125", "-0,0000000004656612873077392578125"},
       {"NAN", "NAN"}, {"NAN", "NAN"},
       {"NAN", "NAN"}, {"NAN", "NAN"},
       {"NAN", "NAN"}, {"-1,701411834603E38", "-1,701411834603E38"},
       {"NAN", "NAN"}, {"NAN", "NAN"}}}},
    // single 7F800001
    {"simple_nan_signalant", "01 00 80 7F 00 00 00 00 00 00",
     {{{"1", "1"}, {"1", "1"},
       {"1", "256"}, {"1", "256"},
       {"2139095041", "16810111"}, {"2139095041", "16810111"},
       {"2139095041", "72198876987129856"}, {"2139095041", "72198876987129856"},
       {"0,0078125", "0,0078125"}, {"0,000030517578125", "0,0078125"}, {"0,9960937504656612873077392578125", "0,0078278179280459880828857421875"},
       {"0,002", "0,002"}, {"2E-5", "2E-5"},
       {"6E-8", "1,526E-5"}, {"9E-41", "2,35E-38"},
       {"(NaN signalant)", "2,3602078E-38"}, {"2,938780543444E-39", "0"},
       {"1,056853373E-314", "7,51985265885513E-304"}, {"7,797428242E-4942", "1,954068944890243998E-4855"}}}},
    // double 7FF0000000000001; an 80-bit pseudo-NaN
    {"double_nan_signalant", "01 00 00 00 00 00 F0 7F FF 7F",
     {{{"1", "1"}, {"1", "1"},
       {"1", "256"}, {"1", "256"},
       {"1", "16777216"}, {"1", "16777216"},
       {"9218868437227405313", "72057594037989503"}, {"9218868437227405313", "72057594037989503"},
       {"0,0078125", "0,0078125"}, {"0,000030517578125", "0,0078125"}, {"0,0000000004656612873077392578125", "0,0078125"},
       {"0,002", "0,002"}, {"2E-5", "2E-5"},
       {"6E-8", "1,526E-5"}, {"9E-41", "2,35E-38"},
       {"1E-45", "2,3509887E-38"}, {"2,938735877056E-39", "0"},
       {"(NaN signalant)", "7,291122019656072E-304"}, {"NAN", "(non normalisé)"}}}},
    // 80-bit 7FFF 8000000000000001
    {"etendu_nan_signalant", "01 00 00 00 00 00 00 80 FF 7F",
     {{{"1", "1"}, {"1", "1"},
       {"1", "256"}, {"1", "256"},
       {"1", "16777216"}, {"1", "16777216"},
       {"9223372036854775809", "72057594037928064"}, {"-9223372036854775807", "72057594037928064"},
       {"0,0078125", "0,0078125"}, {"0,000030517578125", "0,0078125"}, {"0,0000000004656612873077392578125", "0,0078125"},
       {"0,002", "0,002"}, {"2E-5", "2E-5"},
       {"6E-8", "1,526E-5"}, {"9E-41", "2,35E-38"},
       {"1E-45", "2,3509887E-38"}, {"2,938735877056E-39", "0"},
       {"-5E-324", "7,291122019556605E-304"}, {"NAN", "(non normalisé)"}}}},
    // 80-bit 3FFF 4000000000000000
    {"etendu_non_normalise", "00 00 00 00 00 00 00 40 FF 3F",
     {{{"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"4611686018427387904", "64"}, {"4611686018427387904", "64"},
       {"0", "0"}, {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"2", "3,16E-322"}, {"(non normalisé)", "1,5527263E-4944"}}}},
    // the double 1,5, and the denormal F83F the other way
    {"double_un_et_demi", "00 00 00 00 00 00 F8 3F 00 00",
     {{{"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"4609434218613702656", "63551"}, {"4609434218613702656", "63551"},
       {"0", "0"}, {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"0", "0"}, {"0", "0"},
       {"1,5", "3,13984E-319"}, {"1,680230745593372902E-4932", "1,518181256E-4941"}}}},
    // every reading of more than one byte differs between the two orders
    {"ordres_differents", "01 23 45 67 89 AB CD EF FE DC",
     {{{"1", "1"}, {"1", "1"},
       {"8961", "291"}, {"8961", "291"},
       {"1732584193", "19088743"}, {"1732584193", "19088743"},
       {"17279655951921914625", "81985529216486895"}, {"-1167088121787636991", "81985529216486895"},
       {"0,0078125", "0,0078125"}, {"0,273468017578125", "0,008880615234375"}, {"0,8067973856814205646514892578125", "0,0088888886384665966033935546875"},
       {"0,002", "0,002"}, {"2E-5", "2E-5"},
       {"0,01368", "1,734E-5"}, {"7E-18", "3E-38"},
       {"9,309519E23", "2,9988165E-38"}, {"-3,938290223735E-39", "4437140257864"},
       {"-3,598696349244748E230", "3,512700564088504E-303"}, {"-6,581171041795731654E2234", "(non normalisé)"}}}},
};

INSTANTIATE_TEST_SUITE_P(Motifs, LecturesTable, testing::ValuesIn(Motifs), octets_test::NomDeLaLigne);

// The fixed-point rows and the 8-bit floats at their edges: each Q row's -1, 0 and largest in
// both orders, the largest E4M3 and its NaNs, the denormal boundaries of both 8-bit floats, the
// infinities and signalling NaNs of E5M2. Worked out as the table above: Q as the signed integer
// over 2^7, 2^15 or 2^31 written out exactly, E4M3 and E5M2 decoded from their definitions and
// their shortest decimals searched digit by digit against the midpoints with their neighbours.
struct MotifNouvelleLigne {
    const char* nom;
    const char* octets;  // bytes 1..4, all these rows read
    std::array<Textes, 5> textes;  // Q7, Q15, Q31, E4M3, E5M2
};

class LecturesVirguleFixeEtFp8 : public testing::TestWithParam<MotifNouvelleLigne> {};

TEST_P(LecturesVirguleFixeEtFp8, DeuxTextesParLigne) {
    const MotifNouvelleLigne& m = GetParam();
    constexpr std::array<const char*, 5> Noms{"virgule fixe Q7", "virgule fixe Q15", "virgule fixe Q31", "FP8 E4M3",
                                              "FP8 E5M2"};
    constexpr std::size_t Premiere = 8;  // the rows follow the eight integer rows
    for (const char separateur : {',', '.'}) {
        SeparateurFixe fixe(separateur);
        const std::vector<Lecture> lectures = Lectures(EtatDepuisHexa(ReelDouble, m.octets));
        for (std::size_t k = 0; k < Noms.size(); ++k) {
            const Lecture& lecture = lectures.at(Premiere + k);
            SCOPED_TRACE(std::string(Noms[k]) + ", séparateur " + separateur);
            ASSERT_EQ(lecture.nom, Noms[k]);
            EXPECT_EQ(lecture.intel, AvecSeparateur(m.textes[k].intel, separateur));
            EXPECT_EQ(lecture.motorola, AvecSeparateur(m.textes[k].motorola, separateur));
        }
    }
}

const MotifNouvelleLigne MotifsNouvellesLignes[] = {
    // Q7 80 and Q15 8000 (Motorola) are -1; E4M3 and E5M2 80 are -0
    {"q_moins_un_fp8_moins_zero", "80 00 00 80",
     {{{"-1", "-1"}, {"0,00390625", "-1"}, {"-0,999999940395355224609375", "-0,999999940395355224609375"},
       {"-0", "-0"}, {"-0", "-0"}}}},
    // Q31 80000000 is -1 (Intel); the other way the smallest positive Q31 step times 2^7
    {"q31_moins_un", "00 00 00 80",
     {{{"0", "0"}, {"0", "0"}, {"-1", "0,000000059604644775390625"},
       {"0", "0"}, {"0", "0"}}}},
    // Q7 7F and Q15 7FFF (Motorola) are the largest; E4M3 7F and E5M2 7F are NaNs
    {"q_plus_grands", "7F FF FF 7F",
     {{{"0,9921875", "0,9921875"}, {"-0,003936767578125", "0,999969482421875"}, {"0,9999999399296939373016357421875", "0,9999999399296939373016357421875"},
       {"NAN", "NAN"}, {"NAN", "NAN"}}}},
    // Q31 7FFFFFFF (Intel) is the largest; FF is a NaN in both 8-bit floats
    {"q31_plus_grand", "FF FF FF 7F",
     {{{"-0,0078125", "-0,0078125"}, {"-0,000030517578125", "-0,000030517578125"}, {"0,9999999995343387126922607421875", "-0,0000000600703060626983642578125"},
       {"NAN", "NAN"}, {"NAN", "NAN"}}}},
    // E4M3 7E is 448, whose shortest decimal is 450 (432 and 464 are its midpoints); E5M2 7E the quiet NaN
    {"e4m3_plus_grand", "7E 00 00 00",
     {{{"0,984375", "0,984375"}, {"0,00384521484375", "0,984375"}, {"0,000000058673322200775146484375", "0,984375"},
       {"450", "450"}, {"NAN", "NAN"}}}},
    // E5M2 7C is infinity; E4M3 7C is 1,5 x 2^8
    {"e5m2_infini", "7C 00 00 00",
     {{{"0,96875", "0,96875"}, {"0,0037841796875", "0,96875"}, {"0,00000005774199962615966796875", "0,96875"},
       {"400", "400"}, {"INF", "INF"}}}},
    // E5M2 FC is minus infinity
    {"e5m2_moins_infini", "FC 00 00 00",
     {{{"-0,03125", "-0,03125"}, {"0,0076904296875", "-0,03125"}, {"0,00000011734664440155029296875", "-0,03125"},
       {"-400", "-400"}, {"-INF", "-INF"}}}},
    // E5M2 7D has its fraction top bit 0; E4M3 7D is 416
    {"e5m2_nan_signalant", "7D 00 00 00",
     {{{"0,9765625", "0,9765625"}, {"0,003814697265625", "0,9765625"}, {"0,0000000582076609134674072265625", "0,9765625"},
       {"420", "420"}, {"(NaN signalant)", "(NaN signalant)"}}}},
    // the sign does not make a NaN quiet
    {"e5m2_moins_nan_signalant", "FD 00 00 00",
     {{{"-0,0234375", "-0,0234375"}, {"0,007720947265625", "-0,0234375"}, {"0,0000001178123056888580322265625", "-0,0234375"},
       {"-420", "-420"}, {"(NaN signalant)", "(NaN signalant)"}}}},
    // E5M2 7B is 57344, its midpoints 53248 and 61440; E4M3 7B is 352
    {"e5m2_plus_grand", "7B 00 00 00",
     {{{"0,9609375", "0,9609375"}, {"0,003753662109375", "0,9609375"}, {"0,0000000572763383388519287109375", "0,9609375"},
       {"350", "350"}, {"60000", "60000"}}}},
    // 2^-9 in E4M3, 2^-16 in E5M2; the smallest Q steps
    {"plus_petits_denormaux", "01 00 00 00",
     {{{"0,0078125", "0,0078125"}, {"0,000030517578125", "0,0078125"}, {"0,0000000004656612873077392578125", "0,0078125"},
       {"0,002", "0,002"}, {"2E-5", "2E-5"}}}},
    // E5M2 03 is 3 x 2^-16; E4M3 03 is 3 x 2^-9
    {"e5m2_plus_grand_denormal", "03 00 00 00",
     {{{"0,0234375", "0,0234375"}, {"0,000091552734375", "0,0234375"}, {"0,0000000013969838619232177734375", "0,0234375"},
       {"0,006", "0,006"}, {"5E-5", "5E-5"}}}},
    // E5M2 04 is 2^-14
    {"e5m2_plus_petit_normal", "04 00 00 00",
     {{{"0,03125", "0,03125"}, {"0,0001220703125", "0,03125"}, {"0,00000000186264514923095703125", "0,03125"},
       {"0,008", "0,008"}, {"6E-5", "6E-5"}}}},
    // E4M3 07 is 7 x 2^-9
    {"e4m3_plus_grand_denormal", "07 00 00 00",
     {{{"0,0546875", "0,0546875"}, {"0,000213623046875", "0,0546875"}, {"0,0000000032596290111541748046875", "0,0546875"},
       {"0,014", "0,014"}, {"0,0001", "0,0001"}}}},
    // E4M3 08 is 2^-6
    {"e4m3_plus_petit_normal", "08 00 00 00",
     {{{"0,0625", "0,0625"}, {"0,000244140625", "0,0625"}, {"0,0000000037252902984619140625", "0,0625"},
       {"0,016", "0,016"}, {"0,00012", "0,00012"}}}},
    // E4M3 38 is 1; E5M2 38 is 0,5
    {"e4m3_un", "38 00 00 00",
     {{{"0,4375", "0,4375"}, {"0,001708984375", "0,4375"}, {"0,0000000260770320892333984375", "0,4375"},
       {"1", "1"}, {"0,5", "0,5"}}}},
    // E5M2 3C is 1; E4M3 3C is 1,5
    {"e5m2_un", "3C 00 00 00",
     {{{"0,46875", "0,46875"}, {"0,0018310546875", "0,46875"}, {"0,00000002793967723846435546875", "0,46875"},
       {"1,5", "1,5"}, {"1", "1"}}}},
};

INSTANTIATE_TEST_SUITE_P(Bords, LecturesVirguleFixeEtFp8, testing::ValuesIn(MotifsNouvellesLignes),
                         octets_test::NomDeLaLigne);

TEST(Lectures, NomsEtTaillesDansLOrdre) {
    const std::vector<Lecture> lectures = Lectures(Etat{});
    const std::vector<std::pair<std::string, int>> attendues{
        {"entier 8 bits non signé", 1},  {"entier 8 bits signé", 1},   {"entier 16 bits non signé", 2},
        {"entier 16 bits signé", 2},     {"entier 32 bits non signé", 4}, {"entier 32 bits signé", 4},
        {"entier 64 bits non signé", 8}, {"entier 64 bits signé", 8},   {"virgule fixe Q7", 1},
        {"virgule fixe Q15", 2},         {"virgule fixe Q31", 4},       {"FP8 E4M3", 1},
        {"FP8 E5M2", 1},                 {"demi précision", 2},         {"bfloat16", 2},
        {"réel simple précision", 4},    {"réel", 6},                   {"réel double", 8},
        {"réel étendu", 10}};
    ASSERT_EQ(lectures.size(), attendues.size());
    for (std::size_t rang = 0; rang < attendues.size(); ++rang) {
        EXPECT_EQ(lectures[rang].nom, attendues[rang].first) << "rang " << rang;
        EXPECT_EQ(lectures[rang].taille, attendues[rang].second) << attendues[rang].first;
    }
}

// Both integer rows of a width belong to its type; the 64-bit integers, fixed point, the 8-bit
// and the 16-bit reals to none, and nor does the rank past the last row.
TEST(Lectures, TypeDeChaqueLigne) {
    const std::array<std::uint8_t, 20> attendus{EntierCourt, EntierCourt, Entier, Entier, EntierLong, EntierLong, 0, 0,
                                                0,           0,           0,      0,      0,
                                                0,           0,           ReelSimple, Reel, ReelDouble, ReelEtendu, 0};
    for (std::size_t rang = 0; rang < attendus.size(); ++rang)
        EXPECT_EQ(TypeDeLecture(rang), attendus[rang]) << "rang " << rang;
}

}  // namespace
