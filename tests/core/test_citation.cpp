// The user's text as the status line quotes it: set apart between FSI and PDI, whole up to 24
// characters, by its two ends past that, every character that would show nothing or reorder the
// line made visible, and bytes that are not UTF-8 as U+FFFD. Inputs are written as bytes where
// they are not plain ASCII.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/citation.h"
#include "tests/citation_isolee.h"
#include "tests/core/octets_test.h"

namespace {

using octets_test::PrintTo;

std::string Repete(const std::string& motif, std::size_t fois) {
    std::string s;
    for (std::size_t i = 0; i < fois; ++i) s += motif;
    return s;
}

struct Cas {
    const char* nom;
    std::string texte;
    const char* citation;
};

class Citation : public testing::TestWithParam<Cas> {};

TEST_P(Citation, Texte) { EXPECT_EQ(core::Citation(GetParam().texte), GetParam().citation); }

const Cas Textes[] = {
    {"ordinaire", "300", "« " FSI "300" PDI " »"},
    {"vide", "", "« » (vide)"},
    {"espaces_gardes", " 1 2 ", "« " FSI " 1 2 " PDI " »"},
    {"tabulation", "1\t2", "« " FSI "1␉2" PDI " »"},
    {"nul", std::string("a\0b", 3), "« " FSI "a␀b" PDI " »"},
    {"fin_de_ligne_et_retour", "\r\n", "« " FSI "␍␊" PDI " »"},
    {"echappement_et_suppression", "\x1b\x7f", "« " FSI "␛␡" PDI " »"},
    {"inversion_droite_a_gauche", "12\u202E34", "« " FSI "12‹U+202E›34" PDI " »"},
    {"marque_droite_a_gauche", "\u200F5", "« " FSI "‹U+200F›5" PDI " »"},
    {"isolat_et_espace_sans_largeur", "\u2067\u200B", "« " FSI "‹U+2067›‹U+200B›" PDI " »"},
    {"controle_c1", "\u0085", "« " FSI "‹U+0085›" PDI " »"},
    {"marque_d_ordre", "\uFEFF1", "« " FSI "‹U+FEFF›1" PDI " »"},
    {"emoji_et_joint", "😀 👨\u200D👩", "« " FSI "😀 👨‹U+200D›👩" PDI " »"},
    {"isolats_tapes", "\u2068a\u2069b\u2069", "« " FSI "‹U+2068›a‹U+2069›b‹U+2069›" PDI " »"},
    {"hebreu_en_tete", "א1", "« " FSI "א1" PDI " »"},
    {"etiquette_de_langue", "1\U000E0066\U000E0072", "« " FSI "1‹U+E0066›‹U+E0072›" PDI " »"},
    {"separateur_de_ligne", "1\u20282", "« " FSI "1‹U+2028›2" PDI " »"},
    {"accents_et_cjk", "é漢", "« " FSI "é漢" PDI " »"},
    {"octet_hors_utf8", "\xFF", "« " FSI "\uFFFD" PDI " »"},
    {"sequence_coupee", "\xE2\x82", "« " FSI "\uFFFD\uFFFD" PDI " »"},
    {"forme_trop_longue", "\xC0\xAF", "« " FSI "\uFFFD\uFFFD" PDI " »"},
    {"demi_code_de_substitution", "\xED\xA0\x80", "« " FSI "\uFFFD\uFFFD\uFFFD" PDI " »"},
    {"au_dela_de_10FFFF", "\xF4\x90\x80\x80", "« " FSI "\uFFFD\uFFFD\uFFFD\uFFFD" PDI " »"},
    {"vingt_quatre_entiers", "123456789012345678901234", "« " FSI "123456789012345678901234" PDI " »"},
    {"vingt_cinq_par_les_bouts", "1234567890123456789012345", "« " FSI "123…345" PDI " » (25 caractères)"},
    {"bouts_de_plusieurs_octets", Repete("é", 30),
     "« " FSI "ééé…ééé" PDI " » (30 caractères)"},
    {"bouts_hors_utf8", Repete("a", 30) + "\xFF\xFE", "« " FSI "aaa…a\uFFFD\uFFFD" PDI " » (32 caractères)"},
    {"bouts_invisibles", "\u202E" + Repete("a", 30) + "\t", "« " FSI "‹U+202E›aa…aa␉" PDI " » (32 caractères)"},
    {"mega_octet", "123" + Repete("0", 1048570) + "789", "« " FSI "123…789" PDI " » (1 048 576 caractères)"},
};
INSTANTIATE_TEST_SUITE_P(Textes, Citation, testing::ValuesIn(Textes), octets_test::NomDeLaLigne);

// Every format character (general category Cf) of Unicode 15.0, as ICU 72's u_charType lists
// them: the first and last of each run, quoted alone, show by their code.
struct Plage {
    char32_t premier;
    char32_t dernier;
};
const Plage FormatsUnicode15[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

std::string Utf8(char32_t c) {
    if (c < 0x800) return {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    if (c < 0x10000)
        return {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
            static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
}

std::string ParSonCode(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(c));
    return "« " FSI "‹U+" + std::string(code) + "›" PDI " »";
}

TEST(Citation, FormatsInvisiblesParLeurCode) {
    for (const Plage& p : FormatsUnicode15) {
        for (const char32_t c : {p.premier, p.dernier}) EXPECT_EQ(core::Citation(Utf8(c)), ParSonCode(c));
    }
}

// Their neighbours show: an Arabic sign, a hieroglyph, a musical symbol, a variation selector.
TEST(Citation, VoisinsVisibles) {
    for (const char* texte : {"\u0606", "\u200A", "\U00013440", "\U0001D172", "\U0001D17B", "\U000E0100"})
        EXPECT_EQ(core::Citation(texte), "« " FSI + std::string(texte) + PDI " »");
}

// Whatever the text, its quote opens one isolate right after « and closes it right before », and
// holds no other: pieces that reorder, hide, cut a sequence or fall at the cut of a long text.
TEST(Citation, UnSeulIsolatEquilibre) {
    const std::vector<std::string> morceaux = {"a", "\u2068", "\u2069", "\u2067", "\u202E", "\xE2\x81", "\xA9", "\xFF",
                                               "א", std::string(30, '1')};
    const auto compte = [](const std::string& s, std::string_view marque) {
        std::size_t n = 0;
        for (std::size_t i = s.find(marque); i != std::string::npos; i = s.find(marque, i + 1)) ++n;
        return n;
    };
    for (const std::string& a : morceaux) {
        for (const std::string& b : morceaux) {
            for (const std::string& c : morceaux) {
                const std::string texte = a + b + c;
                for (const std::string& citation :
                     {core::Citation(texte), core::CitationDuCaractere(texte, 0), core::CitationDuCaractere(texte, texte.size() - 1)}) {
                    EXPECT_TRUE(citation.starts_with("« " FSI)) << citation;
                    EXPECT_EQ(citation.find(PDI " »"), citation.rfind(PDI)) << citation;
                    EXPECT_EQ(compte(citation, FSI), 1u) << citation;
                    EXPECT_EQ(compte(citation, PDI), 1u) << citation;
                }
            }
        }
    }
}

TEST(CitationDuCaractere, UnSeul) {
    EXPECT_EQ(core::CitationDuCaractere("-12a", 3), "« " FSI "a" PDI " »");
    EXPECT_EQ(core::CitationDuCaractere("1é", 1), "« " FSI "é" PDI " »");
    EXPECT_EQ(core::CitationDuCaractere("12 ", 2), "l'espace");
    EXPECT_EQ(core::CitationDuCaractere(std::string("1\0", 2), 1), "« " FSI "␀" PDI " »");
    EXPECT_EQ(core::CitationDuCaractere("1\xC3", 1), "« " FSI "\uFFFD" PDI " »");
    EXPECT_EQ(core::CitationDuCaractere("1\u2069", 1), "« " FSI "‹U+2069›" PDI " »");
}

TEST(NombreGroupe, MilliersSepares) {
    EXPECT_EQ(core::NombreGroupe(0), "0");
    EXPECT_EQ(core::NombreGroupe(999), "999");
    EXPECT_EQ(core::NombreGroupe(1000), "1 000");
    EXPECT_EQ(core::NombreGroupe(25), "25");
    EXPECT_EQ(core::NombreGroupe(1048576), "1 048 576");
    EXPECT_EQ(core::NombreGroupe(123456789012), "123 456 789 012");
}

}  // namespace
