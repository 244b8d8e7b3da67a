// The shortest decimal of a real value: a table of bytes with the decimals worked out from
// their exact values with Python's fractions (a brute force over the number of digits that
// agreed with Python's repr on 20,000 random doubles), and the patterns that have none.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/core.h"
#include "tests/core/reels_outils.h"

namespace {

using namespace core;
using octets_test::PrintTo;
using reels_outils::EtatDepuisHexa;

// One row: PlusCourte reads `octets` as a value of `type` and must return `attendu`; `nom` is
// handed with the row to octets_test::NomDeLaLigne, the name generator given when the suite is
// instantiated.
struct Cas {
    const char* nom;
    // A real type code; for Reel the first byte is the exponent with 0x81 standing for 2^0, so "81
    // 00 00 00 00 00" is 1 and 0xAA = 170 gives 2^(170 - 129) = 2^41, and the sign is the top bit
    // of the last byte.
    std::uint8_t type;
    // Bytes 1..n in memory order as spaced hexadecimal pairs, so the single "00 00 80 3F" is the
    // word 0x3F800000, that is 1.
    const char* octets;
    // Sign, significant digits and power of ten, in that order in every row: {false, "34028235",
    // 31} is 34028235 × 10^31, about 3,4 × 10^38. No row ends its digits with a zero, and zero is
    // written "0" with exponent 0, so each expected decimal is in that single form.
    Decimal attendu;
};

class PlusCourteTable : public testing::TestWithParam<Cas> {};

TEST_P(PlusCourteTable, DonneLeDecimalLePlusCourtEtLePlusProche) {
    // Comparing the optional result with a Decimal fails whenever PlusCourte returns std::nullopt,
    // so each row also checks that its pattern has a decimal at all.
    EXPECT_EQ(PlusCourte(EtatDepuisHexa(GetParam().type, GetParam().octets)), GetParam().attendu);
}

// Per format: one, a tenth, the zeros, the extremes of denormals and normals, a power of two, then
// pairs for ties and for interval bounds. The bound pairs differ by one in the lowest significand
// bit, giving one even and one odd significand; for the single pair, 0x4C000004 is 2^25 + 16 =
// 33554448 and 0x4C000005 is 33554452, each 4 from its neighbours.
const Cas Table[] = {
    {"simple_un_dixieme", ReelSimple, "CD CC CC 3D", {false, "1", -1}},
    {"simple_un", ReelSimple, "00 00 80 3F", {false, "1", 0}},
    {"simple_zero", ReelSimple, "00 00 00 00", {false, "0", 0}},
    {"simple_moins_zero", ReelSimple, "00 00 00 80", {true, "0", 0}},
    {"simple_plus_petit_denormal", ReelSimple, "01 00 00 00", {false, "1", -45}},  // 2^-149
    {"simple_plus_grand_denormal", ReelSimple, "FF FF 7F 00", {false, "11754942", -45}},
    {"simple_plus_petit_normal", ReelSimple, "00 00 80 00", {false, "11754944", -45}},
    // Above the largest lies 2^128 as the next value: with nothing above it, 34028234E31.
    {"simple_plus_grand_fini", ReelSimple, "FF FF 7F 7F", {false, "34028235", 31}},
    {"simple_moins_plus_grand_fini", ReelSimple, "FF FF 7F FF", {true, "34028235", 31}},
    // 2^25: its lower neighbour is twice as near, so 3355443E1 no longer reads back.
    {"simple_puissance_de_deux", ReelSimple, "00 00 00 4C", {false, "33554432", 0}},
    // 2^21 + 1/4 and 2^21 + 3/4 lie half-way between two 8-digit decimals: the even one.
    {"simple_egalite_vers_le_bas", ReelSimple, "01 00 00 4A", {false, "20971522", -1}},
    {"simple_egalite_vers_le_haut", ReelSimple, "03 00 00 4A", {false, "20971528", -1}},
    // 33554448 and 33554452 have 33554450 as a bound: inside for the even significand only.
    {"simple_borne_incluse", ReelSimple, "04 00 00 4C", {false, "3355445", 1}},
    {"simple_borne_exclue", ReelSimple, "05 00 00 4C", {false, "33554452", 0}},

    {"double_un_dixieme", ReelDouble, "9A 99 99 99 99 99 B9 3F", {false, "1", -1}},
    {"double_moins_zero", ReelDouble, "00 00 00 00 00 00 00 80", {true, "0", 0}},
    {"double_plus_petit_denormal", ReelDouble, "01 00 00 00 00 00 00 00", {false, "5", -324}},
    {"double_moins_plus_petit_denormal", ReelDouble, "01 00 00 00 00 00 00 80", {true, "5", -324}},
    {"double_plus_grand_denormal", ReelDouble, "FF FF FF FF FF FF 0F 00", {false, "2225073858507201", -323}},
    {"double_plus_petit_normal", ReelDouble, "00 00 00 00 00 00 10 00", {false, "22250738585072014", -324}},
    {"double_plus_grand_fini", ReelDouble, "FF FF FF FF FF FF EF 7F", {false, "17976931348623157", 292}},
    {"double_1E23", ReelDouble, "F6 4A E1 C7 02 2D B5 44", {false, "1", 23}},
    {"double_puissance_de_deux", ReelDouble, "00 00 00 00 00 00 F0 43", {false, "18446744073709552", 3}},  // 2^64
    {"double_egalite_vers_le_bas", ReelDouble, "01 00 00 00 00 00 10 43", {false, "11258999068426242", -1}},
    {"double_egalite_vers_le_haut", ReelDouble, "03 00 00 00 00 00 10 43", {false, "11258999068426248", -1}},
    {"double_borne_incluse", ReelDouble, "02 00 00 00 00 00 50 43", {false, "1801439850948199", 1}},
    {"double_borne_exclue", ReelDouble, "01 00 00 00 00 00 50 43", {false, "18014398509481988", 0}},

    {"reel6_un", Reel, "81 00 00 00 00 00", {false, "1", 0}},
    {"reel6_un_dixieme", Reel, "7D CD CC CC CC 4C", {false, "1", -1}},
    // 2^-128: nothing below it reads back to it, so its interval starts at itself.
    {"reel6_plus_petit", Reel, "01 00 00 00 00 00", {false, "2938735877056", -51}},
    {"reel6_moins_plus_petit", Reel, "01 00 00 00 00 80", {true, "2938735877056", -51}},
    {"reel6_plus_grand", Reel, "FF FF FF FF FF 7F", {false, "1701411834603", 26}},
    // Exponent byte 0 is zero whatever the other bytes hold, the sign bit included.
    {"reel6_zero_aux_autres_octets_quelconques", Reel, "00 12 34 56 78 FF", {false, "0", 0}},
    {"reel6_puissance_de_deux", Reel, "AA 00 00 00 00 00", {false, "2199023255552", 0}},  // 2^41
    {"reel6_egalite_vers_le_bas", Reel, "A6 01 00 00 00 00", {false, "1374389534722", -1}},
    {"reel6_egalite_vers_le_haut", Reel, "A6 03 00 00 00 00", {false, "1374389534728", -1}},
    {"reel6_borne_incluse", Reel, "AA 04 00 00 00 00", {false, "219902325557", 1}},
    {"reel6_borne_exclue", Reel, "AA 05 00 00 00 00", {false, "2199023255572", 0}},

    {"etendu_un", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", {false, "1", 0}},
    {"etendu_un_dixieme", ReelEtendu, "CD CC CC CC CC CC CC CC FB 3F", {false, "1", -1}},
    {"etendu_moins_zero", ReelEtendu, "00 00 00 00 00 00 00 00 00 80", {true, "0", 0}},
    {"etendu_plus_petit_denormal", ReelEtendu, "01 00 00 00 00 00 00 00 00 00", {false, "4", -4951}},
    {"etendu_plus_grand_denormal", ReelEtendu, "FF FF FF FF FF FF FF 7F 00 00",
     {false, "3362103143112093506", -4950}},
    {"etendu_plus_petit_normal", ReelEtendu, "00 00 00 00 00 00 00 80 01 00",
     {false, "33621031431120935063", -4951}},
    // The pseudo-denormal 1.0 × 2^-16382 is the smallest normal's value.
    {"etendu_pseudo_denormal", ReelEtendu, "00 00 00 00 00 00 00 80 00 00", {false, "33621031431120935063", -4951}},
    {"etendu_moins_plus_grand_pseudo_denormal", ReelEtendu, "FF FF FF FF FF FF FF FF 00 80",
     {true, "6724206286224187012", -4950}},
    {"etendu_plus_grand_fini", ReelEtendu, "FF FF FF FF FF FF FF FF FE 7F", {false, "1189731495357231765", 4914}},
    {"etendu_plus_grande_puissance_de_deux", ReelEtendu, "00 00 00 00 00 00 00 80 FE 7F",
     {false, "59486574767861588254", 4912}},
    {"etendu_puissance_de_deux", ReelEtendu, "00 00 00 00 00 00 00 80 40 40", {false, "36893488147419103232", 0}},
    {"etendu_egalite_vers_le_bas", ReelEtendu, "01 00 00 00 00 00 00 80 3C 40", {false, "23058430092136939522", -1}},
    {"etendu_egalite_vers_le_haut", ReelEtendu, "03 00 00 00 00 00 00 80 3C 40", {false, "23058430092136939528", -1}},
    {"etendu_borne_incluse", ReelEtendu, "04 00 00 00 00 00 00 80 40 40", {false, "3689348814741910325", 1}},
    {"etendu_borne_exclue", ReelEtendu, "05 00 00 00 00 00 00 80 40 40", {false, "36893488147419103252", 0}},
};

// Every row becomes a test of its own, so one wrong decimal names its row and leaves the others
// running.
INSTANTIATE_TEST_SUITE_P(Table, PlusCourteTable, testing::ValuesIn(Table), octets_test::NomDeLaLigne);

// A pattern for which PlusCourte must give no decimal: an integer type, an unknown type code, an
// infinity, a NaN, or an extended pattern that the table gives no value.
struct SansDecimal {
    const char* nom;
    std::uint8_t type;
    const char* octets;
};

class PlusCourteSansDecimal : public testing::TestWithParam<SansDecimal> {};

TEST_P(PlusCourteSansDecimal, NeDonneRien) {
    // entier_long and type_inconnu hold the bytes of the single 1, so their refusal comes from the
    // type code and not from the bytes.
    EXPECT_EQ(PlusCourte(EtatDepuisHexa(GetParam().type, GetParam().octets)), std::nullopt);
}

// In the extended rows the exponent 7FFF gives nothing whether the integer bit is set or clear,
// and so does etendu_non_normalise, integer bit clear under exponent 3FFF; the pseudo-denormal of
// Table, integer bit set under exponent 0, does have a decimal.
const SansDecimal PatternsSansDecimal[] = {
    {"entier_court", EntierCourt, "01"},
    {"entier", Entier, "00 00"},
    {"entier_long", EntierLong, "00 00 80 3F"},
    {"type_inconnu", 0, "00 00 80 3F"},
    {"simple_infini", ReelSimple, "00 00 80 7F"},
    {"simple_moins_infini", ReelSimple, "00 00 80 FF"},
    {"simple_nan_silencieux", ReelSimple, "00 00 C0 7F"},
    {"simple_nan_signalant", ReelSimple, "01 00 80 7F"},
    {"double_infini", ReelDouble, "00 00 00 00 00 00 F0 7F"},
    {"double_nan", ReelDouble, "00 00 00 00 00 00 F8 FF"},
    {"etendu_infini", ReelEtendu, "00 00 00 00 00 00 00 80 FF 7F"},
    {"etendu_nan_signalant", ReelEtendu, "01 00 00 00 00 00 00 80 FF 7F"},
    {"etendu_non_normalise", ReelEtendu, "00 00 00 00 00 00 00 40 FF 3F"},
    {"etendu_pseudo_nan", ReelEtendu, "01 00 00 00 00 00 00 00 FF 7F"},
    {"etendu_pseudo_infini", ReelEtendu, "00 00 00 00 00 00 00 00 FF 7F"},
};

// The prefix Table is shared with the first instantiation; the suite names differ, so the full
// test names stay distinct.
INSTANTIATE_TEST_SUITE_P(Table, PlusCourteSansDecimal, testing::ValuesIn(PatternsSansDecimal),
                         octets_test::NomDeLaLigne);

}  // namespace
