/*
 * Tests the core's byte state: a type code and ten value bytes, of which the current type reads
 * one, two, four, six, eight or ten. Type changes relabel the bytes without any conversion, and
 * codes outside the seven types are ignored. The fills reach all ten bytes, while the extremes,
 * the bit flip and the sign change stop at the type's width. Rows build their states with the
 * octets_test helpers, which mark the unset bytes so that stray writes show up.
 */
#include <gtest/gtest.h>

#include "tests/core/octets_test.h"

using namespace core;
using octets_test::EtatAvec;
using octets_test::OctetsAvec;
using octets_test::PrintTo;

// Every byte starts non-zero under the widest type, which shows that the reset clears all ten
// bytes and returns to the one-byte integer.
TEST(EtatDeDepart, TypeUnEtDixOctetsNuls) {
    Etat e = EtatAvec(ReelEtendu, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EtatInitial(e);
    EXPECT_EQ(e.TypeCourant, EntierCourt);
    EXPECT_EQ(e.Valeur, Octets{});
    EXPECT_EQ(TexteTaille(e), "1 octet");
}

// The bytes 00 00 80 3F, low byte first, form 0x3F800000, the single-precision pattern of 1.0.
// Read as the four-byte unsigned integer they give 1065353216, so the bits were kept rather than
// the value 1 converted.
TEST(ChoixDuType, ReinterpreteSansConvertir) {
    Etat e = EtatAvec(ReelSimple, {0x00, 0x00, 0x80, 0x3F});
    const Octets avant = e.Valeur;
    ChoisitType(e, EntierLong);
    EXPECT_EQ(e.TypeCourant, EntierLong);
    EXPECT_EQ(e.Valeur, avant);
    EXPECT_EQ(DecimalNonSigne(e), "1065353216");
}

// The codes 0, 8 and 255 lie outside the seven type codes, so each call must leave Entier in
// place.
TEST(ChoixDuType, CodeHorsDesSeptTypesIgnore) {
    Etat e = EtatAvec(Entier, {});
    for (std::uint8_t code : {0, 8, 255}) {
        ChoisitType(e, code);
        EXPECT_EQ(e.TypeCourant, Entier) << int(code);
    }
}

// The type is one byte wide, yet both fills must cover all ten bytes, unlike the extremes below.
TEST(TousLesBits, ZeroEtUnSurLesDixOctetsQuelQueSoitLeType) {
    Etat e = EtatAvec(EntierCourt, {0x12});
    ToutAUn(e);
    EXPECT_EQ(e.Valeur, OctetsAvec({}, 0xFF));
    ToutAZero(e);
    EXPECT_EQ(e.Valeur, OctetsAvec({}, 0x00));
}

struct CasExtreme {
    const char* nom;
    void (*operation)(Etat&);
    std::uint8_t code;
    std::vector<std::uint8_t> attendu;  // bytes 1..n; the rest keep the marker
};

class Extremes : public testing::TestWithParam<CasExtreme> {};

// No leading bytes are set, so any write beyond attendu would replace the marker and fail the
// comparison.
TEST_P(Extremes, EcritLesNOctetsSeulement) {
    const CasExtreme& cas = GetParam();
    Etat e = EtatAvec(cas.code, {});
    cas.operation(e);
    EXPECT_EQ(e.Valeur, OctetsAvec(cas.attendu));
}

// Values are stored low byte first, so the signed extremes differ only in the top byte. The
// minimum has 0x80 over zeros, e.g. -32768 as 00 80, and the maximum has 0x7F over FF.
INSTANTIATE_TEST_SUITE_P(
    EntiersEtReels, Extremes,
    testing::Values(CasExtreme{"MiniNS_court", MiniNonSigne, EntierCourt, {0x00}},
                    CasExtreme{"MaxiNS_court", MaxiNonSigne, EntierCourt, {0xFF}},
                    CasExtreme{"MiniS_court", MiniSigne, EntierCourt, {0x80}},
                    CasExtreme{"MaxiS_court", MaxiSigne, EntierCourt, {0x7F}},
                    CasExtreme{"MiniNS_entier", MiniNonSigne, Entier, {0x00, 0x00}},
                    CasExtreme{"MaxiNS_entier", MaxiNonSigne, Entier, {0xFF, 0xFF}},
                    CasExtreme{"MiniS_entier", MiniSigne, Entier, {0x00, 0x80}},
                    CasExtreme{"MaxiS_entier", MaxiSigne, Entier, {0xFF, 0x7F}},
                    CasExtreme{"MiniNS_long", MiniNonSigne, EntierLong, {0x00, 0x00, 0x00, 0x00}},
                    CasExtreme{"MaxiNS_long", MaxiNonSigne, EntierLong, {0xFF, 0xFF, 0xFF, 0xFF}},
                    CasExtreme{"MiniS_long", MiniSigne, EntierLong, {0x00, 0x00, 0x00, 0x80}},
                    CasExtreme{"MaxiS_long", MaxiSigne, EntierLong, {0xFF, 0xFF, 0xFF, 0x7F}},
                    // Under a real type the four extremes change nothing at all.
                    CasExtreme{"MiniNS_simple", MiniNonSigne, ReelSimple, {}},
                    CasExtreme{"MaxiNS_double", MaxiNonSigne, ReelDouble, {}},
                    CasExtreme{"MiniS_reel", MiniSigne, Reel, {}},
                    CasExtreme{"MaxiS_etendu", MaxiSigne, ReelEtendu, {}}),
    octets_test::NomDeLaLigne);

// MaxiNonSigne writes only byte 1, so widening to two bytes brings back 0x12 above it, giving
// 0x12FF, which is 4863.
TEST(Extremes, LesOctetsAuDelaReapparaissentAvecUnTypePlusLarge) {
    Etat e = EtatAvec(EntierCourt, {0x00, 0x12});
    MaxiNonSigne(e);
    ChoisitType(e, Entier);
    EXPECT_EQ(DecimalNonSigne(e), std::to_string(0x12FF));
}

// Results are 32-bit unsigned, and exponents of 32 or more give 0 rather than a wrapped shift.
TEST(Puissance2, DoubleEnArithmetique32Bits) {
    EXPECT_EQ(Puissance2(0), 1u);
    EXPECT_EQ(Puissance2(7), 0x80u);
    EXPECT_EQ(Puissance2(31), 0x80000000u);
    EXPECT_EQ(Puissance2(32), 0u);
    EXPECT_EQ(Puissance2(255), 0u);
}

// Positions count from 1. Intel keeps k and Motorola gives n + 1 - k, so position 1 of the
// ten-byte type is byte 10, while a single byte maps to 1 under either order.
TEST(IndexOctet, IntelDansLOrdreMotorolaALEnvers) {
    const Etat court = EtatAvec(EntierCourt, {});
    EXPECT_EQ(IndexOctet(court, OrdreOctets::Intel, 1), 1);
    EXPECT_EQ(IndexOctet(court, OrdreOctets::Motorola, 1), 1);
    const Etat etendu = EtatAvec(ReelEtendu, {});
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(IndexOctet(etendu, OrdreOctets::Intel, k), k);
        EXPECT_EQ(IndexOctet(etendu, OrdreOctets::Motorola, k), 11 - k);
    }
}

TEST(TexteTaille, LesSixTailles) {
    const std::pair<std::uint8_t, const char*> cas[] = {{EntierCourt, "1 octet"}, {Entier, "2 octets"},
                                                        {EntierLong, "4 octets"}, {ReelSimple, "4 octets"},
                                                        {Reel, "6 octets"},       {ReelDouble, "8 octets"},
                                                        {ReelEtendu, "10 octets"}};
    for (auto [code, texte] : cas) EXPECT_EQ(TexteTaille(EtatAvec(code, {})), texte) << int(code);
}

// Bit b lies in byte b / 8 + 1 as 1 << (b mod 8), counting from the low bit of byte 1. So bit 63
// of the ten-byte type sets 0x80 in byte 8, and bit 79 sets it in byte 10.
TEST(BasculeBit, UnBitDeLaValeurJamaisAuDela) {
    struct Cas {
        std::uint8_t type;
        int bit;
        std::vector<std::uint8_t> attendu;  // bytes 1..n after the flip from zero bytes
    };
    const Cas cas[] = {
        {core::EntierCourt, 0, {0x01}},
        {core::EntierCourt, 7, {0x80}},
        {core::Entier, 15, {0x00, 0x80}},
        {core::ReelDouble, 63, {0, 0, 0, 0, 0, 0, 0, 0x80}},
        {core::ReelEtendu, 79, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
        {core::ReelEtendu, 63, {0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0}},
        // Beyond the type's bits, or negative: nothing.
        {core::EntierCourt, 8, {0x00}},
        {core::Entier, -1, {0x00, 0x00}},
    };
    for (const Cas& c : cas) {
        core::Etat e = octets_test::EtatAvec(c.type, std::vector<std::uint8_t>(c.attendu.size(), 0));
        core::BasculeBit(e, c.bit);
        EXPECT_EQ(e.Valeur, octets_test::OctetsAvec(c.attendu)) << int(c.type) << " bit " << c.bit;
    }
}

struct CasSigne {
    const char* nom;
    std::uint8_t type;
    std::vector<std::uint8_t> avant;
    std::vector<std::uint8_t> apres;
};

class ChangeSigneTable : public testing::TestWithParam<CasSigne> {};

TEST_P(ChangeSigneTable, OctetsUnAN) {
    const CasSigne& c = GetParam();
    Etat e = octets_test::EtatMarque(c.type, c.avant);
    ChangeSigne(e);
    EXPECT_EQ(e.Valeur, octets_test::EtatMarque(c.type, c.apres).Valeur);
}

// For example, 0x7F becomes 0x100 - 0x7F = 0x81. A real's sign is the top bit of its last byte, so
// the six-byte zero gains 0x80 in byte 6.
const CasSigne Signes[] = {
    // Two's complement modulo 2^(8n): the lowest value has no opposite and stays itself.
    {"entier_court_un", EntierCourt, {0x01}, {0xFF}},
    {"entier_court_zero", EntierCourt, {0x00}, {0x00}},
    {"entier_court_minimum", EntierCourt, {0x80}, {0x80}},
    {"entier_court_maximum", EntierCourt, {0x7F}, {0x81}},
    {"entier_un", Entier, {0x01, 0x00}, {0xFF, 0xFF}},
    {"entier_minimum", Entier, {0x00, 0x80}, {0x00, 0x80}},
    {"entier_long", EntierLong, {0x00, 0x00, 0xC0, 0x3F}, {0x00, 0x00, 0x40, 0xC0}},  // -3FC00000 = C0400000
    {"entier_long_minimum", EntierLong, {0x00, 0x00, 0x00, 0x80}, {0x00, 0x00, 0x00, 0x80}},
    // Reals: the sign bit alone, whatever the pattern.
    {"simple", ReelSimple, {0x00, 0x00, 0xC0, 0x3F}, {0x00, 0x00, 0xC0, 0xBF}},
    {"simple_moins_zero", ReelSimple, {0x00, 0x00, 0x00, 0x80}, {0x00, 0x00, 0x00, 0x00}},
    {"simple_nan_signalant", ReelSimple, {0x01, 0x00, 0x80, 0x7F}, {0x01, 0x00, 0x80, 0xFF}},
    {"reel6_zero", Reel, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x80}},
    {"reel6_moins_un", Reel, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"double_infini", ReelDouble, {0, 0, 0, 0, 0, 0, 0xF0, 0x7F}, {0, 0, 0, 0, 0, 0, 0xF0, 0xFF}},
    {"etendu_un", ReelEtendu, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xBF}},
    {"etendu_indefini", ReelEtendu, {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF}, {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F}},
};

INSTANTIATE_TEST_SUITE_P(Types, ChangeSigneTable, testing::ValuesIn(Signes), octets_test::NomDeLaLigne);

// The copy taken before the call is the reference for all three codes.
TEST(ChangeSigne, CodeHorsDesSeptTypesSansEffet) {
    for (const std::uint8_t type : {0, 8, 255}) {
        Etat e = octets_test::EtatAvec(static_cast<std::uint8_t>(type), {0x01, 0x80});
        const Etat avant = e;
        ChangeSigne(e);
        EXPECT_EQ(e.Valeur, avant.Valeur) << type;
    }
}
