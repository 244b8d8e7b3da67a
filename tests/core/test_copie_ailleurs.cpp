// The copies where they are pasted: each Python line run by a fresh Python interpreter, which
// shows the value it makes, and each C declaration compiled and run by the C compiler, which
// checks its size and bytes. Both are references independent of the program; a machine without
// them skips these tests and says so.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/core.h"
#include "tests/core/reels_outils.h"

namespace {

using namespace core;
using octets_test::PrintTo;
using reels_outils::EtatDepuisHexa;

bool Disponible(const char* commande) { return std::system(commande) == 0; }

// What a shell command writes on its standard output.
std::string Sortie(const std::string& commande) {
    std::string sortie;
    FILE* flux = popen(commande.c_str(), "r");
    if (!flux) return sortie;
    char morceau[256];
    while (std::fgets(morceau, sizeof morceau, flux)) sortie += morceau;
    pclose(flux);
    return sortie;
}

void Ecrit(const std::string& chemin, const std::string& texte) { std::ofstream(chemin) << texte; }

struct CasPython {
    const char* nom;
    std::uint8_t type;
    const char* octets;
    const char* valeur;  // as Python's interactive interpreter shows it
};

class CopiePython : public testing::TestWithParam<CasPython> {};

// The interactive interpreter shows the value of the line's last expression, as a user sees it
// after pasting it.
TEST_P(CopiePython, UnInterpreteNeufLaLit) {
    if (!Disponible("python3 -c pass >/dev/null 2>&1")) GTEST_SKIP() << "python3 absent";
    const CasPython& c = GetParam();
    const std::string ligne = Copie(EtatDepuisHexa(c.type, c.octets), FormatCopie::Python, OrdreOctets::Intel);
    // One file per row: ctest runs the rows side by side.
    const std::string fichier = testing::TempDir() + "copie_python_" + c.nom + ".txt";
    Ecrit(fichier, ligne + "\n");
    EXPECT_EQ(Sortie("python3 -i -q <" + fichier + " 2>/dev/null"), std::string(c.valeur) + "\n") << ligne;
}

const CasPython LignesPython[] = {
    {"entier_court_non_signe", EntierCourt, "FF", "255"},
    {"entier_long", EntierLong, "00 00 C0 3F", "1069547520"},
    {"simple", ReelSimple, "00 00 C0 3F", "1.5"},
    {"simple_moins_infini", ReelSimple, "00 00 80 FF", "-inf"},
    {"double_dixieme", ReelDouble, "9A 99 99 99 99 99 B9 3F", "0.1"},
    {"reel6_en_octets", Reel, "81 00 00 00 00 80", "b'\\x81\\x00\\x00\\x00\\x00\\x80'"},
    {"etendu_en_octets", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F",
     "b'\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x80\\xff?'"},
};

INSTANTIATE_TEST_SUITE_P(Types, CopiePython, testing::ValuesIn(LignesPython), octets_test::NomDeLaLigne);

// The declaration compiles as C, warnings as errors, and holds the type's bytes in order.
TEST(CopieC, LeCompilateurLaLit) {
    if (!Disponible("cc --version >/dev/null 2>&1")) GTEST_SKIP() << "pas de compilateur C";
    const Etat e = EtatDepuisHexa(ReelDouble, "9A 99 99 99 99 99 B9 3F");
    const std::string source = testing::TempDir() + "copie_c.c";
    const std::string programme = testing::TempDir() + "copie_c";
    Ecrit(source, Copie(e, FormatCopie::TableauC, OrdreOctets::Intel) +
                      "\nint main(void) {\n"
                      "    return sizeof octets == 8 && octets[0] == 0x9A && octets[6] == 0xB9 && octets[7] == 0x3F ? 0 : 1;\n"
                      "}\n");
    ASSERT_TRUE(Disponible(("cc -std=c99 -Wall -Werror -o " + programme + " " + source).c_str()));
    EXPECT_TRUE(Disponible(programme.c_str()));
}

}  // namespace
