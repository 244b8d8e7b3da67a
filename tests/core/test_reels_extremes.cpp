/*
 * Checks the largest finite value that MaxiReel and MiniReel write in each of the four real
 * formats. A parameterised suite fills a value with known bytes, applies one operation, then
 * compares the bytes and the type. A second test shows that neither operation changes a value
 * whose type is an integer type. A third test formats the maximum and the minimum with ReelEnTexte
 * under a comma separator.
 */
#include <gtest/gtest.h>

#include "tests/core/octets_test.h"

using namespace core;
using octets_test::EtatAvec;
using octets_test::EtatMarque;
using octets_test::OctetsAvec;

namespace {
using octets_test::PrintTo;

// One row: the format code, the operation to run, and the expected bytes; the length of attendu
// gives n for that format.
struct Extreme {
    const char* nom;
    std::uint8_t type;
    void (*operation)(Etat&);
    std::vector<std::uint8_t> attendu;  // bytes 1..n, byte 1 first
};

class ReelsExtremes : public testing::TestWithParam<Extreme> {};

// Bytes written over 11 22 33 ..., beyond n the marker must stay.
TEST_P(ReelsExtremes, PlusGrandFiniDuType) {
    const Extreme& cas = GetParam();
    // Ten distinct marker bytes cover the longest format, which is fully rewritten, and they leave
    // a visible tail for the shorter ones.
    Etat e = EtatMarque(cas.type, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA});
    cas.operation(e);
    EXPECT_EQ(e.Valeur, OctetsAvec(cas.attendu));
    // The operation must keep the value's type as it was.
    EXPECT_EQ(e.TypeCourant, cas.type);
}

INSTANTIATE_TEST_SUITE_P(
    QuatreFormats, ReelsExtremes,
    testing::Values(
        Extreme{"simple_maxi", ReelSimple, MaxiReel, {0xFF, 0xFF, 0x7F, 0x7F}},
        Extreme{"simple_mini", ReelSimple, MiniReel, {0xFF, 0xFF, 0x7F, 0xFF}},
        Extreme{"reel6_maxi", Reel, MaxiReel, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
        Extreme{"reel6_mini", Reel, MiniReel, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        Extreme{"double_maxi", ReelDouble, MaxiReel, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0x7F}},
        Extreme{"double_mini", ReelDouble, MiniReel, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0xFF}},
        Extreme{"etendu_maxi", ReelEtendu, MaxiReel,
                {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F}},
        Extreme{"etendu_mini", ReelEtendu, MiniReel,
                {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF}}),
    octets_test::NomDeLaLigne);

TEST(ReelsExtremes, RienSousUnTypeEntier) {
    for (std::uint8_t type : {EntierCourt, Entier, EntierLong}) {
        Etat e = EtatAvec(type, {0x12, 0x34, 0x56, 0x78});
        const Octets avant = e.Valeur;
        // Both operations run on the same value, so the single comparison that follows catches a
        // change made by either one.
        MiniReel(e);
        MaxiReel(e);
        EXPECT_EQ(e.Valeur, avant) << int(type);
    }
}

// The values shown are the largest finite ones: the text of the maximum of each type.
TEST(ReelsExtremes, TexteDuMaximum) {
    // SeparateurDecimal is global state, so it is saved here and restored at the end; a failing
    // EXPECT does not return early and so does not skip the restore.
    const char ancien = SeparateurDecimal;
    SeparateurDecimal = ',';
    const std::pair<std::uint8_t, const char*> cas[] = {
        {ReelSimple, "3,40282346638529E38"},
        {Reel, "1,70141183460314E38"},
        {ReelDouble, "1,79769313486232E308"},
        {ReelEtendu, "1,18973149535723E4932"},
    };
    for (auto [type, texte] : cas) {
        // Empty marker bytes are enough here, because MaxiReel overwrites the value before it is
        // read.
        Etat e = EtatAvec(type, {});
        MaxiReel(e);
        EXPECT_EQ(ReelEnTexte(e), texte) << int(type);
        // MiniReel, applied to the value that holds the maximum, must give its exact negation, so
        // the text only gains a leading minus sign.
        MiniReel(e);
        EXPECT_EQ(ReelEnTexte(e), std::string("-") + texte) << int(type);
    }
    SeparateurDecimal = ancien;
}
}  // namespace
