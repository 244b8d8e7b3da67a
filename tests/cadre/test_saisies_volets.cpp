// What is typed into the panels in the program's window: a hexadecimal float in the anatomy
// panel, a reading in a cell of Toutes les lectures, in both byte orders. The bytes, every view
// and the status line follow; a text refused leaves the bytes and says why in the status line
// and the error box; Escape writes nothing; F2 and the type cells keep their work. Real keys
// from the X server (xdotool) type into a cell.
#include <QDockWidget>
#include <QLabel>
#include <QStandardPaths>
#include <QTableView>
#include <QtTest>

#include "cadre/cadre.h"
#include "panneaux/champ_saisie.h"
#include "panneaux/modele_lectures.h"
#include "panneaux/panneau_anatomie.h"
#include "panneaux/panneau_lectures.h"
#include "tests/Un_Main/essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {
PanneauLectures& Lectures() { return *Cadre().Lectures(); }
ChampSaisie& HexaFlottant() { return Cadre().Anatomie()->ChampHexaFlottant(); }

// The cell of that reading's row in that column, found by the row's name.
QModelIndex Cellule(const QString& lecture, int colonne) {
    const ModeleLectures& modele = Lectures().Modele();
    for (int ligne = 0; ligne < modele.rowCount(); ++ligne) {
        if (modele.index(ligne, ModeleLectures::ColonneType).data().toString() == lecture) return modele.index(ligne, colonne);
    }
    return {};
}

// Keys typed as a user types them: each to the control that has the focus then.
Action TapeIci(const QString& texte) {
    return [texte] {
        for (const QChar c : texte) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    };
}
Action ToucheIci(Qt::Key touche) {
    return [touche] { QTest::keyClick(QApplication::focusWidget(), touche); };
}

// The focus to that cell of the table, as the arrows would bring it there.
Action VaSur(const QString& lecture, int colonne) {
    return [lecture, colonne] {
        QTableView& table = Lectures().Table();
        table.setFocus();
        table.setCurrentIndex(Cellule(lecture, colonne));
    };
}

Action DansHexaFlottant(const QString& texte) {
    return [texte] {
        HexaFlottant().setFocus();
        HexaFlottant().selectAll();
        QTest::keyClicks(&HexaFlottant(), texte);
    };
}

const int Intel = ModeleLectures::ColonneIntel;
const int Motorola = ModeleLectures::ColonneMotorola;
}  // namespace

class TestSaisiesVolets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    void init() {
        QVERIFY(RemetAuDepart());
        for (auto [dock, touche] : {std::pair{Cadre().VoletAnatomie(), Qt::Key_F2}, std::pair{Cadre().VoletLectures(), Qt::Key_F3}}) {
            if (!dock || dock->isHidden()) Joue({Touche(touche)});
        }
        QVERIFY(Cadre().VoletAnatomie()->isVisible() && Cadre().VoletLectures()->isVisible());
    }

    // Under réel double, the hexadecimal float read by Enter sets bytes 1..8 (shown highest
    // first: the window starts in Motorola order); a text refused leaves them, stays in the
    // field and is answered in the status line and the error box alike.
    void hexaFlottant_data() {
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<Vues>("vues");
        QTest::addColumn<bool>("refuse");
        QTest::newRow("0x1.8p1 puis Entrée")
            << Actions{Choisit(Double), DansHexaFlottant("0x1.8p1"), ToucheIci(Qt::Key_Return)}
            << Vues{{"Ed_Hexa", "40 08 00 00 00 00 00 00"}, {"Ed_Reel", "3"}} << false;
        QTest::newRow("-inf puis Tab")
            << Actions{Choisit(Double), DansHexaFlottant("-inf"), ToucheIci(Qt::Key_Tab)}
            << Vues{{"Ed_Hexa", "FF F0 00 00 00 00 00 00"}} << false;
        QTest::newRow("texte refusé") << Actions{Choisit(Double), DansHexaFlottant("0x1.8q"), ToucheIci(Qt::Key_Return)}
                                      << Vues{{"Ed_Hexa", "00 00 00 00 00 00 00 00"}} << true;
        QTest::newRow("Échap") << Actions{Choisit(Double), DansHexaFlottant("0x1.8p1"), ToucheIci(Qt::Key_Escape),
                                          ToucheIci(Qt::Key_Return)}
                               << Vues{{"Ed_Hexa", "00 00 00 00 00 00 00 00"}} << false;
    }
    void hexaFlottant() {
        QFETCH(Actions, actions);
        QFETCH(Vues, vues);
        QFETCH(bool, refuse);
        Joue(actions.sliced(0, actions.size() - 1));
        const QString ligneAvant = Cadre().Explication().text();
        Joue(actions.sliced(actions.size() - 1));
        const QString ecarts = Ecarts(vues, false);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
        const QString erreurs = Vue("erreurs");
        QCOMPARE(!erreurs.isEmpty(), refuse);
        if (refuse) {
            QVERIFY(Cadre().Explication().text() != ligneAvant);
            QCOMPARE(HexaFlottant().text(), "0x1.8q");
        }
    }

    // A reading typed into a cell sets bytes 1..n in the column's byte order, the type kept; the
    // window shows them highest first under réel double or "entier" (2 bytes).
    void lecture_data() {
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<Vues>("vues");
        QTest::newRow("entier 64 bits signé, Motorola, -2")
            << Actions{Choisit(Double), VaSur("entier 64 bits signé", Motorola), TapeIci("-2"), ToucheIci(Qt::Key_Return)}
            << Vues{{"Ed_Hexa", "FE FF FF FF FF FF FF FF"}, {"CB_Type", Double}};
        QTest::newRow("entier 64 bits signé, Intel, -2")
            << Actions{Choisit(Double), VaSur("entier 64 bits signé", Intel), TapeIci("-2"), ToucheIci(Qt::Key_Return)}
            << Vues{{"Ed_Hexa", "FF FF FF FF FF FF FF FE"}};
        QTest::newRow("demi précision, Intel, 1")
            << Actions{Choisit(Entier), VaSur("demi précision", Intel), TapeIci("1"), ToucheIci(Qt::Key_Return)}
            << Vues{{"Ed_Hexa", "3C 00"}, {"Ed_NonSigne", "15360"}};
        QTest::newRow("demi précision, Motorola, 1")
            << Actions{Choisit(Entier), VaSur("demi précision", Motorola), TapeIci("1"), ToucheIci(Qt::Key_Return)}
            << Vues{{"Ed_Hexa", "00 3C"}, {"Ed_NonSigne", "60"}};
        QTest::newRow("Échap n'écrit rien")
            << Actions{Choisit(Entier), VaSur("demi précision", Motorola), TapeIci("1"), ToucheIci(Qt::Key_Escape)}
            << Vues{{"Ed_Hexa", "00 00"}, {"focus", "Tv_Lectures"}};
    }
    void lecture() {
        QFETCH(Actions, actions);
        QFETCH(Vues, vues);
        Joue(actions);
        const QString ecarts = Ecarts(vues);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
    }

    // After a write the table shows the new readings.
    void tableAJour() {
        Joue({Choisit(Double), VaSur("entier 64 bits signé", Motorola), TapeIci("-2"), ToucheIci(Qt::Key_Return)});
        QCOMPARE(Cellule("entier 64 bits signé", Motorola).data().toString(), "-2");
        QCOMPARE(Cellule("entier 64 bits non signé", Intel).data().toString(), "18374686479671623679");
    }

    // A reading refused: the bytes stay, the status line and the error box say why, and the
    // text stays in the cell's editor.
    void lectureRefusee() {
        Joue({Choisit(Entier)});
        Joue(Hexa("1234"));
        Joue({VaSur("entier 8 bits non signé", Intel), TapeIci("256")});
        const QString ligneAvant = Cadre().Explication().text();
        Joue({ToucheIci(Qt::Key_Return)});
        const QString ecarts = Ecarts({{"Ed_Hexa", "12 34"}}, false);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
        const QString erreurs = Vue("erreurs");
        QVERIFY(!erreurs.isEmpty());
        QVERIFY(Cadre().Explication().text() != ligneAvant);
        auto* editeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editeur);
        QCOMPARE(editeur->text(), "256");
    }

    // F2 still opens and closes the anatomy panel from the table; a double-click on a type cell
    // still chooses that type.
    void f2EtChoixDuType() {
        Joue({VaSur("réel double", Motorola), Touche(Qt::Key_F2)});
        QVERIFY(Cadre().VoletAnatomie()->isHidden());
        Joue({VaSur("réel double", Motorola), Touche(Qt::Key_F2)});
        QVERIFY(Cadre().VoletAnatomie()->isVisible());
        QTableView& table = Lectures().Table();
        table.scrollTo(Cellule("réel double", ModeleLectures::ColonneType));
        const QPoint centre = table.visualRect(Cellule("réel double", ModeleLectures::ColonneType)).center();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(Vue("CB_Type"), Double);
    }

    // Real keys: "-2" typed on a cell and Enter write it.
    void clavierReel() {
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("xdotool absent : pas d'entrée clavier réelle à envoyer au serveur X");
        Joue({Choisit(Double), VaSur("entier 64 bits signé", Motorola)});
        QVERIFY(Presse({"minus", "2", "Return"}));
        QTRY_VERIFY2(Ecarts({{"Ed_Hexa", "FE FF FF FF FF FF FF FF"}}).isEmpty(),
                     qPrintable(Ecarts({{"Ed_Hexa", "FE FF FF FF FF FF FF FF"}})));
    }
};

OCTETS_QTEST_MAIN(TestSaisiesVolets)
#include "test_saisies_volets.moc"
