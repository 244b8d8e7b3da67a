// A storm of user actions on the program's own window: seeded, replayable, and checked after
// every key and every mouse click against what the core writes of the bytes and the type.
//
//   tempete [graine [actions]]        (without arguments: the short run of the test suite)
//
// Keys go to whatever has the keyboard focus and mouse clicks to whatever lies under the pointer
// (both through the window system's entry, as real input does), so popups, disabled and hidden
// controls get what a user would give them. After every key and click:
// - only the errors the program may raise reached the application object: an overflow from the
//   real field, an invalid operation from the refresh of a real type, the refusal of a paste of
//   bytes with the core's own message, nothing else;
// - every handler that ran left the bytes that the core operation the action asks for makes of
//   a copy of them (modele_gestionnaires.h), and a paste of bytes the core's paste;
// - every view that is not being edited shows what the core makes of the bytes and the type;
// - the bytes beyond the type's size moved only through the all-bits buttons, and no byte moved
//   without an edit, a value button, a step key, a command of the "Édition" menu or a panel's
//   request;
// - the anatomy panel, while open, shows the bytes in its bit grid.
// The panels are opened and closed (F2, F3, a dock's close button), floated and docked again,
// and used as a user would: bits of the grid clicked or flipped with Space, "Précédent" and
// "Suivant", rows of "Toutes les lectures" chosen by Enter or a double click; each request is checked against the core (modele_gestionnaires.h).
// On a failure it prints the seed, the action's number and the actions that led there.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>

#include "cadre/cadre.h"
#include "Un_Main/etat_fenetre.h"
#include "core/chiffres.h"
#include "core/ecrit_lecture.h"
#include "core/lectures.h"
#include "core/lit_hexa_flottant.h"
#include "core/liste_types.h"
#include "core/reels.h"
#include "essai_octets.h"
#include "modele_gestionnaires.h"
#include "panneaux/panneau_anatomie.h"
#include "panneaux/panneau_lectures.h"
#include "plateforme/erreurs.h"
#include "vues/grille_bits.h"
#include "tests/plateforme/principal_test.h"

namespace {

// The test suite's run: long enough to pass every control many times, short enough for CI.
constexpr std::uint64_t GraineCourte = 20240611;
constexpr long ActionsCourtes = 2500;

struct Etape {
    QString libelle;
    std::function<void()> joue;
};

// What the checks learn from the program between two steps.
struct Journal {
    QStringList fautes;
    bool saisie = false;      // the user changed a field's text
    bool clicValeur = false;  // a button, a step key, a command of the "Édition" menu or a panel set the value
    bool collage = false;     // the step was Ctrl+Shift+V
    bool clicTout = false;    // one of the all-bits buttons ran
    // The text an overflow left in the real field, as the user typed it.
    std::optional<QString> texteDeborde;
    long debordements = 0, operationsInvalides = 0, refusDeCollage = 0, refusDePanneau = 0, boites = 0, quitter = 0;
} journal;

TFrm_Main& F() { return *Frm_Main; }

QList<TEdit*> Champs() {
    TFrm_Main& f = F();
    return {f.Ed_NonSigne,  f.Ed_Signe,     f.Ed_Reel,      f.Ed_Hexa,      f.Ed_Binaire01,
            f.Ed_Binaire02, f.Ed_Binaire03, f.Ed_Binaire04, f.Ed_Binaire05, f.Ed_Binaire06,
            f.Ed_Binaire07, f.Ed_Binaire08, f.Ed_Binaire09, f.Ed_Binaire10};
}

QWidget* Controle(const QString& nom) { return F().findChild<QWidget*>(nom); }

// The real field's text for the bytes, or none when the bytes have no real text.
QString ReelAttendu() {
    try {
        return Texte(core::ReelEnTexte(Donnee));
    } catch (const core::EInvalidOp&) {
        return {};
    }
}

bool ReelSansTexte() {
    try {
        core::ReelEnTexte(Donnee);
        return false;
    } catch (const core::EInvalidOp&) {
        return true;
    }
}

bool DebordeEnLisant(const QString& texte) {
    core::Etat copie = Donnee;
    try {
        core::LitReel(copie, Utf8(texte));
    } catch (const core::EOverflow&) {
        return true;
    } catch (...) {
    }
    return false;
}

// The box text of a paste of the clipboard's text into the bytes as they are; empty when the
// paste is accepted.
QString RefusDuCollage() {
    core::Etat copie = Donnee;
    std::string message;
    if (core::ColleOctets(copie, Utf8(QApplication::clipboard()->text()), message)) return {};
    return plateforme::TexteDeLaBoiteErreur(Texte(message));
}

// The refusal a panel's field would give for the text it holds: the anatomy's hexadecimal float
// or an open cell of every reading, each named for screen readers after what it writes. Empty
// when the text would be taken.
QString RefusDuChampDePanneau(const QLineEdit& champ) {
    static const QRegularExpression celluleOuverte(
        QStringLiteral("^Nouvelle valeur en (.+), ordre (Intel|Motorola) \\((petit|gros)-boutiste\\)$"));
    core::Etat copie = Donnee;
    std::string message;
    const std::string texte = Utf8(champ.text());
    if (champ.accessibleName() == QStringLiteral("Hexadécimal flottant")) {
        if (core::LitHexaFlottant(copie, texte, message)) return {};
    } else if (const QRegularExpressionMatch cellule = celluleOuverte.match(champ.accessibleName()); cellule.hasMatch()) {
        const auto& lignes = core::LignesDeLecture;
        const auto ligne = std::ranges::find(lignes, Utf8(cellule.captured(1)), &core::LigneDeLecture::nom);
        if (ligne == lignes.end()) return {};
        const auto ordre = cellule.captured(2) == QStringLiteral("Intel") ? core::OrdreOctets::Intel : core::OrdreOctets::Motorola;
        if (core::EcritLecture(copie, static_cast<int>(ligne - lignes.begin()), ordre, texte, message)) return {};
    } else {
        return {};
    }
    return plateforme::TexteDeLaBoiteErreur(Texte(message));
}

// Whether a field of a panel holds a text that it refuses with this message.
bool RefusDUnPanneau(const QString& message) {
    for (const QLineEdit* champ : F().window()->findChildren<QLineEdit*>())
        if (const QString refus = RefusDuChampDePanneau(*champ); !refus.isEmpty() && refus == message) return true;
    return false;
}

// The errors the program may raise, each where it may raise it.
void VerifieErreur(const QString& message, const plateforme::TObject* Sender) {
    if (message == plateforme::TexteDeLaBoiteErreur(QString::fromUtf8(core::EOverflow().what()))) {
        ++journal.debordements;
        if (!core::EstReel(Donnee) || !DebordeEnLisant(F().Ed_Reel->text()) ||
            (Sender && Sender != F().Ed_Reel)) {
            journal.fautes << "débordement hors de la lecture du champ réel";
        }
        journal.texteDeborde = F().Ed_Reel->text();
    } else if (message ==
               plateforme::TexteDeLaBoiteErreur(QString::fromUtf8(core::EInvalidOp().what()))) {
        ++journal.operationsInvalides;
        if (!core::EstReel(Donnee) || !ReelSansTexte()) {
            journal.fautes << "opération invalide hors de l'affichage d'un réel sans texte";
        }
    } else if (journal.collage && message == RefusDuCollage()) {
        ++journal.refusDeCollage;
    } else if (RefusDUnPanneau(message)) {
        ++journal.refusDePanneau;
    } else {
        journal.fautes << "erreur inattendue: " + message;
    }
}

void EnregistreErreur(plateforme::TObject* Sender, std::exception_ptr E) {
    try {
        std::rethrow_exception(E);
    } catch (const core::EConvertError& erreur) {
        journal.fautes << QString("EConvertError échappée: ") + QString::fromUtf8(erreur.what());
    } catch (const core::Exception& erreur) {
        VerifieErreur(plateforme::TexteDeLaBoiteErreur(QString::fromUtf8(erreur.what())), Sender);
    } catch (const std::exception& erreur) {
        journal.fautes << QString("exception inattendue: ") + QString::fromUtf8(erreur.what());
    } catch (...) {
        journal.fautes << "exception inconnue";
    }
}

// The real error box, read as it is closed.
void NoteLaBoite(const essai::BoiteVue& boite) {
    ++journal.boites;
    if (boite.titre != plateforme::Application->Title()) journal.fautes << "titre de boîte";
    VerifieErreur(boite.texte, nullptr);
}

// The window's focus, also while the window is inactive (after an error box). The form's own
// focus widget would still name the field last focused while a panel beside it has the focus.
// A panel floating on its own takes the focus into a window of its own, where the main window
// keeps naming its last focused control.
bool AuFocus(const QWidget& controle) {
    return !qobject_cast<QDockWidget*>(QApplication::activeWindow()) && F().window()->focusWidget() == &controle;
}
// The field holds a text of the user's: typed, pasted, cut or undone since the program last
// wrote a different text there (which clears the undo history). Qt's modified flag alone says
// no after Ctrl+Z went back to the program's text, which is then the user's, read on leaving.
bool Saisi(const TEdit& champ) {
    return champ.isModified() || champ.isUndoAvailable() || champ.isRedoAvailable();
}
// A field is being edited while it has the focus and holds the user's own text.
bool EnCours(const TEdit& champ) { return AuFocus(champ) && Saisi(champ); }

void Compare(QStringList& ecarts, const QString& vue, const QString& vu, const QString& attendu) {
    if (vu != attendu) ecarts << QString("%1 «%2» au lieu de «%3»").arg(vue, vu.left(60), attendu);
}

QString Oui(bool oui) { return oui ? "oui" : "non"; }

// Every view against the core's writers on the module's state.
QStringList Ecarts() {
    TFrm_Main& f = F();
    QStringList e;
    const core::Etat& d = Donnee;
    if (d.TypeCourant < core::EntierCourt || d.TypeCourant > core::ReelEtendu)
        return {"type hors table"};
    const bool entier = core::EstEntier(d);
    const int n = core::Taille(d);
    const auto ordre =
        f.Rb_Intel->isChecked() ? core::OrdreOctets::Intel : core::OrdreOctets::Motorola;
    const QString inactif = " - - - ";

    Compare(e, "CB_Type.ItemIndex", QString::number(f.CB_Type->currentIndex()),
            QString::number(core::ArticleDuType(d.TypeCourant)));
    if (f.Rb_Intel->isChecked() == f.Rb_Motorola->isChecked()) e << "un seul bouton radio coché";
    for (QWidget* w : std::initializer_list<QWidget*>{f.Ed_NonSigne, f.Bt_NS_Mini, f.Bt_NS_Maxi,
                                                      f.Ed_Signe, f.Bt_S_Mini, f.Bt_S_Maxi}) {
        Compare(e, w->objectName() + ".Enabled", Oui(w->isEnabled()), Oui(entier));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{f.Ed_Reel, f.Bt_R_Mini, f.Bt_R_Maxi}) {
        Compare(e, w->objectName() + ".Enabled", Oui(w->isEnabled()), Oui(!entier));
    }
    if (entier) {
        // Read and rewritten at every keystroke: they agree even while typed into.
        Compare(e, "Ed_NonSigne", f.Ed_NonSigne->text(), Texte(core::DecimalNonSigne(d)));
        Compare(e, "Ed_Signe", f.Ed_Signe->text(), Texte(core::DecimalSigne(d)));
        Compare(e, "Ed_Reel", f.Ed_Reel->text(), inactif);
    } else {
        Compare(e, "Ed_NonSigne", f.Ed_NonSigne->text(), inactif);
        Compare(e, "Ed_Signe", f.Ed_Signe->text(), inactif);
        const QString attendu = ReelAttendu();
        const QString vu = f.Ed_Reel->text();
        if (vu == attendu) journal.texteDeborde.reset();
        if (!EnCours(*f.Ed_Reel) && vu != attendu && vu != journal.texteDeborde) {
            Compare(e, "Ed_Reel", vu, attendu);
        }
    }
    if (!AuFocus(*f.Ed_Hexa)) {
        Compare(e, "Ed_Hexa", f.Ed_Hexa->text(), Texte(core::HexaAffichage(d, ordre)));
    } else if (!Saisi(*f.Ed_Hexa)) {
        // Entered, or Enter pressed: the edit form, highest byte first.
        Compare(e, "Ed_Hexa (saisie)", f.Ed_Hexa->text(), Texte(core::HexaSaisie(d)));
    }
    for (int k = 1; k <= 10; ++k) {
        TEdit& boite = *Champs()[3 + k];
        Compare(e, boite.objectName() + ".Visible", Oui(!boite.isHidden()), Oui(k <= n));
        if (k <= n && !EnCours(boite)) {
            Compare(e, boite.objectName(), boite.text(),
                    Texte(core::BinaireOctet(d.Valeur[core::IndexOctet(d, ordre, k) - 1])));
        }
    }
    Compare(e, "Lb_Taille", f.Lb_Taille->text(), Texte(core::TexteTaille(d)));
    if (const PanneauAnatomie* anatomie = essai::Cadre().Anatomie(); anatomie && anatomie->isVisible()) {
        const GrilleBits& grille = anatomie->Grille();
        Compare(e, "GrilleBits.NombreDeBits", QString::number(grille.NombreDeBits()), QString::number(8 * n));
        for (int bit = 0; bit < std::min(grille.NombreDeBits(), 8 * n); ++bit) {
            const bool attendu = (d.Valeur[static_cast<std::size_t>(bit / 8)] >> (bit % 8)) & 1;
            Compare(e, QString("GrilleBits bit %1").arg(bit), Oui(grille.Bit(bit)), Oui(attendu));
        }
    }
    // Once a popup has closed, the window system gives the activation back a little later; until
    // then Qt still names the popup's list as the focus.
    QWidget* focus = F().focusWidget();
    if (QApplication::activeWindow() == &F() && focus &&
        (!focus->isEnabled() || !focus->isVisible())) {
        e << "focus sur " + focus->objectName();
    }
    return e;
}

// An error box leaves no window active; the window system gives the activation back later.
bool Reactive() {
    if (!F().isVisible()) return false;
    if (QApplication::activeWindow() != &F() && !QApplication::activeModalWidget()) {
        F().activateWindow();
    }
    return QApplication::activeWindow() == &F() || QTest::qWaitForWindowActive(&F());
}

// Learns that a panel's request ran, once the panel is built, with the model checking it.
void ObserveLesPanneaux() {
    static const PanneauAnatomie* anatomieVue = nullptr;
    static const PanneauLectures* lecturesVues = nullptr;
    const auto signaleEtFait = [](auto gestionnaire) {
        return [gestionnaire](auto... arguments) {
            journal.clicValeur = true;
            gestionnaire(arguments...);
        };
    };
    if (PanneauAnatomie* anatomie = essai::Cadre().Anatomie(); anatomie && anatomie != anatomieVue) {
        ModeliseLAnatomie(*anatomie);
        anatomie->OnBascule = signaleEtFait(anatomie->OnBascule);
        anatomie->OnPrecedent = signaleEtFait(anatomie->OnPrecedent);
        anatomie->OnSuivant = signaleEtFait(anatomie->OnSuivant);
        anatomieVue = anatomie;
    }
    if (PanneauLectures* lectures = essai::Cadre().Lectures(); lectures && lectures != lecturesVues) {
        ModeliseLesLectures(*lectures);
        lectures->OnChoisitType = signaleEtFait(lectures->OnChoisitType);
        lecturesVues = lectures;
    }
}

// One key or click, then every check.
bool Joue(const Etape& etape, QString& faute) {
    if (!Reactive()) {
        faute = "la fenêtre est fermée ou ne redevient pas active";
        return false;
    }
    ObserveLesPanneaux();
    const core::Octets avant = Donnee.Valeur;
    const int tailleAvant = core::Taille(Donnee);
    auto* focusAvant = dynamic_cast<TEdit*>(F().focusWidget());
    const bool enAttente = focusAvant && Saisi(*focusAvant);
    journal.saisie = journal.clicValeur = journal.clicTout = journal.collage = false;
    journal.fautes.clear();

    // Letters typed into the type list search its items; Qt adds a letter that follows the
    // previous one within the same millisecond to the search. Each step starts a new search, as
    // after a pause, so that a replay does not depend on the machine's speed.
    QAbstractItemView* liste = F().CB_Type->view();
    const QModelIndex article = liste->currentIndex();
    liste->keyboardSearch({});
    liste->setCurrentIndex(article);

    etape.joue();
    QCoreApplication::processEvents();

    QStringList ecarts = journal.fautes + Ecarts();
    const int taille = std::max(tailleAvant, core::Taille(Donnee));
    if (!journal.clicTout &&
        !std::equal(avant.begin() + taille, avant.end(), Donnee.Valeur.begin() + taille)) {
        ecarts << "octets au-delà de la taille changés";
    }
    if (!enAttente && !journal.saisie && !journal.clicValeur && avant != Donnee.Valeur) {
        ecarts << "octets changés sans saisie ni bouton";
    }
    if (!ecarts.isEmpty()) {
        const auto nom = [](QWidget* w) {
            return w ? w->metaObject()->className() + QString(" ") + w->objectName() : QString("-");
        };
        ecarts << "focus " + nom(QApplication::focusWidget()) + ", popup " +
                      nom(QApplication::activePopupWidget()) + ", fenêtre active " +
                      nom(QApplication::activeWindow());
    }
    faute = ecarts.join("\n  ");
    return ecarts.isEmpty();
}

// The actions, drawn from the seeded generator.

std::mt19937_64 alea;

int Entre(int bas, int haut) { return std::uniform_int_distribution<int>(bas, haut)(alea); }
bool Chance(double p) { return std::bernoulli_distribution(p)(alea); }
template <typename T>
const T& Un(const QList<T>& liste) {
    return liste[Entre(0, static_cast<int>(liste.size()) - 1)];
}

QString Lisible(QString texte) {
    if (texte.size() > 40) texte = texte.left(30) + QString("…(%1 car.)").arg(texte.size());
    QString r;
    for (QChar c : texte)
        r += c.unicode() < 32 || c.unicode() == 127
                 ? QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0'))
                 : QString(c);
    return r;
}

// A key as the keyboard gives it: the key code and the text it types.
Etape Cle(Qt::Key cle, Qt::KeyboardModifiers mod = {}, QString texte = {}, QString libelle = {}) {
    if (libelle.isEmpty()) libelle = QKeySequence(QKeyCombination(mod, cle)).toString();
    return {libelle, [=] {
                QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), cle, texte, mod);
            }};
}

Etape Caractere(QChar c) {
    Qt::Key cle = Qt::Key_unknown;
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z')
        cle = Qt::Key(Qt::Key_A + (u - 'a'));
    else if (u < 0x100 && c.isPrint())
        cle = Qt::Key(c.toUpper().unicode());
    const Qt::KeyboardModifiers mod = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    return Cle(cle, mod, QString(c), "«" + QString(c) + "»");
}

// A whole surrogate pair in one key event, as an input method sends an emoji.
Etape Emoji() {
    const QString texte = QString::fromUtf8("\xF0\x9F\x98\x80");
    return {"«😀»", [=] {
                QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), Qt::Key_unknown,
                                    texte, {});
            }};
}

Etape Alt(char lettre) {
    return Cle(Qt::Key(Qt::Key_A + (lettre - 'A')), Qt::AltModifier,
               QString(QChar(lettre).toLower()), QString("Alt+%1").arg(lettre));
}

// A click where the control lies, whatever lies there now.
Etape Clic(const QString& nom) {
    return {"clic " + nom, [nom] {
                QWidget* c = Controle(nom);
                QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
            }};
}

// The right button opens a field's context menu (Annuler, Coller, Supprimer…), which the
// following keys and clicks then drive or close.
Etape ClicDroit(const QString& nom) {
    return {"clic droit " + nom, [nom] {
                QWidget* c = Controle(nom);
                QTest::mouseClick(c, Qt::RightButton, {}, c->rect().center());
            }};
}

Etape Colle(const QString& texte) {
    return {"colle «" + Lisible(texte) + "»", [texte] {
                QApplication::clipboard()->setText(texte);
                QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), Qt::Key_V,
                                    QString(QChar(22)), Qt::ControlModifier);
            }};
}

// Bytes in one of the shapes the paste reader takes, one to eleven of them.
QString OctetsAuHasard() {
    const bool tableau = Chance(0.3);
    QStringList octets;
    for (int i = Entre(1, 11); i > 0; --i) {
        octets << QString("%1%2").arg(tableau ? "0x" : "").arg(Entre(0, 255), 2, 16, QChar('0'));
    }
    return tableau ? "{ " + octets.join(", ") + " }" : octets.join(Un(QStringList{" ", ":", ", ", ""}));
}

// Ctrl+Shift+V with what a "colle" left on the clipboard or with bytes: the bytes that a
// paste made on a copy of them gives, or none changed when the paste is refused.
Etape ColleDesOctets() {
    const QString octets = Chance(0.5) ? OctetsAuHasard() : QString();
    return {"Ctrl+Maj+V" + (octets.isEmpty() ? QString() : " «" + octets + "»"), [octets] {
                if (!octets.isEmpty()) QApplication::clipboard()->setText(octets);
                core::Etat attendu = Donnee;
                std::string refus;
                if (!core::ColleOctets(attendu, Utf8(QApplication::clipboard()->text()), refus)) attendu = Donnee;
                journal.collage = true;
                QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), Qt::Key_V, QString(QChar(22)),
                                    Qt::ControlModifier | Qt::ShiftModifier);
                if (journal.clicValeur && Donnee.Valeur != attendu.Valeur) {
                    journal.fautes << "Ctrl+Maj+V : d'autres octets que ceux du collage";
                }
            }};
}

// The type list opened by the mouse and an item clicked in it.
QList<Etape> PiqueALaSouris(int article) {
    return {
        {"pression CB_Type",
         [] { QTest::mousePress(F().CB_Type, Qt::LeftButton, {}, F().CB_Type->rect().center()); }},
        {QString("clic article %1").arg(article), [article] {
             QAbstractItemView* vue = F().CB_Type->view();
             if (!vue->isVisible()) return;
             const QPoint ou = vue->visualRect(vue->model()->index(article, 0)).center();
             QTest::mouseMove(vue->viewport(), ou);
             QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, ou);
         }}};
}

const QStringList Morceaux = {
    "0",          "1",          "7",     "9",      "12",     "255",    "65535",
    "4294967295", "2147483648", "-",     "+",      " ",      ".",      ",",
    "$",          "0x",         "0X",    "x",      "E",      "e",      "E-",
    "E+",         "1e39",       "1e309", "1e4933", "1e-400", "3.4E38", "1,7976931348623157E308",
    "F",          "a",          "ff",    "G",      "z",      "INF",    "NAN",
    "nan",        "--",         "+-",    "$$",     "é",      "€",      "\u00a0",
    "\u0661",     "1111 0000",  "10",    "ß",      "Ω"};

QString TexteCourt() {
    QString t;
    for (int i = Entre(1, 6); i > 0; --i) t += Un(Morceaux);
    return t;
}

QString TexteLong() {
    const int taille =
        static_cast<int>(std::exp2(std::uniform_real_distribution<double>(0, 16.6)(alea)));
    switch (Entre(0, 5)) {
        case 0:
            return QString(taille, QChar(core::ChiffresHexa[static_cast<std::size_t>(Entre(0, 15))]));
        case 1:
            return "1e" + QString(taille, '9');
        case 2:
            return "0," + QString(taille, '0') + "1";
        case 3: {
            QString t;
            while (t.size() < taille) t += QChar(char16_t(Entre(0, 31)));
            return t + "12";
        }
        case 4:
            return QString::fromUtf8("\xF0\x9F\x98\x80").repeated(taille / 2 + 1) + "5";
        default: {
            QString t;
            while (t.size() < taille) t += Un(Morceaux);
            return t;
        }
    }
}

// A number as a user writes one: sign, digits, a separator, an exponent, often out of range.
QString Nombre() {
    QString t = Un(QStringList{"", "", "-", "+", " "});
    for (int i = Entre(1, 20); i > 0; --i) t += QChar('0' + Entre(0, 9));
    if (Chance(0.5)) {
        t += Chance(0.5) ? '.' : ',';
        for (int i = Entre(0, 20); i > 0; --i) t += QChar('0' + Entre(0, 9));
    }
    if (Chance(0.6))
        t += Un(QStringList{"E", "e", "E-", "E+", "e-"}) + QString::number(Entre(0, 5000));
    return t;
}

// Digits of the field's own kind, so that the readers store whole values often.
QString Chiffres(const QString& alphabet) {
    QString t;
    for (int i = Entre(1, 24); i > 0; --i)
        t += alphabet[Entre(0, static_cast<int>(alphabet.size()) - 1)];
    return t;
}

QString TextePour(const QString& champ) {
    if (Chance(0.5)) return TexteCourt();
    if (champ == "Ed_Reel") return Nombre();
    if (champ == "Ed_Hexa") return Chiffres(QString::fromLatin1(core::ChiffresHexa) +
                                                QString::fromLatin1(core::ChiffresHexaMinuscules.substr(10)) + "7F ");
    if (champ.startsWith("Ed_Binaire")) return Chiffres("01 ");
    return Chance(0.5) ? Nombre() : Chiffres("0123456789-");
}

QList<Etape> Tape(const QString& texte) {
    QList<Etape> etapes;
    for (QChar c : texte) etapes << Caractere(c);
    return etapes;
}

// The anatomy panel's grid, "Précédent" and "Suivant", the readings' table: a click on them
// where they are, when they are open; nothing when they are not.
PanneauAnatomie* AnatomieOuverte() {
    PanneauAnatomie* anatomie = essai::Cadre().Anatomie();
    return anatomie && anatomie->isVisible() ? anatomie : nullptr;
}

// A click in a floating panel goes to a window that the window system activates first, as it
// does for a user's click; the tests' X server has no window manager to do it. False when it
// could not be activated: the click is then not played.
bool ActiveLaFenetreDe(QWidget& widget) {
    QWidget* fenetre = widget.window();
    if (QApplication::activeWindow() == fenetre) return true;
    fenetre->activateWindow();
    return QTest::qWaitForWindowActive(fenetre);
}

Etape ClicSurLeBit(int bit) {
    return {QString("clic bit %1").arg(bit), [bit] {
                PanneauAnatomie* anatomie = AnatomieOuverte();
                if (!anatomie || bit >= anatomie->Grille().NombreDeBits()) return;
                GrilleBits& grille = anatomie->Grille();
                if (!ActiveLaFenetreDe(grille)) return;
                QTest::mouseClick(&grille, Qt::LeftButton, {}, grille.RectangleDuBit(bit).center());
            }};
}

Etape Pas(bool suivant) {
    return {suivant ? "clic Suivant" : "clic Précédent", [suivant] {
                if (PanneauAnatomie* anatomie = AnatomieOuverte(); anatomie && ActiveLaFenetreDe(*anatomie)) {
                    QTest::mouseClick(suivant ? &anatomie->BoutonSuivant() : &anatomie->BoutonPrecedent(),
                                      Qt::LeftButton);
                }
            }};
}

// A panel's dock, when it is open: floated or docked again, or closed as its close button does.
Etape Volet(bool anatomie, bool ferme) {
    return {QString("volet %1 %2").arg(anatomie ? "anatomie" : "lectures", ferme ? "fermé" : "détaché ou rattaché"),
            [anatomie, ferme] {
                QDockWidget* volet = anatomie ? essai::Cadre().VoletAnatomie() : essai::Cadre().VoletLectures();
                if (!volet || volet->isHidden()) return;
                if (ferme) {
                    volet->close();
                } else {
                    volet->setFloating(!volet->isFloating());
                }
            }};
}

// A row of the readings: clicked, then Enter (or a second press, as a double click).
Etape ChoisitLaLigne(int ligne, bool entree) {
    return {QString("ligne %1 des lectures par %2").arg(ligne).arg(entree ? "Entrée" : "double clic"),
            [ligne, entree] {
                PanneauLectures* lectures = essai::Cadre().Lectures();
                if (!lectures || !lectures->isVisible()) return;
                QTableView& table = lectures->Table();
                if (!ActiveLaFenetreDe(table)) return;
                const QModelIndex index = table.model()->index(ligne % table.model()->rowCount(), 0);
                table.scrollTo(index);
                const QPoint centre = table.visualRect(index).center();
                QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre);
                if (entree) {
                    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), Qt::Key_Return, "\r", {});
                } else {
                    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, centre);
                }
            }};
}

struct Acces {
    const char* champ;
    char accelerateur;  // 0: none
};
const QList<Acces> AccesChamps = {{"Ed_NonSigne", 'N'}, {"Ed_Signe", 0},       {"Ed_Signe", 'S'},
                                  {"Ed_Reel", 'R'},     {"Ed_Reel", 0},        {"Ed_Hexa", 'H'},
                                  {"Ed_Hexa", 0},       {"Ed_Binaire01", 'B'}, {"Ed_Binaire02", 0},
                                  {"Ed_Binaire03", 0},  {"Ed_Binaire04", 0},   {"Ed_Binaire05", 0},
                                  {"Ed_Binaire06", 0},  {"Ed_Binaire07", 0},   {"Ed_Binaire08", 0},
                                  {"Ed_Binaire09", 0},  {"Ed_Binaire10", 0},   {"Ed_NonSigne", 0}};

const QStringList TousLesControles = {
    "Lb_Reel",      "Lb_NonSigne",  "Lb_Signe",     "Lb_HExa",      "Lb_Binaire",   "Lb_Taille1",
    "Lb_Taille",    "Lb_Type",      "CB_Type",      "Ed_NonSigne",  "Ed_Signe",     "Bt_NS_Mini",
    "Bt_NS_Maxi",   "Bt_S_Mini",    "Bt_S_Maxi",    "Ed_Hexa",      "Ed_Binaire01", "Bt_Tout_0",
    "Bt_Tout_1",    "Ed_Binaire02", "Ed_Binaire03", "Ed_Binaire04", "Ed_Binaire05", "Ed_Binaire06",
    "Ed_Binaire07", "Ed_Binaire08", "Ed_Binaire09", "Ed_Binaire10", "GB_mode",      "Rb_Intel",
    "Rb_Motorola",  "Ed_Reel",      "Bt_R_Mini",    "Bt_R_Maxi"};

// One action: a few keys and clicks of one intent, drawn from the generator.
QList<Etape> Action() {
    QList<Etape> a;
    const int tirage = Entre(0, 111);
    if (tirage >= 100) {
        // The panels: opened or closed, then used; what is drawn is played only where open.
        if (Chance(0.3)) a << Cle(Chance(0.5) ? Qt::Key_F2 : Qt::Key_F3);
        if (Chance(0.1)) a << Volet(Chance(0.5), Chance(0.3));
        switch (Entre(0, 3)) {
            case 0:
                a << ClicSurLeBit(Entre(0, 79));
                for (int i = Entre(0, 3); i > 0; --i)
                    a << Un(QList<Etape>{Cle(Qt::Key_Left), Cle(Qt::Key_Right), Cle(Qt::Key_Up), Cle(Qt::Key_Down),
                                         Cle(Qt::Key_Home), Cle(Qt::Key_End), Cle(Qt::Key_Space, {}, " ")});
                break;
            case 1:
                for (int i = Entre(1, 3); i > 0; --i) a << Pas(Chance(0.5));
                break;
            default:
                a << ChoisitLaLigne(Entre(0, 40), Chance(0.5));
        }
    } else if (tirage < 30) {
        // Into a field (a disabled or hidden one takes nothing), then text typed or pasted, then
        // maybe leave. What is drawn never depends on the window, so a seed replays the same.
        const Acces acces = Un(AccesChamps);
        a << (acces.accelerateur && Chance(0.5) ? Alt(acces.accelerateur) : Clic(acces.champ));
        if (Chance(0.15)) a << Cle(Qt::Key_End) << Cle(Qt::Key_Backspace, {}, "\b");
        if (Chance(0.75))
            a << Tape(TextePour(acces.champ));
        else if (Chance(0.9))
            a << Colle(Chance(0.5) ? TextePour(acces.champ) : TexteLong());
        else
            a << Emoji();
        const int fin = Entre(0, 2);
        if (fin == 0) a << Cle(Qt::Key_Return, {}, "\r");
        if (fin == 1) a << Cle(Qt::Key_Tab, {}, "\t");
    } else if (tirage < 40) {
        for (int i = Entre(1, 3); i > 0; --i) {
            a << (Chance(0.6) ? Cle(Qt::Key_Tab, {}, "\t")
                              : Cle(Qt::Key_Backtab, Qt::ShiftModifier, {}, "Maj+Tab"));
        }
    } else if (tirage < 52) {
        a << (Chance(0.8) ? Clic(Un(TousLesControles)) : ClicDroit(Un(TousLesControles)));
    } else if (tirage < 62) {
        // K and X have no accelerator; A and I open the menus, whose panels the storm leaves to
        // their own tests.
        static const QList<char> lettres = {'T', 'N', 'S', 'R', 'H', 'B', 'Z',
                                            'U', 'F', 'Z', 'U', 'K', 'X'};
        a << Alt(Chance(0.02) ? 'Q' : Un(lettres));
    } else if (tirage < 74) {
        // The type: by keys in the closed list, by keys in the opened list, or by the mouse.
        const int moyen = Entre(0, 2);
        if (moyen == 2) {
            a << PiqueALaSouris(Entre(0, 8));
        } else {
            a << Alt('T');
            if (moyen == 1)
                a << Un(QList<Etape>{Cle(Qt::Key_F4), Cle(Qt::Key_Down, Qt::AltModifier),
                                     Cle(Qt::Key_Space, {}, " ")});
            static const QList<Etape> touches = {
                Cle(Qt::Key_Up),     Cle(Qt::Key_Down),     Cle(Qt::Key_Home), Cle(Qt::Key_End),
                Cle(Qt::Key_PageUp), Cle(Qt::Key_PageDown), Caractere('e'),    Caractere('r'),
                Caractere('-'),      Cle(Qt::Key_Left),     Cle(Qt::Key_Right)};
            for (int i = Entre(1, 4); i > 0; --i) a << Un(touches);
            if (moyen == 1)
                a << (Chance(0.7) ? Cle(Qt::Key_Return, {}, "\r")
                                  : Cle(Qt::Key_Escape, {}, "\x1b"));
        }
    } else if (tirage < 80) {
        if (Chance(0.5)) {
            a << Clic(Chance(0.5) ? "Rb_Intel" : "Rb_Motorola");
        } else {
            a << Alt('F');
            for (int i = Entre(1, 3); i > 0; --i)
                a << Un(QList<Etape>{Cle(Qt::Key_Up), Cle(Qt::Key_Down), Cle(Qt::Key_Left),
                                     Cle(Qt::Key_Right)});
        }
    } else if (tirage < 92) {
        // A key to whatever has the focus.
        static const QList<Etape> touches = {
            Cle(Qt::Key_Return, {}, "\r"),
            Cle(Qt::Key_Enter, Qt::KeypadModifier, "\r"),
            Cle(Qt::Key_Escape, {}, "\x1b"),
            Cle(Qt::Key_Space, {}, " "),
            Cle(Qt::Key_Left),
            Cle(Qt::Key_Right),
            Cle(Qt::Key_Up),
            Cle(Qt::Key_Down),
            Cle(Qt::Key_Home),
            Cle(Qt::Key_End),
            Cle(Qt::Key_Delete, {}, "\x7f"),
            Cle(Qt::Key_Backspace, {}, "\b"),
            Cle(Qt::Key_Z, Qt::ControlModifier, "\x1a"),
            Cle(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a"),
            Cle(Qt::Key_A, Qt::ControlModifier, "\x01"),
            Cle(Qt::Key_X, Qt::ControlModifier, "\x18"),
            Cle(Qt::Key_V, Qt::ControlModifier, "\x16"),
            ColleDesOctets(),
            Cle(Qt::Key_Minus, Qt::ControlModifier, "-"),
            Cle(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, "-"),
            Cle(Qt::Key_Home, Qt::ShiftModifier),
            Cle(Qt::Key_Left, Qt::ShiftModifier),
            Cle(Qt::Key_Backspace, Qt::ControlModifier),
            Cle(Qt::Key_Down),
            Cle(Qt::Key_Return, {}, "\r"),
            Caractere('z'),
            Caractere('u'),
            Caractere('t'),
            Caractere('f'),
            Caractere('1')};
        for (int i = Entre(1, 2); i > 0; --i) a << Un(touches);
    } else {
        static const QStringList boutons = {"Bt_NS_Mini", "Bt_NS_Maxi", "Bt_S_Mini",
                                            "Bt_S_Maxi",  "Bt_R_Mini",  "Bt_R_Maxi",
                                            "Bt_Tout_0",  "Bt_Tout_1",  "Bt_Quitter"};
        a << Clic(Un(boutons));
    }
    return a;
}

// Wraps a number field's key handler to learn that it took a key, a step of the value.
void ObserveLesPas(TEdit* champ) {
    const plateforme::TKeyEvent gestionnaire = champ->OnKeyDown;
    champ->OnKeyDown = [gestionnaire](plateforme::TObject* Sender, int& Key, Qt::KeyboardModifiers Shift) {
        gestionnaire(Sender, Key, Shift);
        if (Key == 0) journal.clicValeur = true;
    };
}

// Learns that a command of the "Édition" menu that sets the value ran: those with a key.
void ObserveLesCommandes() {
    for (QAction* menu : essai::Cadre().BarreDeMenus().actions()) {
        if (menu->text() != "É&dition") continue;
        for (QAction* commande : menu->menu()->actions()) {
            if (!commande->shortcut().isEmpty()) {
                QObject::connect(commande, &QAction::triggered, [] { journal.clicValeur = true; });
            }
        }
    }
}

// Wraps a button's handler to learn that it ran, and leaves it acting as before.
void Observe(TButton* bouton, bool tout) {
    const plateforme::TNotifyEvent gestionnaire = bouton->OnClick;
    bouton->OnClick = [gestionnaire, tout](plateforme::TObject* Sender) {
        journal.clicValeur = true;
        journal.clicTout = journal.clicTout || tout;
        gestionnaire(Sender);
    };
}

}  // namespace

int main(int argc, char** argv) {
    OCTETS_APPLICATION_D_ESSAI;
    const QStringList args = QCoreApplication::arguments();
    const std::uint64_t graine = args.size() > 1 ? args[1].toULongLong() : GraineCourte;
    const long actions = args.size() > 2 ? args[2].toLong() : ActionsCourtes;

    if (!essai::DemarreLaFenetre() || !essai::RemetAuDepart()) {
        std::fprintf(stderr, "la fenêtre ne démarre pas\n");
        return 1;
    }
    alea.seed(graine);
    core::SeparateurDecimal = graine % 2 ? ',' : '.';
    TFrm_Main& f = F();
    for (TButton* b :
         {f.Bt_NS_Mini, f.Bt_NS_Maxi, f.Bt_S_Mini, f.Bt_S_Maxi, f.Bt_R_Mini, f.Bt_R_Maxi}) {
        Observe(b, false);
    }
    Observe(f.Bt_Tout_0, true);
    Observe(f.Bt_Tout_1, true);
    // Quitter ends the program (its own tests show it); here it is counted and the storm goes on.
    f.Bt_Quitter->OnClick = [](plateforme::TObject*) { ++journal.quitter; };
    ModeliseLesGestionnaires(f, [](const QString& faute) { journal.fautes << faute; });
    for (TEdit* champ : {f.Ed_NonSigne, f.Ed_Signe, f.Ed_Reel}) ObserveLesPas(champ);
    ObserveLesCommandes();
    for (TEdit* champ : Champs()) {
        QObject::connect(champ, &QLineEdit::textEdited, [] { journal.saisie = true; });
    }

    // TEMPETE_TRACE=1 prints every step with the bytes and the focus after it.
    const bool trace = qEnvironmentVariableIntValue("TEMPETE_TRACE") != 0;
    QStringList recentes;
    long evenements = 0;
    for (long i = 0; i < actions; ++i) {
        // Most errors are collected; some go through the real error box.
        const bool boiteReelle = Chance(0.15);
        plateforme::Application->OnException = boiteReelle
                                                   ? plateforme::TExceptionEvent()
                                                   : plateforme::TExceptionEvent(EnregistreErreur);
        std::optional<essai::FermeLesBoites> boites;
        if (boiteReelle) boites.emplace(NoteLaBoite);
        const QList<Etape> action = Action();
        QStringList libelles;
        for (const Etape& e : action) libelles << e.libelle;
        recentes << QString("%1%2: %3")
                        .arg(i)
                        .arg(boiteReelle ? " (boîte)" : "")
                        .arg(libelles.join(", "));
        if (recentes.size() > 60) recentes.removeFirst();
        for (int j = 0; j < action.size(); ++j) {
            QString faute;
            ++evenements;
            if (!Joue(action[j], faute)) {
                std::fprintf(
                    stderr,
                    "ÉCHEC graine %llu, action %ld, étape %d («%s»):\n  %s\n"
                    "rejouer: make storm SEED=%llu ACTIONS=%ld\nactions menant là:\n  %s\n",
                    static_cast<unsigned long long>(graine), i, j, qPrintable(action[j].libelle),
                    qPrintable(faute), static_cast<unsigned long long>(graine), i + 1,
                    qPrintable(recentes.join("\n  ")));
                return 1;
            }
            if (trace) {
                QWidget* focus = QApplication::focusWidget();
                std::printf("%ld.%d %s -> type %d, %s, focus %s\n", i, j,
                            qPrintable(action[j].libelle), Donnee.TypeCourant,
                            core::HexaSaisie(Donnee).c_str(),
                            focus ? qPrintable(focus->objectName()) : "-");
            }
        }
    }
    std::printf(
        "graine %llu: %ld actions, %ld touches et clics; %ld débordements, %ld opérations "
        "invalides, %ld collages refusés, %ld saisies refusées dans un panneau, %ld boîtes, %ld Quitter\n",
        static_cast<unsigned long long>(graine), actions, evenements, journal.debordements,
        journal.operationsInvalides, journal.refusDeCollage, journal.refusDePanneau, journal.boites, journal.quitter);
    return 0;
}
