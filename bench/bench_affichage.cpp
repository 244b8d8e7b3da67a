// The window's refresh beside the floor Qt sets for it, the same refresh with both panels open
// beside the window, one keystroke to the flushed frame, alone and with each panel open beside
// a floor for the panel, a panel's first opening and the memory with both open, and a megabyte
// pasted beside the same megabyte written into a plain field.
//
// A refresh alternates between two values that differ in every byte of the type, so that each
// call rewrites every view of the type; the floor writes the very same texts, read off the
// window, into plain QLineEdits and a QLabel of the same places, sizes and font, in a shown
// window whose focus, like the refresh's, is on none of the fields written. A keystroke goes in
// through the application object as a user's would: a digit typed at the end of the unsigned
// field, then Backspace, each read, refreshed, and the window painted and flushed before the next.
//
// Under callgrind (bench/instructions_affichage.sh) each case's measured loop alone is counted
// and dumped under the case's name and its iteration count; outside valgrind the requests do
// nothing. Runs on the offscreen platform, on a screen of 1280 × 1024, unless QT_QPA_PLATFORM
// says otherwise.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <array>
#include <exception>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "Un_Main/affichage.h"
#include "Un_Main/etat_fenetre.h"
#include "Un_Main/fenetre.h"
#include "Un_Main/langue.h"
#include "app/programme.h"
#include "cadre/cadre.h"
#include "plancher_panneau.h"

namespace {

// The program's window, built in main.
Programme* programme = nullptr;

struct Cas {
    std::string nom;
    std::uint8_t type;
    core::Octets a;
    core::Octets b;
};

// Two values per type, in memory order, that differ in every byte of the type and both have a
// real text. The reals are pi and a negative value: -e for the single and the double,
// -2718.28… for the 6-byte real (whose -e would share pi's exponent byte), and one near -1e241
// for the extended format.
const std::array<Cas, 7> Types{{
    {"entier_court", core::EntierCourt, {0x78}, {0x87}},
    {"entier", core::Entier, {0x78, 0x56}, {0x87, 0xA9}},
    {"entier_long", core::EntierLong, {0x78, 0x56, 0x34, 0x12}, {0x87, 0xA9, 0xCB, 0xED}},
    {"reel_simple", core::ReelSimple, {0xDB, 0x0F, 0x49, 0x40}, {0x54, 0xF8, 0x2D, 0xC0}},
    {"reel", core::Reel, {0x82, 0x21, 0xA2, 0xDA, 0x0F, 0x49}, {0x8C, 0x8F, 0x5E, 0x82, 0xE4, 0xA9}},
    {"reel_double", core::ReelDouble,
     {0x18, 0x2D, 0x44, 0x54, 0xFB, 0x21, 0x09, 0x40},
     {0x69, 0x57, 0x14, 0x8B, 0x0A, 0xBF, 0x05, 0xC0}},
    {"reel_etendu", core::ReelEtendu,
     {0x35, 0xC2, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0x00, 0x40},
     {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x21, 0xC3}},
}};

// The 80-bit value with the longest exact decimal expansion, the largest denormal (11 514
// significant digits), and its negative: the anatomy panel writes all of those digits.
const Cas PlusLongueValeurExacte{"reel_etendu_11514_chiffres", core::ReelEtendu,
                                 {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00},
                                 {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80}};

// An error box would stop the benchmark until someone closes it; an error fails it instead.
bool erreur = false;

// The measured loop, counted by callgrind from its first iteration to its last and dumped as
// "<case> <iterations>": Google Benchmark runs a case several times while it settles the count,
// and the last dump of a name is the run it reports.
template <typename Iteration>
void Mesure(benchmark::State& state, const std::string& nom, Iteration iteration) {
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state) iteration();
    CALLGRIND_TOGGLE_COLLECT;
    const std::string vidage = nom + ' ' + std::to_string(state.iterations());
    CALLGRIND_DUMP_STATS_AT(vidage.c_str());
}

void Affiche(std::uint8_t type, const core::Octets& octets) {
    Donnee.TypeCourant = type;
    Donnee.Valeur = octets;
    AfficheValeur();
}

// The fields the refresh writes for a value (decimal or real, hexadecimal, the binary boxes of
// the type's bytes) and the size label.
std::vector<TEdit*> ChampsEcrits(const TFrm_Main& f) {
    std::vector<TEdit*> champs;
    if (core::EstEntier(Donnee)) {
        champs = {f.Ed_NonSigne, f.Ed_Signe};
    } else {
        champs = {f.Ed_Reel};
    }
    champs.push_back(f.Ed_Hexa);
    for (TEdit* boite : {f.Ed_Binaire01, f.Ed_Binaire02, f.Ed_Binaire03, f.Ed_Binaire04,
                         f.Ed_Binaire05, f.Ed_Binaire06, f.Ed_Binaire07, f.Ed_Binaire08,
                         f.Ed_Binaire09, f.Ed_Binaire10}) {
        if (boite->Visible()) champs.push_back(boite);
    }
    return champs;
}

// What the window shows for a value: the fields' texts, then the size label's.
std::vector<QString> TextesAffiches(const Cas& cas, const core::Octets& octets) {
    Affiche(cas.type, octets);
    std::vector<QString> textes;
    for (const TEdit* champ : ChampsEcrits(*Frm_Main)) textes.push_back(champ->Text());
    textes.push_back(Frm_Main->Lb_Taille->text());
    return textes;
}

// Shows a window of plain controls at the main window's size and in its font.
bool MontreCommeLaFenetre(QWidget& fenetre) {
    fenetre.setFont(Frm_Main->font());
    fenetre.setFixedSize(Frm_Main->size());
    fenetre.show();
    return QTest::qWaitForWindowExposed(&fenetre);
}

void Rafraichissement(benchmark::State& state, const std::string& nom, const Cas& cas) {
    Frm_Main->CB_Type->SetFocus();
    // Both values written once before the count, as the floor's are.
    Affiche(cas.type, cas.a);
    Affiche(cas.type, cas.b);
    bool premiere = true;
    Mesure(state, nom + '/' + cas.nom, [&] {
        Affiche(cas.type, premiere ? cas.a : cas.b);
        premiere = !premiere;
    });
    if (erreur) state.SkipWithError("le rafraîchissement a signalé une erreur");
}

// A panel: the key of its action, its widget's name, the benchmarks' name for it.
struct Panneau {
    Qt::Key touche;
    const char* objet;
    std::string nom;
};

const std::array<Panneau, 2> Panneaux{{{Qt::Key_F2, "Anatomie", "anatomie"}, {Qt::Key_F3, "Lectures", "lectures"}}};

// The frame's checkable action that opens and closes a panel, found by its key: its menu entry
// until the panel is built, its dock's own action afterwards.
QAction* ActionDuPanneau(Qt::Key touche) {
    for (QAction* action : programme->Cadre().findChildren<QAction*>()) {
        if (action->isCheckable() && action->shortcut() == QKeySequence(touche)) return action;
    }
    return nullptr;
}

// Opens or closes a panel through its action, as F2 and F3 do; false when it has none.
bool MontrePanneau(const Panneau& panneau, bool ouvert) {
    QAction* action = ActionDuPanneau(panneau.touche);
    if (!action) return false;
    if (action->isChecked() != ouvert) action->trigger();
    return true;
}

void MontrePanneaux(bool ouverts) {
    for (const Panneau& panneau : Panneaux) MontrePanneau(panneau, ouverts);
}

// The process's peak resident memory so far, in KiB, as /proc tells it (VmHWM).
double PicDeMemoire() {
    std::ifstream etat("/proc/self/status");
    std::string ligne;
    while (std::getline(etat, ligne)) {
        if (ligne.rfind("VmHWM:", 0) == 0) return std::stod(ligne.substr(6));
    }
    return 0;
}

// The peak once the window has first shown, before any benchmark: the window's own start.
double memoireAuDemarrage = 0;

// A panel opened for the first time: built, laid out beside the form, shown with the value,
// painted and flushed. Each panel's stays open, so that after the last both are, when the
// process's peak memory is read against the window's own start; then both close again. Runs
// once, first, since a panel is built only once.
void Ouverture(benchmark::State& state, const Panneau& panneau) {
    if (!ActionDuPanneau(panneau.touche)) return state.SkipWithError("pas d'action pour ce panneau");
    if (programme->Cadre().findChild<QWidget*>(panneau.objet)) return state.SkipWithError("panneau déjà construit");
    Mesure(state, "Ouverture/" + panneau.nom, [&] {
        MontrePanneau(panneau, true);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    });
    const QWidget* ouvert = programme->Cadre().findChild<QWidget*>(panneau.objet);
    if (!ouvert || !ouvert->isVisible()) return state.SkipWithError("le panneau ne s'est pas ouvert");
    if (&panneau != &Panneaux.back()) return;
    state.counters["pic_Kio"] = PicDeMemoire();
    state.counters["pic_sur_demarrage"] = PicDeMemoire() / memoireAuDemarrage;
    MontrePanneaux(false);
}


// The refresh with the anatomy panel and the panel of every reading open: each of them follows
// every refresh.
void RafraichissementAvecPanneaux(benchmark::State& state, const Cas& cas) {
    MontrePanneaux(true);
    Rafraichissement(state, "Panneaux", cas);
    MontrePanneaux(false);
}

// A shown window of plain controls at the places, sizes and font of the ones the refresh writes,
// its focus on none of them (the window itself holds it, as the type list holds the real one's).
void Plancher(benchmark::State& state, const Cas& cas) {
    const std::vector<QString> a = TextesAffiches(cas, cas.a);
    const std::vector<QString> b = TextesAffiches(cas, cas.b);
    QWidget fenetre;
    std::vector<QLineEdit*> champs;
    for (const TEdit* modele : ChampsEcrits(*Frm_Main)) {
        if (a[champs.size()] == b[champs.size()]) return state.SkipWithError("une vue ne change pas");
        auto* champ = new QLineEdit(&fenetre);
        champ->setGeometry(QRect(modele->mapTo(Frm_Main, QPoint()), modele->size()));
        champs.push_back(champ);
    }
    auto* taille = new QLabel(&fenetre);
    taille->setGeometry(Frm_Main->Lb_Taille->geometry());
    fenetre.setFocusPolicy(Qt::StrongFocus);
    if (!MontreCommeLaFenetre(fenetre)) return state.SkipWithError("fenêtre non exposée");
    fenetre.setFocus();
    const auto ecrit = [&](const std::vector<QString>& textes) {
        for (std::size_t i = 0; i < champs.size(); ++i) champs[i]->setText(textes[i]);
        taille->setText(textes.back());
    };
    ecrit(a);
    ecrit(b);
    bool premiere = true;
    Mesure(state, "Plancher/" + cas.nom, [&] {
        ecrit(premiere ? a : b);
        premiere = !premiere;
    });
}

// Gives the focus to a field of the main window, active again after a floor's window.
bool DonneLeFocus(TEdit& champ) {
    Frm_Main->activateWindow();
    if (!QTest::qWaitForWindowActive(Frm_Main)) return false;
    champ.SetFocus();
    return champ.Focused();
}

// Counts the paints a widget receives.
class Peintures : public QObject {
public:
    explicit Peintures(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~Peintures() override { widget_.removeEventFilter(this); }
    Peintures(const Peintures&) = delete;
    Peintures& operator=(const Peintures&) = delete;

    int nombre = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++nombre;
        return false;
    }

private:
    QWidget& widget_;
};

// Paints and flushes what the last events left to update, as the event loop would before it
// waits again; false when the widget watched was not painted.
bool PeintEtAffiche(const Peintures& peintures) {
    const int avant = peintures.nombre;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return peintures.nombre > avant;
}

// What a keystroke iteration types: two keys into a field of the window, the first changing the
// value and the second giving it back, under a type and from one of its values.
struct Saisie {
    std::string nom;
    const Cas& cas;
    TEdit* TFrm_Main::*champ;
    Qt::Key aller;
    Qt::Key retour;
};

// A digit typed at the end of the unsigned field and taken back with Backspace; Up and Down in
// the real field, which step the value to its neighbour and back: a change of its last bits.
const std::array<Saisie, 2> Saisies{{
    {"entier_long", Types[2], &TFrm_Main::Ed_NonSigne, Qt::Key_7, Qt::Key_Backspace},
    {"reel_etendu", Types[6], &TFrm_Main::Ed_Reel, Qt::Key_Up, Qt::Key_Down},
}};

void Tape(const Saisie& saisie, bool aller) {
    QTest::keyClick(Frm_Main->*saisie.champ, aller ? saisie.aller : saisie.retour);
}

// The value shown, the focus in the field with its caret at the end.
bool PrepareFrappe(const Saisie& saisie) {
    Affiche(saisie.cas.type, saisie.cas.a);
    TEdit& champ = *(Frm_Main->*saisie.champ);
    if (!DonneLeFocus(champ)) return false;
    champ.SetSelStart(static_cast<int>(champ.Text().size()));
    return true;
}

// Keystrokes, each read, refreshed, followed by `apres(aller)` and the window painted and
// flushed before the next.
template <typename Apres>
void Frappes(benchmark::State& state, const std::string& nom, const Saisie& saisie, Apres apres) {
    TFrm_Main& f = *Frm_Main;
    if (!PrepareFrappe(saisie)) return state.SkipWithError("le champ n'a pas le focus");
    const QString avant = f.Ed_Hexa->Text();
    // The hexadecimal field changes at every keystroke: its paint shows the frame was drawn.
    const Peintures peintures(*f.Ed_Hexa);
    PeintEtAffiche(peintures);  // what was pending, before the count
    bool peinte = true;
    Mesure(state, nom, [&] {
        for (const bool aller : {true, false}) {
            Tape(saisie, aller);
            apres(aller);
            peinte = PeintEtAffiche(peintures) && peinte;
        }
    });
    if (f.Ed_Hexa->Text() != avant) state.SkipWithError("les frappes n'ont pas été lues");
    if (!peinte) state.SkipWithError("une frappe n'a pas été peinte");
    if (erreur) state.SkipWithError("la frappe a signalé une erreur");
    // Two keystrokes an iteration: the counter gives the time of one.
    state.counters["par_frappe"] = benchmark::Counter(
        2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Frappe(benchmark::State& state) {
    Frappes(state, "Frappe", Saisies[0], [](bool) {});
}

// The same keystrokes with one panel open, which follows each of them.
void FrappeAvecPanneau(benchmark::State& state, const Panneau& panneau, const Saisie& saisie) {
    if (!MontrePanneau(panneau, true)) return state.SkipWithError("pas d'action pour ce panneau");
    Frappes(state, "Frappe/" + panneau.nom + '/' + saisie.nom, saisie, [](bool) {});
    MontrePanneau(panneau, false);
}

// Its floor: the same keystrokes with the panels closed, and after each the texts the panel
// showed after it, written into the panel's plain copy (see PlancherDePanneau), painted and
// flushed with the window.
void FrappePlancher(benchmark::State& state, const Panneau& panneau, const Saisie& saisie) {
    if (!MontrePanneau(panneau, true)) return state.SkipWithError("pas d'action pour ce panneau");
    QCoreApplication::sendPostedEvents();
    const QWidget* ouvert = programme->Cadre().findChild<QWidget*>(panneau.objet);
    if (!PrepareFrappe(saisie) || !ouvert) return state.SkipWithError("le panneau ou le champ manque");
    // What the panel shows after the first key and after the second, which gives back the start.
    PlancherDePanneau plancher(*ouvert);
    Tape(saisie, true);
    const std::vector<QString> apresLAller = plancher.Textes();
    Tape(saisie, false);
    const std::vector<QString> apresLeRetour = plancher.Textes();
    MontrePanneau(panneau, false);
    if (!plancher.Inconnu().isEmpty()) return state.SkipWithError("une vue sans copie simple");
    if (apresLAller == apresLeRetour) return state.SkipWithError("le panneau ne change pas");
    plancher.Ecrit(apresLeRetour);
    if (!plancher.Montre()) return state.SkipWithError("fenêtre non exposée");
    Frappes(state, "Frappe/plancher_" + panneau.nom + '/' + saisie.nom, saisie,
            [&](bool aller) { plancher.Ecrit(aller ? apresLAller : apresLeRetour); });
}

// A megabyte of digits, as a long number copied from elsewhere would be.
QString Megaoctet() {
    QString texte;
    while (texte.size() < 1'000'000) texte += QStringLiteral("1234567890");
    return texte;
}

// The unsigned field focused under "entier long", and a megabyte in the clipboard.
bool PrepareCollage() {
    TFrm_Main& f = *Frm_Main;
    Affiche(core::EntierLong, Types[2].a);
    QApplication::clipboard()->setText(Megaoctet());
    return DonneLeFocus(*f.Ed_NonSigne);
}

// Ctrl+A, Ctrl+V: the field reads the megabyte and the refresh puts back the value's own text.
void Colle() {
    QTest::keyClick(Frm_Main->Ed_NonSigne, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Frm_Main->Ed_NonSigne, Qt::Key_V, Qt::ControlModifier);
}

// A megabyte pasted into the unsigned field, read, refreshed, painted and flushed.
void Collage(benchmark::State& state) {
    if (!PrepareCollage()) return state.SkipWithError("le champ n'a pas le focus");
    const Peintures peintures(*Frm_Main->Ed_NonSigne);
    bool peinte = true;
    Mesure(state, "Collage/fenetre", [&] {
        Colle();
        peinte = PeintEtAffiche(peintures) && peinte;
    });
    if (Frm_Main->Ed_NonSigne->Text().size() > 20) state.SkipWithError("le collage n'a pas été lu");
    if (!peinte) state.SkipWithError("le collage n'a pas été peint");
    if (erreur) state.SkipWithError("le collage a signalé une erreur");
}

// Its floor: the same megabyte, then the text the refresh puts back, written with setText into a
// plain field of the unsigned field's place, size and font in a shown window, painted and
// flushed.
void CollagePlancher(benchmark::State& state) {
    if (!PrepareCollage()) return state.SkipWithError("le champ n'a pas le focus");
    Colle();
    const QString megaoctet = QApplication::clipboard()->text();
    const QString remis = Frm_Main->Ed_NonSigne->Text();
    QWidget fenetre;
    auto* champ = new QLineEdit(&fenetre);
    champ->setGeometry(Frm_Main->Ed_NonSigne->geometry());
    // Without length limit, as the program's fields: Qt would keep the first 32767 characters.
    champ->setMaxLength(std::numeric_limits<int>::max());
    if (!MontreCommeLaFenetre(fenetre)) return state.SkipWithError("fenêtre non exposée");
    champ->setFocus();
    const Peintures peintures(*champ);
    bool peinte = true;
    Mesure(state, "Collage/plancher", [&] {
        champ->setText(megaoctet);
        champ->setText(remis);
        peinte = PeintEtAffiche(peintures) && peinte;
    });
    if (!peinte) state.SkipWithError("le champ n'a pas été peint");
}

}  // namespace

// The offscreen platform's screen is 800 pixels wide by default, narrower than the window with
// the readings panel beside it, which would then scroll and paint only part of the panel. Its
// screen here is as large as the tests' X server's; its density is the default one.
bool EcranHorsEcran(QTemporaryFile& configuration) {
    if (!configuration.open()) return false;
    configuration.write(R"({"screens": [{"name": "Octets", "x": 0, "y": 0, "width": 1280, "height": 1024,
                                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    configuration.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configuration.fileName()));
    return true;
}

int main(int argc, char** argv) {
    QTemporaryFile configuration;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !EcranHorsEcran(configuration)) return 1;
    // The window as the program sets it up.
    plateforme::TApplication application(argc, argv);
    application.Initialize();
    TraduitQtEnFrancais();
    application.OnException = [](TObject*, std::exception_ptr) { erreur = true; };
    // The window starts in its first arrangement, whatever the user's settings keep.
    const QTemporaryDir reglages;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, reglages.path());
    Programme fenetre;
    programme = &fenetre;
    Frm_Main->Show();
    if (!QTest::qWaitForWindowActive(Frm_Main)) return 1;

    memoireAuDemarrage = PicDeMemoire();

    for (const Panneau& panneau : Panneaux) {
        benchmark::RegisterBenchmark(("Ouverture/" + panneau.nom).c_str(),
                                     [&panneau](benchmark::State& state) { Ouverture(state, panneau); })
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (const Cas& cas : Types) {
        benchmark::RegisterBenchmark(("Rafraichissement/" + cas.nom).c_str(), [&cas](benchmark::State& state) {
            Rafraichissement(state, "Rafraichissement", cas);
        });
        benchmark::RegisterBenchmark(("Plancher/" + cas.nom).c_str(),
                                     [&cas](benchmark::State& state) { Plancher(state, cas); });
    }
    for (const Cas* cas : {&Types[0], &Types[1], &Types[2], &Types[3], &Types[4], &Types[5],
                           &Types[6], &PlusLongueValeurExacte}) {
        benchmark::RegisterBenchmark(("Panneaux/" + cas->nom).c_str(), [cas](benchmark::State& state) {
            RafraichissementAvecPanneaux(state, *cas);
        })->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("Frappe", Frappe);
    for (const Panneau& panneau : Panneaux) {
        for (const Saisie& saisie : Saisies) {
            const std::string cas = panneau.nom + '/' + saisie.nom;
            benchmark::RegisterBenchmark(("Frappe/" + cas).c_str(), [&panneau, &saisie](benchmark::State& state) {
                FrappeAvecPanneau(state, panneau, saisie);
            });
            benchmark::RegisterBenchmark(("Frappe/plancher_" + cas).c_str(),
                                         [&panneau, &saisie](benchmark::State& state) {
                                             FrappePlancher(state, panneau, saisie);
                                         });
        }
    }
    benchmark::RegisterBenchmark("Collage/fenetre", Collage)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Collage/plancher", CollagePlancher)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
