// The window's refresh beside the floor Qt sets for it, and one keystroke end to end.
//
// A refresh alternates between two values that differ in every byte, so that each call
// rewrites every view of the type; the floor writes the very same texts, read off the window,
// into plain QLineEdits and a QLabel of the same sizes. A keystroke goes in through the
// application object as a user's would: a digit typed at the end of the unsigned field, then
// Backspace, each read, refreshed and every view rewritten before the next.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <array>
#include <stdexcept>
#include <vector>

#include "Un_Main/affichage.h"
#include "Un_Main/etat_fenetre.h"
#include "Un_Main/fenetre.h"
#include "Un_Main/langue.h"

namespace {

struct Valeurs {
    std::uint8_t type;
    core::Octets a;
    core::Octets b;
};

// "entier long": 12345678h and EDCBA987h. "réel étendu": pi, and a negative value near 1e241
// whose ten bytes all differ from pi's.
const Valeurs EntierLong{core::EntierLong,
                         {0x78, 0x56, 0x34, 0x12},
                         {0x87, 0xA9, 0xCB, 0xED}};
const Valeurs ReelEtendu{core::ReelEtendu,
                         {0x35, 0xC2, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0x00, 0x40},
                         {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x21, 0xC3}};

// An error box would stop the benchmark until someone closes it; an error fails it instead.
bool erreur = false;

void Affiche(std::uint8_t type, const core::Octets& octets) {
    Donnee.TypeCourant = type;
    Donnee.Valeur = octets;
    AfficheValeur();
}

// Every field the refresh writes, by name, and the size label.
struct Vues {
    std::vector<QString> champs;  // the wide fields first, then the binary boxes
    std::size_t larges = 0;
    QString taille;
};

Vues LitLesVues(const Valeurs& v, const core::Octets& octets) {
    Affiche(v.type, octets);
    TFrm_Main& f = *Frm_Main;
    Vues vues;
    if (core::EstEntier(Donnee)) {
        vues.champs = {f.Ed_NonSigne->Text(), f.Ed_Signe->Text()};
    } else {
        vues.champs = {f.Ed_Reel->Text()};
    }
    vues.champs.push_back(f.Ed_Hexa->Text());
    vues.larges = vues.champs.size();
    for (TEdit* boite : {f.Ed_Binaire01, f.Ed_Binaire02, f.Ed_Binaire03, f.Ed_Binaire04,
                         f.Ed_Binaire05, f.Ed_Binaire06, f.Ed_Binaire07, f.Ed_Binaire08,
                         f.Ed_Binaire09, f.Ed_Binaire10}) {
        if (boite->Visible()) vues.champs.push_back(boite->Text());
    }
    vues.taille = f.Lb_Taille->text();
    return vues;
}

void Rafraichissement(benchmark::State& state, const Valeurs& v) {
    Frm_Main->CB_Type->SetFocus();
    bool premiere = true;
    for (auto _ : state) {
        Affiche(v.type, premiere ? v.a : v.b);
        premiere = !premiere;
    }
    if (erreur) state.SkipWithError("le rafraîchissement a signalé une erreur");
}

// A window of plain controls, shown, holding as many fields as the refresh writes.
void Plancher(benchmark::State& state, const Valeurs& v) {
    const Vues a = LitLesVues(v, v.a);
    const Vues b = LitLesVues(v, v.b);
    QWidget fenetre;
    fenetre.setFixedSize(402, 442);
    std::vector<QLineEdit*> champs;
    for (std::size_t i = 0; i < a.champs.size(); ++i) {
        auto* champ = new QLineEdit(&fenetre);
        champ->setGeometry(80, 8 + 24 * static_cast<int>(i), i < a.larges ? 313 : 57, 21);
        champs.push_back(champ);
    }
    auto* taille = new QLabel(&fenetre);
    taille->setGeometry(272, 400, 121, 13);
    fenetre.show();
    bool premiere = true;
    for (auto _ : state) {
        const Vues& vues = premiere ? a : b;
        for (std::size_t i = 0; i < champs.size(); ++i) champs[i]->setText(vues.champs[i]);
        taille->setText(vues.taille);
        premiere = !premiere;
    }
}

void Frappe(benchmark::State& state) {
    TFrm_Main& f = *Frm_Main;
    Affiche(EntierLong.type, EntierLong.a);
    f.Ed_NonSigne->SetFocus();
    if (!f.Ed_NonSigne->Focused()) return state.SkipWithError("le champ n'a pas le focus");
    f.Ed_NonSigne->SetSelStart(static_cast<int>(f.Ed_NonSigne->Text().size()));
    const QString avant = f.Ed_Hexa->Text();
    for (auto _ : state) {
        QTest::keyClick(f.Ed_NonSigne, Qt::Key_7);
        QTest::keyClick(f.Ed_NonSigne, Qt::Key_Backspace);
    }
    if (f.Ed_Hexa->Text() != avant) state.SkipWithError("les frappes n'ont pas été lues");
    if (erreur) state.SkipWithError("la frappe a signalé une erreur");
    // Two keystrokes an iteration: the counter gives the time of one.
    state.counters["par_frappe"] = benchmark::Counter(
        2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_CAPTURE(Rafraichissement, entier_long, EntierLong);
BENCHMARK_CAPTURE(Plancher, entier_long, EntierLong);
BENCHMARK_CAPTURE(Rafraichissement, reel_etendu, ReelEtendu);
BENCHMARK_CAPTURE(Plancher, reel_etendu, ReelEtendu);
BENCHMARK(Frappe);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window as the program sets it up.
    plateforme::TApplication application(argc, argv);
    application.Initialize();
    TraduitQtEnFrancais();
    application.OnException = [](TObject*, std::exception_ptr) { erreur = true; };
    application.CreateForm(Frm_Main);
    Frm_Main->Show();
    if (!QTest::qWaitForWindowActive(Frm_Main)) return 1;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
