// The user's text as the status line quotes it: whole up to 24 characters, by its two ends past
// that, every character that would show nothing or reorder the line made visible, and bytes that
// are not UTF-8 as U+FFFD. Inputs are written as bytes where they are not plain ASCII.
#include <gtest/gtest.h>

#include <string>

#include "core/citation.h"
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
    {"ordinaire", "300", "« 300 »"},
    {"vide", "", "« » (vide)"},
    {"espaces_gardes", " 1 2 ", "«  1 2  »"},
    {"tabulation", "1\t2", "« 1␉2 »"},
    {"nul", std::string("a\0b", 3), "« a␀b »"},
    {"fin_de_ligne_et_retour", "\r\n", "« ␍␊ »"},
    {"echappement_et_suppression", "\x1b\x7f", "« ␛␡ »"},
    {"inversion_droite_a_gauche", "12\u202E34", "« 12‹U+202E›34 »"},
    {"marque_droite_a_gauche", "\u200F5", "« ‹U+200F›5 »"},
    {"isolat_et_espace_sans_largeur", "\u2067\u200B", "« ‹U+2067›‹U+200B› »"},
    {"controle_c1", "\u0085", "« ‹U+0085› »"},
    {"marque_d_ordre", "\uFEFF1", "« ‹U+FEFF›1 »"},
    {"emoji_et_joint", "😀 👨\u200D👩", "« 😀 👨\u200D👩 »"},
    {"accents_et_cjk", "é漢", "« é漢 »"},
    {"octet_hors_utf8", "\xFF", "« \uFFFD »"},
    {"sequence_coupee", "\xE2\x82", "« \uFFFD\uFFFD »"},
    {"forme_trop_longue", "\xC0\xAF", "« \uFFFD\uFFFD »"},
    {"demi_code_de_substitution", "\xED\xA0\x80", "« \uFFFD\uFFFD\uFFFD »"},
    {"au_dela_de_10FFFF", "\xF4\x90\x80\x80", "« \uFFFD\uFFFD\uFFFD\uFFFD »"},
    {"vingt_quatre_entiers", "123456789012345678901234", "« 123456789012345678901234 »"},
    {"vingt_cinq_par_les_bouts", "1234567890123456789012345", "« 123…345 » (25 caractères)"},
    {"bouts_de_plusieurs_octets", Repete("é", 30),
     "« ééé…ééé » (30 caractères)"},
    {"bouts_hors_utf8", Repete("a", 30) + "\xFF\xFE", "« aaa…a\uFFFD\uFFFD » (32 caractères)"},
    {"bouts_invisibles", "\u202E" + Repete("a", 30) + "\t", "« ‹U+202E›aa…aa␉ » (32 caractères)"},
    {"mega_octet", "123" + Repete("0", 1048570) + "789", "« 123…789 » (1 048 576 caractères)"},
};
INSTANTIATE_TEST_SUITE_P(Textes, Citation, testing::ValuesIn(Textes), octets_test::NomDeLaLigne);

TEST(CitationDuCaractere, UnSeul) {
    EXPECT_EQ(core::CitationDuCaractere("-12a", 3), "« a »");
    EXPECT_EQ(core::CitationDuCaractere("1é", 1), "« é »");
    EXPECT_EQ(core::CitationDuCaractere("12 ", 2), "l'espace");
    EXPECT_EQ(core::CitationDuCaractere(std::string("1\0", 2), 1), "« ␀ »");
    EXPECT_EQ(core::CitationDuCaractere("1\xC3", 1), "« \uFFFD »");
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
