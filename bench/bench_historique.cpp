// One change recorded in the history of values, as the form tells it (its line, then the value),
// with the history already at its 1,000 changes so that the oldest goes as each one comes: the
// panel closed, and open with its list shown (its painting left out). The budget is 20 µs a change.
//
// The history hears a door that does nothing: recording never asks the form for anything. Runs on
// the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "historique/historique.h"
#include "historique/panneau_historique.h"
#include "porte/forme.h"

namespace {

class PorteMuette : public porte::Forme {
public:
    QWidget& Widget() override { return fenetre; }
    void Ecoute(porte::Ecouteur*) override {}
    const core::Etat& Valeur() const override { return valeur; }
    core::OrdreOctets Ordre() const override { return core::OrdreOctets::Motorola; }
    void ChoisitType(std::uint8_t) override {}
    void Pas(bool) override {}
    void BasculeBit(int) override {}
    std::string Copie(core::FormatCopie) const override { return {}; }
    void Colle(std::string_view) override {}
    void ChangeSigne() override {}
    void Adopte(const core::Etat&) override {}
    bool LitLaSaisie() override { return true; }
    void LitHexaFlottant(std::string_view) override {}
    void EcritLecture(int, core::OrdreOctets, std::string_view) override {}
    void ChoisitValeurRemarquable(std::size_t) override {}

    QWidget fenetre;
    core::Etat valeur;
};

// Two values that differ, each told with the line a typed text gives.
const core::Etat Valeurs[] = {{{0x2C, 0x01}, core::Entier}, {{0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}, core::ReelDouble}};
const std::string Champs[] = {"Non signé", "Réel"};
const std::string Lignes[] = {"« \u2068300\u2069 » lu : 300",
                              "« \u20680.1\u2069 » lu : 0,1 ; arrondi au plus proche, écart +5,55E-18 (0,4 ulp)"};

void Enregistrement(benchmark::State& state, bool panneauOuvert) {
    PorteMuette porte;
    Historique historique(porte, porte.fenetre);
    PanneauHistorique* panneau = nullptr;
    if (panneauOuvert) {
        panneau = new PanneauHistorique(historique, &porte.fenetre);
        porte.fenetre.resize(400, 600);
        porte.fenetre.show();
    }
    int i = 0;
    const auto change = [&] {
        historique.Explique(Lignes[i % 2], Champs[i % 2]);
        historique.ValeurMontree(Valeurs[i % 2]);
        ++i;
    };
    for (int n = 0; n <= Historique::Limite; ++n) change();
    for (auto _ : state) {
        change();
        // What the list shows is painted before the next change, as between two keystrokes; the
        // painting is the window's, not the recording's, and is left out of the time.
        if (panneau) {
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.counters["entrees"] = historique.Pile().count();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::RegisterBenchmark("Enregistrement/panneau_ferme", [](benchmark::State& s) { Enregistrement(s, false); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Enregistrement/panneau_ouvert", [](benchmark::State& s) { Enregistrement(s, true); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
