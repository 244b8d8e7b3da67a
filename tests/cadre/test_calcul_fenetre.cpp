// The calculation panel in the program's window: F4 opens and closes it, it computes on the value
// the window shows, its buttons make a value the window's through the door (every view and the
// status line follow), and real keys from the X server (xdotool) reach it and its letters.
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include "cadre/cadre.h"
#include "panneaux/panneau_calcul.h"
#include "tests/Un_Main/essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {
PanneauCalcul& Panneau() { return *Cadre().Calcul(); }

// The text of the panel's view that screen readers know by that name.
QString VueDuPanneau(const QString& nom) {
    for (auto* champ : Panneau().findChildren<QLineEdit*>()) {
        if (champ->accessibleName() == nom) return champ->text();
    }
    return QStringLiteral("(pas de vue %1)").arg(nom);
}

void ChoisitOperation(const QString& nom) {
    Panneau().ListeOperations().setCurrentIndex(Panneau().ListeOperations().findText(nom));
}

}  // namespace

class TestCalculFenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    void init() {
        QVERIFY(RemetAuDepart());
        if (!Cadre().Calcul() || Cadre().VoletCalcul()->isHidden()) Joue({Touche(Qt::Key_F4)});
        QVERIFY(Cadre().VoletCalcul()->isVisible());
    }

    void f4OuvreEtFerme() {
        Joue({Touche(Qt::Key_F4)});
        QVERIFY(Cadre().VoletCalcul()->isHidden());
        Joue({Touche(Qt::Key_F4)});
        QVERIFY(Cadre().VoletCalcul()->isVisible());
    }

    // A follows the window: under "entier", 0x1234 from the hexadecimal field, and 1 of B added.
    void calculSurLaValeurDeLaFenetre() {
        Joue({Choisit(Entier)});
        Joue(Hexa("1234"));
        ChoisitOperation(QStringLiteral("addition"));
        Panneau().ChampB().selectAll();
        QTest::keyClicks(&Panneau().ChampB(), QStringLiteral("1"));
        QCOMPARE(VueDuPanneau(QStringLiteral("Valeur A")), QStringLiteral("4660"));
        QCOMPARE(VueDuPanneau(QStringLiteral("Résultat en hexadécimal")), QStringLiteral("12 35"));
        // The window's byte order is the result's too.
        Joue({Clic(QStringLiteral("Rb_Intel"))});
        QCOMPARE(VueDuPanneau(QStringLiteral("Résultat en hexadécimal")), QStringLiteral("35 12"));
    }

    // "Utiliser le résultat" and "Échanger A et B" go through the door: every view of the window
    // and its status line follow, and the panel computes again on the new value.
    void boutonsParLaPorte() {
        Joue({Choisit(Double)});
        Joue({Touche(Qt::Key_R, Qt::AltModifier), Tape(QStringLiteral("0,1")), Touche(Qt::Key_Return)});
        ChoisitOperation(QStringLiteral("addition"));
        Panneau().ChampB().selectAll();
        QTest::keyClicks(&Panneau().ChampB(), QStringLiteral("0,2"));
        QTest::mouseClick(&Panneau().BoutonUtiliser(), Qt::LeftButton);
        QVERIFY2(Ecarts({{"Ed_Hexa", "3F D3 33 33 33 33 33 34"}, {"Ed_Reel", "0,3"}}).isEmpty(),
                 qPrintable(Ecarts({{"Ed_Hexa", "3F D3 33 33 33 33 33 34"}})));
        QCOMPARE(Cadre().Explication().text(), QStringLiteral("Valeur adoptée en réel double : 0,3"));
        // The panel writes A as the shortest decimal that reads back to it, where the window's
        // fifteen digits show 0,3.
        QCOMPARE(VueDuPanneau(QStringLiteral("Valeur A")), QStringLiteral("0,30000000000000004"));

        QTest::mouseClick(&Panneau().BoutonEchanger(), Qt::LeftButton);
        QVERIFY2(Ecarts({{"Ed_Hexa", "3F C9 99 99 99 99 99 9A"}}).isEmpty(),
                 qPrintable(Ecarts({{"Ed_Hexa", "3F C9 99 99 99 99 99 9A"}})));
        QCOMPARE(Panneau().ChampB().text(), QStringLiteral("0,30000000000000004"));
    }

    // Real keys: F4 closes and opens the panel, Alt+V reaches B, digits typed there compute, Alt+E
    // uses the result.
    void clavierReel() {
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("xdotool absent : pas d'entrée clavier réelle à envoyer au serveur X");
        Joue({Choisit(Entier)});
        ChoisitOperation(QStringLiteral("multiplication"));
        Joue(Hexa("0003"));
        QVERIFY(Presse({"F4"}));
        QTRY_VERIFY(Cadre().VoletCalcul()->isHidden());
        QVERIFY(Presse({"F4"}));
        QTRY_VERIFY(Cadre().VoletCalcul()->isVisible());
        QVERIFY(Presse({"alt+v"}));
        QTRY_COMPARE(QApplication::focusWidget(), &Panneau().ChampB());
        QVERIFY(Presse({"ctrl+a", "1", "4"}));
        QTRY_COMPARE(VueDuPanneau(QStringLiteral("Résultat non signé")), QStringLiteral("42"));
        QVERIFY(Presse({"alt+e"}));
        QTRY_VERIFY2(Ecarts({{"Ed_NonSigne", "42"}, {"Ed_Hexa", "00 2A"}}).isEmpty(),
                     qPrintable(Ecarts({{"Ed_NonSigne", "42"}, {"Ed_Hexa", "00 2A"}})));
    }
};

OCTETS_QTEST_MAIN(TestCalculFenetre)
#include "test_calcul_fenetre.moc"
