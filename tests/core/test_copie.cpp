// The value copied as text: each format written out by hand for every type, both signs, zero,
// denormals, infinities and NaNs (bytes 1..n, byte 1 first; the bytes beyond n hold A5 and
// must never show), then every byte format read back by the paste reader over random patterns.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/core.h"
#include "tests/core/reels_outils.h"
#include "tests/core/test_anatomie.h"

namespace {

using namespace core;
using octets_test::PrintTo;
using reels_outils::EtatDepuisHexa;
using reels_outils::SeparateurFixe;

// One row of the format table: a type code, its bytes as spaced hex pairs in memory order (byte 1
// first), one copy format and the exact text Copie must return. Rows with codes 0 and 8 check that
// an unknown type gives the empty string.
struct CasCopie {
    const char* nom;
    std::uint8_t type;
    const char* octets;
    FormatCopie format;
    const char* texte;
};

// Holds no state of its own: each row of Copies runs once through TexteDesOctets.
class CopieTable : public testing::TestWithParam<CasCopie> {};

// No format but the report depends on the byte order.
TEST_P(CopieTable, TexteDesOctets) {
    const CasCopie& c = GetParam();
    // The state is built from the row's hex pairs. Per the file header, any byte past the type's
    // size holds A5, so a format that read too far would put A5 into the text and fail the
    // comparison.
    const Etat e = EtatDepuisHexa(c.type, c.octets);
    EXPECT_EQ(Copie(e, c.format, OrdreOctets::Intel), c.texte);
    // The expected text is written once, in memory order, so any format whose text changed between
    // the two orders would fail one of these two checks.
    EXPECT_EQ(Copie(e, c.format, OrdreOctets::Motorola), c.texte);
}

// Short aliases keep most table rows on one line. The report format keeps its full name because
// only the unknown-type rows use it.
constexpr FormatCopie Memoire = FormatCopie::OctetsEnMemoire;
constexpr FormatCopie Tableau = FormatCopie::TableauC;
constexpr FormatCopie Litteral = FormatCopie::LitteralC;
constexpr FormatCopie Python = FormatCopie::Python;

// Rows run format by format. Memory bytes echo the input. The C array declares exactly the type's
// size. The C literal shows integers as unsigned and highest byte first, so EntierCourt FF gives
// 0xFFu, not -1. It shows reals as hexadecimal floating constants with an f, no or L suffix, and
// falls back to INFINITY, NAN or a comment where no number fits. Python gives a line that runs as
// pasted.
const CasCopie Copies[] = {
    {"memoire_entier_court", EntierCourt, "FF", Memoire, "FF"},
    {"memoire_entier", Entier, "34 12", Memoire, "34 12"},
    {"memoire_simple", ReelSimple, "00 00 C0 3F", Memoire, "00 00 C0 3F"},
    {"memoire_reel6", Reel, "81 00 00 00 00 80", Memoire, "81 00 00 00 00 80"},
    {"memoire_etendu", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", Memoire, "00 00 00 00 00 00 00 80 FF 3F"},

    // A declaration whose size is the type's.
    {"tableau_entier_court", EntierCourt, "00", Tableau, "const unsigned char octets[1] = { 0x00 };"},
    {"tableau_entier", Entier, "AB 0C", Tableau, "const unsigned char octets[2] = { 0xAB, 0x0C };"},
    {"tableau_simple", ReelSimple, "00 00 C0 3F", Tableau, "const unsigned char octets[4] = { 0x00, 0x00, 0xC0, 0x3F };"},
    {"tableau_reel6", Reel, "81 00 00 00 00 80", Tableau,
     "const unsigned char octets[6] = { 0x81, 0x00, 0x00, 0x00, 0x00, 0x80 };"},
    {"tableau_double", ReelDouble, "9A 99 99 99 99 99 B9 3F", Tableau,
     "const unsigned char octets[8] = { 0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F };"},
    {"tableau_etendu", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", Tableau,
     "const unsigned char octets[10] = { 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F };"},

    // Integers: the unsigned constant of the type's width, highest byte first.
    {"litteral_entier_court_zero", EntierCourt, "00", Litteral, "0x00u"},
    {"litteral_entier_court_moins_un", EntierCourt, "FF", Litteral, "0xFFu"},
    {"litteral_entier", Entier, "34 12", Litteral, "0x1234u"},
    {"litteral_entier_long", EntierLong, "00 00 C0 3F", Litteral, "0x3FC00000u"},
    {"litteral_entier_long_moins_un", EntierLong, "FF FF FF FF", Litteral, "0xFFFFFFFFu"},
    // Singles: 1,5 is 1.1 × 2^0 in binary.
    {"litteral_simple", ReelSimple, "00 00 C0 3F", Litteral, "0x1.8p+0f"},
    {"litteral_simple_negatif", ReelSimple, "00 00 C0 BF", Litteral, "-0x1.8p+0f"},
    {"litteral_simple_zero", ReelSimple, "00 00 00 00", Litteral, "0x0p+0f"},
    {"litteral_simple_moins_zero", ReelSimple, "00 00 00 80", Litteral, "-0x0p+0f"},
    {"litteral_simple_denormal", ReelSimple, "01 00 00 00", Litteral, "0x1p-149f"},
    {"litteral_simple_moins_denormal", ReelSimple, "01 00 00 80", Litteral, "-0x1p-149f"},
    {"litteral_simple_infini", ReelSimple, "00 00 80 7F", Litteral, "INFINITY"},
    {"litteral_simple_moins_infini", ReelSimple, "00 00 80 FF", Litteral, "-INFINITY"},
    {"litteral_simple_nan_signalant", ReelSimple, "01 00 80 7F", Litteral, "NAN /* octets en mémoire : 01 00 80 7F */"},
    {"litteral_simple_moins_nan", ReelSimple, "00 00 C0 FF", Litteral, "NAN /* octets en mémoire : 00 00 C0 FF */"},
    // Doubles: no suffix.
    {"litteral_double", ReelDouble, "00 00 00 00 00 00 F8 3F", Litteral, "0x1.8p+0"},
    {"litteral_double_moins_zero", ReelDouble, "00 00 00 00 00 00 00 80", Litteral, "-0x0p+0"},
    {"litteral_double_moins_denormal", ReelDouble, "01 00 00 00 00 00 00 80", Litteral, "-0x1p-1074"},
    {"litteral_double_moins_infini", ReelDouble, "00 00 00 00 00 00 F0 FF", Litteral, "-INFINITY"},
    {"litteral_double_nan", ReelDouble, "00 00 00 00 00 00 F8 7F", Litteral,
     "NAN /* octets en mémoire : 00 00 00 00 00 00 F8 7F */"},
    // The 6-byte real, exponent byte first: 81 is 2^0; it has no denormal, infinity or NaN.
    {"litteral_reel6_un", Reel, "81 00 00 00 00 00", Litteral, "0x1p+0 /* réel 6 octets */"},
    {"litteral_reel6_moins_un", Reel, "81 00 00 00 00 80", Litteral, "-0x1p+0 /* réel 6 octets */"},
    {"litteral_reel6_plus_petit", Reel, "01 00 00 00 00 00", Litteral, "0x1p-128 /* réel 6 octets */"},
    {"litteral_reel6_zero_signe", Reel, "00 00 00 00 00 80", Litteral, "0x0p+0 /* réel 6 octets */"},
    // The 80-bit format: L, and a comment alone for the patterns that hold no value.
    {"litteral_etendu_un", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", Litteral, "0x1p+0L"},
    {"litteral_etendu_moins_zero", ReelEtendu, "00 00 00 00 00 00 00 00 00 80", Litteral, "-0x0p+0L"},
    {"litteral_etendu_denormal", ReelEtendu, "01 00 00 00 00 00 00 00 00 00", Litteral, "0x1p-16445L"},
    {"litteral_etendu_pseudo_denormal", ReelEtendu, "00 00 00 00 00 00 00 80 00 00", Litteral, "0x1p-16382L"},
    {"litteral_etendu_infini", ReelEtendu, "00 00 00 00 00 00 00 80 FF 7F", Litteral, "INFINITY"},
    {"litteral_etendu_moins_infini", ReelEtendu, "00 00 00 00 00 00 00 80 FF FF", Litteral, "-INFINITY"},
    {"litteral_etendu_indefini", ReelEtendu, "00 00 00 00 00 00 00 C0 FF FF", Litteral,
     "NAN /* octets en mémoire : 00 00 00 00 00 00 00 C0 FF FF */"},
    {"litteral_etendu_non_normal", ReelEtendu, "00 00 00 00 00 00 00 40 FF 3F", Litteral,
     "/* non normalisé : octets en mémoire : 00 00 00 00 00 00 00 40 FF 3F */"},
    {"litteral_etendu_pseudo_infini", ReelEtendu, "00 00 00 00 00 00 00 00 FF 7F", Litteral,
     "/* pseudo-infini : octets en mémoire : 00 00 00 00 00 00 00 00 FF 7F */"},
    {"litteral_etendu_pseudo_nan", ReelEtendu, "01 00 00 00 00 00 00 00 FF 7F", Litteral,
     "/* pseudo-NaN : octets en mémoire : 01 00 00 00 00 00 00 00 FF 7F */"},

    // Python: lower case, a line that runs in a fresh interpreter; integers as an unsigned int,
    // the single and the double as a float.
    {"python_entier_court", EntierCourt, "FF", Python, "int.from_bytes(bytes.fromhex('ff'), 'little', signed=False)"},
    {"python_entier_long", EntierLong, "00 00 C0 3F", Python,
     "int.from_bytes(bytes.fromhex('0000c03f'), 'little', signed=False)"},
    {"python_simple", ReelSimple, "00 00 C0 3F", Python,
     "import struct; struct.unpack('<f', bytes.fromhex('0000c03f'))[0]"},
    {"python_simple_nan", ReelSimple, "01 00 80 FF", Python,
     "import struct; struct.unpack('<f', bytes.fromhex('010080ff'))[0]"},
    {"python_reel6", Reel, "81 00 00 00 00 80", Python, "bytes.fromhex('810000000080')"},
    {"python_double", ReelDouble, "9A 99 99 99 99 99 B9 3F", Python,
     "import struct; struct.unpack('<d', bytes.fromhex('9a9999999999b93f'))[0]"},
    {"python_etendu", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", Python, "bytes.fromhex('0000000000000080ff3f')"},

    // A type code outside 1..7 has no bytes to copy.
    {"type_0_memoire", 0, "00 00 C0 3F", Memoire, ""},
    {"type_8_litteral", 8, "00 00 C0 3F", Litteral, ""},
    {"type_8_rapport", 8, "00 00 C0 3F", FormatCopie::ToutesLesVues, ""},
};

INSTANTIATE_TEST_SUITE_P(Formats, CopieTable, testing::ValuesIn(Copies), octets_test::NomDeLaLigne);

// One row of the full report: type, memory bytes, the chosen byte order, and the whole multi-line
// text, each line ending in a newline.
struct CasRapport {
    const char* nom;
    std::uint8_t type;
    const char* octets;
    // Here the order matters. In the rows below, Entier FE FF under Motorola reads 65534 and shows
    // hex FF FE, while Intel shows the single's hex in memory order. The memory line keeps the
    // input order either way.
    OrdreOctets ordre;
    const char* texte;
};

class RapportTable : public testing::TestWithParam<CasRapport> {};

TEST_P(RapportTable, ToutesLesVuesCommeLaFenetreLesMontre) {
    const CasRapport& c = GetParam();
    // Kept alive through the Copie call, since the expected real line writes 1,5 with a comma as
    // its decimal mark.
    SeparateurFixe separateur(',');
    EXPECT_EQ(Copie(EtatDepuisHexa(c.type, c.octets), FormatCopie::ToutesLesVues, c.ordre), c.texte);
}

// The rows cover an integer read both unsigned and signed, a real, a signalling NaN, and the
// one-byte type. That last row checks the singular "1 octet" and a binary line of one group with
// no bar.
const CasRapport Rapports[] = {
    {"entier_moins_deux_motorola", Entier, "FE FF", OrdreOctets::Motorola,
     "Type : entier\n"
     "Taille : 2 octets\n"
     "Ordre des octets : Motorola\n"
     "Non signé : 65534\n"
     "Signé : -2\n"
     "Hexadécimal : FF FE\n"
     "Binaire : 1111 1111 | 1111 1110\n"
     "Octets en mémoire : FE FF\n"},
    {"simple_un_et_demi_motorola", ReelSimple, "00 00 C0 3F", OrdreOctets::Motorola,
     "Type : réel simple précision\n"
     "Taille : 4 octets\n"
     "Ordre des octets : Motorola\n"
     "Réel : 1,5\n"
     "Hexadécimal : 3F C0 00 00\n"
     "Binaire : 0011 1111 | 1100 0000 | 0000 0000 | 0000 0000\n"
     "Octets en mémoire : 00 00 C0 3F\n"},
    // The real field would raise: the report names the class instead.
    {"simple_nan_signalant_intel", ReelSimple, "01 00 80 7F", OrdreOctets::Intel,
     "Type : réel simple précision\n"
     "Taille : 4 octets\n"
     "Ordre des octets : Intel\n"
     "Réel : (NaN signalant)\n"
     "Hexadécimal : 01 00 80 7F\n"
     "Binaire : 0000 0001 | 0000 0000 | 1000 0000 | 0111 1111\n"
     "Octets en mémoire : 01 00 80 7F\n"},
    {"entier_court_intel", EntierCourt, "80", OrdreOctets::Intel,
     "Type : entier court\n"
     "Taille : 1 octet\n"
     "Ordre des octets : Intel\n"
     "Non signé : 128\n"
     "Signé : -128\n"
     "Hexadécimal : 80\n"
     "Binaire : 1000 0000\n"
     "Octets en mémoire : 80\n"},
};

INSTANTIATE_TEST_SUITE_P(Types, RapportTable, testing::ValuesIn(Rapports), octets_test::NomDeLaLigne);

// Every byte format pastes back to the same bytes, bytes beyond n untouched; the integers'
// C literal too. Nothing throws, whatever the pattern, the real field's refusals included.
TEST(CopieCollage, LesFormatsDOctetsSeRecollent) {
    // A fixed seed makes every run draw the same patterns, so a failing pattern can be reproduced.
    std::mt19937_64 alea(20261218);
    // Steps through each type code from EntierCourt to ReelEtendu, with 2000 patterns apiece.
    for (std::uint8_t type = EntierCourt; type <= ReelEtendu; ++type) {
        for (int i = 0; i < 2000; ++i) {
            const Etat e = test_anatomie::EtatAuHasard(type, alea, i);
            // Only formats that carry every byte are pasted back. The C literal joins only for
            // integers: the table shows it always gives the full unsigned value, as in
            // 0xFFFFFFFFu. For reals, NaNs and the odd 80-bit patterns become NAN or a comment,
            // not a number.
            std::vector<FormatCopie> formats{FormatCopie::OctetsEnMemoire, FormatCopie::TableauC, FormatCopie::Python};
            if (EstEntier(e)) formats.push_back(FormatCopie::LitteralC);
            for (const FormatCopie format : formats) {
                // Copying under Motorola alone is enough here, because the format table shows
                // these formats give the same text in either order.
                const std::string texte = Copie(e, format, OrdreOctets::Motorola);
                // A fresh state of the same type, built with no bytes given, so the comparison
                // below can pass only if ColleOctets itself wrote the bytes.
                Etat colle = octets_test::EtatAvec(type, {});
                std::string message;
                // On failure, the message shows the pasted text and the reader's stated reason.
                ASSERT_TRUE(ColleOctets(colle, texte, message)) << texte << " : " << message;
                // Compares only the first Taille(e) bytes. The bytes past the size are left to the
                // next check.
                ASSERT_TRUE(std::equal(e.Valeur.begin(), e.Valeur.begin() + Taille(e), colle.Valeur.begin())) << texte;
                ASSERT_TRUE(octets_test::HorsTailleMarques(colle)) << texte;
            }
            // The C literal and the report run on every pattern, reals included, only to show that
            // neither throws. The report table shows that for a signalling NaN the real line names
            // the class instead of giving a value.
            ASSERT_NO_THROW(Copie(e, FormatCopie::LitteralC, OrdreOctets::Intel));
            ASSERT_NO_THROW(Copie(e, FormatCopie::ToutesLesVues, OrdreOctets::Intel));
        }
    }
}

}  // namespace
