/*
 * Tests the lenient integer readers on texts that tell their rules apart: the 32-bit one drops the
 * minus sign when a stray character follows the digits or when a hex prefix comes after the sign,
 * accepts x alone as a hex prefix, and stops before the digit that would pass its ceiling.
 * LectureEntier32 and LectureEntier64 report the same readings in detail: magnitude, sign, digits
 * used, why reading stopped and where. LitSigne and LitNonSigne store a field's reading cut to the
 * type's width, and DecimalSigne and DecimalNonSigne show it. A last pair of tests checks that
 * rereading a shown value stores the same bytes again.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/core/octets_test.h"

using namespace core;
using octets_test::EtatAvec;
using octets_test::EtatMarque;
using octets_test::OctetsAvec;
using octets_test::PrintTo;

// The value each lenient reader must return for one text.
struct CasLecture {
    std::string texte;
    std::int32_t sur32;
    std::int64_t sur64;
};

// The lenient readings on the texts that tell their rules apart.
TEST(LecturesIndulgentes, TextesRevelateurs) {
    // Leading spaces are skipped but a tab is not, and reading stops at the first stray character.
    // On 32 bits "-12a" loses its sign and gives 12, while 64 bits keep -12. Hex takes $ or 0x,
    // and x alone only on 32 bits. 2147483649 is read whole on 32 bits and wraps to -2147483647,
    // but 2147483650 stops at 214748365. The 3-byte string with an embedded NUL stops at the NUL.
    const CasLecture cas[] = {
        {"", 0, 0},
        {"   ", 0, 0},
        {"  12", 12, 12},
        {"12 ", 12, 12},
        {"1 2", 1, 1},
        {"\t5", 0, 0},
        {"+12", 12, 12},
        {"-1", -1, -1},
        {"-", 0, 0},
        {"+", 0, 0},
        {"- 5", 0, 0},
        {"--5", 0, 0},
        {"12a", 12, 12},
        {"-12a", 12, -12},
        {"1.5", 1, 1},
        {"$1F", 31, 31},
        {"$1f", 31, 31},
        {"0x1F", 31, 31},
        {"0X1f", 31, 31},
        {"x1F", 31, 0},
        {"X1F", 31, 0},
        {"$", 0, 0},
        {"0x", 0, 0},
        {"-$10", 0, -16},
        {"-0x10", 0, -16},
        {"+$10", 0, 16},
        {"  $A", 10, 10},
        {"$FFFFFFFF", -1, 4294967295},
        {"$100000000", 268435456, 4294967296},
        {"$FFFFFFFFFFFFFFFF", -1, -1},
        {"$10000000000000000", 268435456, 1152921504606846976},
        {"007", 7, 7},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", -2147483647 - 1, 2147483648},
        {"2147483649", -2147483647, 2147483649},
        {"2147483650", 214748365, 2147483650},
        {"-2147483648", -2147483647 - 1, -2147483648},
        {"-2147483649", 2147483647, -2147483649},
        {"4294967295", 429496729, 4294967295},
        {"4294967296", 429496729, 4294967296},
        {"9223372036854775807", 922337203, 9223372036854775807},
        {"9223372036854775808", 922337203, -9223372036854775807 - 1},
        {"-9223372036854775808", 922337203, -9223372036854775807 - 1},
        {"18446744073709551615", 1844674407, 1844674407370955161},
        {"\xC3\xA9" "5", 0, 0},  // an accented letter is no blank
        {std::string("5\0" "5", 3), 5, 5},
    };
    for (const auto& c : cas) {
        // The text is quoted in the failure message so blanks and empty texts can be seen.
        EXPECT_EQ(LitEntier32(c.texte), c.sur32) << '"' << c.texte << '"';
        EXPECT_EQ(LitEntier64(c.texte), c.sur64) << '"' << c.texte << '"';
    }
}

TEST(LecturesIndulgentes, UnMegaOctetDeChiffresSArreteALaBorne) {
    // A megabyte of nines stops at nine digits on 32 bits and at eighteen on 64 bits. A megabyte
    // of leading spaces, or of leading zeros on 64 bits, still reads 12.
    const std::string chiffres(1 << 20, '9');
    EXPECT_EQ(LitEntier32(chiffres), 999999999);
    EXPECT_EQ(LitEntier64(chiffres), 999999999999999999);
    EXPECT_EQ(LitEntier32(std::string(1 << 20, ' ') + "12"), 12);
    EXPECT_EQ(LitEntier64(std::string(1 << 20, '0') + "12"), 12);
}

// Where each reading stopped and why, worked out character by character from its rules. The
// value each one yields is checked above; this is what the status line says of it.
struct CasArret {
    // Expected detail: grandeur is the magnitude read, before any sign. signeOublie marks a minus
    // that was seen but dropped. chiffres counts the digits used. fin gives the reason for
    // stopping: end of text, a stray character, or the ceiling. arret is the index where reading
    // stopped.
    const char* nom;
    int largeur;  // 32 or 64
    std::string texte;
    std::uint64_t grandeur;
    bool negatif, signeOublie, hexadecimal;
    int chiffres;
    LectureEntiere::Fin fin;
    std::size_t arret;
};

class LecturesDetaillees : public testing::TestWithParam<CasArret> {};

TEST_P(LecturesDetaillees, OuEtPourquoiElleSArrete) {
    const CasArret& c = GetParam();
    const LectureEntiere l = c.largeur == 32 ? LectureEntier32(c.texte) : LectureEntier64(c.texte);
    EXPECT_EQ(l.largeur, c.largeur);
    EXPECT_EQ(l.grandeur, c.grandeur);
    EXPECT_EQ(l.negatif, c.negatif);
    EXPECT_EQ(l.signeOublie, c.signeOublie);
    EXPECT_EQ(l.hexadecimal, c.hexadecimal);
    EXPECT_EQ(l.chiffres, c.chiffres);
    EXPECT_EQ(l.fin, c.fin);
    EXPECT_EQ(l.arret, c.arret);
}

using enum LectureEntiere::Fin;
// "4294967295x" and "429496729x" both stop at index 9: a digit there would pass the ceiling,
// giving Plafond, while the x gives Etranger. At the ceiling the 32-bit reader also drops the
// minus of "-4294967295".
INSTANTIATE_TEST_SUITE_P(
    TextesRevelateurs, LecturesDetaillees,
    testing::Values(CasArret{"vide_32", 32, "", 0, false, false, false, 0, Texte, 0},
                    CasArret{"espaces_64", 64, "   ", 0, false, false, false, 0, Texte, 3},
                    CasArret{"moins_12a_32", 32, "-12a", 12, false, true, false, 2, Etranger, 3},
                    CasArret{"moins_12a_64", 64, "-12a", 12, true, false, false, 2, Etranger, 3},
                    CasArret{"moins_1_32", 32, "-1", 1, true, false, false, 1, Texte, 2},
                    CasArret{"tiret_seul_32", 32, "-", 0, true, false, false, 0, Texte, 1},
                    CasArret{"un_espace_deux", 32, "1 2", 1, false, false, false, 1, Etranger, 1},
                    CasArret{"dollar_1F_apres_espaces_32", 32, "  $1F", 31, false, false, true, 2, Texte, 5},
                    CasArret{"zero_x_seul_32", 32, "0x", 0, false, false, true, 0, Texte, 2},
                    CasArret{"x1F_32", 32, "x1F", 31, false, false, true, 2, Texte, 3},
                    CasArret{"x1F_64", 64, "x1F", 0, false, false, false, 0, Etranger, 0},
                    CasArret{"moins_dollar_10_32", 32, "-$10", 0, false, true, false, 0, Etranger, 1},
                    CasArret{"moins_dollar_10_64", 64, "-$10", 16, true, false, true, 2, Texte, 4},
                    CasArret{"plafond_decimal_32", 32, "4294967295", 429496729, false, false, false, 9, Plafond, 9},
                    CasArret{"plafond_decimal_32_sans_signe", 32, "-4294967295", 429496729, false, true, false, 9,
                             Plafond, 10},
                    CasArret{"2147483649_au_bout_32", 32, "2147483649", 2147483649, false, false, false, 10, Texte, 10},
                    CasArret{"plafond_hexa_32", 32, "$100000000", 268435456, false, false, true, 8, Plafond, 9},
                    CasArret{"hexa_9_chiffres_64", 64, "$100000000", 4294967296, false, false, true, 9, Texte, 10},
                    CasArret{"plafond_decimal_64", 64, "18446744073709551615", 1844674407370955161, false, false,
                             false, 19, Plafond, 19},
                    CasArret{"plafond_avant_l_etranger_32", 32, "4294967295x", 429496729, false, false, false, 9,
                             Plafond, 9},
                    CasArret{"etranger_au_plafond_32", 32, "429496729x", 429496729, false, false, false, 9,
                             Etranger, 9}),
    octets_test::NomDeLaLigne);

// Each field's reading: the unsigned field of the 32-bit type alone reads on 64 bits.
TEST(LecturesDetaillees, LectureDuChamp) {
    // The loop assumes the integer type codes run in sequence from EntierCourt to EntierLong.
    for (std::uint8_t code = EntierCourt; code <= EntierLong; ++code) {
        const Etat e = EtatAvec(code, {});
        // Only EntierLong reads its unsigned field on 64 bits; the signed field reads on 32 bits
        // for every type.
        EXPECT_EQ(LectureDuChamp(e, ChampDecimal::NonSigne, "-12a").largeur, code == EntierLong ? 64 : 32);
        EXPECT_EQ(LectureDuChamp(e, ChampDecimal::Signe, "-12a").largeur, 32);
    }
}

struct CasChamp {
    const char* nom;
    std::uint8_t code;
    bool signe;  // which field reads the text
    std::string texte;
    std::vector<std::uint8_t> octets;  // stored bytes 1..n
    const char* nonSigne;
    const char* signeAffiche;
};

class ChampsDecimaux : public testing::TestWithParam<CasChamp> {};

// What a field stores for a typed text, and what both fields then show.
TEST_P(ChampsDecimaux, StockeLesOctetsPuisLesAffiche) {
    const CasChamp& c = GetParam();
    // Starting from 0x5A marker bytes makes any leftover content show up in the comparison with
    // the expected stored bytes.
    Etat e = EtatMarque(c.code, {0x5A, 0x5A, 0x5A, 0x5A});
    (c.signe ? LitSigne : LitNonSigne)(e, c.texte);
    EXPECT_EQ(e.Valeur, OctetsAvec(c.octets));
    EXPECT_EQ(DecimalNonSigne(e), c.nonSigne);
    EXPECT_EQ(DecimalSigne(e), c.signeAffiche);
}

// Storage keeps the low bytes of the reading: 300 on EntierCourt is 0x2C, and 70000 = 0x11170 on
// Entier keeps 0x1170 = 4464. "4294967295" stops at 429496729 = 0x19999999, so EntierCourt stores
// 0x99. The signed field of EntierLong reads "4294967295" on 32 bits and stores 99 99 99 19. The
// unsigned field reads "18446744073709551615" on 64 bits, stops at 0x1999999999999999, and keeps
// 0x99999999.
INSTANTIATE_TEST_SUITE_P(
    SaisiesTypiques, ChampsDecimaux,
    testing::Values(CasChamp{"court_200", EntierCourt, false, "200", {0xC8}, "200", "-56"},
                    CasChamp{"court_256", EntierCourt, false, "256", {0x00}, "0", "0"},
                    CasChamp{"court_300", EntierCourt, false, "300", {0x2C}, "44", "44"},
                    CasChamp{"court_moins1", EntierCourt, false, "-1", {0xFF}, "255", "-1"},
                    CasChamp{"court_dollarFF", EntierCourt, false, "$FF", {0xFF}, "255", "-1"},
                    CasChamp{"court_4294967295", EntierCourt, false, "4294967295", {0x99}, "153", "-103"},
                    CasChamp{"court_moins5_nonsigne", EntierCourt, false, "-5", {0xFB}, "251", "-5"},
                    CasChamp{"court_S_moins128", EntierCourt, true, "-128", {0x80}, "128", "-128"},
                    CasChamp{"court_S_128", EntierCourt, true, "128", {0x80}, "128", "-128"},
                    CasChamp{"court_S_moins129", EntierCourt, true, "-129", {0x7F}, "127", "127"},
                    CasChamp{"court_vide", EntierCourt, true, "", {0x00}, "0", "0"},
                    CasChamp{"court_tab5", EntierCourt, false, "\t5", {0x00}, "0", "0"},
                    CasChamp{"entier_65536", Entier, false, "65536", {0x00, 0x00}, "0", "0"},
                    CasChamp{"entier_70000", Entier, false, "70000", {0x70, 0x11}, "4464", "4464"},
                    CasChamp{"entier_S_32768", Entier, true, "32768", {0x00, 0x80}, "32768", "-32768"},
                    CasChamp{"entier_S_moins32769", Entier, true, "-32769", {0xFF, 0x7F}, "32767", "32767"},
                    CasChamp{"entier_signe_seul", Entier, false, "-", {0x00, 0x00}, "0", "0"},
                    CasChamp{"long_4294967295", EntierLong, false, "4294967295", {0xFF, 0xFF, 0xFF, 0xFF}, "4294967295", "-1"},
                    CasChamp{"long_4294967296", EntierLong, false, "4294967296", {0x00, 0x00, 0x00, 0x00}, "0", "0"},
                    CasChamp{"long_moins12a", EntierLong, false, "-12a", {0xF4, 0xFF, 0xFF, 0xFF}, "4294967284", "-12"},
                    CasChamp{"long_x10", EntierLong, false, "x10", {0x00, 0x00, 0x00, 0x00}, "0", "0"},
                    CasChamp{"long_2puiss64_moins1", EntierLong, false, "18446744073709551615", {0x99, 0x99, 0x99, 0x99}, "2576980377", "-1717986919"},
                    CasChamp{"long_S_2147483648", EntierLong, true, "2147483648", {0x00, 0x00, 0x00, 0x80}, "2147483648", "-2147483648"},
                    CasChamp{"long_S_moins2147483649", EntierLong, true, "-2147483649", {0xFF, 0xFF, 0xFF, 0x7F}, "2147483647", "2147483647"},
                    CasChamp{"long_S_4294967295", EntierLong, true, "4294967295", {0x99, 0x99, 0x99, 0x19}, "429496729", "429496729"},
                    CasChamp{"long_S_moins12a", EntierLong, true, "-12a", {0x0C, 0x00, 0x00, 0x00}, "12", "12"},
                    CasChamp{"long_S_plus_seul", EntierLong, true, "+", {0x00, 0x00, 0x00, 0x00}, "0", "0"}),
    octets_test::NomDeLaLigne);

TEST(ChampsDecimaux, RienSousUnTypeReel) {
    // Under every real type, both integer fields leave the bytes exactly as EtatAvec made them.
    for (std::uint8_t code = ReelSimple; code <= ReelEtendu; ++code) {
        Etat e = EtatAvec(code, {});
        LitNonSigne(e, "12");
        LitSigne(e, "12");
        EXPECT_EQ(e.Valeur, OctetsAvec({})) << int(code);
    }
}

// Reading the text a writer made stores the same bytes again, so the refresh after a
// reading never changes the value it has just shown.
void VerifieAllerRetour(Etat e) {
    const Octets avant = e.Valeur;
    LitNonSigne(e, DecimalNonSigne(e));
    ASSERT_EQ(e.Valeur, avant) << DecimalNonSigne(e);
    LitSigne(e, DecimalSigne(e));
    ASSERT_EQ(e.Valeur, avant) << DecimalSigne(e);
}

TEST(AllerRetour, ChaqueValeurSur8Et16Bits) {
    // Every 8-bit value, and every 16-bit value stored low byte first under Entier.
    for (unsigned v = 0; v <= 0xFFFF; ++v) {
        if (v <= 0xFF) VerifieAllerRetour(EtatAvec(EntierCourt, {static_cast<std::uint8_t>(v)}));
        VerifieAllerRetour(EtatAvec(Entier, {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}));
    }
}

TEST(AllerRetour, EchantillonSur32BitsEtLesBornes) {
    // A fixed seed makes the 200000 sampled values the same on every run. The listed edges include
    // the sign boundary and 2147483649, the largest text the 32-bit reader takes whole.
    std::mt19937 aleatoire(20261217);
    std::vector<std::uint32_t> valeurs = {0, 1, 0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFFFFFF, 2147483649u};
    for (int i = 0; i < 200000; ++i) valeurs.push_back(aleatoire());
    for (std::uint32_t v : valeurs) {
        Etat e = EtatAvec(EntierLong, {});
        // Stores v in the state's first four bytes before the round trip.
        EcritPetitBoutiste(e, 4, v);
        VerifieAllerRetour(e);
    }
}
