// The exact decimal value of the bits. Expected texts come from an independent exact
// computation: Python's fractions and decimal modules, the value built from the bytes by
// the formats' field rules and divided out with 20,000 digits of precision. The long ones
// are checked by their length, digit counts, first significant digits, last digits and
// their 64-bit FNV-1a digest, computed by the same Python run. A second check compares
// random values with the C library's printf, which writes every digit exactly.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "core/core.h"
#include "tests/core/reels_outils.h"
#include "tests/core/test_anatomie.h"

namespace {

using namespace core;
using octets_test::PrintTo;
using reels_outils::EtatDepuisHexa;
using reels_outils::SeparateurFixe;

// One row: the bytes, the separator to set for this row, and the exact decimal text expected.
struct CasExact {
    const char* nom;
    std::uint8_t type;
    const char* octets;
    char separateur;
    const char* texte;
};

class ValeurExacteTable : public testing::TestWithParam<CasExact> {};

TEST_P(ValeurExacteTable, ChiffresDesOctets) {
    const CasExact& c = GetParam();
    // The separator is set per row, so the same bytes are checked once with ',' and once with '.'.
    SeparateurFixe separateur(c.separateur);
    EXPECT_EQ(ValeurExacte(EtatDepuisHexa(c.type, c.octets)), c.texte);
}

// For the 80-bit "FF..FF 3E 40", the exponent word 403E is 16446, unbiased 63. With all 64
// mantissa bits set, the value is 2^64 - 1 = 18446744073709551615. One step lower, at 3D 40, the
// same bits halve to 9223372036854775807,5. The 6-byte zero with its sign bit set still gives "0",
// while the single's negative zero gives "-0".
const CasExact Exacts[] = {
    {"double_dixieme", ReelDouble, "9A 99 99 99 99 99 B9 3F", ',', "0,1000000000000000055511151231257827021181583404541015625"},
    {"double_dixieme_point", ReelDouble, "9A 99 99 99 99 99 B9 3F", '.', "0.1000000000000000055511151231257827021181583404541015625"},
    {"simple_dixieme", ReelSimple, "CD CC CC 3D", ',', "0,100000001490116119384765625"},
    {"etendu_dixieme", ReelEtendu, "CD CC CC CC CC CC CC CC FB 3F", ',', "0,1000000000000000000013552527156068805425093160010874271392822265625"},
    {"reel6_dixieme", Reel, "7D CD CC CC CC 4C", ',', "0,1000000000000227373675443232059478759765625"},
    {"simple_un", ReelSimple, "00 00 80 3F", ',', "1"},
    {"reel6_un", Reel, "81 00 00 00 00 00", ',', "1"},
    {"double_un", ReelDouble, "00 00 00 00 00 00 F0 3F", ',', "1"},
    {"etendu_un", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", ',', "1"},
    {"double_moins_deux_et_demi", ReelDouble, "00 00 00 00 00 00 04 C0", ',', "-2,5"},
    {"simple_moins_zero", ReelSimple, "00 00 00 80", ',', "-0"},
    {"double_zero", ReelDouble, "00 00 00 00 00 00 00 00", ',', "0"},
    {"etendu_moins_zero", ReelEtendu, "00 00 00 00 00 00 00 00 00 80", ',', "-0"},
    {"reel6_zero", Reel, "00 00 00 00 00 00", ',', "0"},
    {"reel6_zero_bruit", Reel, "00 12 34 56 78 9A", ',', "0"},
    {"simple_plus_grand", ReelSimple, "FF FF 7F 7F", ',', "340282346638528859811704183484516925440"},
    {"reel6_plus_grand", Reel, "FF FF FF FF FF 7F", ',', "170141183460314489226776631181521715200"},
    {"reel6_moins_plus_grand", Reel, "FF FF FF FF FF FF", ',', "-170141183460314489226776631181521715200"},
    {"double_2_puissance_64", ReelDouble, "00 00 00 00 00 00 F0 43", ',', "18446744073709551616"},
    {"etendu_entier_64_bits", ReelEtendu, "FF FF FF FF FF FF FF FF 3E 40", ',', "18446744073709551615"},
    {"etendu_demi_entier", ReelEtendu, "FF FF FF FF FF FF FF FF 3D 40", ',', "9223372036854775807,5"},
    {"etendu_moins_trois_quarts", ReelEtendu, "00 00 00 00 00 00 00 C0 FE BF", ',', "-0,75"},
    // No exact value: infinities, NaNs, the 80-bit odd encodings, the integer types.
    {"simple_infini", ReelSimple, "00 00 80 7F", ',', ""},
    {"double_nan_signalant", ReelDouble, "01 00 00 00 00 00 F0 7F", ',', ""},
    {"etendu_moins_infini", ReelEtendu, "00 00 00 00 00 00 00 80 FF FF", ',', ""},
    {"etendu_nan_silencieux", ReelEtendu, "00 00 00 00 00 00 00 C0 FF 7F", ',', ""},
    {"etendu_non_normal", ReelEtendu, "00 00 00 00 00 00 00 40 FF 3F", ',', ""},
    {"etendu_pseudo_infini", ReelEtendu, "00 00 00 00 00 00 00 00 FF 7F", ',', ""},
    {"etendu_pseudo_nan", ReelEtendu, "01 00 00 00 00 00 00 00 FF 7F", ',', ""},
    {"entier_long", EntierLong, "00 00 80 3F", ',', ""},
    {"type_0", 0, "00 00 80 3F", ',', ""},
};

INSTANTIATE_TEST_SUITE_P(Formats, ValeurExacteTable, testing::ValuesIn(Exacts),
                         octets_test::NomDeLaLigne);

// apresSeparateur is the number of digits after the comma, 0 when there is no comma. longueur
// counts every character, including the sign and the comma.
struct CasLong {
    const char* nom;
    std::uint8_t type;
    const char* octets;
    std::size_t longueur;
    std::size_t apresSeparateur;
    std::size_t significatifs;  // digits from the first nonzero one to the end
    const char* debutSignificatif;
    const char* fin;
    std::uint64_t empreinte;  // FNV-1a, 64 bits, of the whole text with "," as separator
};

// 64-bit FNV-1a: start from the offset basis, and for each byte XOR it in, then multiply by the
// FNV prime, wrapping modulo 2^64 in the unsigned type. Taking the bytes as unsigned char stops
// any byte above 127 from being sign-extended before the XOR.
std::uint64_t Fnv1a(const std::string& s) {
    std::uint64_t h = 0xCBF29CE484222325u;
    for (unsigned char c : s) h = (h ^ c) * 0x100000001B3u;
    return h;
}

class ValeurExacteLongue : public testing::TestWithParam<CasLong> {};

TEST_P(ValeurExacteLongue, ChaqueChiffre) {
    const CasLong& c = GetParam();
    SeparateurFixe separateur(',');
    const std::string texte = ValeurExacte(EtatDepuisHexa(c.type, c.octets));
    // ASSERT, not EXPECT: if the length is wrong the test stops here. Every length in the table is
    // at least 309, so the substr of the last 20 characters below is always in range once this
    // passes.
    ASSERT_EQ(texte.size(), c.longueur);
    const std::size_t virgule = texte.find(',');
    // With the comma at index v, the digits after it number size - v - 1.
    EXPECT_EQ(virgule == std::string::npos ? 0 : texte.size() - virgule - 1, c.apresSeparateur);
    std::string chiffres;
    for (char ch : texte)
        if (ch >= '0' && ch <= '9') chiffres += ch;
    // Keeps only digits and strips the leading zeros, so the count starts at the first nonzero
    // digit. An all-zero string would simply become empty.
    chiffres.erase(0, chiffres.find_first_not_of('0'));
    EXPECT_EQ(chiffres.size(), c.significatifs);
    EXPECT_EQ(chiffres.substr(0, 20), c.debutSignificatif);
    EXPECT_EQ(texte.substr(texte.size() - 20), c.fin);
    EXPECT_EQ(Fnv1a(texte), c.empreinte);
}

// For 2^-149, the text is "0," plus 149 decimals, 151 characters. A negative sign adds one: the
// smallest negative double is "-0," plus 1074, which is 1077. The pseudo-denormal with integer bit
// set equals the smallest normal, and the all-ones pseudo-denormal equals the all-ones mantissa at
// exponent 1. Each pair shares its text and digest, and the negative version is one character
// longer.
const CasLong Longs[] = {
    {"simple_plus_petit_denormal", ReelSimple, "01 00 00 00",
     151, 149, 105, "14012984643248170709", "63818836212158203125", 0xFB79879FCE88DDB9u},
    {"simple_plus_grand_denormal", ReelSimple, "FF FF 7F 00",
     151, 149, 112, "11754942106924410754", "36181163787841796875", 0x8DB3D6C60EAE85F0u},
    {"reel6_plus_petit", Reel, "01 00 00 00 00 00",
     130, 128, 90, "29387358770557187699", "14863681793212890625", 0xCAA97813F70FB7ABu},
    {"double_moins_plus_petit_denormal", ReelDouble, "01 00 00 00 00 00 00 80",
     1077, 1074, 751, "49406564584124654417", "19718265533447265625", 0x6A49C2C3B35D60A3u},
    {"double_plus_grand", ReelDouble, "FF FF FF FF FF FF EF 7F",
     309, 0, 309, "17976931348623157081", "50404026184124858368", 0x1DBF41BAF9ABA190u},
    {"etendu_plus_petit_denormal", ReelEtendu, "01 00 00 00 00 00 00 00 00 00",
     16447, 16445, 11495, "36451995318824746025", "79953479766845703125", 0xA25BF5187067FC0Du},
    {"etendu_plus_grand_denormal", ReelEtendu, "FF FF FF FF FF FF FF 7F 00 00",
     16447, 16445, 11514, "33621031431120935058", "20046520233154296875", 0x196130256680C6F0u},
    {"etendu_plus_petit_normal", ReelEtendu, "00 00 00 00 00 00 00 80 01 00",
     16384, 16382, 11451, "33621031431120935062", "39440250396728515625", 0xB9C9EB35F7A7EB88u},
    {"etendu_pseudo_denormal", ReelEtendu, "00 00 00 00 00 00 00 80 00 00",
     16384, 16382, 11451, "33621031431120935062", "39440250396728515625", 0xB9C9EB35F7A7EB88u},
    {"etendu_pire_cas", ReelEtendu, "FF FF FF FF FF FF FF FF 01 00",
     16447, 16445, 11514, "67242062862241870121", "20046520233154296875", 0x270A6CC14FD841F7u},
    {"etendu_moins_pire_cas", ReelEtendu, "FF FF FF FF FF FF FF FF 01 80",
     16448, 16445, 11514, "67242062862241870121", "20046520233154296875", 0xB70750CEF0C16648u},
    {"etendu_pseudo_denormal_impair", ReelEtendu, "FF FF FF FF FF FF FF FF 00 00",
     16447, 16445, 11514, "67242062862241870121", "20046520233154296875", 0x270A6CC14FD841F7u},
    {"etendu_plus_grand", ReelEtendu, "FF FF FF FF FF FF FF FF FE 7F",
     4933, 0, 4933, "11897314953572317650", "19552086811989770240", 0x142AC37B8A61DFE2u},
};

INSTANTIATE_TEST_SUITE_P(Formats, ValeurExacteLongue, testing::ValuesIn(Longs),
                         octets_test::NomDeLaLigne);

// printf("%.*f") in the C locale, its trailing zeros and a bare point dropped.
template <typename Flottant>
std::string ParPrintf(Flottant x, int decimales) {
    // decimales plus 5000 characters holds the integer part too: the largest 80-bit value has 4933
    // integer digits, plus the sign, the point and the terminator.
    std::vector<char> tampon(static_cast<std::size_t>(decimales) + 5000);
    if constexpr (std::is_same_v<Flottant, long double>)
        std::snprintf(tampon.data(), tampon.size(), "%.*Lf", decimales, x);
    else
        std::snprintf(tampon.data(), tampon.size(), "%.*f", decimales, x);
    std::string s(tampon.data());
    // Trailing zeros are stripped only after a point, so the zeros of an integer such as "100"
    // stay.
    if (s.find('.') != std::string::npos) {
        // find_last_not_of('0') stops at the point at worst, so no integer digit is ever removed.
        s.erase(s.find_last_not_of('0') + 1);
        // A point left with nothing after it is dropped, so 1 prints as "1", as ValeurExacte
        // writes it.
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

// Random bit patterns taken as the host's Stocke and printed as Imprime (a float is
// printed as the double it is).
template <typename Stocke, typename Imprime>
void CompareAPrintf(std::uint8_t type, int decimales, int essais) {
    // In the C locale printf writes '.', which matches the separator fixed on the next line.
    std::setlocale(LC_NUMERIC, "C");
    SeparateurFixe separateur('.');
    std::mt19937_64 alea(20240611);
    for (int i = 0; i < essais; ++i) {
        const Etat e = test_anatomie::EtatAuHasard(type, alea, i);
        const Classe classe = ClasseDe(e);
        // Only zeros, denormals and normals have an exact decimal value to compare; every other
        // class is skipped.
        if (classe != Classe::Normal && classe != Classe::Denormal && classe != Classe::Zero) continue;
        Stocke x{};
        std::memcpy(&x, e.Valeur.data(), static_cast<std::size_t>(Taille(e)));
        // A float becomes the double it stands for without changing value. A value with k
        // fractional bits has exactly k decimals, so 149, 1074 and 16445 decimals make printf
        // write every digit.
        ASSERT_EQ(ValeurExacte(e), ParPrintf<Imprime>(x, decimales)) << reels_outils::Hexa(e, Taille(e));
    }
}

TEST(ValeurExacteCroisee, SimpleCommePrintf) { CompareAPrintf<float, double>(ReelSimple, 149, 3000); }

TEST(ValeurExacteCroisee, DoubleCommePrintf) { CompareAPrintf<double, double>(ReelDouble, 1074, 3000); }

TEST(ValeurExacteCroisee, EtenduCommePrintf) {
    if (!test_anatomie::LongDoubleEtendu) GTEST_SKIP() << "long double n'est pas le format 80 bits sur cette machine";
    // The same comparison on 80-bit patterns, with 16445 decimals per print and 300 patterns in
    // all. It is skipped where long double is another format.
    CompareAPrintf<long double, long double>(ReelEtendu, 16445, 300);
}

}  // namespace
