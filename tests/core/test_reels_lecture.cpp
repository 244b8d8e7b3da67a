// Reading the real field's text into bytes 1..n of the four real formats, and the
// roundings of the narrowing conversions, field by field.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/core.h"
#include "core/etendu.h"
#include "core/ieee.h"
#include "core/reel6.h"
#include "tests/core/reels_outils.h"

namespace {

using namespace core;
using reels_outils::EtatDepuisHexa;
using reels_outils::Hexa;
using reels_outils::SeparateurFixe;
using octets_test::PrintTo;

// Every value starts as ten marker bytes; a row checks bytes 1..n, and the test checks that
// bytes n+1..10 were left alone.
Etat EtatRempli(std::uint8_t type) { return EtatDepuisHexa(type, ""); }

// Builds the exact text that EConvertError must carry: the named text in quotes, followed by the
// fixed French wording. The tests compare what() with it character by character.
std::string Message(std::string_view texte) {
    return "'" + std::string(texte) + "' n'est pas une valeur en virgule flottante correcte";
}

struct Lecture {
    const char* nom;
    std::uint8_t type;
    char separateur;
    const char* texte;
    const char* octets;  // bytes 1..n expected
};

class LitReelTable : public testing::TestWithParam<Lecture> {};

TEST_P(LitReelTable, OctetsEcrits) {
    const Lecture& l = GetParam();
    // SeparateurFixe sets the decimal separator for this scope only. The table shows that a point
    // and a comma are both read as the decimal mark whatever the separator: "1,5" under '.' and
    // "1.5" under ',' give the same bytes.
    SeparateurFixe separateur(l.separateur);
    Etat e = EtatRempli(l.type);
    LitReel(e, l.texte);
    // Taille(e) gives n for the value's type, so only the format's own bytes are compared here;
    // HorsTailleMarques then covers the bytes past n.
    EXPECT_EQ(Hexa(e, Taille(e)), l.octets);
    EXPECT_TRUE(octets_test::HorsTailleMarques(e));
}

// Expected bytes of singles and doubles come from Python's struct.pack; those of extended
// values from Python's fractions module (exact decimal, rounded to nearest even at 64 bits
// with the extended denormals at the scale of exponent field 1).
const Lecture Lectures[] = {
    {"blancs_autour", ReelSimple, ',', " 12 ", "00 00 40 41"},
    {"signe_plus", ReelSimple, ',', "+5", "00 00 A0 40"},
    {"blancs_puis_signe", ReelSimple, ',', "  +5", "00 00 A0 40"},
    {"virgule", ReelSimple, ',', "1,5", "00 00 C0 3F"},
    {"point_sous_virgule", ReelSimple, ',', "1.5", "00 00 C0 3F"},
    {"virgule_sous_point", ReelSimple, '.', "1,5", "00 00 C0 3F"},
    {"point_sous_point", ReelSimple, '.', "1.5", "00 00 C0 3F"},
    {"exposant_minuscule", ReelDouble, ',', "1e-2", "7B 14 AE 47 E1 7A 84 3F"},
    {"E_sans_chiffres", ReelSimple, ',', "1E", "00 00 80 3F"},
    {"E_signe_sans_chiffres", ReelSimple, ',', "1E+", "00 00 80 3F"},
    {"exposant_zeros_en_tete", ReelSimple, ',', "1E0000000000000000000005", "00 50 C3 47"},
    {"zeros_en_tete", ReelSimple, ',', "000000000000000000000000001,5", "00 00 C0 3F"},
    {"virgule_seule", ReelSimple, ',', ",", "00 00 00 00"},
    {"virgule_E5", ReelSimple, ',', ",E5", "00 00 00 00"},
    {"moins_virgule", ReelSimple, ',', "-,", "00 00 00 80"},
    {"moins_zero_simple", ReelSimple, ',', "-0", "00 00 00 80"},
    {"moins_zero_reel6", Reel, ',', "-0", "00 00 00 00 00 00"},
    {"moins_zero_double", ReelDouble, ',', "-0", "00 00 00 00 00 00 00 80"},
    {"moins_zero_etendu", ReelEtendu, ',', "-0", "00 00 00 00 00 00 00 00 00 80"},

    // Single: ties to even, underflow to a signed zero, the largest value.
    {"simple_egalite_vers_pair", ReelSimple, ',', "16777217", "00 00 80 4B"},
    {"simple_sous_plus_petit", ReelSimple, ',', "1E-50", "00 00 00 00"},
    {"simple_moins_sous_plus_petit", ReelSimple, ',', "-1E-50", "00 00 00 80"},
    {"simple_plus_petit_denormal", ReelSimple, ',', "1,4E-45", "01 00 00 00"},
    {"simple_juste_sous_debordement", ReelSimple, ',', "3,4028235E38", "FF FF 7F 7F"},

    {"reel6_un_dixieme", Reel, ',', "0,1", "7D CD CC CC CC 4C"},
    {"reel6_sous_plus_petit", Reel, ',', "1E-39", "00 00 00 00 00 00"},
    {"reel6_3E_moins_39", Reel, ',', "3E-39", "01 FF 27 1E AB 02"},

    {"double_un_tiers_affiche", ReelDouble, ',', "0,333333333333333", "4F 55 55 55 55 55 D5 3F"},
    {"double_plus_grand", ReelDouble, ',', "1,797693134862315708E308", "FF FF FF FF FF FF EF 7F"},

    // Extended: the whole range, denormals continuing the smallest normals.
    {"etendu_un_dixieme", ReelEtendu, ',', "0,1", "CD CC CC CC CC CC CC CC FB 3F"},
    {"etendu_1E500", ReelEtendu, ',', "1E500", "D7 95 86 9B 64 FF B2 F9 7B 46"},
    {"etendu_1E_moins_4999", ReelEtendu, ',', "1E-4999", "00 00 00 00 00 00 00 00 00 00"},
    {"etendu_denormal_1E_moins_4940", ReelEtendu, ',', "1E-4940", "62 8E 27 63 06 00 00 00 00 00"},
    {"etendu_denormal_negatif", ReelEtendu, ',', "-1E-4940", "62 8E 27 63 06 00 00 00 00 80"},
    {"etendu_plus_grand_denormal", ReelEtendu, ',', "3,362103143112093506E-4932", "FF FF FF FF FF FF FF 7F 00 00"},
    {"etendu_plus_petit_denormal", ReelEtendu, ',', "3,6E-4951", "01 00 00 00 00 00 00 00 00 00"},
    {"etendu_sous_moitie_plus_petit", ReelEtendu, ',', "1,8E-4951", "00 00 00 00 00 00 00 00 00 00"},
    {"etendu_sur_moitie_plus_petit", ReelEtendu, ',', "1,9E-4951", "01 00 00 00 00 00 00 00 00 00"},
    {"etendu_vers_deux_plus_petits", ReelEtendu, ',', "5,5E-4951", "02 00 00 00 00 00 00 00 00 00"},
    {"etendu_plus_grand", ReelEtendu, ',', "1,189731495357231765E4932", "FF FF FF FF FF FF FF FF FE 7F"},
    // Each step of the digits is rounded to 64 bits; rounding the whole integer once
    // would end in 37.
    {"chiffres_arrondis_pas_a_pas", ReelEtendu, ',', "180636083778353374068", "38 42 A7 53 92 44 AD 9C 42 40"},
};

// Each row becomes its own test, named by NomDeLaLigne, so a failure is reported under the row's
// nom.
INSTANTIATE_TEST_SUITE_P(Reels, LitReelTable, testing::ValuesIn(Lectures),
                         octets_test::NomDeLaLigne);

// One refused input. In the message, every point and comma is replaced by the separator in force:
// "1.000,5" under ',' is named "1,000,5", and "1,5,2" under '.' is named "1.5.2".
struct Refus {
    const char* nom;
    std::uint8_t type;
    char separateur;
    const char* texte;
    const char* nomme;  // the text the message names: points and commas become the separator
};

class LitReelRefus : public testing::TestWithParam<Refus> {};

TEST_P(LitReelRefus, ErreurDeConversion) {
    const Refus& r = GetParam();
    SeparateurFixe separateur(r.separateur);
    Etat e = EtatRempli(r.type);
    // The copy is taken before the call, because a refused text must leave all ten bytes exactly
    // as they were.
    const Etat avant = e;
    try {
        LitReel(e, r.texte);
        // FAIL() returns from the test body, so reaching it means LitReel accepted the text. An
        // exception of any other type escapes the catch, and gtest reports it as a failure.
        FAIL() << "EConvertError attendue";
    } catch (const EConvertError& erreur) {
        EXPECT_EQ(erreur.what(), Message(r.nomme));
    }
    EXPECT_EQ(e.Valeur, avant.Valeur);
}

// Refused inputs: empty or blank-only text, a sign or exponent with no mantissa digit, inner
// blanks, repeated separators, signs or exponents, and tabs (only spaces are trimmed). Also
// refused are INF, NAN and hex forms, non-ASCII characters, and values beyond the extended range.
// The last give EConvertError rather than EOverflow even when the target is a single, as -1E4999
// shows.
const Refus Refus_[] = {
    {"vide", ReelSimple, ',', "", ""},
    {"blancs_seuls", ReelSimple, ',', "   ", "   "},
    {"signe_seul", ReelSimple, ',', "-", "-"},
    {"exposant_seul", ReelSimple, ',', "E5", "E5"},
    {"signe_blanc_chiffre", ReelSimple, ',', "- 5", "- 5"},
    {"blanc_entre_chiffres", ReelSimple, ',', "1 000", "1 000"},
    {"deux_separateurs", ReelSimple, ',', "1,5,2", "1,5,2"},
    {"separateur_de_milliers", ReelSimple, ',', "1.000,5", "1,000,5"},
    {"deux_separateurs_sous_point", ReelSimple, '.', "1,5,2", "1.5.2"},
    {"deux_signes", ReelSimple, ',', "+-1", "+-1"},
    {"exposant_deux_signes", ReelSimple, ',', "1E--5", "1E--5"},
    {"deux_exposants", ReelSimple, ',', "1E5E", "1E5E"},
    {"tabulation_avant", ReelSimple, ',', "\t5", "\t5"},
    {"tabulation_apres", ReelSimple, ',', "5\t", "5\t"},
    {"infini", ReelDouble, ',', "INF", "INF"},
    {"nan", ReelDouble, ',', "NAN", "NAN"},
    {"hexadecimal", ReelDouble, ',', "0x1p3", "0x1p3"},
    {"lettre_accentuee", Reel, ',', "é", "é"},
    {"symbole_euro", Reel, ',', "1,5€", "1,5€"},
    {"exposant_a_500_puis_chiffre", ReelEtendu, ',', "1E5000", "1E5000"},
    {"au_dela_etendu", ReelEtendu, ',', "1E4999", "1E4999"},
    {"juste_au_dela_etendu", ReelEtendu, ',', "1,189731495357231766E4932", "1,189731495357231766E4932"},
    {"negatif_au_dela_etendu", ReelSimple, ',', "-1E4999", "-1E4999"},
};

INSTANTIATE_TEST_SUITE_P(Reels, LitReelRefus, testing::ValuesIn(Refus_),
                         octets_test::NomDeLaLigne);

// One text that is valid but too large for its target format: LitReel must throw EOverflow and
// write nothing.
struct Debordement {
    const char* nom;
    std::uint8_t type;
    const char* texte;
};

class LitReelDebordement : public testing::TestWithParam<Debordement> {};

TEST_P(LitReelDebordement, RienEcrit) {
    const Debordement& d = GetParam();
    SeparateurFixe separateur(',');
    Etat e = EtatRempli(d.type);
    const Etat avant = e;
    try {
        LitReel(e, d.texte);
        FAIL() << "EOverflow attendue";
    } catch (const EOverflow& erreur) {
        EXPECT_STREQ(erreur.what(), "Débordement en virgule flottante");
    }
    EXPECT_EQ(e.Valeur, avant.Valeur);
}

// The double row shows that the displayed text of the largest double, 1,79769313486232E308, lies
// above that double and overflows. Reading the maximum itself needs the longer text used by the
// double_plus_grand row of the accepted table.
const Debordement Debordements[] = {
    {"simple_1E39", ReelSimple, "1E39"},
    {"simple_seuil", ReelSimple, "3,4028236E38"},
    {"simple_negatif", ReelSimple, "-1E39"},
    {"reel6_1E39", Reel, "1E39"},
    {"reel6_negatif", Reel, "-1,7014118346046924E38"},
    {"double_texte_du_plus_grand", ReelDouble, "1,79769313486232E308"},
    {"double_1E309", ReelDouble, "-1E309"},
};

INSTANTIATE_TEST_SUITE_P(Reels, LitReelDebordement, testing::ValuesIn(Debordements),
                         octets_test::NomDeLaLigne);

// For integer types LitReel neither throws nor writes, even on a text that would be refused for a
// real.
TEST(LitReel, TypeEntierNeLitRien) {
    for (std::uint8_t type : {EntierCourt, Entier, EntierLong}) {
        Etat e = EtatRempli(type);
        const Etat avant = e;
        EXPECT_NO_THROW(LitReel(e, "pas un nombre"));
        EXPECT_NO_THROW(LitReel(e, "1,5"));
        EXPECT_EQ(e.Valeur, avant.Valeur);
    }
}

// Long and odd texts: each is read in time linear in its length and either stores the
// expected value or is refused with its own text in the message, the bytes untouched.
TEST(LitReel, TextesLongsEtEtranges) {
    // 1 << 20 is 1048576; each case below builds a text of about that many characters.
    const std::size_t mega = 1 << 20;
    struct Cas {
        const char* nom;
        std::string texte;
        const char* octets;  // nullptr: refused
    };
    // A million 7s exceeds the extended range and is refused, as in the out-of-range rows above.
    // "1E" followed by zeros is 1 × 10^0, so it gives the same bytes as "1" followed by blanks.
    // Blanks alone are refused, as in the short blancs_seuls row. The text "12\0" "3" is split
    // into two literals so that the NUL is not read as an octal escape joined with 3, and its
    // length 4 keeps the NUL inside the string.
    const Cas cas[] = {
        {"mega_de_chiffres", std::string(mega, '7'), nullptr},
        {"mega_de_zeros", std::string(mega, '0'), "00 00 00 00 00 00 00 00 00 00"},
        {"exposant_mega_de_chiffres", "1E" + std::string(mega, '3'), nullptr},
        {"exposant_mega_de_zeros", "1E" + std::string(mega, '0'), "00 00 00 00 00 00 00 80 FF 3F"},
        // The scale is about 10^-1000000: far below the range, so zero.
        {"mega_de_decimales_nulles_puis_un", "0," + std::string(mega, '0') + "1", "00 00 00 00 00 00 00 00 00 00"},
        // The digits, taken as one integer, go beyond the extended range before any scaling.
        {"mega_de_decimales", "0," + std::string(mega, '3'), nullptr},
        {"mega_de_blancs_apres", "1" + std::string(mega, ' '), "00 00 00 00 00 00 00 80 FF 3F"},
        {"mega_de_blancs", std::string(mega, ' '), nullptr},
        {"mega_d_accents", [&] {
             std::string s;
             for (std::size_t i = 0; i < mega / 2; ++i) s += "é";
             return s;
         }(),
         nullptr},
        {"octets_nuls", std::string(mega, '\0'), nullptr},
        {"octet_nul_au_milieu", std::string("12\0" "3", 4), nullptr},
    };
    // One separator serves every case, so it is set once, outside the loop.
    SeparateurFixe separateur(',');
    for (const Cas& c : cas) {
        // The loop has no test name per case, so SCOPED_TRACE attaches the case name to any
        // failure raised during this iteration.
        SCOPED_TRACE(c.nom);
        Etat e = EtatRempli(ReelEtendu);
        const Etat avant = e;
        // A non-null octets marks an accepted text. It is read outside any try, so an unexpected
        // exception fails the whole test.
        if (c.octets) {
            LitReel(e, c.texte);
            // All ten bytes are compared, because the extended format fills every one of them.
            EXPECT_EQ(Hexa(e, 10), c.octets);
            continue;
        }
        try {
            LitReel(e, c.texte);
            // Unlike FAIL, ADD_FAILURE does not return, so the byte check below still runs and the
            // loop goes on to the next case.
            ADD_FAILURE() << "EConvertError attendue";
        } catch (const EConvertError& erreur) {
            // what() is a C string: it ends at the first NUL of the text.
            const std::string attendu = Message(c.texte);
            // For "12\0" "3", the expected message is cut to its quote and "12", the part before
            // the NUL.
            EXPECT_EQ(erreur.what(), attendu.substr(0, attendu.find('\0')));
        }
        EXPECT_EQ(e.Valeur, avant.Valeur);
    }
}

// Narrowing an extended value, given by its fields, to a single or a double.
struct Retrecissement {
    // simple chooses FormatSimple or FormatDouble as the target. x holds the extended value's
    // sign, its biased exponent field and its 64-bit significand, which ComposeEtendu assembles
    // into one value.
    const char* nom;
    bool simple;
    ChampsEtendu x;
    const char* octets;  // bytes 1..n; nullptr: EOverflow
};

class EtenduVersIeeeTable : public testing::TestWithParam<Retrecissement> {};

TEST_P(EtenduVersIeeeTable, Arrondi) {
    const Retrecissement& r = GetParam();
    const FormatIeee& f = r.simple ? FormatSimple : FormatDouble;
    if (!r.octets) {
        // For an overflow row only the conversion runs; it must throw before anything is written.
        EXPECT_THROW(EtenduVersIeee(ComposeEtendu(r.x), f), EOverflow);
        return;
    }
    Etat e;
    // The converted bits are written as f.taille little-endian bytes into a fresh Etat, so Hexa
    // shows them in the same order as the other tables.
    EcritPetitBoutiste(e, f.taille, EtenduVersIeee(ComposeEtendu(r.x), f));
    EXPECT_EQ(Hexa(e, f.taille), r.octets);
}

// Un is 2^63, the significand's top bit. With exponent field 16383 + k and significand Un, the
// value is 2^k: {false, 16383, Un} is 1, as in the double_un row.
constexpr std::uint64_t Un = std::uint64_t{1} << 63;

// 0xFFFFFF8000000000 has its top 24 bits set plus the next bit, which is the halfway point for a
// 24-bit significand; 0xFFFFFF7FFFFFFFFF lies just below it. In the same way, 0xFFFFFFFFFFFFFC00
// has 53 bits plus the half bit for a double. An extended denormal (exponent field 0) is far below
// the single range and gives a zero that keeps its sign.
const Retrecissement Retrecissements[] = {
    // (2 - 2^-24) × 2^127 is halfway between the largest single and 2^128.
    {"simple_seuil_debordement", true, {false, 16383 + 127, 0xFFFFFF8000000000}, nullptr},
    {"simple_seuil_debordement_negatif", true, {true, 16383 + 127, 0xFFFFFF8000000000}, nullptr},
    {"simple_juste_sous_seuil", true, {false, 16383 + 127, 0xFFFFFF7FFFFFFFFF}, "FF FF 7F 7F"},
    {"simple_egalite_vers_pair", true, {false, 16383 + 24, 0x8000008000000000}, "00 00 80 4B"},
    {"simple_egalite_vers_pair_haut", true, {false, 16383 + 24, 0x8000018000000000}, "02 00 80 4B"},
    // 2^-150 is halfway between zero and the smallest denormal: to zero, which is even.
    {"simple_moitie_plus_petit", true, {false, 16383 - 150, Un}, "00 00 00 00"},
    {"simple_moins_moitie_plus_petit", true, {true, 16383 - 150, Un}, "00 00 00 80"},
    // Just above that half: rounding to 24 bits first, then to the denormal, would give zero.
    {"simple_sur_moitie_sans_double_arrondi", true, {false, 16383 - 150, Un | 1}, "01 00 00 00"},
    {"simple_trois_moities", true, {false, 16383 - 149, 0xC000000000000000}, "02 00 00 00"},
    // 2^-126 - 2^-151 rounds up to the smallest normal.
    {"simple_vers_plus_petit_normal", true, {false, 16383 - 127, 0xFFFFFF8000000000}, "00 00 80 00"},
    {"simple_denormal_etendu", true, {true, 0, 1}, "00 00 00 80"},
    {"double_seuil_debordement", false, {false, 16383 + 1023, 0xFFFFFFFFFFFFFC00}, nullptr},
    {"double_juste_sous_seuil", false, {false, 16383 + 1023, 0xFFFFFFFFFFFFFBFF}, "FF FF FF FF FF FF EF 7F"},
    {"double_sur_moitie_sans_double_arrondi", false, {false, 16383 - 1075, Un | 1}, "01 00 00 00 00 00 00 00"},
    {"double_moitie_plus_petit", false, {false, 16383 - 1075, Un}, "00 00 00 00 00 00 00 00"},
    {"double_un", false, {false, 16383, Un}, "00 00 00 00 00 00 F0 3F"},
};

INSTANTIATE_TEST_SUITE_P(Reels, EtenduVersIeeeTable, testing::ValuesIn(Retrecissements),
                         octets_test::NomDeLaLigne);

// The 6-byte real rounds its own way: by the first dropped bit, ties away from zero.
struct VersReel6 {
    const char* nom;
    ChampsEtendu x;
    const char* octets;  // nullptr: EOverflow
};

class EtenduVersReel6Table : public testing::TestWithParam<VersReel6> {};

// The 6-byte result is copied into a fresh Etat only so that Hexa can print it beside the expected
// bytes.
TEST_P(EtenduVersReel6Table, Arrondi) {
    const VersReel6& r = GetParam();
    if (!r.octets) {
        EXPECT_THROW(EtenduVersReel6(ComposeEtendu(r.x)), EOverflow);
        return;
    }
    Etat e;
    const Reel6 b = EtenduVersReel6(ComposeEtendu(r.x));
    std::copy(b.begin(), b.end(), e.Valeur.begin());
    EXPECT_EQ(Hexa(e, 6), r.octets);
}

// The kept significand is the top 40 bits, so bit 23 is the first dropped bit. 0x8000000000800000
// has exactly that bit set and rounds up, while 0x80000000007FFFFF keeps its value. With all 40
// kept bits set, the carry runs past the significand and raises the exponent byte from 81 to 82.
const VersReel6 VersReel6_[] = {
    {"un", {false, 16383, Un}, "81 00 00 00 00 00"},
    {"moins_un", {true, 16383, Un}, "81 00 00 00 00 80"},
    {"champs_distincts", {false, 16383, 0x8123456789ABCDEF}, "81 8A 67 45 23 01"},
    {"egalite_vers_le_haut", {false, 16383, 0x8000000000800000}, "81 01 00 00 00 00"},
    {"sous_egalite", {false, 16383, 0x80000000007FFFFF}, "81 00 00 00 00 00"},
    {"retenue_hors_significande", {false, 16383, 0xFFFFFFFFFF800000}, "82 00 00 00 00 00"},
    {"plus_grand", {false, 16383 + 126, 0xFFFFFFFFFF7FFFFF}, "FF FF FF FF FF 7F"},
    // 2^127 - 2^86 rounds to 2^127.
    {"seuil_debordement", {false, 16383 + 126, 0xFFFFFFFFFF800000}, nullptr},
    {"deux_puissance_127", {true, 16383 + 127, Un}, nullptr},
    {"plus_petit", {false, 16383 - 128, Un}, "01 00 00 00 00 00"},
    // 2^-128 - 2^-169 rounds up to 2^-128; just below it gives six zero bytes, sign dropped.
    {"seuil_plus_petit", {false, 16383 - 129, 0xFFFFFFFFFF800000}, "01 00 00 00 00 00"},
    {"sous_seuil_plus_petit", {true, 16383 - 129, 0xFFFFFFFFFF7FFFFF}, "00 00 00 00 00 00"},
    {"denormal_etendu", {false, 0, 0x7FFFFFFFFFFFFFFF}, "00 00 00 00 00 00"},
};

INSTANTIATE_TEST_SUITE_P(Reels, EtenduVersReel6Table, testing::ValuesIn(VersReel6_),
                         octets_test::NomDeLaLigne);

struct DepuisReel6 {
    const char* nom;
    const char* reel6;
    const char* etendu;
};

class Reel6VersEtenduTable : public testing::TestWithParam<DepuisReel6> {};

TEST_P(Reel6VersEtenduTable, Exact) {
    const DepuisReel6& r = GetParam();
    // EtatDepuisHexa fills the leading bytes from the text, and copy_n takes exactly b.size() of
    // them into the 6-byte real.
    const Etat source = EtatDepuisHexa(Reel, r.reel6);
    Reel6 b;
    std::copy_n(source.Valeur.begin(), b.size(), b.begin());
    Etat e;
    e.Valeur = Reel6VersEtendu(b);
    EXPECT_EQ(Hexa(e, 10), r.etendu);
}

// A 6-byte real with a zero exponent byte becomes an all-zero extended, sign included, whatever
// its other bytes hold.
const DepuisReel6 DepuisReel6_[] = {
    {"un", "81 00 00 00 00 00", "00 00 00 00 00 00 00 80 FF 3F"},
    {"champs_distincts", "81 8A 67 45 23 01", "00 00 00 8A 67 45 23 81 FF 3F"},
    {"moins_un", "81 00 00 00 00 80", "00 00 00 00 00 00 00 80 FF BF"},
    {"plus_grand", "FF FF FF FF FF 7F", "00 00 00 FF FF FF FF FF 7D 40"},
    {"plus_petit", "01 00 00 00 00 00", "00 00 00 00 00 00 00 80 7F 3F"},
    {"exposant_nul_signe", "00 12 34 56 78 9A", "00 00 00 00 00 00 00 00 00 00"},
};

INSTANTIATE_TEST_SUITE_P(Reels, Reel6VersEtenduTable, testing::ValuesIn(DepuisReel6_),
                         octets_test::NomDeLaLigne);

}  // namespace
