// The words of the calculation: which operations each type offers, under which names, the
// directions, the flag lines a screen reader hears, and why a result is undefined.
#include <vector>

#include "core/calcul_textes.h"
#include "tests/core/octets_test.h"

namespace {

using core::Operation;
using octets_test::EtatAvec;
using octets_test::PrintTo;

std::vector<std::string> Noms(const core::Etat& e) {
    std::vector<std::string> noms;
    for (Operation op : core::OperationsOffertes(e)) noms.emplace_back(core::NomOperation(op));
    return noms;
}

// Every real type listed here must give the same six names in the same order, because Noms keeps
// the order of OperationsOffertes. The type number streamed on failure tells which one broke.
TEST(CalculTextes, OperationsDesReels) {
    for (std::uint8_t type : {core::ReelSimple, core::Reel, core::ReelDouble, core::ReelEtendu}) {
        EXPECT_EQ(Noms(EtatAvec(type, {})), (std::vector<std::string>{"addition", "soustraction", "multiplication",
                                                                      "division", "reste", "racine carrée"}))
            << int(type);
    }
}

// The three integer types share one list of sixteen names. Division, remainder and shift right
// each come in two forms, which differ by whether the operands are read as signed.
TEST(CalculTextes, OperationsDesEntiers) {
    const std::vector<std::string> attendus{
        "addition", "soustraction", "multiplication", "division non signée", "division signée", "reste non signé",
        "reste signé", "et", "ou", "ou exclusif", "non", "décalage à gauche", "décalage à droite logique",
        "décalage à droite arithmétique", "rotation à gauche", "rotation à droite"};
    for (std::uint8_t type : {core::EntierCourt, core::Entier, core::EntierLong}) {
        EXPECT_EQ(Noms(EtatAvec(type, {})), attendus) << int(type);
    }
    // Type 0 is not one of the listed types and is offered no operation at all: the list comes
    // back empty rather than falling back to some default list.
    EXPECT_TRUE(core::OperationsOffertes(EtatAvec(0, {})).empty());
}

TEST(CalculTextes, Arrondis) {
    std::vector<std::string> noms;
    for (core::Arrondi a : core::Arrondis) noms.emplace_back(core::NomArrondi(a));
    // The last two names use the escapes U+221E and U+2212 rather than ASCII characters, so
    // writing an ASCII hyphen where U+2212 is expected fails the comparison.
    EXPECT_EQ(noms, (std::vector<std::string>{"au plus proche", "vers zéro", "vers +\u221E", "vers \u2212\u221E"}));
}

// Each flag alone, so that a line that reads another flag shows.
TEST(CalculTextes, ChaqueDrapeauSaLigne) {
    // These six lines are in the order TextesDrapeaux returns them. Index i of seuls sets the flag
    // that line i of this array reads.
    const std::array<std::string, 6> aucun{"Inexact : non",  "Dépassement : non",       "Sous-dépassement : non",
                                           "Invalide : non", "Division par zéro : non", "Retenue : non"};
    EXPECT_EQ(core::TextesDrapeaux({}), aucun);
    const core::Drapeaux seuls[] = {{.inexact = true},  {.depassement = true},     {.sousDepassement = true},
                                    {.invalide = true}, {.divisionParZero = true}, {.retenue = true}};
    for (std::size_t i = 0; i < std::size(seuls); ++i) {
        std::array<std::string, 6> attendu = aucun;
        // Each line ends in the three bytes "non", so replacing the last three turns it into
        // "oui". For example, "Retenue : non" becomes "Retenue : oui", and only line i changes.
        attendu[i].replace(attendu[i].size() - 3, 3, "oui");
        EXPECT_EQ(core::TextesDrapeaux(seuls[i]), attendu) << i;
    }
}

// Describes one row of the parameterised test: nom names the instance, and texte is the reason
// expected for that type, operation and result. An empty texte means no reason is given.
struct Raison {
    const char* nom;
    std::uint8_t type;
    Operation op;
    core::ResultatCalcul resultat;
    const char* texte;
};

// The first row shows that a defined result gives an empty reason even with the retenue flag set.
// The last row shows that an operation the type does not offer gets its own reason even when no
// flag is set.
const Raison Raisons[] = {
    {"défini", core::EntierCourt, Operation::Addition, {true, {}, {.retenue = true}}, ""},
    {"division entière par zéro", core::EntierCourt, Operation::DivisionSignee, {false, {}, {.divisionParZero = true}},
     "division par zéro"},
    {"réel de 6 octets trop grand", core::Reel, Operation::Multiplication,
     {false, {}, {.inexact = true, .depassement = true}}, "hors de l'intervalle du réel de 6 octets"},
    {"réel de 6 octets divisé par zéro", core::Reel, Operation::Division, {false, {}, {.divisionParZero = true}},
     "division par zéro"},
    {"racine d'un négatif en réel de 6 octets", core::Reel, Operation::RacineCarree, {false, {}, {.invalide = true}},
     "opération invalide"},
    {"opération d'un autre type", core::ReelDouble, Operation::Et, {false, {}, {}}, "opération que ce type n'offre pas"},
};

class RaisonIndefinie : public testing::TestWithParam<Raison> {};

TEST_P(RaisonIndefinie, DitPourquoi) {
    const Raison& r = GetParam();
    // The reason is computed from the state's type, the operation and the result together, never
    // from the flags alone.
    EXPECT_EQ(core::RaisonIndefinie(EtatAvec(r.type, {}), r.op, r.resultat), r.texte);
}

INSTANTIATE_TEST_SUITE_P(Raisons, RaisonIndefinie, testing::ValuesIn(Raisons), octets_test::NomDePhrase);

}  // namespace
