// One refresh of the calculation panel: the window's value changes and the panel computes the
// result, its texts, exact digits and error, writes them and lays itself out, against a refresh's
// budget of 1 ms (1000 us in the time column). The values alternate so that each refresh has
// something new to show; their exact results are short, as most are: an 80-bit product of
// denormals, some 23,000 digits, is the long text view's own cost (bench_textes_longs).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "panneaux/panneau_calcul.h"
#include "core/separateur.h"

namespace {

struct Cas {
    const char* nom;
    std::uint8_t type;
    const char* operation;
    const char* b;
    std::array<core::Octets, 2> valeurs;  // shown in turn
};

const Cas Cas_[] = {
    {"entier_long_multiplication", core::EntierLong, "multiplication", "12345",
     {core::Octets{0x78, 0x56, 0x34, 0x12}, core::Octets{0x79, 0x56, 0x34, 0x12}}},
    {"double_addition", core::ReelDouble, "addition", "0,2",
     {core::Octets{0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F},
      core::Octets{0x9B, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}}},
    {"double_division", core::ReelDouble, "division", "3",
     {core::Octets{0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F},
      core::Octets{0x9B, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}}},
    {"etendu_racine", core::ReelEtendu, "racine carrée", "0",
     {core::Octets{0, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0x40}, core::Octets{1, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0x40}}},
    {"etendu_multiplication", core::ReelEtendu, "multiplication", "1,1",
     {core::Octets{0, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0x40}, core::Octets{1, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0x40}}},
};

void Rafraichissement(benchmark::State& state, const Cas& cas) {
    PanneauCalcul panneau;
    panneau.show();
    panneau.Montre(core::Etat{cas.valeurs[0], cas.type}, core::OrdreOctets::Motorola);
    panneau.ListeOperations().setCurrentIndex(panneau.ListeOperations().findText(QString::fromUtf8(cas.operation)));
    panneau.ChampB().setText(QString::fromUtf8(cas.b));
    // As the user's edit would, so that B is read.
    emit panneau.ChampB().textEdited(panneau.ChampB().text());
    QCoreApplication::processEvents();
    std::size_t i = 0;
    for (auto _ : state) {
        panneau.Montre(core::Etat{cas.valeurs[++i % 2], cas.type}, core::OrdreOctets::Motorola);
        QCoreApplication::sendPostedEvents();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    core::SeparateurDecimal = ',';
    for (const Cas& cas : Cas_) {
        benchmark::RegisterBenchmark((std::string("PanneauCalcul/") + cas.nom).c_str(),
                                     [&cas](benchmark::State& state) { Rafraichissement(state, cas); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
