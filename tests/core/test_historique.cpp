// What the history says of a change: the head of the line that told it, the user's quoted text
// kept whole whatever it holds, and the value it left by its type and its first view.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/entiers.h"
#include "core/explication.h"
#include "core/historique.h"
#include "core/separateur.h"
#include "tests/citation_isolee.h"

namespace {

// One status line and the head that CauseDuChangement must cut from it.
struct Coupe {
    const char* nom;
    std::string ligne;
    const char* cause;
};

class CauseDuChangement : public testing::TestWithParam<Coupe> {};

// The one-argument form cuts the line alone, with no field to name.
TEST_P(CauseDuChangement, TeteDeLaLigne) { EXPECT_EQ(core::CauseDuChangement(GetParam().ligne), GetParam().cause); }

// The head ends before the first colon or semicolon outside a « » quotation. Anything inside a
// quotation is kept, even a typed », as in guillemet_tape. A line with no such mark, or whose
// quotation or isolate never closes, is kept whole, and an empty line becomes "Valeur changée".
const Coupe Lignes[] = {
    {"lecture_decimale", "« " FSI "300" PDI " » lu : 300 ; gardé modulo 256 : 44", "« " FSI "300" PDI " » lu"},
    {"bouton", "Tout à Un : les 10 octets à FF", "Tout à Un"},
    {"sans_deux_points", "Bit 63 (signe) mis à 1", "Bit 63 (signe) mis à 1"},
    {"point_virgule_d_abord", "« " FSI "0.1" PDI " » lu ; arrondi : 0,1", "« " FSI "0.1" PDI " » lu"},
    {"deux_points_dans_la_citation", "« " FSI "1 : 2" PDI " » lu jusqu'à « " FSI ":" PDI " » : 1", "« " FSI "1 : 2" PDI " » lu jusqu'à « " FSI ":" PDI " »"},
    {"point_virgule_dans_la_citation", "« " FSI "a ; b" PDI " » collé dans l'octet 1 : 0A", "« " FSI "a ; b" PDI " » collé dans l'octet 1"},
    {"citation_vide", "« » (vide) lu : 0", "« » (vide) lu"},
    {"guillemet_tape", "« " FSI "a » : b" PDI " » lu : 0", "« " FSI "a » : b" PDI " » lu"},
    {"nom_du_programme", "Valeur remarquable « plus grand fini » : 1,79769313486232E308", "Valeur remarquable « plus grand fini »"},
    {"citation_sans_fin", "« 12", "« 12"},
    {"isolat_sans_fin", "« " FSI "1 : 2", "« " FSI "1 : 2"},
    {"type", "Type réel double : octets 1 à 8 relus sans conversion", "Type réel double"},
    {"ligne_vide", "", "Valeur changée"},
};
INSTANTIATE_TEST_SUITE_P(Lignes, CauseDuChangement, testing::ValuesIn(Lignes),
                         [](const auto& info) { return std::string(info.param.nom); });

// The lines the core itself writes for a typed text and a button, cut where the user reads them.
TEST(CauseDuChangement, LignesDuCore) {
    // Cuts lines that the core writes itself rather than lines typed by hand: the reading of "300"
    // and the Tout à Un button, both from the initial state.
    core::Etat e;
    core::EtatInitial(e);
    EXPECT_EQ(core::CauseDuChangement(core::SaisieDecimale(e, core::ChampDecimal::NonSigne, "300").explication),
              "« " FSI "300" PDI " » lu");
    EXPECT_EQ(core::CauseDuChangement(core::Pression(e, core::Bouton::ToutAUn).explication), "Tout à Un");
}

// A typed text's change names its field by the window's caption; other actions keep the head of
// their line. Each row is an action of the core, from an entier long 0 unless it says otherwise.
struct Action {
    // One core action run from a fresh state, and the cause expected once its line is cut together
    // with the field it names.
    const char* nom;
    std::function<core::Issue(const core::Etat&)> action;
    const char* cause;
};

class CauseDUneAction : public testing::TestWithParam<Action> {};

// Sets the global decimal separator to a comma, as the row typing "0,1" expects. It passes
// issue.champ so that a typed text's cause names its field in place of the verb.
TEST_P(CauseDUneAction, NommeLeChamp) {
    core::SeparateurDecimal = ',';
    const core::Issue issue = GetParam().action(core::Etat{{}, core::EntierLong});
    EXPECT_EQ(core::CauseDuChangement(issue.explication, issue.champ), GetParam().cause);
}

using core::OrdreOctets;
// In the cause, the quoted text is shortened from 25 digits to 123…345, and an empty text shows «
// » (vide). Rows that need a real type build their own state and ignore the one given. A reading
// is named by its row and byte order. Buttons, pastes and remarkable values keep their line's
// head.
const Action Actions[] = {
    {"non_signe", [](const core::Etat& e) { return core::SaisieDecimale(e, core::ChampDecimal::NonSigne, "300"); },
     "« " FSI "300" PDI " » dans Non signé"},
    {"signe_lu_jusqu_a_une_lettre", [](const core::Etat& e) { return core::SaisieDecimale(e, core::ChampDecimal::Signe, "-12a"); },
     "« " FSI "-12a" PDI " » dans Signé"},
    {"signe_vide", [](const core::Etat& e) { return core::SaisieDecimale(e, core::ChampDecimal::Signe, ""); },
     "« » (vide) dans Signé"},
    {"non_signe_long", [](const core::Etat& e) { return core::SaisieDecimale(e, core::ChampDecimal::NonSigne, "1234567890123456789012345"); },
     "« " FSI "123…345" PDI " » dans Non signé"},
    {"reel", [](const core::Etat&) { return core::SaisieReelle(core::Etat{{}, core::ReelDouble}, "0,1"); },
     "« " FSI "0,1" PDI " » dans Réel"},
    {"hexadecimal", [](const core::Etat& e) { return core::SaisieHexa(e, OrdreOctets::Intel, "1a : 2b"); },
     "« " FSI "1a : 2b" PDI " » dans Hexadécimal"},
    {"boite_binaire_2", [](const core::Etat& e) { return core::SaisieBinaire(e, OrdreOctets::Intel, 2, "10 1"); },
     "« " FSI "10 1" PDI " » dans Octet 2"},
    {"hexadecimal_flottant", [](const core::Etat&) { return core::SaisieHexaFlottant(core::Etat{{}, core::ReelDouble}, "0x1.8p1"); },
     "« " FSI "0x1.8p1" PDI " » dans Hexadécimal flottant"},
    {"lecture_16_bits_signee_motorola", [](const core::Etat& e) { return core::SaisieLecture(e, 3, OrdreOctets::Motorola, "-2"); },
     "« " FSI "-2" PDI " » dans entier 16 bits signé (Motorola)"},
    {"bouton", [](const core::Etat& e) { return core::Pression(e, core::Bouton::ToutAUn); }, "Tout à Un"},
    {"maximum_non_signe", [](const core::Etat& e) { return core::Pression(e, core::Bouton::MaxiNonSigne); }, "Valeur maximum non signée de l'entier long"},
    {"collage", [](const core::Etat& e) { return core::Collage(e, "2a : 01"); }, "« " FSI "2a : 01" PDI " » collé dans les octets 1 à 4"},
    {"valeur_remarquable", [](const core::Etat&) { return core::ChoixValeurRemarquable(core::Etat{{}, core::ReelDouble}, 0); },
     "Valeur remarquable « zéro »"},
};
INSTANTIATE_TEST_SUITE_P(Actions, CauseDUneAction, testing::ValuesIn(Actions),
                         [](const auto& info) { return std::string(info.param.nom); });

// The text is the type's name, then the value as its first view shows it. The entier court reads
// only byte 1, 0x2C = 44, and ignores 0x01. The long's four FF read unsigned, 4294967295. Type
// code 9 gives an empty text.
TEST(TexteDeLaValeur, ParTypeEtPremiereVue) {
    core::SeparateurDecimal = ',';
    core::Etat entier{{0x2C, 0x01}, core::EntierCourt};
    EXPECT_EQ(core::TexteDeLaValeur(entier), "entier court : 44");
    core::Etat entierLong{{0xFF, 0xFF, 0xFF, 0xFF}, core::EntierLong};
    EXPECT_EQ(core::TexteDeLaValeur(entierLong), "entier long : 4294967295");
    // 0,3 as a double is 3F D3 33 33 33 33 33 33, bytes 1..8 from the lowest.
    core::Etat reel{{0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0xD3, 0x3F}, core::ReelDouble};
    // The double 0,3 is written with the comma set at the start of this test.
    EXPECT_EQ(core::TexteDeLaValeur(reel), "réel double : 0,3");
    // A signalling NaN has no text in the real field: its class stands for it.
    core::Etat nan{{0x01, 0x00, 0x80, 0x7F}, core::ReelSimple};
    EXPECT_EQ(core::TexteDeLaValeur(nan), "réel simple précision : (NaN signalant)");
    EXPECT_EQ(core::TexteDeLaValeur(core::Etat{{}, 9}), "");
}

// AnnonceDuRetour names the step with its verb, Annuler, Rétablir or Revenir à. LigneDuRetour, the
// line left after the step, uses Annulé, Rétabli or Retour à. Both add " : " and then the cause.
TEST(Retour, AnnonceEtLigne) {
    EXPECT_EQ(core::AnnonceDuRetour(core::Retour::Annuler, "Tout à Un"), "Annuler : Tout à Un");
    EXPECT_EQ(core::AnnonceDuRetour(core::Retour::Retablir, "Tout à Un"), "Rétablir : Tout à Un");
    EXPECT_EQ(core::LigneDuRetour(core::Retour::Annuler, "« " FSI "300" PDI " » lu"), "Annulé : « " FSI "300" PDI " » lu");
    EXPECT_EQ(core::LigneDuRetour(core::Retour::Retablir, "« " FSI "300" PDI " » lu"), "Rétabli : « " FSI "300" PDI " » lu");
    EXPECT_EQ(core::AnnonceDuRetour(core::Retour::RevenirA, "Tout à Un"), "Revenir à : Tout à Un");
    EXPECT_EQ(core::LigneDuRetour(core::Retour::RevenirA, "Tout à Un"), "Retour à : Tout à Un");
}

}  // namespace
