// The neighbours of a value: tables of bytes worked out by hand (byte 1 first, the bytes
// beyond n holding A5 before and after), then random values against the C library's
// nextafter where the host has the format.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/core.h"
#include "tests/core/reels_outils.h"
#include "tests/core/test_anatomie.h"

namespace {

using namespace core;
using octets_test::PrintTo;
using reels_outils::EtatDepuisHexa;
using reels_outils::Hexa;

// One table row: the type code and the value's bytes before the step, written byte 1 first, and
// the bytes expected after it. Besides the core type constants, rows also use raw codes such as 0
// and 8, which must report no neighbour.
struct CasPas {
    const char* nom;
    std::uint8_t type;
    const char* avant;
    const char* apres;  // nullptr: no neighbour, every byte stays
};

// All ten bytes after the step, so that a write beyond n shows as well.
void VerifiePas(const CasPas& c, bool (*pas)(Etat&)) {
    // EtatDepuisHexa fills the type's bytes from the text; the comparison below covers ten bytes,
    // so anything written past the type's size shows up as a difference against the untouched
    // bytes of the expected state.
    Etat e = EtatDepuisHexa(c.type, c.avant);
    // With no neighbour the expected state is the starting one, so a step that fails must leave
    // every byte as it was.
    const Etat attendu = EtatDepuisHexa(c.type, c.apres != nullptr ? c.apres : c.avant);
    // The step's return value must be true exactly when the row gives a neighbour, including the
    // wrap-arounds of the integers.
    EXPECT_EQ(pas(e), c.apres != nullptr);
    EXPECT_EQ(Hexa(e, 10), Hexa(attendu, 10));
    // A step changes only the bytes, never the current type code.
    EXPECT_EQ(e.TypeCourant, c.type);
}

// Fixture for the upward step; each row of Suivants becomes its own test.
class SuivantTable : public testing::TestWithParam<CasPas> {};

TEST_P(SuivantTable, VersPlusInfini) { VerifiePas(GetParam(), Suivant); }

// Integers wrap: 255 steps to 0 and still counts as a neighbour. For reals, -0 steps to the
// smallest positive denormal exactly as +0 does, while +infinity, the largest 6-byte real and any
// NaN have none. A 6-byte real whose first byte is 0 is zero whatever its other bytes, so "00 12
// 34 56 78 9A" steps to the same canonical "01 00 00 00 00 00" as a clean zero.
const CasPas Suivants[] = {
    {"court_127", EntierCourt, "7F", "80"},
    {"court_255_revient_a_0", EntierCourt, "FF", "00"},
    {"entier_retenue", Entier, "FF 00", "00 01"},
    {"entier_revient_a_0", Entier, "FF FF", "00 00"},
    {"long_retenue", EntierLong, "FF FF FF 7F", "00 00 00 80"},
    {"long_revient_a_0", EntierLong, "FF FF FF FF", "00 00 00 00"},

    {"simple_zero", ReelSimple, "00 00 00 00", "01 00 00 00"},
    {"simple_moins_zero", ReelSimple, "00 00 00 80", "01 00 00 00"},
    {"simple_moins_plus_petit_denormal", ReelSimple, "01 00 00 80", "00 00 00 80"},
    {"simple_plus_grand_denormal", ReelSimple, "FF FF 7F 00", "00 00 80 00"},
    {"simple_un", ReelSimple, "00 00 80 3F", "01 00 80 3F"},
    {"simple_moins_un", ReelSimple, "00 00 80 BF", "FF FF 7F BF"},
    {"simple_plus_grand", ReelSimple, "FF FF 7F 7F", "00 00 80 7F"},
    {"simple_infini", ReelSimple, "00 00 80 7F", nullptr},
    {"simple_moins_infini", ReelSimple, "00 00 80 FF", "FF FF 7F FF"},
    {"simple_nan_silencieux", ReelSimple, "00 00 C0 7F", nullptr},
    {"simple_nan_signalant", ReelSimple, "01 00 80 FF", nullptr},

    {"double_moins_zero", ReelDouble, "00 00 00 00 00 00 00 80", "01 00 00 00 00 00 00 00"},
    {"double_moins_plus_petit_denormal", ReelDouble, "01 00 00 00 00 00 00 80", "00 00 00 00 00 00 00 80"},
    {"double_un", ReelDouble, "00 00 00 00 00 00 F0 3F", "01 00 00 00 00 00 F0 3F"},
    {"double_plus_grand", ReelDouble, "FF FF FF FF FF FF EF 7F", "00 00 00 00 00 00 F0 7F"},
    {"double_moins_infini", ReelDouble, "00 00 00 00 00 00 F0 FF", "FF FF FF FF FF FF EF FF"},
    {"double_nan", ReelDouble, "00 00 00 00 00 00 F8 FF", nullptr},

    {"reel6_zero", Reel, "00 00 00 00 00 00", "01 00 00 00 00 00"},
    {"reel6_zero_bruit", Reel, "00 12 34 56 78 9A", "01 00 00 00 00 00"},
    {"reel6_moins_plus_petit", Reel, "01 00 00 00 00 80", "00 00 00 00 00 00"},
    {"reel6_un", Reel, "81 00 00 00 00 00", "81 01 00 00 00 00"},
    {"reel6_sous_deux", Reel, "81 FF FF FF FF 7F", "82 00 00 00 00 00"},
    {"reel6_moins_un", Reel, "81 00 00 00 00 80", "80 FF FF FF FF FF"},
    {"reel6_plus_grand", Reel, "FF FF FF FF FF 7F", nullptr},
    {"reel6_moins_plus_grand", Reel, "FF FF FF FF FF FF", "FF FE FF FF FF FF"},

    {"etendu_zero", ReelEtendu, "00 00 00 00 00 00 00 00 00 00", "01 00 00 00 00 00 00 00 00 00"},
    {"etendu_moins_zero", ReelEtendu, "00 00 00 00 00 00 00 00 00 80", "01 00 00 00 00 00 00 00 00 00"},
    {"etendu_moins_plus_petit_denormal", ReelEtendu, "01 00 00 00 00 00 00 00 00 80", "00 00 00 00 00 00 00 00 00 80"},
    // The largest denormal steps to the smallest normal: exponent 1, integer bit set.
    {"etendu_plus_grand_denormal", ReelEtendu, "FF FF FF FF FF FF FF 7F 00 00", "00 00 00 00 00 00 00 80 01 00"},
    // A pseudo-denormal is the value 1.f × 2^-16382, and what is written is canonical.
    {"etendu_pseudo_denormal", ReelEtendu, "00 00 00 00 00 00 00 80 00 00", "01 00 00 00 00 00 00 80 01 00"},
    {"etendu_moins_pseudo_denormal", ReelEtendu, "00 00 00 00 00 00 00 80 00 80", "FF FF FF FF FF FF FF 7F 00 80"},
    {"etendu_un", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", "01 00 00 00 00 00 00 80 FF 3F"},
    {"etendu_sous_deux", ReelEtendu, "FF FF FF FF FF FF FF FF FF 3F", "00 00 00 00 00 00 00 80 00 40"},
    {"etendu_plus_grand", ReelEtendu, "FF FF FF FF FF FF FF FF FE 7F", "00 00 00 00 00 00 00 80 FF 7F"},
    {"etendu_infini", ReelEtendu, "00 00 00 00 00 00 00 80 FF 7F", nullptr},
    {"etendu_moins_infini", ReelEtendu, "00 00 00 00 00 00 00 80 FF FF", "FF FF FF FF FF FF FF FF FE FF"},
    {"etendu_nan_signalant", ReelEtendu, "01 00 00 00 00 00 00 80 FF 7F", nullptr},
    {"etendu_non_normal", ReelEtendu, "00 00 00 00 00 00 00 40 FF 3F", nullptr},
    {"etendu_pseudo_infini", ReelEtendu, "00 00 00 00 00 00 00 00 FF FF", nullptr},
    {"etendu_pseudo_nan", ReelEtendu, "01 00 00 00 00 00 00 00 FF 7F", nullptr},

    {"type_0", 0, "01 02 03 04 05 06 07 08 09 0A", nullptr},
    {"type_8", 8, "01 02 03 04 05 06 07 08 09 0A", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Formats, SuivantTable, testing::ValuesIn(Suivants),
                         octets_test::NomDeLaLigne);

class PrecedentTable : public testing::TestWithParam<CasPas> {};

// Same check as the upward table, going toward minus infinity with Precedent.
TEST_P(PrecedentTable, VersMoinsInfini) { VerifiePas(GetParam(), Precedent); }

// Mirror of the upward table: +0 and -0 both step to the smallest negative denormal, +infinity
// steps down to the largest finite value, and minus infinity, NaNs and the 80-bit non-canonical
// encodings (unnormals, pseudo-infinities, pseudo-NaNs) have no neighbour.
const CasPas Precedents[] = {
    {"court_0_revient_a_255", EntierCourt, "00", "FF"},
    {"court_moins_128", EntierCourt, "80", "7F"},
    {"entier_emprunt", Entier, "00 01", "FF 00"},
    {"entier_revient_a_65535", Entier, "00 00", "FF FF"},
    {"long_emprunt", EntierLong, "00 00 00 80", "FF FF FF 7F"},

    {"simple_zero", ReelSimple, "00 00 00 00", "01 00 00 80"},
    {"simple_moins_zero", ReelSimple, "00 00 00 80", "01 00 00 80"},
    {"simple_plus_petit_denormal", ReelSimple, "01 00 00 00", "00 00 00 00"},
    {"simple_plus_petit_normal", ReelSimple, "00 00 80 00", "FF FF 7F 00"},
    {"simple_un", ReelSimple, "00 00 80 3F", "FF FF 7F 3F"},
    {"simple_infini", ReelSimple, "00 00 80 7F", "FF FF 7F 7F"},
    {"simple_moins_plus_grand", ReelSimple, "FF FF 7F FF", "00 00 80 FF"},
    {"simple_moins_infini", ReelSimple, "00 00 80 FF", nullptr},
    {"simple_nan", ReelSimple, "FF FF FF FF", nullptr},

    {"double_zero", ReelDouble, "00 00 00 00 00 00 00 00", "01 00 00 00 00 00 00 80"},
    {"double_plus_petit_denormal", ReelDouble, "01 00 00 00 00 00 00 00", "00 00 00 00 00 00 00 00"},
    {"double_infini", ReelDouble, "00 00 00 00 00 00 F0 7F", "FF FF FF FF FF FF EF 7F"},
    {"double_moins_plus_grand", ReelDouble, "FF FF FF FF FF FF EF FF", "00 00 00 00 00 00 F0 FF"},
    {"double_moins_infini", ReelDouble, "00 00 00 00 00 00 F0 FF", nullptr},
    {"double_nan_signalant", ReelDouble, "01 00 00 00 00 00 F0 7F", nullptr},

    {"reel6_zero", Reel, "00 00 00 00 00 00", "01 00 00 00 00 80"},
    {"reel6_zero_bruit", Reel, "00 12 34 56 78 9A", "01 00 00 00 00 80"},
    {"reel6_plus_petit", Reel, "01 00 00 00 00 00", "00 00 00 00 00 00"},
    {"reel6_un", Reel, "81 00 00 00 00 00", "80 FF FF FF FF 7F"},
    {"reel6_deux", Reel, "82 00 00 00 00 00", "81 FF FF FF FF 7F"},
    {"reel6_moins_un", Reel, "81 00 00 00 00 80", "81 01 00 00 00 80"},
    {"reel6_moins_plus_grand", Reel, "FF FF FF FF FF FF", nullptr},

    {"etendu_zero", ReelEtendu, "00 00 00 00 00 00 00 00 00 00", "01 00 00 00 00 00 00 00 00 80"},
    {"etendu_plus_petit_denormal", ReelEtendu, "01 00 00 00 00 00 00 00 00 00", "00 00 00 00 00 00 00 00 00 00"},
    {"etendu_plus_petit_normal", ReelEtendu, "00 00 00 00 00 00 00 80 01 00", "FF FF FF FF FF FF FF 7F 00 00"},
    {"etendu_pseudo_denormal", ReelEtendu, "00 00 00 00 00 00 00 80 00 00", "FF FF FF FF FF FF FF 7F 00 00"},
    {"etendu_moins_pseudo_denormal", ReelEtendu, "FF FF FF FF FF FF FF FF 00 80", "00 00 00 00 00 00 00 80 02 80"},
    {"etendu_un", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", "FF FF FF FF FF FF FF FF FE 3F"},
    {"etendu_infini", ReelEtendu, "00 00 00 00 00 00 00 80 FF 7F", "FF FF FF FF FF FF FF FF FE 7F"},
    {"etendu_moins_plus_grand", ReelEtendu, "FF FF FF FF FF FF FF FF FE FF", "00 00 00 00 00 00 00 80 FF FF"},
    {"etendu_moins_infini", ReelEtendu, "00 00 00 00 00 00 00 80 FF FF", nullptr},
    {"etendu_nan_silencieux", ReelEtendu, "00 00 00 00 00 00 00 C0 FF FF", nullptr},
    {"etendu_non_normal", ReelEtendu, "FF FF FF FF FF FF FF 7F 01 00", nullptr},
    {"etendu_pseudo_infini", ReelEtendu, "00 00 00 00 00 00 00 00 FF 7F", nullptr},
    {"etendu_pseudo_nan", ReelEtendu, "00 00 00 00 00 00 00 40 FF FF", nullptr},

    {"type_0", 0, "01 02 03 04 05 06 07 08 09 0A", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Formats, PrecedentTable, testing::ValuesIn(Precedents),
                         octets_test::NomDeLaLigne);

// Keeps only the classes that a host nextafter can read and compare: NaNs and any other class
// ClasseDe may return are left out.
bool Canonique(const Etat& e) {
    const Classe c = ClasseDe(e);
    return c == Classe::Zero || c == Classe::Denormal || c == Classe::Normal || c == Classe::Infini;
}

// Random canonical values of a type whose host float is Flottant: each step writes what
// nextafter gives, and leaves the marker.
template <typename Flottant>
void CompareANextafter(std::uint8_t type) {
    // A fixed seed makes every run draw the same 20000 states, so a failure can be replayed.
    std::mt19937_64 alea(20240611);
    // Only the type's n bytes are copied to and from the host float. For long double, n may be
    // smaller than the host size, and the zero-initialised x keeps the padding at zero.
    const std::size_t n = TailleType[type];
    for (int i = 0; i < 20000; ++i) {
        const Etat e = test_anatomie::EtatAuHasard(type, alea, i);
        if (!Canonique(e)) continue;
        Flottant x{};
        // The bytes are copied unchanged, so this relies on the host float using the same byte
        // order as the tables, least significant byte first.
        std::memcpy(&x, e.Valeur.data(), n);
        for (const bool versPlus : {true, false}) {
            const Flottant infini = std::numeric_limits<Flottant>::infinity();
            const Flottant cible = versPlus ? infini : -infini;
            Etat pas = e;
            const bool existe = versPlus ? Suivant(pas) : Precedent(pas);
            // A step fails only when x already equals the target infinity. Zero is not a special
            // case: nextafter(-0, +inf) gives the smallest positive denormal, matching the table.
            ASSERT_EQ(existe, x != cible) << Hexa(e, 10);
            if (!existe) continue;
            Flottant attendu = std::nextafter(x, cible);
            // The expected state starts as a copy of e and only its first n bytes are overwritten,
            // so the ten-byte comparison also checks that the step leaves the bytes beyond n
            // alone.
            Etat voisin = e;
            std::memcpy(voisin.Valeur.data(), &attendu, n);
            ASSERT_EQ(Hexa(pas, 10), Hexa(voisin, 10)) << Hexa(e, 10) << (versPlus ? " vers +" : " vers -");
        }
    }
}

TEST(VoisinsCroises, SimpleCommeNextafterf) { CompareANextafter<float>(ReelSimple); }

TEST(VoisinsCroises, DoubleCommeNextafter) { CompareANextafter<double>(ReelDouble); }

TEST(VoisinsCroises, EtenduCommeNextafterl) {
    // On hosts where long double is some other format, the memcpy above would read the 80-bit
    // bytes as a different encoding, so the test is skipped instead.
    if (!test_anatomie::LongDoubleEtendu) GTEST_SKIP() << "long double n'est pas le format 80 bits sur cette machine";
    CompareANextafter<long double>(ReelEtendu);
}

// The 6-byte real's value, built here from its fields: a 40-bit significand and an
// exponent of -128..126 fit a double exactly.
double Valeur6(const Etat& e) {
    // An exponent byte of 0 means zero whatever the other five bytes hold.
    if (e.Valeur[0] == 0) return 0.0;
    std::uint64_t fraction = 0;
    // Reads bytes 6 down to 2 (indices 5 to 1), so byte 6 ends up most significant. The mask then
    // drops its top bit, which is the sign, leaving a 39-bit fraction.
    for (int k = 6; k >= 2; --k) fraction = fraction << 8 | e.Valeur[static_cast<std::size_t>(k - 1)];
    fraction &= (std::uint64_t{1} << 39) - 1;
    // With the hidden bit, the value is 1.f × 2^(e-129). For "81 00 00 00 00 00": e is 129 and the
    // fraction is 0, so 2^39 × 2^(129-168) gives 1.
    const double grandeur = std::ldexp(static_cast<double>((std::uint64_t{1} << 39) | fraction), e.Valeur[0] - 129 - 39);
    return (e.Valeur[5] & 0x80) != 0 ? -grandeur : grandeur;
}

// The 6-byte real has no host type: each step goes the right way by the weight of the
// last bit of the smaller magnitude (2^-128 to or from the zero), and the step back
// gives the same bytes.
TEST(VoisinsCroises, Reel6ParSesChamps) {
    std::mt19937_64 alea(20240611);
    for (int i = 0; i < 20000; ++i) {
        Etat e;
        e.TypeCourant = Reel;
        // Every byte of the state is random, including those past the sixth, so the round trip
        // checked on ten bytes proves they are never touched.
        for (auto& octet : e.Valeur) octet = static_cast<std::uint8_t>(alea());
        // One draw in eight pins the exponent byte to 1 (every sixteenth) or to 0xFF, reaching the
        // steps to and from zero and the top of the range, which random bytes would rarely hit.
        if (i % 8 == 0) e.Valeur[0] = i % 16 == 0 ? 1 : 0xFF;  // next to the zero, and at the top
        // Zeros are skipped: a zero with noise in its other bytes steps to a canonical value, and
        // the step back would not restore the noise.
        if (e.Valeur[0] == 0) continue;
        for (const bool versPlus : {true, false}) {
            Etat pas = e;
            if (!(versPlus ? Suivant(pas) : Precedent(pas))) {
                // Per the tables, only the largest positive value has no successor and only the
                // largest negative value has no predecessor.
                EXPECT_EQ(Hexa(e, 6), versPlus ? "FF FF FF FF FF 7F" : "FF FF FF FF FF FF");
                continue;
            }
            const double x = Valeur6(e), y = Valeur6(pas);
            const int plusPetit = std::min(e.Valeur[0], pas.Valeur[0]);
            // One unit in the last place of exponent byte E weighs 2^(E-129-39) = 2^(E-168); for
            // 1.0 (E = 129) that is 2^-39. Steps touching zero go to or from "01 00 00 00 00 00",
            // which is 2^(1-129) = 2^-128.
            const double ecart = plusPetit == 0 ? std::ldexp(1.0, -128) : std::ldexp(1.0, plusPetit - 168);
            ASSERT_EQ(versPlus ? y - x : x - y, ecart) << Hexa(e, 6) << " -> " << Hexa(pas, 6);
            // The opposite step must exist and bring back all ten bytes, so the two directions are
            // exact inverses on nonzero values.
            ASSERT_TRUE(versPlus ? Precedent(pas) : Suivant(pas)) << Hexa(e, 10);
            ASSERT_EQ(Hexa(pas, 10), Hexa(e, 10)) << (versPlus ? "vers + puis -" : "vers - puis +");
        }
    }
}

}  // namespace
