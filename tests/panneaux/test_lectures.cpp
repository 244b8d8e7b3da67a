// The panel of every reading: its cells read through the model, the mark of the current type,
// the type chosen by double-click and Enter, a reading typed into and handed on, Ctrl+C, what a
// screen reader reads of a row, a width that cuts no text, the changes told to the view, the
// decimal separator and the keys.
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>
#include <optional>

#include "panneaux/modele_lectures.h"
#include "panneaux/panneau_lectures.h"
#include "core/erreurs.h"
#include "core/reels.h"
#include "tests/plateforme/principal_test.h"

namespace {

enum Ligne {
    Entier8NonSigne,
    Entier8Signe,
    Entier16NonSigne,
    Entier16Signe,
    Entier32NonSigne,
    Entier32Signe,
    Entier64NonSigne,
    Entier64Signe,
    VirguleFixeQ7,
    VirguleFixeQ15,
    VirguleFixeQ31,
    Fp8E4M3,
    Fp8E5M2,
    Demi,
    Bfloat16,
    ReelSimple,
    Reel6,
    ReelDouble,
    ReelEtendu,
};

// The double 1,5 as the window stores it, 3FF8 0000 0000 0000 from byte 8 down to byte 1.
const core::Octets UnEtDemi{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F, 0x00, 0x00};
// The lowest 64-bit integer, 8000 0000 0000 0000: read the other way, 80 alone in the lowest byte.
const core::Octets Mini64{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00};
// Bytes whose readings of more than one byte differ in the two orders; read Intel, the 80-bit
// value DCFE EFCD AB89 6745 2301 has a four-digit exponent, as wide as a reading gets.
const core::Octets Larges{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0xFE, 0xDC};
// Q31 80000001, -0,9999999995343387126922607421875: a fixed-point reading as wide as they get.
const core::Octets Q31Large{0x01, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

core::Etat EtatDe(const core::Octets& octets, std::uint8_t type) { return core::Etat{octets, type}; }

// Enters the parent only when the panel lets a key through.
class Parent : public QWidget {
public:
    int touches = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++touches; }
};

}  // namespace

class TestLectures : public QObject {
    Q_OBJECT

    std::unique_ptr<Parent> fenetre_;
    PanneauLectures* panneau_ = nullptr;
    std::optional<std::uint8_t> choisi_;
    int choix_ = 0;

    QTableView& Table() const { return panneau_->Table(); }
    const ModeleLectures& Modele() const { return panneau_->Modele(); }
    QString Cellule(int ligne, int colonne) const { return Modele().index(ligne, colonne).data().toString(); }
    QPoint Centre(int ligne, int colonne) const {
        return Table().visualRect(Modele().index(ligne, colonne)).center();
    }
    // The cell's editor while it is open: it has the focus.
    QLineEdit* Editeur() const {
        auto* editeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return editeur && editeur->parentWidget() == Table().viewport() ? editeur : nullptr;
    }
    // Keys typed as a user types them: each to the control that has the focus then.
    static void Tape(const QString& texte) {
        for (const QChar c : texte) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }

private slots:
    void initTestCase() { core::SeparateurDecimal = ','; }

    void init() {
        fenetre_ = std::make_unique<Parent>();
        auto* colonne = new QVBoxLayout(fenetre_.get());
        panneau_ = new PanneauLectures;
        colonne->addWidget(panneau_);
        choisi_.reset();
        choix_ = 0;
        panneau_->OnChoisitType = [this](std::uint8_t code) {
            choisi_ = code;
            ++choix_;
        };
        fenetre_->show();
        fenetre_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre_.get()));
        Table().setFocus();
    }
    void cleanup() {
        fenetre_.reset();
        core::SeparateurDecimal = ',';
    }

    // The texts are those of the core's rows, here the issue's own example and a 64-bit bound;
    // the size column counts the bytes read.
    void cellules_data() {
        QTest::addColumn<core::Octets>("octets");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QStringList>("textes");
        QTest::newRow("double 1,5") << UnEtDemi << int(ReelDouble)
                                    << QStringList{"réel double", "8", "1,5", "3,13984E-319"};
        QTest::newRow("1,5, entier 64 bits") << UnEtDemi << int(Entier64NonSigne)
                                             << QStringList{"entier 64 bits non signé", "8", "4609434218613702656", "63551"};
        QTest::newRow("mini 64 bits, signé") << Mini64 << int(Entier64Signe)
                                             << QStringList{"entier 64 bits signé", "8", "-9223372036854775808", "128"};
        QTest::newRow("mini 64 bits, étendu") << Mini64 << int(ReelEtendu)
                                              << QStringList{"réel étendu", "10", "3,3621031431120935063E-4932",
                                                             "3,057815E-4944"};
        QTest::newRow("larges, Q15") << Larges << int(VirguleFixeQ15)
                                     << QStringList{"virgule fixe Q15", "2", "0,273468017578125", "0,008880615234375"};
        QTest::newRow("Q31 large") << Q31Large << int(VirguleFixeQ31)
                                   << QStringList{"virgule fixe Q31", "4", "-0,9999999995343387126922607421875",
                                                  "0,007812559604644775390625"};
        QTest::newRow("larges, E4M3") << Larges << int(Fp8E4M3) << QStringList{"FP8 E4M3", "1", "0,002", "0,002"};
        QTest::newRow("larges, étendu") << Larges << int(ReelEtendu)
                                        << QStringList{"réel étendu", "10", "-6,581171041795731654E2234", "(non normalisé)"};
    }
    void cellules() {
        QFETCH(core::Octets, octets);
        QFETCH(int, ligne);
        QFETCH(QStringList, textes);
        panneau_->Montre(EtatDe(octets, core::EntierCourt));
        QCOMPARE(Modele().rowCount(), 19);
        QCOMPARE(Modele().columnCount(), 4);
        const QStringList entetes{"Type", "Taille", "Intel (petit-boutiste)", "Motorola (gros-boutiste)"};
        for (int colonne = 0; colonne < 4; ++colonne) {
            QCOMPARE(Modele().headerData(colonne, Qt::Horizontal, Qt::DisplayRole).toString(), entetes[colonne]);
            QVERIFY(!Modele().headerData(colonne, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
            QCOMPARE(Cellule(ligne, colonne), textes[colonne]);
            QVERIFY(!Modele().index(ligne, colonne).data(Qt::ToolTipRole).toString().isEmpty());
        }
    }

    // The rows of the current type are bold and marked "▶" in their header, the others neither;
    // both integer rows of a width belong to its type. The mark follows a change of type alone.
    void marque_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("marquees");
        QTest::newRow("entier court") << int(core::EntierCourt) << QList<int>{Entier8NonSigne, Entier8Signe};
        QTest::newRow("entier") << int(core::Entier) << QList<int>{Entier16NonSigne, Entier16Signe};
        QTest::newRow("entier long") << int(core::EntierLong) << QList<int>{Entier32NonSigne, Entier32Signe};
        QTest::newRow("réel simple précision") << int(core::ReelSimple) << QList<int>{ReelSimple};
        QTest::newRow("réel") << int(core::Reel) << QList<int>{Reel6};
        QTest::newRow("réel double") << int(core::ReelDouble) << QList<int>{ReelDouble};
        QTest::newRow("réel étendu") << int(core::ReelEtendu) << QList<int>{ReelEtendu};
    }
    void marque() {
        QFETCH(int, type);
        QFETCH(QList<int>, marquees);
        panneau_->Montre(EtatDe(UnEtDemi, type == core::EntierCourt ? core::ReelEtendu : core::EntierCourt));
        panneau_->Montre(EtatDe(UnEtDemi, static_cast<std::uint8_t>(type)));
        for (int ligne = 0; ligne < Modele().rowCount(); ++ligne) {
            const bool marquee = marquees.contains(ligne);
            const QString rang = QString::number(ligne);
            QCOMPARE(Modele().headerData(ligne, Qt::Vertical, Qt::DisplayRole).toString(), marquee ? "▶" : "");
            for (int colonne = 0; colonne < 4; ++colonne) {
                const QVariant police = Modele().index(ligne, colonne).data(Qt::FontRole);
                QVERIFY2(police.isValid() == marquee && (!marquee || police.value<QFont>().bold()), qPrintable(rang));
            }
        }
    }

    // Double-click or Enter (either key) on the type or size of a row of the window's list gives
    // its type code once; the other rows give nothing. Enter stops at the panel.
    void choix_data() {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("geste");
        QTest::addColumn<int>("code");  // 0: nothing chosen
        QTest::newRow("double-clic, entier 8 bits non signé") << int(Entier8NonSigne) << "double-clic" << 1;
        QTest::newRow("Entrée, entier 8 bits signé") << int(Entier8Signe) << "Entrée" << 1;
        QTest::newRow("Entrée, entier 16 bits signé") << int(Entier16Signe) << "Entrée" << 2;
        QTest::newRow("double-clic, entier 32 bits non signé") << int(Entier32NonSigne) << "double-clic" << 3;
        QTest::newRow("pavé Entrée, entier 32 bits signé") << int(Entier32Signe) << "pavé Entrée" << 3;
        QTest::newRow("double-clic, entier 64 bits non signé") << int(Entier64NonSigne) << "double-clic" << 0;
        QTest::newRow("Entrée, entier 64 bits signé") << int(Entier64Signe) << "Entrée" << 0;
        QTest::newRow("Entrée, virgule fixe Q15") << int(VirguleFixeQ15) << "Entrée" << 0;
        QTest::newRow("double-clic, FP8 E4M3") << int(Fp8E4M3) << "double-clic" << 0;
        QTest::newRow("double-clic, demi précision") << int(Demi) << "double-clic" << 0;
        QTest::newRow("Entrée, bfloat16") << int(Bfloat16) << "Entrée" << 0;
        QTest::newRow("Entrée, réel simple précision") << int(ReelSimple) << "Entrée" << 4;
        QTest::newRow("double-clic, réel") << int(Reel6) << "double-clic" << 5;
        QTest::newRow("double-clic, réel double") << int(ReelDouble) << "double-clic" << 6;
        QTest::newRow("Entrée, réel étendu") << int(ReelEtendu) << "Entrée" << 7;
    }
    void choix() {
        QFETCH(int, ligne);
        QFETCH(QString, geste);
        QFETCH(int, code);
        panneau_->Montre(EtatDe(UnEtDemi, core::EntierCourt));
        const int colonne = ligne % 2;  // the type or the size
        if (geste == "double-clic") {
            // A user's double-click is a click and then the second press, which Qt reports apart.
            QTest::mouseClick(Table().viewport(), Qt::LeftButton, {}, Centre(ligne, colonne));
            QTest::mouseDClick(Table().viewport(), Qt::LeftButton, {}, Centre(ligne, colonne));
        } else {
            Table().setCurrentIndex(Modele().index(ligne, colonne));
            QTest::keyClick(&Table(), geste == "Entrée" ? Qt::Key_Return : Qt::Key_Enter,
                            geste == "Entrée" ? Qt::NoModifier : Qt::KeypadModifier);
            QCOMPARE(fenetre_->touches, 0);
        }
        QCOMPARE(choix_, code == 0 ? 0 : 1);
        if (code != 0) QCOMPARE(int(*choisi_), code);
    }

    // A value cell opens its editor by a double-click, Enter, or a key typed, which replaces its
    // text; Enter hands the text typed on with the row and the column's byte order, and closes
    // the editor when it was taken (the owner shows the new value); a text refused stays in the
    // editor. Escape and leaving the cell write nothing, nor does Enter with nothing typed.
    void ecriture_data() {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        // "double-clic", "Entrée", "Échap", "Tab", or keys typed; an editor opens with its text selected
        QTest::addColumn<QStringList>("gestes");
        QTest::addColumn<QStringList>("ecrits");   // "ligne ordre texte", as handed on
        QTest::addColumn<QString>("editeur");      // its text while open; empty: closed
        const int intel = ModeleLectures::ColonneIntel;
        const int motorola = ModeleLectures::ColonneMotorola;
        QTest::newRow("frappe puis Entrée, 64 bits signé, Motorola")
            << int(Entier64Signe) << motorola << QStringList{"-2", "Entrée"} << QStringList{QStringLiteral("%1 Motorola -2").arg(int(Entier64Signe))} << QString();
        QTest::newRow("double-clic puis Entrée, demi, Intel")
            << int(Demi) << intel << QStringList{"double-clic", "1", "Entrée"} << QStringList{QStringLiteral("%1 Intel 1").arg(int(Demi))}
            << QString();
        QTest::newRow("Entrée ouvre, frappe, Entrée, réel double, Intel")
            << int(ReelDouble) << intel << QStringList{"Entrée", "2", "Entrée"} << QStringList{QStringLiteral("%1 Intel 2").arg(int(ReelDouble))}
            << QString();
        QTest::newRow("refusé : le texte reste") << int(Entier8NonSigne) << intel << QStringList{"x", "Entrée"}
                                                 << QStringList{QStringLiteral("%1 Intel x").arg(int(Entier8NonSigne))} << "x";
        QTest::newRow("Échap annule") << int(Entier16Signe) << motorola << QStringList{"5", "Échap"} << QStringList{}
                                      << QString();
        QTest::newRow("quitter annule") << int(Entier16Signe) << motorola << QStringList{"5", "Tab"} << QStringList{}
                                        << QString();
        QTest::newRow("Entrée sans frappe") << int(ReelEtendu) << motorola << QStringList{"double-clic", "Entrée"}
                                            << QStringList{} << QString();
        QTest::newRow("ouvert sur son texte") << int(ReelDouble) << intel << QStringList{"Entrée"} << QStringList{}
                                              << "1,5";
    }
    void ecriture() {
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        QFETCH(QStringList, gestes);
        QFETCH(QStringList, ecrits);
        QFETCH(QString, editeur);
        auto* apres = new QLineEdit(fenetre_.get());
        fenetre_->layout()->addWidget(apres);
        apres->show();
        QStringList recus;
        panneau_->OnEcritLecture = [&](int l, core::OrdreOctets ordre, const std::string& texte) {
            recus << QStringLiteral("%1 %2 %3").arg(l).arg(ordre == core::OrdreOctets::Intel ? "Intel" : "Motorola",
                                                          QString::fromStdString(texte));
            // As the window does: "x" is refused, the rest taken and shown.
            if (texte != "x") panneau_->Montre(EtatDe(Mini64, core::ReelDouble));
        };
        panneau_->Montre(EtatDe(UnEtDemi, core::ReelDouble));
        Table().setFocus();
        Table().setCurrentIndex(Modele().index(ligne, colonne));
        for (const QString& geste : gestes) {
            if (geste == "double-clic") {
                QTest::mouseClick(Table().viewport(), Qt::LeftButton, {}, Centre(ligne, colonne));
                QTest::mouseDClick(Table().viewport(), Qt::LeftButton, {}, Centre(ligne, colonne));
            } else if (geste == "Entrée") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else if (geste == "Échap") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else if (geste == "Tab") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            } else {
                Tape(geste);
            }
        }
        QCOMPARE(recus, ecrits);
        QCOMPARE(Editeur() ? Editeur()->text() : QString(), editeur);
        QCOMPARE(choix_, 0);
        QCOMPARE(fenetre_->touches, 0);
    }

    // The editor says which row and byte order it writes; a refresh of the value while the user
    // types leaves the typing alone. F2 opens no editor: it is the window's key.
    void editeur() {
        panneau_->Montre(EtatDe(UnEtDemi, core::ReelDouble));
        Table().setFocus();
        Table().setCurrentIndex(Modele().index(Entier64Signe, ModeleLectures::ColonneMotorola));
        QTest::keyClick(&Table(), Qt::Key_F2);
        QVERIFY(!Editeur());
        QCOMPARE(fenetre_->touches, 1);
        Tape("12");
        QVERIFY(Editeur());
        QCOMPARE(Editeur()->accessibleName(), "Nouvelle valeur en entier 64 bits signé, ordre Motorola (gros-boutiste)");
        QVERIFY(!Editeur()->toolTip().isEmpty());
        panneau_->Montre(EtatDe(Mini64, core::ReelDouble));
        QCOMPARE(Editeur()->text(), "12");
        QVERIFY(!Modele().index(Entier64Signe, ModeleLectures::ColonneMotorola).data(Qt::ToolTipRole).toString().isEmpty());
    }

    // An exception of the owner's handler goes to the application, never into Qt's loop.
    void choix_qui_leve() {
        QStringList erreurs;
        plateforme::Application->OnException = [&erreurs](plateforme::TObject*, std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                erreurs << QString::fromUtf8(x.what());
            }
        };
        panneau_->OnChoisitType = [](std::uint8_t) { throw core::EInvalidOp(); };
        Table().setCurrentIndex(Modele().index(ReelDouble, 0));
        QTest::keyClick(&Table(), Qt::Key_Return);
        plateforme::Application->OnException = nullptr;
        QCOMPARE(erreurs, QStringList{"Opération en virgule flottante incorrecte"});
    }

    // Ctrl+C copies the text of the cell selected by a click, the type's name without its mark;
    // with no cell selected it leaves the clipboard alone.
    void copie_data() {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QString>("texte");
        QTest::newRow("réel double, Motorola") << int(ReelDouble) << int(ModeleLectures::ColonneMotorola)
                                               << "3,13984E-319";
        QTest::newRow("réel double, Intel") << int(ReelDouble) << int(ModeleLectures::ColonneIntel) << "1,5";
        QTest::newRow("entier 64 bits, Intel") << int(Entier64NonSigne) << int(ModeleLectures::ColonneIntel)
                                               << "4609434218613702656";
        QTest::newRow("type marqué") << int(ReelDouble) << int(ModeleLectures::ColonneType) << "réel double";
        QTest::newRow("taille") << int(ReelEtendu) << int(ModeleLectures::ColonneTaille) << "10";
    }
    void copie() {
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        QFETCH(QString, texte);
        panneau_->Montre(EtatDe(UnEtDemi, core::ReelDouble));
        QGuiApplication::clipboard()->setText("avant");
        QTest::keyClick(&Table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "avant");
        QTest::mouseClick(Table().viewport(), Qt::LeftButton, {}, Centre(ligne, colonne));
        QTest::keyClick(&Table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), texte);
        QCOMPARE(choix_, 0);
    }

    // The right button pops up "Copier" without a loop of its own, as a field's menu does, so the
    // program goes on handling what comes next; the entry copies the cell.
    void menu_contextuel() {
        panneau_->Montre(EtatDe(UnEtDemi, core::ReelDouble));
        const int niveau = QThread::currentThread()->loopLevel();
        bool dansUneBoucle = false;
        QTimer::singleShot(0, this, [&] {
            if (QThread::currentThread()->loopLevel() <= niveau) return;
            dansUneBoucle = true;
            if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        });
        const QPoint centre = Centre(ReelDouble, ModeleLectures::ColonneIntel);
        QTest::mouseClick(Table().viewport(), Qt::LeftButton, {}, centre);
        QContextMenuEvent demande(QContextMenuEvent::Mouse, centre, Table().viewport()->mapToGlobal(centre));
        QCoreApplication::sendEvent(Table().viewport(), &demande);
        QCoreApplication::processEvents();
        QVERIFY(!dansUneBoucle);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), "&Copier");
        QGuiApplication::clipboard()->setText("avant");
        menu->actions().first()->trigger();
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->text(), "1,5");
    }

    // A screen reader reads a cell as its own text, with its column's header, which says in full
    // what the column reads, and its row's header, the row's type; only the header of a row of
    // the window's type says so. A reading cell says how many bytes it reads, in which order.
    void accessible_data() {
        QTest::addColumn<core::Octets>("octets");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("enTete");  // the row header's name
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<QStringList>("descriptions");
        QTest::newRow("réel double, type courant")
            << UnEtDemi << int(ReelDouble) << "réel double, type courant" << QStringList{"réel double", "8", "1,5", "3,13984E-319"}
            << QStringList{"", "", "octets 1..8 lus en Intel (petit-boutiste)", "octets 1..8 lus en Motorola (gros-boutiste)"};
        QTest::newRow("un octet") << Mini64 << int(Entier8Signe) << "entier 8 bits signé"
                                  << QStringList{"entier 8 bits signé", "1", "0", "0"}
                                  << QStringList{"", "", "octet 1 lu en Intel (petit-boutiste)",
                                                 "octet 1 lu en Motorola (gros-boutiste)"};
        QTest::newRow("entier 64 bits signé")
            << Mini64 << int(Entier64Signe) << "entier 64 bits signé"
            << QStringList{"entier 64 bits signé", "8", "-9223372036854775808", "128"}
            << QStringList{"", "", "octets 1..8 lus en Intel (petit-boutiste)", "octets 1..8 lus en Motorola (gros-boutiste)"};
    }
    void accessible() {
        QFETCH(core::Octets, octets);
        QFETCH(int, ligne);
        QFETCH(QString, enTete);
        QFETCH(QStringList, noms);
        QFETCH(QStringList, descriptions);
        panneau_->Montre(EtatDe(octets, core::ReelDouble));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&Table());
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->text(QAccessible::Name), "Tableau des lectures");
        const QStringList colonnes{"Type", "Taille", "Intel (petit-boutiste)", "Motorola (gros-boutiste)"};
        const QStringList enTetesDeColonnes{"", "", "octets 1..n lus en Intel (petit-boutiste)",
                                            "octets 1..n lus en Motorola (gros-boutiste)"};
        for (int colonne = 0; colonne < 4; ++colonne) {
            QAccessibleInterface* cellule = table->tableInterface()->cellAt(ligne, colonne);
            QVERIFY(cellule && cellule->tableCellInterface());
            QCOMPARE(cellule->text(QAccessible::Name), noms[colonne]);
            QCOMPARE(cellule->text(QAccessible::Description), descriptions[colonne]);
            const QList<QAccessibleInterface*> enTetesColonne = cellule->tableCellInterface()->columnHeaderCells();
            QCOMPARE(enTetesColonne.size(), 1);
            QCOMPARE(enTetesColonne[0]->text(QAccessible::Name), colonnes[colonne]);
            QCOMPARE(enTetesColonne[0]->text(QAccessible::Description), enTetesDeColonnes[colonne]);
            const QList<QAccessibleInterface*> enTetesLigne = cellule->tableCellInterface()->rowHeaderCells();
            QCOMPARE(enTetesLigne.size(), 1);
            QCOMPARE(enTetesLigne[0]->text(QAccessible::Name), enTete);
            // The cell offers nothing to do: the arrows select, Enter and a key type.
            QVERIFY(!cellule->actionInterface() || cellule->actionInterface()->actionNames().isEmpty());
        }
        // The reading columns tell sighted users in full too.
        for (int colonne : {int(ModeleLectures::ColonneIntel), int(ModeleLectures::ColonneMotorola)})
            QCOMPARE(Modele().headerData(colonne, Qt::Horizontal, Qt::ToolTipRole).toString(), enTetesDeColonnes[colonne]);
    }

    // Showing what is shown changes nothing; a new type alone moves the mark and reads nothing;
    // new bytes change the texts.
    void montre_sans_changement() {
        panneau_->Montre(EtatDe(UnEtDemi, core::ReelDouble));
        QSignalSpy changements(&Modele(), &QAbstractItemModel::dataChanged);
        panneau_->Montre(EtatDe(UnEtDemi, core::ReelDouble));
        QCOMPARE(changements.size(), 0);
        panneau_->Montre(EtatDe(UnEtDemi, core::Reel));
        // The rows of the old type and of the new one, each once.
        QCOMPARE(changements.size(), 2);
        for (const QList<QVariant>& changement : changements)
            QCOMPARE(changement[2].value<QList<int>>(), QList<int>{Qt::FontRole});
        panneau_->Montre(EtatDe(Mini64, core::Reel));
        QVERIFY(changements.size() > 2);
        QCOMPARE(Cellule(Entier64Signe, ModeleLectures::ColonneIntel), "-9223372036854775808");
    }

    // The view is told of the cells whose text changed, a row's span at a time, and of the rows
    // whose mark moved (their font alone); of nothing else. Each change is {row, first column,
    // last column, 1 for the font alone}.
    void changements_data() {
        QTest::addColumn<core::Octets>("avant");
        QTest::addColumn<int>("typeAvant");
        QTest::addColumn<core::Octets>("apres");
        QTest::addColumn<int>("typeApres");
        QTest::addColumn<QList<QList<int>>>("changements");
        core::Octets octet1 = UnEtDemi;
        octet1[0] = 0x01;
        core::Octets octet10 = UnEtDemi;
        octet10[9] = 0x40;
        const int intel = ModeleLectures::ColonneIntel;
        const int motorola = ModeleLectures::ColonneMotorola;
        QTest::newRow("même valeur") << UnEtDemi << int(core::ReelDouble) << UnEtDemi << int(core::ReelDouble)
                                     << QList<QList<int>>{};
        // Byte 1 is read by every row. 1,5 + 2^-52 is 1,5000000000000002; the 80-bit denormals
        // of both orders have new values; the 6-byte real read Motorola keeps its exponent byte 6,
        // 00: zero.
        QTest::newRow("octet 1 de 00 à 01")
            << UnEtDemi << int(core::ReelDouble) << octet1 << int(core::ReelDouble)
            << QList<QList<int>>{{Entier8NonSigne, intel, motorola, 0}, {Entier8Signe, intel, motorola, 0},
                                 {Entier16NonSigne, intel, motorola, 0}, {Entier16Signe, intel, motorola, 0},
                                 {Entier32NonSigne, intel, motorola, 0}, {Entier32Signe, intel, motorola, 0},
                                 {Entier64NonSigne, intel, motorola, 0}, {Entier64Signe, intel, motorola, 0},
                                 {VirguleFixeQ7, intel, motorola, 0},    {VirguleFixeQ15, intel, motorola, 0},
                                 {VirguleFixeQ31, intel, motorola, 0},   {Fp8E4M3, intel, motorola, 0},
                                 {Fp8E5M2, intel, motorola, 0},
                                 {Demi, intel, motorola, 0},             {Bfloat16, intel, motorola, 0},
                                 {ReelSimple, intel, motorola, 0},       {Reel6, intel, intel, 0},
                                 {ReelDouble, intel, motorola, 0},       {ReelEtendu, intel, motorola, 0}};
        // Only the 80-bit row reads byte 10: Intel it is the top of the exponent, which makes
        // an unnormal; Motorola the lowest byte of a denormal, whose value changes.
        QTest::newRow("octet 10 de 00 à 40") << UnEtDemi << int(core::ReelDouble) << octet10 << int(core::ReelDouble)
                                             << QList<QList<int>>{{ReelEtendu, intel, motorola, 0}};
        QTest::newRow("type seul, réel double puis réel")
            << UnEtDemi << int(core::ReelDouble) << UnEtDemi << int(core::Reel)
            << QList<QList<int>>{{Reel6, 0, motorola, 1}, {ReelDouble, 0, motorola, 1}};
        QTest::newRow("type seul, entier court puis entier")
            << UnEtDemi << int(core::EntierCourt) << UnEtDemi << int(core::Entier)
            << QList<QList<int>>{{Entier8NonSigne, 0, motorola, 1}, {Entier8Signe, 0, motorola, 1},
                                 {Entier16NonSigne, 0, motorola, 1}, {Entier16Signe, 0, motorola, 1}};
        QTest::newRow("octet 10 et type") << UnEtDemi << int(core::ReelDouble) << octet10 << int(core::ReelEtendu)
                                          << QList<QList<int>>{{ReelEtendu, intel, motorola, 0},
                                                               {ReelDouble, 0, motorola, 1},
                                                               {ReelEtendu, 0, motorola, 1}};
    }
    void changements() {
        QFETCH(core::Octets, avant);
        QFETCH(int, typeAvant);
        QFETCH(core::Octets, apres);
        QFETCH(int, typeApres);
        QFETCH(QList<QList<int>>, changements);
        panneau_->Montre(EtatDe(avant, static_cast<std::uint8_t>(typeAvant)));
        QSignalSpy donnees(&Modele(), &QAbstractItemModel::dataChanged);
        QSignalSpy entetes(&Modele(), &QAbstractItemModel::headerDataChanged);
        panneau_->Montre(EtatDe(apres, static_cast<std::uint8_t>(typeApres)));
        QList<QList<int>> dits;
        QList<int> marques;
        for (const QList<QVariant>& signal : donnees) {
            const auto debut = signal[0].toModelIndex();
            const auto fin = signal[1].toModelIndex();
            QCOMPARE(fin.row(), debut.row());
            const QList<int> roles = signal[2].value<QList<int>>();
            QVERIFY(roles.isEmpty() || roles == QList<int>{Qt::FontRole});
            dits.append({debut.row(), debut.column(), fin.column(), roles.isEmpty() ? 0 : 1});
            if (!roles.isEmpty()) marques.append(debut.row());
        }
        QCOMPARE(dits, changements);
        QList<int> entetesDites;
        for (const QList<QVariant>& signal : entetes) {
            QCOMPARE(signal[0].value<Qt::Orientation>(), Qt::Vertical);
            QCOMPARE(signal[2].toInt(), signal[1].toInt());
            entetesDites.append(signal[1].toInt());
        }
        QCOMPARE(entetesDites, marques);
    }

    // A new decimal separator while the panel is open: the same value shown again is read again,
    // its reals written with the new separator.
    void separateur_data() {
        QTest::addColumn<char>("avant");
        QTest::addColumn<char>("apres");
        QTest::addColumn<QString>("intel");
        QTest::addColumn<QString>("motorola");
        QTest::newRow("virgule puis point") << ',' << '.' << "1.5" << "3.13984E-319";
        QTest::newRow("point puis virgule") << '.' << ',' << "1,5" << "3,13984E-319";
    }
    void separateur() {
        QFETCH(char, avant);
        QFETCH(char, apres);
        QFETCH(QString, intel);
        QFETCH(QString, motorola);
        core::SeparateurDecimal = avant;
        panneau_->Montre(EtatDe(UnEtDemi, core::ReelDouble));
        core::SeparateurDecimal = apres;
        panneau_->Montre(EtatDe(UnEtDemi, core::ReelDouble));
        QCOMPARE(Cellule(ReelDouble, ModeleLectures::ColonneIntel), intel);
        QCOMPARE(Cellule(ReelDouble, ModeleLectures::ColonneMotorola), motorola);
        QCOMPARE(Modele().index(ReelDouble, ModeleLectures::ColonneIntel).data(Qt::AccessibleTextRole).toString(), intel);
    }

    // Tab and Shift+Tab leave the table for the controls around it, as from any control; the
    // arrows move between its cells. The focus starts on the real double's Intel cell.
    void clavier_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        const int intel = ModeleLectures::ColonneIntel;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "après" << int(ReelDouble) << intel;
        QTest::newRow("Maj+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "avant" << int(ReelDouble)
                                 << intel;
        QTest::newRow("Droite") << int(Qt::Key_Right) << int(Qt::NoModifier) << "Tv_Lectures" << int(ReelDouble)
                                << int(ModeleLectures::ColonneMotorola);
        QTest::newRow("Gauche") << int(Qt::Key_Left) << int(Qt::NoModifier) << "Tv_Lectures" << int(ReelDouble)
                                << int(ModeleLectures::ColonneTaille);
        QTest::newRow("Bas") << int(Qt::Key_Down) << int(Qt::NoModifier) << "Tv_Lectures" << int(ReelEtendu) << intel;
        QTest::newRow("Haut") << int(Qt::Key_Up) << int(Qt::NoModifier) << "Tv_Lectures" << int(Reel6) << intel;
    }
    void clavier() {
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        QFETCH(QString, focus);
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        auto* avant = new QLineEdit(fenetre_.get());
        avant->setObjectName("avant");
        auto* apres = new QLineEdit(fenetre_.get());
        apres->setObjectName("après");
        fenetre_->layout()->addWidget(apres);
        static_cast<QVBoxLayout*>(fenetre_->layout())->insertWidget(0, avant);
        QWidget::setTabOrder(avant, &Table());
        QWidget::setTabOrder(&Table(), apres);
        avant->show();
        apres->show();
        panneau_->Montre(EtatDe(UnEtDemi, core::ReelDouble));
        Table().setFocus();
        Table().setCurrentIndex(Modele().index(ReelDouble, ModeleLectures::ColonneIntel));
        QVERIFY(Table().hasFocus());
        QTest::keyClick(&Table(), static_cast<Qt::Key>(touche), Qt::KeyboardModifiers(modificateurs));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(Table().currentIndex(), Modele().index(ligne, colonne));
    }

    // Above the table, the line that says it reads memory order; in a panel too low for both, it
    // gives way to the table, and comes back when there is room again.
    void ligneDeLOrdre() {
        auto* ordre = panneau_->findChild<QLabel*>("Lb_OrdreDesLectures");
        QVERIFY(ordre && ordre->isVisible());
        QVERIFY(ordre->geometry().bottom() < Table().geometry().top());
        // The window system resizes the window when it answers.
        fenetre_->resize(400, 70);
        QTRY_VERIFY(!ordre->isVisible());
        fenetre_->resize(panneau_->sizeHint() + QSize(40, 40));
        QTRY_VERIFY(ordre->isVisible());
    }

    // At its own size the panel shows every row and column whole, and no cell is cut, even the
    // widest texts in bold on the rows that can be marked.
    void largeur() {
        for (const core::Octets& octets : {UnEtDemi, Mini64, Larges, Q31Large}) {
            for (const std::uint8_t type : {core::EntierLong, core::ReelEtendu}) {
                panneau_->Montre(EtatDe(octets, type));
                panneau_->resize(panneau_->sizeHint());
                QCoreApplication::sendPostedEvents();
                QCOMPARE(Table().horizontalScrollBar()->maximum(), 0);
                QCOMPARE(Table().verticalScrollBar()->maximum(), 0);
                QFont gras = Table().font();
                gras.setBold(true);
                const QFontMetrics mesureGrasse(gras);
                const QFontMetrics mesureMaigre(Table().font());
                for (int ligne = 0; ligne < Modele().rowCount(); ++ligne) {
                    // Rows that no type of the window reads are never marked, never bold.
                    const bool marquable = Modele().TypeDeLaLigne(ligne) != 0;
                    const QFontMetrics& mesure = marquable ? mesureGrasse : mesureMaigre;
                    for (int colonne = 0; colonne < 4; ++colonne) {
                        const QString texte = Cellule(ligne, colonne);
                        QVERIFY2(mesure.horizontalAdvance(texte) + 8 <= Table().columnWidth(colonne), qPrintable(texte));
                    }
                }
            }
        }
        // The headers whole too, and the line above the table on as many lines as it needs.
        const QHeaderView& entetes = *Table().horizontalHeader();
        for (int colonne = 0; colonne < 4; ++colonne) {
            const QString texte = Modele().headerData(colonne, Qt::Horizontal, Qt::DisplayRole).toString();
            QVERIFY2(entetes.fontMetrics().horizontalAdvance(texte) + 8 <= Table().columnWidth(colonne), qPrintable(texte));
        }
        const auto* ordre = panneau_->findChild<QLabel*>("Lb_OrdreDesLectures");
        QVERIFY(ordre);
        QVERIFY(ordre->height() >= ordre->heightForWidth(ordre->width()));
        QVERIFY2(panneau_->sizeHint().width() < 800, qPrintable(QString::number(panneau_->sizeHint().width())));
    }
};

OCTETS_QTEST_MAIN(TestLectures)
#include "test_lectures.moc"
