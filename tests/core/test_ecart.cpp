// The distance from a real value to an exact rational, in the value's own units: the table's
// expectations were worked out by hand from the values' bits (double 0,1 is
// 3602879701896397 × 2^-55, so 0,1 lies 2 / (10 × 2^55) below it, 0,4 of its unit 2^-56).
#include <gmp.h>

#include "core/ecart.h"
#include "core/rationnel_gmp.h"
#include "tests/core/octets_test.h"
#include "tests/core/reels_outils.h"

namespace {

using core::Decimal;
using octets_test::PrintTo;

struct Ligne {
    const char* nom;
    std::uint8_t type;
    const char* octets;
    const char* fraction;  // the exact value is fraction × 2^puissanceDeDeux
    int puissanceDeDeux;
    Decimal difference;
    Decimal ulps;
};

const Ligne Lignes[] = {
    {"double_un_dixieme", core::ReelDouble, "9A 99 99 99 99 99 B9 3F", "1/10", 0, {false, "555", -20}, {false, "4", -1}},
    {"double_moins_un_dixieme", core::ReelDouble, "9A 99 99 99 99 99 B9 BF", "-1/10", 0, {true, "555", -20},
     {true, "4", -1}},
    {"double_exact", core::ReelDouble, "00 00 00 00 00 00 E0 3F", "1/2", 0, {false, "0", 0}, {false, "0", 0}},
    // 3 × 6004799503160661 = 2^54 - 1: the double lies 1 / (3 × 2^54) below a third.
    {"double_un_tiers_par_defaut", core::ReelDouble, "55 55 55 55 55 55 D5 3F", "1/3", 0, {true, "185", -19},
     {true, "333", -3}},
    // Half the denormal step: 2^-1075 = 2,470328...E-324.
    {"double_plus_petit_denormal", core::ReelDouble, "01 00 00 00 00 00 00 00", "1/1", -1075, {false, "247", -326},
     {false, "5", -1}},
    {"double_moins_zero", core::ReelDouble, "00 00 00 00 00 00 00 80", "1/10", 0, {true, "1", -1}, {true, "202", 320}},
    // 1 - 1/2500 = 0,9996 rounds up to a fourth digit: 1, and its ulps 4,50E15 lose their zero.
    {"retenue_jusqu_au_quatrieme_chiffre", core::ReelDouble, "00 00 00 00 00 00 F0 3F", "1/2500", 0, {false, "1", 0},
     {false, "45", 14}},
    {"egalite_vers_le_pair", core::ReelDouble, "00 00 00 00 00 00 F0 3F", "-1/8", 0, {false, "112", -2},
     {false, "507", 13}},
    {"simple_un_dixieme", core::ReelSimple, "CD CC CC 3D", "1/10", 0, {false, "149", -11}, {false, "2", -1}},
    {"reel_un_dixieme", core::Reel, "7D CD CC CC CC 4C", "1/10", 0, {false, "227", -16}, {false, "2", -1}},
    // The 6-byte zero counts in 2^-128, the step to its neighbours.
    {"reel_zero", core::Reel, "00 00 00 00 00 00", "1/1", -130, {true, "735", -42}, {true, "25", -2}},
    {"etendu_un_dixieme", core::ReelEtendu, "CD CC CC CC CC CC CC CC FB 3F", "1/10", 0, {false, "136", -23},
     {false, "2", -1}},
    {"etendu_plus_grand", core::ReelEtendu, "FF FF FF FF FF FF FF FF FE 7F", "1/1", 16384, {true, "645", 4910},
     {true, "1", 0}},
    {"etendu_plus_petit_denormal", core::ReelEtendu, "01 00 00 00 00 00 00 00 00 00", "0/1", 0, {false, "365", -4953},
     {false, "1", 0}},
};

class MesureEcart : public testing::TestWithParam<Ligne> {};

TEST_P(MesureEcart, MesureLaDifferenceEtSesUlps) {
    const Ligne& l = GetParam();
    core::Rationnel exact;
    mpq_set_str(exact.get(), l.fraction, 10);
    mpq_canonicalize(exact.get());
    if (l.puissanceDeDeux >= 0) {
        mpq_mul_2exp(exact.get(), exact.get(), static_cast<mp_bitcnt_t>(l.puissanceDeDeux));
    } else {
        mpq_div_2exp(exact.get(), exact.get(), static_cast<mp_bitcnt_t>(-l.puissanceDeDeux));
    }
    const std::optional<core::Ecart> ecart = core::MesureEcart(reels_outils::EtatDepuisHexa(l.type, l.octets), exact.get());
    ASSERT_TRUE(ecart.has_value());
    EXPECT_EQ(ecart->difference, l.difference);
    EXPECT_EQ(ecart->ulps, l.ulps);
}

INSTANTIATE_TEST_SUITE_P(Table, MesureEcart, testing::ValuesIn(Lignes), octets_test::NomDeLaLigne);

// Whether a value of the type lies nearer to the exact value than the result does.
struct Proximite {
    const char* nom;
    std::uint8_t type;
    const char* octets;
    const char* exact;
    bool auPlusProche;
};

const Proximite Proximites[] = {
    {"egal", core::ReelDouble, "00 00 00 00 00 00 B0 3F", "1/16", true},
    // 2^40 + 1 lies halfway between 2^40 and 2^40 + 2, the 6-byte result.
    {"egalite", core::Reel, "A9 01 00 00 00 00", "1099511627777/1", true},
    // 0,0625 + 2^-57 + ε: the double above 0,0625 is nearer.
    {"au_dela_du_demi_ulp", core::ReelDouble, "00 00 00 00 00 00 B0 3F", "6250000000000000694/100000000000000000000",
     false},
    // 0,0625 - 2^-58 - ε: a quarter of 0,0625's ulp, yet the double below is nearer.
    {"sous_une_puissance_de_deux", core::ReelDouble, "00 00 00 00 00 00 B0 3F",
     "6249999999999999653/100000000000000000000", false},
    {"puissance_de_deux_par_au_dessus", core::ReelDouble, "00 00 00 00 00 00 B0 3F",
     "6250000000000000347/100000000000000000000", true},
    {"zero_six_octets_proche", core::Reel, "00 00 00 00 00 00", "1/10000000000000000000000000000000000000000", true},
    // 2,5E-39 is nearer to 2^-128 = 2,94E-39 than to zero.
    {"zero_six_octets_loin", core::Reel, "00 00 00 00 00 00", "25/10000000000000000000000000000000000000000", false},
    {"infini", core::ReelDouble, "00 00 00 00 00 00 F0 7F", "1/1", false},
};

class EstAuPlusProche : public testing::TestWithParam<Proximite> {};

TEST_P(EstAuPlusProche, ComparerAuVoisinDuCoteExact) {
    core::Rationnel exact;
    mpq_set_str(exact.get(), GetParam().exact, 10);
    mpq_canonicalize(exact.get());
    EXPECT_EQ(core::EstAuPlusProche(reels_outils::EtatDepuisHexa(GetParam().type, GetParam().octets), exact.get()),
              GetParam().auPlusProche);
}

INSTANTIATE_TEST_SUITE_P(Table, EstAuPlusProche, testing::ValuesIn(Proximites), octets_test::NomDeLaLigne);

struct SansValeur {
    const char* nom;
    std::uint8_t type;
    const char* octets;
};

const SansValeur SansValeurs[] = {
    {"double_infini", core::ReelDouble, "00 00 00 00 00 00 F0 7F"},
    {"double_nan", core::ReelDouble, "00 00 00 00 00 00 F8 7F"},
    {"etendu_non_normal", core::ReelEtendu, "00 00 00 00 00 00 00 00 FF 3F"},
    {"entier_long", core::EntierLong, "01 00 00 00"},
};

class MesureEcartSansValeur : public testing::TestWithParam<SansValeur> {};

TEST_P(MesureEcartSansValeur, NeMesureRien) {
    core::Rationnel exact;
    mpq_set_ui(exact.get(), 1, 10);
    EXPECT_FALSE(core::MesureEcart(reels_outils::EtatDepuisHexa(GetParam().type, GetParam().octets), exact.get()));
}

INSTANTIATE_TEST_SUITE_P(Table, MesureEcartSansValeur, testing::ValuesIn(SansValeurs), octets_test::NomDeLaLigne);

}  // namespace
