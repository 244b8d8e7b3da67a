// The values people name, for each real type: their names in the menu's order and their bytes,
// worked out by hand from each format's fields (sign, biased exponent, fraction; the 6-byte
// real's exponent in byte 1, bias 129), and pi, e and 0,1 rounded to nearest by exact rational
// arithmetic (Machin's formula and the series of e in Python's fractions, to 10^-40).
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "core/core.h"
#include "tests/core/octets_test.h"
#include "tests/core/reels_outils.h"

namespace {

using namespace core;
using octets_test::PrintTo;

// One expected row: the name must equal, character for character, the entry at the same rank in
// ValeursRemarquables, and the hexadecimal text gives that entry's bytes, byte 1 first.
struct Nommee {
    const char* nom;
    const char* octets;  // bytes 1..n; the others are 0
};

// The expected list for one type code. Rows are checked by rank, so inserting a value anywhere but
// at its menu position makes every later row fail.
struct ListeDuType {
    const char* nom;
    std::uint8_t type;
    std::vector<Nommee> valeurs;
};

// Parses the hexadecimal text with reels_outils::EtatDepuisHexa for this type and keeps only the
// state's bytes, dropping the type the state carries.
Octets OctetsDe(std::uint8_t type, const char* hexa) {
    return reels_outils::EtatDepuisHexa(type, hexa).Valeur;
}

// The table test runs once for each element of Listes, through the instantiation below.
class ValeursRemarquablesTable : public testing::TestWithParam<ListeDuType> {};

TEST_P(ValeursRemarquablesTable, NomsEtOctetsDansLOrdre) {
    const ListeDuType& liste = GetParam();
    // The whole list for the type, in the order the menu shows it.
    const std::vector<ValeurRemarquable> valeurs = ValeursRemarquables(liste.type);
    // ASSERT rather than EXPECT, so that when the counts differ the loop never indexes
    // liste.valeurs past its end.
    ASSERT_EQ(valeurs.size(), liste.valeurs.size());
    for (std::size_t rang = 0; rang < valeurs.size(); ++rang) {
        // Each failure then carries the value's name, which the rank alone would not tell.
        SCOPED_TRACE(liste.valeurs[rang].nom);
        EXPECT_EQ(valeurs[rang].nom, liste.valeurs[rang].nom);
        Octets attendus = OctetsDe(liste.type, liste.valeurs[rang].octets);
        // Zeroes every byte from index TailleType[type] on, so the comparison requires the rest of
        // the buffer to be zero whatever the parser left there.
        std::fill(attendus.begin() + TailleType[liste.type], attendus.end(), 0);
        EXPECT_EQ(valeurs[rang].octets, attendus);
    }
}

// Bytes are written least significant first. For example, the single "un" 00 00 80 3F reads as
// 3F800000: sign 0, exponent 0x7F = 127, which is the bias, and fraction 0, giving 1. The 6-byte
// "un" 81 00… has exponent byte 0x81 = 129, the bias, and fraction 0, giving 1 as well.
const ListeDuType Listes[] = {
    {"simple", ReelSimple,
     {{"zéro", "00 00 00 00"},
      {"moins zéro", "00 00 00 80"},
      {"plus petit dénormalisé", "01 00 00 00"},    // 2^-149
      {"plus grand dénormalisé", "FF FF 7F 00"},
      {"plus petit normalisé", "00 00 80 00"},      // 2^-126
      {"un", "00 00 80 3F"},
      {"un plus un ulp", "01 00 80 3F"},            // 1 + 2^-23
      {"plus grand fini", "FF FF 7F 7F"},
      {"infini", "00 00 80 7F"},
      {"moins infini", "00 00 80 FF"},
      {"NaN silencieux", "00 00 C0 7F"},
      {"NaN signalant", "01 00 80 7F"},
      {"pi", "DB 0F 49 40"},                        // 1,1001 0010 0001 1111 1101 1011 × 2
      {"e", "54 F8 2D 40"},
      {"0,1", "CD CC CC 3D"}}},                     // 1,1001 1001 … 1101 × 2^-4, rounded up
    {"reel_6_octets", Reel,
     {{"zéro", "00 00 00 00 00 00"},
      {"plus petit", "01 00 00 00 00 00"},          // 2^(1 - 129)
      {"un", "81 00 00 00 00 00"},
      {"un plus un ulp", "81 01 00 00 00 00"},      // 1 + 2^-39
      {"plus grand", "FF FF FF FF FF 7F"},          // (2 - 2^-39) × 2^126
      {"pi", "82 21 A2 DA 0F 49"},
      {"e", "82 A3 58 54 F8 2D"},
      {"0,1", "7D CD CC CC CC 4C"}}},
    {"double", ReelDouble,
     {{"zéro", "00 00 00 00 00 00 00 00"},
      {"moins zéro", "00 00 00 00 00 00 00 80"},
      {"plus petit dénormalisé", "01 00 00 00 00 00 00 00"},
      {"plus grand dénormalisé", "FF FF FF FF FF FF 0F 00"},
      {"plus petit normalisé", "00 00 00 00 00 00 10 00"},
      {"un", "00 00 00 00 00 00 F0 3F"},
      {"un plus un ulp", "01 00 00 00 00 00 F0 3F"},
      {"plus grand fini", "FF FF FF FF FF FF EF 7F"},
      {"infini", "00 00 00 00 00 00 F0 7F"},
      {"moins infini", "00 00 00 00 00 00 F0 FF"},
      {"NaN silencieux", "00 00 00 00 00 00 F8 7F"},
      {"NaN signalant", "01 00 00 00 00 00 F0 7F"},
      {"pi", "18 2D 44 54 FB 21 09 40"},
      {"e", "69 57 14 8B 0A BF 05 40"},
      {"0,1", "9A 99 99 99 99 99 B9 3F"}}},
    {"etendu", ReelEtendu,
     {{"zéro", "00 00 00 00 00 00 00 00 00 00"},
      {"moins zéro", "00 00 00 00 00 00 00 00 00 80"},
      {"plus petit dénormalisé", "01 00 00 00 00 00 00 00 00 00"},
      {"plus grand dénormalisé", "FF FF FF FF FF FF FF 7F 00 00"},   // integer bit 0
      {"plus petit normalisé", "00 00 00 00 00 00 00 80 01 00"},
      {"un", "00 00 00 00 00 00 00 80 FF 3F"},
      {"un plus un ulp", "01 00 00 00 00 00 00 80 FF 3F"},
      {"plus grand fini", "FF FF FF FF FF FF FF FF FE 7F"},
      {"infini", "00 00 00 00 00 00 00 80 FF 7F"},                   // the integer bit stays set
      {"moins infini", "00 00 00 00 00 00 00 80 FF FF"},
      {"NaN silencieux", "00 00 00 00 00 00 00 C0 FF 7F"},
      {"NaN signalant", "01 00 00 00 00 00 00 80 FF 7F"},
      {"pi", "35 C2 68 21 A2 DA 0F C9 00 40"},                       // …C234 C4C6…, rounded up
      {"e", "9B 4A BB A2 58 54 F8 AD 00 40"},
      {"0,1", "CD CC CC CC CC CC CC CC FB 3F"},
      {"pseudo-dénormalisé", "00 00 00 00 00 00 00 80 00 00"},       // exponent 0, integer bit 1
      {"non normalisé", "00 00 00 00 00 00 00 40 FF 3F"},            // exponent 16383, integer bit 0
      {"pseudo-infini", "00 00 00 00 00 00 00 00 FF 7F"},
      {"pseudo-NaN", "00 00 00 00 00 00 00 40 FF 7F"}}},
};

// Each element of Listes becomes one instance of the table test, named by
// octets_test::NomDeLaLigne.
INSTANTIATE_TEST_SUITE_P(Types, ValeursRemarquablesTable, testing::ValuesIn(Listes), octets_test::NomDeLaLigne);

// The host's own float and double literals, rounded by the compiler to nearest, are a reference
// independent of MPFR for the constants of the IEEE types.
TEST(ValeursRemarquables, ConstantesCommeLeCompilateur) {
    // Finds a value by its exact name. The lambda returns a value, so gtest's fatal ASSERT macros
    // cannot be used in it; ADD_FAILURE records the miss, and the comparison that follows fails
    // too.
    const auto octets = [](std::uint8_t type, const std::string& nom) {
        for (const ValeurRemarquable& v : ValeursRemarquables(type))
            if (v.nom == nom) return v.octets;
        ADD_FAILURE() << nom << " absent";
        return Octets{};
    };
    // Copies the single's bytes into a float with memcpy, which reinterprets the bytes without
    // breaking aliasing rules.
    const auto simple = [&](const std::string& nom) {
        float f;
        const Octets o = octets(ReelSimple, nom);
        std::memcpy(&f, o.data(), sizeof f);
        return f;
    };
    // Same as above, for the 8 bytes of a double.
    const auto double_ = [&](const std::string& nom) {
        double d;
        const Octets o = octets(ReelDouble, nom);
        std::memcpy(&d, o.data(), sizeof d);
        return d;
    };
    // The table stores byte 1 as the least significant byte, so memcpy gives the intended value
    // only on a little-endian host; any other host stops the build here instead of comparing
    // swapped bytes.
    static_assert(std::endian::native == std::endian::little, "the window stores values as a little-endian machine");
    // Bit patterns are compared, so the result must match to the last bit. The literals carry more
    // digits than the type holds, which leaves the compiler's round-to-nearest to choose that bit.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(simple("pi")), std::bit_cast<std::uint32_t>(3.14159265358979323846f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(simple("e")), std::bit_cast<std::uint32_t>(2.71828182845904523536f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(simple("0,1")), std::bit_cast<std::uint32_t>(0.1f));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(double_("pi")), std::bit_cast<std::uint64_t>(3.14159265358979323846));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(double_("e")), std::bit_cast<std::uint64_t>(2.71828182845904523536));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(double_("0,1")), std::bit_cast<std::uint64_t>(0.1));
}

// Each named value is of the class its name says, as the anatomy classes it.
TEST(ValeursRemarquables, ClasseDeChaqueNom) {
    // Names missing from this table, such as "un" or "pi", are not class-checked. Names missing
    // from a type's list, such as the pseudo-values for the single, simply never match.
    const std::vector<std::pair<std::string, Classe>> classes{
        {"zéro", Classe::Zero},
        {"moins zéro", Classe::Zero},
        {"plus petit dénormalisé", Classe::Denormal},
        {"plus grand dénormalisé", Classe::Denormal},
        {"plus petit normalisé", Classe::Normal},
        {"infini", Classe::Infini},
        {"moins infini", Classe::Infini},
        {"NaN silencieux", Classe::NaNSilencieux},
        {"NaN signalant", Classe::NaNSignalant},
        {"pseudo-dénormalisé", Classe::PseudoDenormal},
        {"non normalisé", Classe::NonNormal},
        {"pseudo-infini", Classe::PseudoInfini},
        {"pseudo-NaN", Classe::PseudoNaN},
    };
    // Reel, the 6-byte type, is left out of this loop, so only these three types go through
    // ClasseDe.
    for (const std::uint8_t type : {ReelSimple, ReelDouble, ReelEtendu}) {
        for (const ValeurRemarquable& v : ValeursRemarquables(type)) {
            for (const auto& [nom, classe] : classes) {
                if (v.nom == nom) {
                    // The message names the type as well, because the same name appears under all
                    // three types.
                    EXPECT_EQ(ClasseDe(Etat{v.octets, type}), classe) << nom << ", type " << int(type);
                }
            }
        }
    }
}

// The integer types and the codes outside the list have none.
TEST(ValeursRemarquables, AucunePourLesAutresTypes) {
    // The list is of int so it can mix the enumerators with plain codes. Each one is cast back to
    // uint8_t for the call.
    for (const int type : {0, int(EntierCourt), int(Entier), int(EntierLong), 8, 255})
        EXPECT_TRUE(ValeursRemarquables(static_cast<std::uint8_t>(type)).empty()) << "type " << type;
}

}  // namespace
