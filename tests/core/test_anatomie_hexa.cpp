// The hexadecimal floating literal and the ulp of every kind of value, from bytes written
// by hand (byte 1 first; the bytes beyond n hold A5), then over random patterns against
// the C library: strtod reads the literal back to the same bits, nextafter measures the ulp.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <type_traits>

#include "core/core.h"
#include "tests/core/reels_outils.h"
#include "tests/core/test_anatomie.h"

namespace {

using namespace core;
using octets_test::PrintTo;
using reels_outils::EtatDepuisHexa;
using reels_outils::Hexa;
using reels_outils::SeparateurFixe;

// One row shared by the literal table and the ulp table: a type, the bytes, and the expected text.
// An empty text means the function must return nothing for that pattern.
struct CasTexte {
    const char* nom;
    std::uint8_t type;
    const char* octets;
    const char* texte;
};

class HexaFlottantTable : public testing::TestWithParam<CasTexte> {};

// The separator is the decimal one of the exact value, never the literal's point.
TEST_P(HexaFlottantTable, LitteralDesOctets) {
    const CasTexte& c = GetParam();
    // The separator is set to a comma, yet the expected literals still carry a point (for example
    // "0x1.8p+0"). This shows HexaFlottant ignores the setting.
    SeparateurFixe separateur(',');
    EXPECT_EQ(HexaFlottant(EtatDepuisHexa(c.type, c.octets)), c.texte);
}

// Denormals are normalised around their highest set bit. For "03 00 .. 00" the fraction is binary
// 11, so the value is 2^-1073 × 1.1b, written "0x1.8p-1073". The largest double denormal has 52
// ones: its leading one gives -1074 + 51 = -1023, and the 51 bits left are padded to 52, which
// ends the digits in e. The 80-bit pseudo-denormal reads as 0x1p-16382, the same as the smallest
// normal. The 6-byte zero with its sign bit set still gives "0x0p+0", while the single's negative
// zero gives "-0x0p+0".
const CasTexte Litteraux[] = {
    {"simple_zero", ReelSimple, "00 00 00 00", "0x0p+0"},
    {"simple_moins_zero", ReelSimple, "00 00 00 80", "-0x0p+0"},
    {"simple_un", ReelSimple, "00 00 80 3F", "0x1p+0"},
    {"simple_un_et_demi", ReelSimple, "00 00 C0 3F", "0x1.8p+0"},
    {"simple_plus_grand", ReelSimple, "FF FF 7F 7F", "0x1.fffffep+127"},
    {"simple_plus_petit_normal", ReelSimple, "00 00 80 00", "0x1p-126"},
    {"simple_plus_petit_denormal", ReelSimple, "01 00 00 00", "0x1p-149"},
    // 23 ones: the leading one is bit 22, the 22 bits below it fill six digits as fffffc.
    {"simple_plus_grand_denormal", ReelSimple, "FF FF 7F 00", "0x1.fffffcp-127"},
    {"simple_infini", ReelSimple, "00 00 80 7F", "inf"},
    {"simple_moins_infini", ReelSimple, "00 00 80 FF", "-inf"},
    {"simple_nan_silencieux", ReelSimple, "00 00 C0 7F", "nan"},
    {"simple_moins_nan_signalant", ReelSimple, "01 00 80 FF", "-nan"},

    {"double_dixieme", ReelDouble, "9A 99 99 99 99 99 B9 3F", "0x1.999999999999ap-4"},
    {"double_moins_deux_et_demi", ReelDouble, "00 00 00 00 00 00 04 C0", "-0x1.4p+1"},
    {"double_plus_grand", ReelDouble, "FF FF FF FF FF FF EF 7F", "0x1.fffffffffffffp+1023"},
    {"double_moins_plus_petit_denormal", ReelDouble, "01 00 00 00 00 00 00 80", "-0x1p-1074"},
    {"double_trois_plus_petits", ReelDouble, "03 00 00 00 00 00 00 00", "0x1.8p-1073"},
    {"double_plus_grand_denormal", ReelDouble, "FF FF FF FF FF FF 0F 00", "0x1.ffffffffffffep-1023"},
    {"double_moins_nan_silencieux", ReelDouble, "00 00 00 00 00 00 F8 FF", "-nan"},

    // 39 fraction bits, padded to ten digits.
    {"reel6_dixieme", Reel, "7D CD CC CC CC 4C", "0x1.999999999ap-4"},
    {"reel6_plus_grand", Reel, "FF FF FF FF FF 7F", "0x1.fffffffffep+126"},
    {"reel6_plus_petit", Reel, "01 00 00 00 00 00", "0x1p-128"},
    {"reel6_moins_un", Reel, "81 00 00 00 00 80", "-0x1p+0"},
    {"reel6_zero_bruit", Reel, "00 12 34 56 78 9A", "0x0p+0"},  // sign bit set, still "0x0p+0"

    // 63 fraction bits after the integer bit, padded to sixteen digits.
    {"etendu_un", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", "0x1p+0"},
    {"etendu_dixieme", ReelEtendu, "CD CC CC CC CC CC CC CC FB 3F", "0x1.999999999999999ap-4"},
    {"etendu_plus_grand", ReelEtendu, "FF FF FF FF FF FF FF FF FE 7F", "0x1.fffffffffffffffep+16383"},
    {"etendu_plus_petit_normal", ReelEtendu, "00 00 00 00 00 00 00 80 01 00", "0x1p-16382"},
    {"etendu_plus_petit_denormal", ReelEtendu, "01 00 00 00 00 00 00 00 00 00", "0x1p-16445"},
    {"etendu_plus_grand_denormal", ReelEtendu, "FF FF FF FF FF FF FF 7F 00 00", "0x1.fffffffffffffffcp-16383"},
    {"etendu_pseudo_denormal", ReelEtendu, "00 00 00 00 00 00 00 80 00 00", "0x1p-16382"},
    {"etendu_moins_pseudo_denormal", ReelEtendu, "01 00 00 00 00 00 00 80 00 80", "-0x1.0000000000000002p-16382"},
    {"etendu_moins_zero", ReelEtendu, "00 00 00 00 00 00 00 00 00 80", "-0x0p+0"},
    {"etendu_moins_infini", ReelEtendu, "00 00 00 00 00 00 00 80 FF FF", "-inf"},
    {"etendu_indefini", ReelEtendu, "00 00 00 00 00 00 00 C0 FF FF", "-nan"},
    {"etendu_nan_signalant", ReelEtendu, "01 00 00 00 00 00 00 80 FF 7F", "nan"},
    {"etendu_non_normal", ReelEtendu, "00 00 00 00 00 00 00 40 FF 3F", ""},
    {"etendu_pseudo_nan", ReelEtendu, "01 00 00 00 00 00 00 00 FF 7F", ""},
    {"etendu_pseudo_infini", ReelEtendu, "00 00 00 00 00 00 00 00 FF FF", ""},

    {"entier_long", EntierLong, "00 00 C0 3F", ""},
    {"type_8", 8, "00 00 C0 3F", ""},
};

INSTANTIATE_TEST_SUITE_P(Formats, HexaFlottantTable, testing::ValuesIn(Litteraux),
                         octets_test::NomDeLaLigne);

// Reuses CasTexte; here the text is the ulp written as "2^k", or empty when there is none.
class UlpTable : public testing::TestWithParam<CasTexte> {};

TEST_P(UlpTable, PoidsDuDernierBit) {
    const CasTexte& c = GetParam();
    EXPECT_EQ(Ulp(EtatDepuisHexa(c.type, c.octets)), c.texte);
}

// The ulp is 2 raised to the unbiased exponent minus the fraction width. The single 1.5 gives 0 -
// 23 = -23, and the largest single gives 127 - 23 = 104. Zero, the denormals and the smallest
// normal all share the bottom step: 2^-149 for single and 2^(-16382 - 63) = 2^-16445 for the
// 80-bit format. The 6-byte real has 39 fraction bits, so 1 gives 2^-39 and its smallest value
// (2^-128) gives 2^-167. Its zero rows expect no ulp at all.
const CasTexte Ulps[] = {
    {"simple_un_et_demi", ReelSimple, "00 00 C0 3F", "2^-23"},
    {"simple_zero", ReelSimple, "00 00 00 00", "2^-149"},
    {"simple_plus_petit_normal", ReelSimple, "00 00 80 00", "2^-149"},
    {"simple_plus_grand", ReelSimple, "FF FF 7F 7F", "2^104"},
    {"simple_infini", ReelSimple, "00 00 80 7F", ""},
    {"simple_nan_signalant", ReelSimple, "01 00 80 7F", ""},

    {"double_un", ReelDouble, "00 00 00 00 00 00 F0 3F", "2^-52"},
    {"double_moins_deux_et_demi", ReelDouble, "00 00 00 00 00 00 04 C0", "2^-51"},
    {"double_moins_zero", ReelDouble, "00 00 00 00 00 00 00 80", "2^-1074"},
    {"double_plus_grand_denormal", ReelDouble, "FF FF FF FF FF FF 0F 00", "2^-1074"},
    {"double_plus_grand", ReelDouble, "FF FF FF FF FF FF EF 7F", "2^971"},
    {"double_un_virgule_5_puissance_52", ReelDouble, "00 00 00 00 00 00 30 43", "2^0"},  // 2^52 × 1,5
    {"double_nan_silencieux", ReelDouble, "00 00 00 00 00 00 F8 7F", ""},

    {"reel6_un", Reel, "81 00 00 00 00 00", "2^-39"},
    {"reel6_plus_petit", Reel, "01 00 00 00 00 00", "2^-167"},
    {"reel6_moins_plus_grand", Reel, "FF FF FF FF FF FF", "2^87"},
    {"reel6_zero", Reel, "00 00 00 00 00 00", ""},
    {"reel6_zero_bruit", Reel, "00 12 34 56 78 9A", ""},

    {"etendu_un", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", "2^-63"},
    {"etendu_deux_puissance_63", ReelEtendu, "00 00 00 00 00 00 00 80 3E 40", "2^0"},
    {"etendu_plus_grand", ReelEtendu, "FF FF FF FF FF FF FF FF FE 7F", "2^16320"},
    {"etendu_zero", ReelEtendu, "00 00 00 00 00 00 00 00 00 00", "2^-16445"},
    {"etendu_plus_petit_denormal", ReelEtendu, "01 00 00 00 00 00 00 00 00 00", "2^-16445"},
    {"etendu_pseudo_denormal", ReelEtendu, "00 00 00 00 00 00 00 80 00 80", "2^-16445"},
    {"etendu_plus_petit_normal", ReelEtendu, "00 00 00 00 00 00 00 80 01 00", "2^-16445"},
    {"etendu_deuxieme_binade", ReelEtendu, "00 00 00 00 00 00 00 80 02 00", "2^-16444"},
    {"etendu_infini", ReelEtendu, "00 00 00 00 00 00 00 80 FF 7F", ""},
    {"etendu_nan_silencieux", ReelEtendu, "00 00 00 00 00 00 00 C0 FF 7F", ""},
    {"etendu_non_normal", ReelEtendu, "00 00 00 00 00 00 00 40 FF 3F", ""},
    {"etendu_pseudo_nan", ReelEtendu, "00 00 00 00 00 00 00 40 FF 7F", ""},
    {"etendu_pseudo_infini", ReelEtendu, "00 00 00 00 00 00 00 00 FF 7F", ""},

    {"entier_court", EntierCourt, "01", ""},
    {"type_0", 0, "01", ""},
};

INSTANTIATE_TEST_SUITE_P(Formats, UlpTable, testing::ValuesIn(Ulps),
                         octets_test::NomDeLaLigne);

// Reads the literal with the reader that matches Flottant, so the value lands directly in that
// type. The 80-bit extremes, for example, lie outside double's range. The end pointer is not
// checked here; the regex in CompareAuC has already matched the whole literal.
template <typename Flottant>
Flottant Lit(const std::string& texte) {
    if constexpr (std::is_same_v<Flottant, float>)
        return std::strtof(texte.c_str(), nullptr);
    else if constexpr (std::is_same_v<Flottant, double>)
        return std::strtod(texte.c_str(), nullptr);
    else
        return std::strtold(texte.c_str(), nullptr);
}

// Random patterns of a type whose host float is Flottant: the literal is C's, strtod and
// its kin read it back to the same bits, and the ulp is the gap to the next value up.
template <typename Flottant>
void CompareAuC(std::uint8_t type) {
    // The grammar has an optional minus, then one of four forms: zero only as 0x0p+0; a leading 1
    // with lowercase fraction digits that never end in 0; inf; or nan. The exponent always carries
    // its sign and has no leading zeros. regex_match must cover the whole string.
    static const std::regex grammaire("-?(0x0p\\+0|0x1(\\.[0-9a-f]*[1-9a-f])?p[+-](0|[1-9][0-9]*)|inf|nan)");
    // A fixed seed makes every run draw the same patterns.
    std::mt19937_64 alea(20240611);
    // Draws 20000 patterns. One in four gets its top byte reduced to the sign bit, which brings
    // the exponent close to the denormal range.
    for (int i = 0; i < 20000; ++i) {
        const Etat e = test_anatomie::EtatAuHasard(type, alea, i);
        const Classe classe = ClasseDe(e);
        // These 80-bit encodings are skipped. Non-normal, pseudo-NaN and pseudo-infinity get an
        // empty literal. A pseudo-denormal's literal reads back as the normal encoding of the same
        // value, so its bits would never match.
        if (classe == Classe::NonNormal || classe == Classe::PseudoNaN || classe == Classe::PseudoInfini ||
            classe == Classe::PseudoDenormal)
            continue;
        // Only Taille(e) bytes are copied. Any padding bytes of a wider long double stay zero from
        // the value initialisation.
        Flottant x{};
        std::memcpy(&x, e.Valeur.data(), static_cast<std::size_t>(Taille(e)));
        const std::string litteral = HexaFlottant(e);
        ASSERT_TRUE(std::regex_match(litteral, grammaire)) << litteral;
        const Flottant relu = Lit<Flottant>(litteral);
        // The literal is only "nan" or "-nan", so just NaN-ness and the sign can survive the round
        // trip. The payload cannot be checked.
        if (std::isnan(x)) {
            ASSERT_TRUE(std::isnan(relu)) << litteral;
            ASSERT_EQ(std::signbit(relu), std::signbit(x)) << litteral;
            continue;
        }
        // The comparison is on bytes, not with ==, so +0 and -0 are kept apart and a reading that
        // lands on a neighbouring value fails.
        ASSERT_EQ(std::memcmp(&relu, &x, static_cast<std::size_t>(Taille(e))), 0) << Hexa(e, Taille(e)) << " " << litteral;
        const Flottant grandeur = std::fabs(x);
        // For infinity and the largest finite value, the next value up is infinity and the
        // difference would not be finite, so the ulp is not measured.
        if (std::isinf(x) || grandeur == std::numeric_limits<Flottant>::max()) continue;
        // This is the gap from the magnitude to the next value up. Starting from zero, nextafter
        // gives the smallest denormal, so the gap is 2^-149 for single, which matches the table.
        const Flottant ecart = std::nextafter(grandeur, std::numeric_limits<Flottant>::infinity()) - grandeur;
        // Adjacent values differ by a power of two, so ilogb of the gap is exactly the k of "2^k"
        // that Ulp must return.
        ASSERT_EQ(Ulp(e), "2^" + std::to_string(std::ilogb(ecart))) << Hexa(e, Taille(e));
    }
}

TEST(HexaFlottantCroise, SimpleCommeStrtof) { CompareAuC<float>(ReelSimple); }

TEST(HexaFlottantCroise, DoubleCommeStrtod) { CompareAuC<double>(ReelDouble); }

TEST(HexaFlottantCroise, EtenduCommeStrtold) {
    // The cross-check needs the host's long double to be the 64-digit, 16384-exponent format. On
    // any other host the test is skipped.
    if (!test_anatomie::LongDoubleEtendu) GTEST_SKIP() << "long double n'est pas le format 80 bits sur cette machine";
    CompareAuC<long double>(ReelEtendu);
}

}  // namespace
