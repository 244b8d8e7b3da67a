// The hexadecimal floating reader: every real type at its rounding ties, its denormal boundary
// (the 6-byte real's zero below 2^-128) and its largest value, the names of the infinities and
// NaNs, every refusal with its message and every byte untouched, and the host's own reader of
// hexadecimal floats as an independent check of single and double. Expected bytes are worked out
// by hand, byte 1 first; the ten bytes start as A5 so that a stray write shows.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/core.h"
#include "tests/citation_isolee.h"
#include "tests/core/octets_test.h"
#include "tests/core/reels_outils.h"

namespace {

using namespace core;
using octets_test::PrintTo;

// One accepted text: nom names the generated test, type is set before reading, and octets is the
// expected content of the type's own bytes only, spaced and in uppercase hex.
struct CasLu {
    const char* nom;
    std::uint8_t type;
    std::string texte;
    const char* octets;  // bytes 1..n as "00 00 80 3F"
};

// Holds no state; each case builds its own Etat from GetParam().
class HexaFlottantLu : public testing::TestWithParam<CasLu> {};

TEST_P(HexaFlottantLu, OctetsUnAN) {
    const CasLu& c = GetParam();
    // An empty byte list leaves every byte at its starting mark, so a byte the reader fails to set
    // stays recognisable.
    Etat e = octets_test::EtatAvec(c.type, {});
    std::string message;
    // ASSERT rather than EXPECT: after a refusal the bytes hold nothing worth comparing, and the
    // reader's message is printed to show why it refused.
    ASSERT_TRUE(LitHexaFlottant(e, c.texte, message)) << message;
    // Only Taille(e) bytes are compared, e.g. 4 for ReelSimple and 10 for ReelEtendu, so each
    // table lists exactly that many.
    EXPECT_EQ(reels_outils::Hexa(e, Taille(e)), c.octets);
    // Bytes past the type's size must still carry their marks: a reader writing too wide fails
    // here even when the compared bytes are right.
    EXPECT_TRUE(octets_test::HorsTailleMarques(e));
    // A successful read keeps the type it was given.
    EXPECT_EQ(e.TypeCourant, c.type);
}

// Without a p exponent a trailing f is a hex digit, not a suffix: 0x1.8f is 1 + 8/16 + 15/256;
// after an exponent one f or L is taken as a suffix. Exponent digits of any length are accepted,
// and zeros before the first significant digit do not count against any limit.
const CasLu Simples[] = {
    {"un", ReelSimple, "0x1p0", "00 00 80 3F"},
    {"trois", ReelSimple, "0x1.8p1", "00 00 40 40"},
    {"signe_espaces_suffixe", ReelSimple, "  -0X1.8P+1f ", "00 00 40 C0"},
    {"f_chiffre_sans_exposant", ReelSimple, "0x1.8f", "00 80 C7 3F"},
    {"suffixe_L", ReelSimple, "0x1p0L", "00 00 80 3F"},
    {"sans_point_entier", ReelSimple, "0x10", "00 00 80 41"},
    {"point_final", ReelSimple, "0x1.p1", "00 00 00 40"},
    {"point_initial", ReelSimple, "0x.8p1", "00 00 80 3F"},
    {"zero", ReelSimple, "0x0p0", "00 00 00 00"},
    {"moins_zero", ReelSimple, "-0x0.0p-7", "00 00 00 80"},
    // 1 + 2^-24 lies halfway between 1 and 1 + 2^-23: the even one; 1 + 3 × 2^-24 goes up to 1 + 2^-22.
    {"egalite_vers_un", ReelSimple, "0x1.000001p0", "00 00 80 3F"},
    {"egalite_vers_le_haut", ReelSimple, "0x1.000003p0", "02 00 80 3F"},
    {"juste_au_dessus_de_l_egalite", ReelSimple, "0x1.0000010000000000000001p0", "01 00 80 3F"},
    {"plus_petit_denormal", ReelSimple, "0x1p-149", "01 00 00 00"},
    {"egalite_vers_zero", ReelSimple, "0x1p-150", "00 00 00 00"},
    {"egalite_vers_moins_zero", ReelSimple, "-0x1p-150", "00 00 00 80"},
    {"au_dessus_de_la_moitie", ReelSimple, "0x1.8p-150", "01 00 00 00"},
    {"plus_grand_denormal", ReelSimple, "0x1.fffffcp-127", "FF FF 7F 00"},
    // Halfway between the largest denormal (odd) and 2^-126 (even).
    {"egalite_vers_le_plus_petit_normal", ReelSimple, "0x1.fffffep-127", "00 00 80 00"},
    {"plus_petit_normal", ReelSimple, "0x1p-126", "00 00 80 00"},
    {"plus_grand", ReelSimple, "0x1.fffffep127", "FF FF 7F 7F"},
    {"sous_l_egalite_du_debordement", ReelSimple, "0x1.fffffefffffffp127", "FF FF 7F 7F"},
    {"exposant_long_vers_zero", ReelSimple, "0x1p-99999999999999999999999999", "00 00 00 00"},
    {"zero_exposant_long", ReelSimple, "0x0p99999999999999999999999999", "00 00 00 00"},
    {"zeros_en_tete", ReelSimple, "0x" + std::string(300, '0') + "1p-000000000000000000000000149", "01 00 00 00"},
    // 2^4000 × 2^-4149: the exponent's ceiling leaves room for many digits.
    {"mille_chiffres", ReelSimple, "0x1" + std::string(1000, '0') + "p-4149", "01 00 00 00"},
    {"inf", ReelSimple, "inf", "00 00 80 7F"},
    {"moins_Infinity", ReelSimple, "-Infinity", "00 00 80 FF"},
    {"INFINI", ReelSimple, " +INFINI ", "00 00 80 7F"},
    {"nan", ReelSimple, "nan", "00 00 C0 7F"},
    {"moins_NaN", ReelSimple, "-NaN", "00 00 C0 FF"},
    {"snan", ReelSimple, "SNaN", "01 00 80 7F"},
};

// Ties at 53 bits: 0x1p-1075 lies halfway between zero and the smallest denormal 2^-1074 and goes
// to the even one, zero; 0x1.0000000000001p-1075 is a hair above that midpoint and rounds up.
const CasLu Doubles[] = {
    {"un", ReelDouble, "0x1p0", "00 00 00 00 00 00 F0 3F"},
    {"dixieme", ReelDouble, "0x1.999999999999ap-4", "9A 99 99 99 99 99 B9 3F"},
    {"egalite_vers_un", ReelDouble, "0x1.00000000000008p0", "00 00 00 00 00 00 F0 3F"},
    {"egalite_vers_le_haut", ReelDouble, "0x1.00000000000018p0", "02 00 00 00 00 00 F0 3F"},
    {"plus_petit_denormal", ReelDouble, "0x1p-1074", "01 00 00 00 00 00 00 00"},
    {"egalite_vers_zero", ReelDouble, "0x1p-1075", "00 00 00 00 00 00 00 00"},
    {"au_dessus_de_l_egalite", ReelDouble, "0x1.0000000000001p-1075", "01 00 00 00 00 00 00 00"},
    {"plus_grand_denormal", ReelDouble, "0x0.fffffffffffffp-1022", "FF FF FF FF FF FF 0F 00"},
    {"plus_petit_normal", ReelDouble, "0x1p-1022", "00 00 00 00 00 00 10 00"},
    {"plus_grand", ReelDouble, "0x1.fffffffffffffp1023", "FF FF FF FF FF FF EF 7F"},
    {"sous_l_egalite_du_debordement", ReelDouble, "0x1.fffffffffffff7ffp1023", "FF FF FF FF FF FF EF 7F"},
    {"moins_inf", ReelDouble, "-inf", "00 00 00 00 00 00 F0 FF"},
    {"nan", ReelDouble, "NAN", "00 00 00 00 00 00 F8 7F"},
    {"snan", ReelDouble, "snan", "01 00 00 00 00 00 F0 7F"},
};

// Exponent byte 1 with bias 129, 39 fraction bits in bytes 2..6 below the sign bit.
const CasLu Reels6[] = {
    {"un", Reel, "0x1p0", "81 00 00 00 00 00"},
    {"moins_trois", Reel, "-0x1.8p1", "82 00 00 00 00 C0"},
    {"egalite_vers_un", Reel, "0x1.0000000001p0", "81 00 00 00 00 00"},
    {"egalite_vers_le_haut", Reel, "0x1.0000000003p0", "81 02 00 00 00 00"},
    {"plus_petit", Reel, "0x1p-128", "01 00 00 00 00 00"},
    // 2^-128 - 2^-169 lies halfway between 2^-128 - 2^-168 (odd) and 2^-128 (even).
    {"egalite_vers_le_plus_petit", Reel, "0x1.ffffffffffp-129", "01 00 00 00 00 00"},
    // 2^-128 - 2^-168 is a value of 40 bits, below 2^-128: zero, whatever its nearness.
    {"sous_le_plus_petit", Reel, "0x1.fffffffffep-129", "00 00 00 00 00 00"},
    {"moins_zero_sans_signe", Reel, "-0x1p-200", "00 00 00 00 00 00"},
    {"plus_grand", Reel, "0x1.fffffffffep126", "FF FF FF FF FF 7F"},
    {"sous_l_egalite_du_debordement", Reel, "0x1.fffffffffefffp126", "FF FF FF FF FF 7F"},
};

// The significand with its integer bit in bytes 1..8, then the exponent (bias 16383) and sign.
const CasLu Etendus[] = {
    {"un", ReelEtendu, "0x1p0", "00 00 00 00 00 00 00 80 FF 3F"},
    {"egalite_vers_un", ReelEtendu, "0x1.0000000000000001p0", "00 00 00 00 00 00 00 80 FF 3F"},
    {"egalite_vers_le_haut", ReelEtendu, "0x1.0000000000000003p0", "02 00 00 00 00 00 00 80 FF 3F"},
    {"plus_petit_denormal", ReelEtendu, "0x1p-16445", "01 00 00 00 00 00 00 00 00 00"},
    {"egalite_vers_zero", ReelEtendu, "0x1p-16446", "00 00 00 00 00 00 00 00 00 00"},
    {"egalite_vers_moins_zero", ReelEtendu, "-0x1p-16446", "00 00 00 00 00 00 00 00 00 80"},
    {"au_dessus_de_la_moitie", ReelEtendu, "0x1.8p-16446", "01 00 00 00 00 00 00 00 00 00"},
    {"plus_grand_denormal", ReelEtendu, "0x1.fffffffffffffffcp-16383", "FF FF FF FF FF FF FF 7F 00 00"},
    {"plus_petit_normal", ReelEtendu, "0x1p-16382", "00 00 00 00 00 00 00 80 01 00"},
    {"plus_grand", ReelEtendu, "0x1.fffffffffffffffep16383", "FF FF FF FF FF FF FF FF FE 7F"},
    {"moins_inf", ReelEtendu, "-inf", "00 00 00 00 00 00 00 80 FF FF"},
    {"nan_bit_entier", ReelEtendu, "nan", "00 00 00 00 00 00 00 C0 FF 7F"},
    {"snan_bit_entier", ReelEtendu, "snan", "01 00 00 00 00 00 00 80 FF 7F"},
};

// All four tables run the one test body; the prefix keeps row names that repeat across tables,
// such as un, distinct.
INSTANTIATE_TEST_SUITE_P(Simple, HexaFlottantLu, testing::ValuesIn(Simples), octets_test::NomDeLaLigne);
INSTANTIATE_TEST_SUITE_P(Double, HexaFlottantLu, testing::ValuesIn(Doubles), octets_test::NomDeLaLigne);
INSTANTIATE_TEST_SUITE_P(Reel6, HexaFlottantLu, testing::ValuesIn(Reels6), octets_test::NomDeLaLigne);
INSTANTIATE_TEST_SUITE_P(Etendu, HexaFlottantLu, testing::ValuesIn(Etendus), octets_test::NomDeLaLigne);

// One refused text; message is the whole expected message, compared character for character.
struct CasRefuse {
    const char* nom;
    std::uint8_t type;
    std::string texte;
    std::string message;
};

class HexaFlottantRefuse : public testing::TestWithParam<CasRefuse> {};

TEST_P(HexaFlottantRefuse, MessageEtOctetsIntacts) {
    const CasRefuse& c = GetParam();
    // Ten distinct values, none of them a mark, so a write of even one byte before the refusal
    // changes Valeur.
    const Etat avant = octets_test::EtatAvec(c.type, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x11, 0x22});
    Etat e = avant;
    std::string message;
    EXPECT_FALSE(LitHexaFlottant(e, c.texte, message));
    EXPECT_EQ(message, c.message);
    // A refusal leaves all ten bytes and the type as they were, whichever stage of reading
    // rejected the text.
    EXPECT_EQ(e.Valeur, avant.Valeur);
    EXPECT_EQ(e.TypeCourant, avant.TypeCourant);
}

// Appended after the quoted text; it lists the forms the reader accepts.
const std::string PasHexa = " n'est pas un hexadécimal flottant (0x1.8p+1, inf, nan, snan)";
// Used whole, naming no text: a non-real type gets it even for a well-formed text, and so do codes
// 0 and 9.
const std::string SousUnReel = "Un hexadécimal flottant ne se lit que sous un type réel";
// For Reel, whose format has no infinity or NaN, the names of infinities and NaNs are refused with
// this suffix after the quoted text.
const std::string SansInfini = " : le réel n'a ni infini ni NaN";

// The quoted text sits between FSI and PDI; the empty text shows as « » (vide) without them and a
// tab as ␉. Texts of 26 characters and more are cut to their first three and last three with a
// count grouped by spaces: 2 + 2^20 characters gives 1 048 578; the 23-character text shows whole.
// Overflow messages end with the type's largest value in the 0x1.…p+ form, and a tie just above
// that largest value counts as overflow.
const CasRefuse Refuses[] = {
    {"vide", ReelSimple, "", "« » (vide)" + PasHexa},
    {"espaces", ReelSimple, "   ", "« " FSI "   " PDI " »" + PasHexa},
    {"decimal", ReelSimple, "1.5", "« " FSI "1.5" PDI " »" + PasHexa},
    {"sans_0x", ReelSimple, "1p0", "« " FSI "1p0" PDI " »" + PasHexa},
    {"0x_seul", ReelSimple, "0x", "« " FSI "0x" PDI " »" + PasHexa},
    {"point_seul", ReelSimple, "0x.p0", "« " FSI "0x.p0" PDI " »" + PasHexa},
    {"deux_points", ReelSimple, "0x1.8.1p0", "« " FSI "0x1.8.1p0" PDI " »" + PasHexa},
    {"p_sans_chiffre", ReelSimple, "0x1p", "« " FSI "0x1p" PDI " »" + PasHexa},
    {"p_signe_sans_chiffre", ReelSimple, "0x1p-", "« " FSI "0x1p-" PDI " »" + PasHexa},
    {"deux_suffixes", ReelSimple, "0x1p0fL", "« " FSI "0x1p0fL" PDI " »" + PasHexa},
    {"suffixe_u", ReelSimple, "0x1p0u", "« " FSI "0x1p0u" PDI " »" + PasHexa},
    {"espace_interieur", ReelSimple, "0x1 p0", "« " FSI "0x1 p0" PDI " »" + PasHexa},
    {"deux_signes", ReelSimple, "--0x1p0", "« " FSI "--0x1p0" PDI " »" + PasHexa},
    {"signe_puis_espace", ReelSimple, "- 0x1p0", "« " FSI "- 0x1p0" PDI " »" + PasHexa},
    {"tabulation", ReelSimple, "0x1p0\t", "« " FSI "0x1p0␉" PDI " »" + PasHexa},
    {"chiffre_pleine_chasse", ReelSimple, "0x\xEF\xBC\x91", "« " FSI "0x１" PDI " »" + PasHexa},
    {"nom_allonge", ReelSimple, "infinit", "« " FSI "infinit" PDI " »" + PasHexa},
    {"nan_charge", ReelSimple, "nan(1)", "« " FSI "nan(1)" PDI " »" + PasHexa},
    {"entier", Entier, "0x1p0", SousUnReel},
    {"code_0", 0, "0x1p0", SousUnReel},
    {"code_9", 9, "inf", SousUnReel},
    {"egalite_au_dessus_du_plus_grand_simple", ReelSimple, "0x1.ffffffp127",
     "« " FSI "0x1.ffffffp127" PDI " » dépasse le plus grand réel simple précision, 0x1.fffffep+127"},
    {"moins_2_128", ReelSimple, "-0x1p128", "« " FSI "-0x1p128" PDI " » dépasse le plus grand réel simple précision, 0x1.fffffep+127"},
    {"exposant_long", ReelDouble, "0x1p99999999999999999999999",
     "« " FSI "0x1…999" PDI " » (27 caractères) dépasse le plus grand réel double, 0x1.fffffffffffffp+1023"},
    {"egalite_au_dessus_du_plus_grand_double", ReelDouble, "0x1.fffffffffffff8p1023",
     "« " FSI "0x1.fffffffffffff8p1023" PDI " » dépasse le plus grand réel double, 0x1.fffffffffffffp+1023"},
    {"egalite_au_dessus_du_plus_grand_reel6", Reel, "0x1.ffffffffffp126",
     "« " FSI "0x1.ffffffffffp126" PDI " » dépasse le plus grand réel, 0x1.fffffffffep+126"},
    {"egalite_au_dessus_du_plus_grand_etendu", ReelEtendu, "0x1.ffffffffffffffffp16383",
     "« " FSI "0x1…383" PDI " » (26 caractères) dépasse le plus grand réel étendu, 0x1.fffffffffffffffep+16383"},
    {"inf_reel6", Reel, "inf", "« " FSI "inf" PDI " »" + SansInfini},
    {"nan_reel6", Reel, "-nan", "« " FSI "-nan" PDI " »" + SansInfini},
    {"snan_reel6", Reel, "snan", "« " FSI "snan" PDI " »" + SansInfini},
    {"mega_chiffres", ReelDouble, "0x" + std::string(1 << 20, '1'),
     "« " FSI "0x1…111" PDI " » (1 048 578 caractères) dépasse le plus grand réel double, 0x1.fffffffffffffp+1023"},
};

// Each row's nom becomes the name of its test.
INSTANTIATE_TEST_SUITE_P(Textes, HexaFlottantRefuse, testing::ValuesIn(Refuses), octets_test::NomDeLaLigne);

// glibc's strtof and strtod round hexadecimal floats exactly: an independent reader of the same
// texts. Significands of up to 20 digits with a point anywhere, exponents across the denormals
// and past the largest values, both signs; the generator's seed is fixed.
TEST(HexaFlottantCroise, CommeStrtofEtStrtod) {
    // With a fixed seed every run reads the same 20000 texts, so a failing text reappears on the
    // next run.
    std::mt19937_64 alea(2024);
    for (int essai = 0; essai < 20000; ++essai) {
        std::string chiffres;
        // n runs from 1 to 20 digits.
        const int n = 1 + static_cast<int>(alea() % 20);
        for (int k = 0; k < n; ++k) chiffres += "0123456789abcdef"[alea() % 16];
        // The point takes one of size + 1 positions, so texts with the point before the first
        // digit or after the last both occur, as in .a3 or a3.
        chiffres.insert(alea() % (chiffres.size() + 1), ".");
        if (chiffres == ".") chiffres = "0";
        // Even trials test single and odd ones double, 10000 of each.
        const bool simple = essai % 2 == 0;
        const int etendue = simple ? 320 : 2200;
        // Single with n = 5: 0..319 minus 160 minus 10 gives -170..149; double with n = 20:
        // 0..2199 minus 1100 minus 40 gives -1140..1059.
        const int exposant = static_cast<int>(alea() % etendue) - etendue / 2 - 2 * n;
        const std::string texte = (alea() % 2 ? "-0x" : "0x") + chiffres + "p" + std::to_string(exposant);

        // As in OctetsUnAN, the empty list leaves every byte at its mark before reading.
        Etat e = octets_test::EtatAvec(simple ? ReelSimple : ReelDouble, {});
        std::string message;
        const bool lu = LitHexaFlottant(e, texte, message);
        errno = 0;
        std::uint64_t attendu = 0;
        bool deborde = false;
        // strtof returns infinity past the largest single, a tie just above it included, and those
        // are the texts the reader must refuse.
        if (simple) {
            const float f = std::strtof(texte.c_str(), nullptr);
            deborde = std::isinf(f);
            // The float's bits pass through an integer so the comparison is on the exact pattern,
            // telling -0 from 0 and each denormal apart; widened into the 64-bit attendu so both
            // branches compare the same way.
            std::uint32_t mot;
            std::memcpy(&mot, &f, sizeof mot);
            attendu = mot;
        } else {
            const double d = std::strtod(texte.c_str(), nullptr);
            deborde = std::isinf(d);
            std::memcpy(&attendu, &d, sizeof attendu);
        }
        // The reader must accept exactly when strtof or strtod did not overflow; ASSERT stops the
        // loop at the first mismatch, printing the text and the message.
        ASSERT_EQ(lu, !deborde) << texte << " : " << message;
        if (lu) {
            // The written bytes, taken as one integer, must equal the host's bit pattern exactly,
            // sign of zero included.
            ASSERT_EQ(LitPetitBoutiste(e, Taille(e)), attendu) << texte;
        }
    }
}

}  // namespace
