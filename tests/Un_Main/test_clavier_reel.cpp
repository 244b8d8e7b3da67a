// The window's accelerators from real X keyboard input, as a user's keyboard gives it: keys
// pressed through the X server by xdotool (XTEST), not Qt events made by the test. Alt+letter,
// Alt+Shift+letter and either with Caps Lock on all run the same accelerator.
#include <QStandardPaths>
#include <QtTest>

#include "essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

class TestClavierReel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("xdotool absent : pas d'entrée clavier réelle à envoyer au serveur X");
        QVERIFY(DemarreLaFenetre());
    }
    void init() { QVERIFY(RemetAuDepart()); }

    void accelerateurs_data() {
        QTest::addColumn<Actions>("preparation");
        QTest::addColumn<bool>("verrouillage");  // Caps Lock on while the keys are pressed
        QTest::addColumn<QString>("touches");
        QTest::addColumn<Vues>("vues");
        const Vues nonSigne{{"focus", "Ed_NonSigne"}, {"Ed_NonSigne.Selection", "0"}};
        QTest::newRow("Alt+N") << Actions{} << false << "alt+n" << nonSigne;
        QTest::newRow("Alt+Maj+N") << Actions{} << false << "alt+shift+n" << nonSigne;
        QTest::newRow("Alt+N, Verr. Maj.") << Actions{} << true << "alt+n" << nonSigne;
        QTest::newRow("Alt+Maj+N, Verr. Maj.") << Actions{} << true << "alt+shift+n" << nonSigne;
        QTest::newRow("Alt+Maj+H") << Actions{} << false << "alt+shift+h" << Vues{{"focus", "Ed_Hexa"}, {"Ed_Hexa", "00"}};
        // The button acts at once, and the focus stays where it was.
        const Actions unsPartout = Hexa("FF");
        const Vues zero{{"Ed_Hexa", "00"}, {"Ed_NonSigne", "0"}, {"focus", "Ed_Binaire01"}};
        QTest::newRow("Alt+Z") << unsPartout << false << "alt+z" << zero;
        QTest::newRow("Alt+Maj+Z") << unsPartout << false << "alt+shift+z" << zero;
        QTest::newRow("Alt+Z, Verr. Maj.") << unsPartout << true << "alt+z" << zero;
        QTest::newRow("Alt+Maj+U, Verr. Maj.")
            << Actions{} << true << "alt+shift+u" << Vues{{"Ed_Hexa", "FF"}, {"Ed_Signe", "-1"}, {"focus", "CB_Type"}};
        // K is no accelerator: nothing runs and no letter is typed.
        QTest::newRow("Alt+Maj+K dans l'hexadécimal")
            << Actions{Alt(Qt::Key_H), Tape("1")} << false << "alt+shift+k"
            << Vues{{"Ed_Hexa", "1"}, {"focus", "Ed_Hexa"}};
    }
    void accelerateurs() {
        QFETCH(Actions, preparation);
        QFETCH(bool, verrouillage);
        QFETCH(QString, touches);
        QFETCH(Vues, vues);
        Joue(preparation);
        if (verrouillage) QVERIFY(Presse({"Caps_Lock"}));
        const bool presse = Presse({touches});
        if (verrouillage) QVERIFY(Presse({"Caps_Lock"}));
        QVERIFY(presse);
        QTRY_VERIFY2(Ecarts(vues).isEmpty(), qPrintable(Ecarts(vues)));
    }
};

OCTETS_QTEST_MAIN(TestClavierReel)
#include "test_clavier_reel.moc"
