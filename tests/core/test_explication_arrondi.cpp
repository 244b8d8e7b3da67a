// The line of a real reading tells whether the value kept is the text's exact value, and
// otherwise how far it lies from it, for each real type. Every expectation was worked out by
// hand from the values' bits: the double 0,0625 lies 6,94E-18 below 0,06250000000000000694,
// which is 0,50008 of its ulp 2^-56, so the double above was nearer.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "tests/citation_isolee.h"
#include "tests/core/reels_outils.h"

namespace {

using namespace core;
using octets_test::PrintTo;

struct Cas {
    const char* nom;
    std::uint8_t type;
    std::string texte;
    const char* ligne;
};

class ExplicationArrondi : public testing::TestWithParam<Cas> {};

TEST_P(ExplicationArrondi, DitCommentLeTexteAEteArrondi) {
    const Cas& c = GetParam();
    reels_outils::SeparateurFixe virgule(',');
    Etat zero;
    zero.TypeCourant = c.type;
    EXPECT_EQ(SaisieReelle(zero, c.texte).explication, c.ligne);
}

const Cas Lignes[] = {
    {"double_exact", ReelDouble, "0.5", "« " FSI "0.5" PDI " » lu : 0,5 ; exact"},
    {"double_moins_zero_exact", ReelDouble, "-0", "« " FSI "-0" PDI " » lu : 0 ; exact"},
    {"double_moins_un_dixieme", ReelDouble, "-0.1", "« " FSI "-0.1" PDI " » lu : -0,1 ; arrondi au plus proche, écart -5,55E-18 (-0,4 ulp)"},
    // 0,0625 + 2^-57 lies between the text and 0,0625: the 80-bit reading stops on it, a tie
    // between two doubles that the double breaks toward 0,0625, the farther one.
    {"double_deux_arrondis_au_dela_du_demi_ulp", ReelDouble, "0.06250000000000000694",
     "« " FSI "0.06250000000000000694" PDI " » lu : 0,0625 ; arrondi, écart -6,94E-18 (-0,5 ulp)"},
    // The same below 0,0625: 0,0625 - 2^-58 is the tie, broken up to 0,0625 only a quarter of its
    // ulp away; the double below, whose ulp is half as large, was nearer still.
    {"double_deux_arrondis_sous_une_puissance_de_deux", ReelDouble, "0.06249999999999999653",
     "« " FSI "0.06249999999999999653" PDI " » lu : 0,0625 ; arrondi, écart +3,47E-18 (0,25 ulp)"},
    // 10^-100000 is zero to the reader; its distance is written in full all the same.
    {"double_cent_mille_chiffres_lu_zero", ReelDouble, "0." + std::string(99999, '0') + "1",
     "« " FSI "0.0…001" PDI " » (100 002 caractères) lu : 0 ; arrondi au plus proche, écart -1E-100000 (-2,02E-99677 ulp)"},
    {"simple_sous_le_plus_petit_denormal", ReelSimple, "1E-50",
     "« " FSI "1E-50" PDI " » lu : 1E-50 ; arrondi au plus proche en réel simple précision : 0, écart -1E-50 (-7,14E-6 ulp)"},
    {"simple_virgule", ReelSimple, "0,1",
     "« " FSI "0,1" PDI " » lu : 0,1 ; arrondi au plus proche en réel simple précision : 0,100000001490116, écart +1,49E-9 (0,2 ulp)"},
    {"reel_un_dixieme", Reel, "0.1",
     "« " FSI "0.1" PDI " » lu : 0,1 ; arrondi au plus proche en réel : 0,100000000000023, écart +2,27E-14 (0,2 ulp)"},
    // 2^40 + 1 is a tie, which this format breaks away from zero: half an ulp, still the nearest.
    {"reel_egalite_loin_de_zero", Reel, "1099511627777",
     "« " FSI "1099511627777" PDI " » lu : 1099511627777 ; arrondi au plus proche en réel : 1099511627778, écart +1 (0,5 ulp)"},
    // Below 2^-128 - 2^-169 every value is zero, whose unit is its distance to 2^-128.
    {"reel_zero_au_plus_proche", Reel, "1E-40",
     "« " FSI "1E-40" PDI " » lu : 1E-40 ; arrondi au plus proche en réel : 0, écart -1E-40 (-0,034 ulp)"},
    {"reel_zero_alors_que_2_puissance_moins_128_est_plus_proche", Reel, "2.5E-39",
     "« " FSI "2.5E-39" PDI " » lu : 2,5E-39 ; arrondi en réel : 0, écart -2,5E-39 (-0,851 ulp)"},
    {"etendu_un_dixieme", ReelEtendu, "0.1", "« " FSI "0.1" PDI " » lu : 0,1 ; arrondi au plus proche, écart +1,36E-21 (0,2 ulp)"},
    // The digits go beyond 64 bits at the 20th and are rounded at each step: 2^64 + 1 to 2^64,
    // then 10 × 2^64 + 5 to 10 × 2^64, 15 below the text where 10 × 2^64 + 16 was 1 away.
    {"etendu_chiffres_arrondis_a_chaque_pas", ReelEtendu, "184467440737095516175",
     "« " FSI "184467440737095516175" PDI " » lu : 1,84467440737096E20 ; arrondi, écart -15 (-0,938 ulp)"},
    {"etendu_lu_zero", ReelEtendu, "1E-4999", "« " FSI "1E-4999" PDI " » lu : 0 ; arrondi au plus proche, écart -1E-4999 (-2,74E-49 ulp)"},
};

INSTANTIATE_TEST_SUITE_P(Table, ExplicationArrondi, testing::ValuesIn(Lignes), octets_test::NomDeLaLigne);

}  // namespace
