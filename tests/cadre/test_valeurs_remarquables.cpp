// "Édition" → "Valeurs remarquables" in the window: the current type's values listed, one chosen
// from the keyboard written through the window with its status line, the submenu disabled under
// an integer type. Rows start from the start-up state ("entier court", zero bytes, "Motorola",
// focus in the type list).
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "cadre/cadre.h"
#include "tests/Un_Main/essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {

// The submenu, found by its title without the "&".
QMenu& Remarquables() {
    for (QAction* menu : Cadre().BarreDeMenus().actions()) {
        if (menu->text() != QStringLiteral("É&dition")) continue;
        for (QAction* entree : menu->menu()->actions()) {
            if (entree->text() == QStringLiteral("&Valeurs remarquables")) return *entree->menu();
        }
    }
    qFatal("pas de menu Valeurs remarquables");
}

// "Édition" opened by its accelerator, then keys typed on whichever menu is open.
Action AuMenu(const QList<Qt::Key>& touches) {
    return [touches] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        for (const Qt::Key touche : touches) {
            QWidget* menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            QTest::keyClick(menu, touche);
        }
    };
}

QStringList Noms() {
    QStringList noms;
    for (QAction* entree : Remarquables().actions()) noms << entree->text();
    return noms;
}

}  // namespace

class TestValeursRemarquables : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    void init() { QVERIFY(RemetAuDepart()); }
    void cleanup() {
        while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    }

    // From the keyboard alone: Alt+D, V opens the list on its first value, Down seven times
    // reaches "plus grand fini", Enter writes it.
    void plusGrandFiniAuClavier() {
        QList<Qt::Key> touches{Qt::Key_V};
        for (int k = 0; k < 7; ++k) touches << Qt::Key_Down;
        touches << Qt::Key_Return;
        Joue({Choisit(Double), Clic("Rb_Intel"), AuMenu(touches)});
        QVERIFY(!QApplication::activePopupWidget());
        const QString ecarts =
            Ecarts({{"Ed_Hexa", "FF FF FF FF FF FF EF 7F"}, {"Ed_Reel", "1,79769313486232E308"}, {"CB_Type", Double}});
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
        QCOMPARE(Cadre().Explication().text(), QStringLiteral("Valeur remarquable « plus grand fini » : 1,79769313486232E308"));
    }

    // The list follows the type chosen since it was last shown.
    void listeDuType() {
        Joue({Choisit(Etendu), AuMenu({Qt::Key_Escape})});
        QStringList etendu{"zéro", "moins zéro", "plus petit dénormalisé", "plus grand dénormalisé",
                           "plus petit normalisé", "un", "un plus un ulp", "plus grand fini", "infini",
                           "moins infini", "NaN silencieux", "NaN signalant", "pi", "e", "0,1",
                           "pseudo-dénormalisé", "non normalisé", "pseudo-infini", "pseudo-NaN"};
        QCOMPARE(Noms(), etendu);
        QVERIFY(Remarquables().menuAction()->isEnabled());
        Joue({Choisit(Reel6), AuMenu({Qt::Key_Escape})});
        QCOMPARE(Noms(), (QStringList{"zéro", "plus petit", "un", "un plus un ulp", "plus grand", "pi", "e", "0,1"}));
        for (QAction* entree : Remarquables().actions()) QVERIFY(!entree->toolTip().isEmpty());
        QCOMPARE(Remarquables().actions().at(1)->toolTip(), QStringLiteral("Octets en mémoire : 01 00 00 00 00 00"));
    }

    // Under an integer type the submenu is disabled: V then chooses nothing and the value stays.
    void desactiveSousUnEntier() {
        Joue({Choisit(EntierLong), AuMenu({Qt::Key_V, Qt::Key_Return})});
        QVERIFY(!Remarquables().menuAction()->isEnabled());
        QVERIFY(Remarquables().isEmpty());
        const QString ecarts = Ecarts({{"Ed_Hexa", "00 00 00 00"}});
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
        QVERIFY(!Cadre().Explication().text().startsWith(QStringLiteral("Valeur remarquable")));
    }
};

OCTETS_QTEST_MAIN(TestValeursRemarquables)
#include "test_valeurs_remarquables.moc"
