/*
 * Checks how the byte view writes and reads hexadecimal and binary text: the grouping and padding
 * of numbers, one byte in binary and back, a state's display and edit forms under both byte
 * orders, the hexadecimal reader that fills the type's bytes from the last digits, the binary
 * reader of one box, and the box names. The edit form and the reader both take the highest byte
 * first, so an edit form read back keeps the value while an Intel display form reverses it.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/core/octets_test.h"

using namespace core;
using octets_test::EtatAvec;
using octets_test::EtatMarque;
using octets_test::OctetsAvec;
using octets_test::PrintTo;

constexpr auto Intel = OrdreOctets::Intel;
constexpr auto Motorola = OrdreOctets::Motorola;

// Groups run from the left and the last one may be short. PrefixeZero gives "0" only below 10.
// EnHexa pads to the given width, and a width of 0 pads nothing. A negative number writes its
// magnitude, so -2^31 gives 80 00 00 00.
TEST(Ecrivains, InsereEspacesPrefixeZeroEnHexaEnBinaire) {
    EXPECT_EQ(InsereEspaces("ABCDE", 2), "AB CD E");
    EXPECT_EQ(InsereEspaces("ABCD", 2), "AB CD");
    EXPECT_EQ(InsereEspaces("AB", 2), "AB");
    EXPECT_EQ(InsereEspaces("", 2), "");
    EXPECT_EQ(InsereEspaces("ABC", 1), "A B C");
    EXPECT_EQ(PrefixeZero(0), "0");
    EXPECT_EQ(PrefixeZero(9), "0");
    EXPECT_EQ(PrefixeZero(10), "");
    EXPECT_EQ(EnHexa(0, 2), "00");
    EXPECT_EQ(EnHexa(10, 2), "0A");
    EXPECT_EQ(EnHexa(200, 2), "C8");
    EXPECT_EQ(EnHexa(255, 2), "FF");
    EXPECT_EQ(EnHexa(0x12345, 0), "12 34 5");  // never cut, grouped from the left
    EXPECT_EQ(EnHexa(-255, 0), "FF");          // the magnitude, without a sign
    EXPECT_EQ(EnHexa(-2147483647 - 1, 0), "80 00 00 00");
    EXPECT_EQ(EnBinaire(0, 8), "0000 0000");
    EXPECT_EQ(EnBinaire(5, 8), "0000 0101");
    EXPECT_EQ(EnBinaire(0x1FF, 8), "1111 1111 1");
    EXPECT_EQ(EnBinaire(0, 0), "0");
}

// Each of the 256 bytes writes as nine characters with a space at index 4, and DeBinaire reads it
// back unchanged.
TEST(Ecrivains, BinaireOctetDeChaqueOctetRelitLeMemeOctet) {
    for (unsigned b = 0; b <= 255; ++b) {
        const std::string texte = BinaireOctet(static_cast<std::uint8_t>(b));
        ASSERT_EQ(texte.size(), 9u);
        ASSERT_EQ(texte[4], ' ');
        ASSERT_EQ(DeBinaire(texte), static_cast<std::int32_t>(b)) << texte;
    }
    EXPECT_EQ(BinaireOctet(200), "1100 1000");
}

// Non-binary characters are skipped, so "1x0y1" is 101 = 5, and a text with no digit is 0. A set
// 32nd digit gives -2^31. Of 37 digits only the last 32 remain, 29 zeros then 101, giving 5.
TEST(DeBinaire, SauteLeResteEtGardeLesTrenteDeuxDerniersChiffres) {
    EXPECT_EQ(DeBinaire("1x0y1"), 5);
    EXPECT_EQ(DeBinaire(""), 0);
    EXPECT_EQ(DeBinaire("abc"), 0);
    EXPECT_EQ(DeBinaire("1" + std::string(31, '0')), -2147483647 - 1);
    EXPECT_EQ(DeBinaire("11" + std::string(32, '0') + "101"), 5);
}

struct CasAffichage {
    const char* nom;
    std::uint8_t code;
    std::vector<std::uint8_t> octets;
    const char* motorola;
    const char* intel;
    const char* saisie;
    const char* boite1Motorola;
};

class FormesHexa : public testing::TestWithParam<CasAffichage> {};

// IndexOctet returns the 1-based byte that box 1 shows. Under Motorola that is the highest, so the
// long 12 34 56 78 puts 0x12 in box 1, written 0001 0010. In every row the edit form equals the
// Motorola display form.
TEST_P(FormesHexa, AffichageSelonLOrdreSaisieOctetHautDAbord) {
    const CasAffichage& c = GetParam();
    const Etat e = EtatAvec(c.code, c.octets);
    EXPECT_EQ(HexaAffichage(e, Motorola), c.motorola);
    EXPECT_EQ(HexaAffichage(e, Intel), c.intel);
    EXPECT_EQ(HexaSaisie(e), c.saisie);
    EXPECT_EQ(BinaireOctet(e.Valeur[IndexOctet(e, Motorola, 1) - 1]), c.boite1Motorola);
}

INSTANTIATE_TEST_SUITE_P(
    Types, FormesHexa,
    testing::Values(CasAffichage{"court", EntierCourt, {0xC8}, "C8", "C8", "C8", "1100 1000"},
                    CasAffichage{"entier", Entier, {0x34, 0x12}, "12 34", "34 12", "12 34", "0001 0010"},
                    CasAffichage{"long", EntierLong, {0x78, 0x56, 0x34, 0x12}, "12 34 56 78", "78 56 34 12", "12 34 56 78", "0001 0010"},
                    CasAffichage{"etendu", ReelEtendu, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F},
                                 "3F FF 80 00 00 00 00 00 00 00", "00 00 00 00 00 00 00 80 FF 3F",
                                 "3F FF 80 00 00 00 00 00 00 00", "0011 1111"}),
    octets_test::NomDeLaLigne);

struct CasLitHexa {
    const char* nom;
    std::uint8_t code;
    std::string texte;
    std::vector<std::uint8_t> octets;  // bytes 1..n after reading
};

class LectureHexa : public testing::TestWithParam<CasLitHexa> {};

// The same bytes under both byte orders: the reader takes the first group as the
// highest-address byte whatever the setting, and leaves bytes n+1..10 alone.
TEST_P(LectureHexa, PremierGroupeVersLOctetLePlusHaut) {
    const CasLitHexa& c = GetParam();
    // Every byte starts at 0x5A, so rows such as "vide" that expect 00 00 show that the reader
    // clears the type's bytes when it finds no digit.
    Etat e = EtatMarque(c.code, std::vector<std::uint8_t>(10, 0x5A));
    LitHexa(e, c.texte);
    EXPECT_EQ(e.Valeur, OctetsAvec(c.octets));
    EXPECT_EQ(e.TypeCourant, c.code);
}

// Worked rows: "1a2b3" has an odd count of digits and reads as 01 A2 B3, stored lowest first. An
// entier court keeps only the last two digits, 56. Multi-byte characters around 1 and 2 are
// skipped, giving 0x12. A megabyte of F keeps only its last four digits, 0102.
INSTANTIATE_TEST_SUITE_P(
    Textes, LectureHexa,
    testing::Values(CasLitHexa{"complete_a_gauche", EntierLong, "1a2b3", {0xB3, 0xA2, 0x01, 0x00}},
                    CasLitHexa{"garde_les_derniers", EntierCourt, "12 34 56", {0x56}},
                    CasLitHexa{"vide", Entier, "", {0x00, 0x00}},
                    CasLitHexa{"sans_chiffre", Entier, "xyz $-", {0x00, 0x00}},
                    CasLitHexa{"minuscules", Entier, "a7 B8", {0xB8, 0xA7}},
                    CasLitHexa{"forme_saisie", Entier, "12 34", {0x34, 0x12}},
                    CasLitHexa{"unicode_ignore", Entier, "\xC3\xA9" "1\xF0\x9F\x98\x80" "2", {0x12, 0x00}},
                    CasLitHexa{"chiffre_en_position_300", EntierCourt, std::string(299, 'z') + "7", {0x07}},
                    CasLitHexa{"dix_octets", ReelEtendu, "3F FF 80 00 00 00 00 00 00 01",
                               {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F}},
                    CasLitHexa{"mega_octet", Entier, std::string(1 << 20, 'F') + "0102", {0x02, 0x01}}),
    octets_test::NomDeLaLigne);

// Display form, then the edit form the field shows on entry, then the reader: the value
// survives under both byte orders; the display form read directly reverses it under Intel.
TEST(LectureHexa, FormeSaisieConserveLaValeurFormeAffichageIntelLInverse) {
    // The fixed seed makes the random bytes the same on every run. Each code from EntierCourt to
    // ReelEtendu gets 100 draws.
    std::mt19937 aleatoire(4);
    for (std::uint8_t code = EntierCourt; code <= ReelEtendu; ++code) {
        for (int essai = 0; essai < 100; ++essai) {
            Etat e = EtatAvec(code, {});
            for (auto& b : e.Valeur) b = static_cast<std::uint8_t>(aleatoire());
            const Octets avant = e.Valeur;
            LitHexa(e, HexaSaisie(e));
            ASSERT_EQ(e.Valeur, avant);
            LitHexa(e, HexaAffichage(e, Motorola));
            ASSERT_EQ(e.Valeur, avant);
        }
    }
    // The Intel form of bytes {34, 12} is "34 12". Read back, 34 goes to the highest byte, leaving
    // bytes {12, 34}, the value reversed.
    Etat e = EtatAvec(Entier, {0x34, 0x12});
    LitHexa(e, HexaAffichage(e, Intel));
    EXPECT_EQ(e.Valeur, OctetsAvec({0x12, 0x34}));
}

struct CasBoite {
    const char* nom;
    std::string texte;
    std::uint8_t octet;
};

class LectureBinaire : public testing::TestWithParam<CasBoite> {};

// Only the last eight binary digits count: "2" has none and writes 0, "1111 0000 1" keeps 1110
// 0001 = 0xE1, and "10 1" is 101 = 5.
TEST_P(LectureBinaire, HuitDerniersChiffresDansLOctetDeLaBoite) {
    const CasBoite& c = GetParam();
    for (auto ordre : {Intel, Motorola}) {
        Etat e = EtatAvec(EntierLong, {0x11, 0x22, 0x33, 0x44});
        LitBinaire(e, c.texte, 1, ordre);
        // Box 01 shows byte 1 under Intel and byte 4 under Motorola; nothing else moves.
        const auto attendu = ordre == Intel ? OctetsAvec({c.octet, 0x22, 0x33, 0x44}) : OctetsAvec({0x11, 0x22, 0x33, c.octet});
        EXPECT_EQ(e.Valeur, attendu) << (ordre == Intel ? "Intel" : "Motorola");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Textes, LectureBinaire,
    testing::Values(CasBoite{"un", "1", 0x01}, CasBoite{"deux", "2", 0x00}, CasBoite{"vide", "", 0x00},
                    CasBoite{"neuf_chiffres", "1111 0000 1", 0xE1}, CasBoite{"espace_au_milieu", "10 1", 0x05},
                    CasBoite{"forme_affichee", "1100 1000", 0xC8}, CasBoite{"emoji", "\xF0\x9F\x98\x80" "11", 0x03},
                    CasBoite{"mega_octet", std::string(1 << 20, '1') + "00000000", 0x00}),
    octets_test::NomDeLaLigne);

// Box 3 lies past the two bytes of an entier and box 0 is below box 1, so neither call changes any
// byte.
TEST(LectureBinaire, BoiteHorsDuTypeNEcritRien) {
    Etat e = EtatAvec(Entier, {0x11, 0x22});
    LitBinaire(e, "1111 1111", 3, Intel);
    LitBinaire(e, "1111 1111", 0, Motorola);
    EXPECT_EQ(e.Valeur, OctetsAvec({0x11, 0x22}));
}

// Numbers below 10 get a leading zero, and NumeroBoiteBinaire turns each name from 1 to 10 back
// into its number.
TEST(NomsDesBoites, DeUnADixEtRetour) {
    EXPECT_EQ(NomBoiteBinaire(1), "Ed_Binaire01");
    EXPECT_EQ(NomBoiteBinaire(9), "Ed_Binaire09");
    EXPECT_EQ(NomBoiteBinaire(10), "Ed_Binaire10");
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(NumeroBoiteBinaire(NomBoiteBinaire(k)), k);
}
