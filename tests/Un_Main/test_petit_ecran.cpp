// The window on a screen too small for it: at three times the size on the test's 1280 × 1024
// screen (426 × 341 of Qt's pixels), as at twice the size on a 1366 × 768 laptop, the window
// stays within the screen and every control is reached and seen, with a panel open too.
#include <QDockWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "cadre/cadre.h"
#include "panneaux/panneau_anatomie.h"
#include "essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {

// The focused control lies whole in the visible part of the scroll area it is in, the form's or
// its panel's, and that part lies on the screen.
bool FocusEnVue() {
    const QWidget* focus = QApplication::focusWidget();
    const QScrollArea* zone = nullptr;
    for (const QWidget* w = focus->parentWidget(); w && !zone; w = w->parentWidget()) {
        zone = qobject_cast<const QScrollArea*>(w);
    }
    if (!zone) return false;
    const QRect place(focus->mapTo(zone->viewport(), QPoint(0, 0)), focus->size());
    const QRect vue(zone->viewport()->mapToGlobal(QPoint(0, 0)), zone->viewport()->size());
    return zone->viewport()->rect().contains(place) && essai::Cadre().screen()->availableGeometry().contains(vue);
}
}  // namespace

class TestPetitEcran : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    void init() {
        QVERIFY(RemetAuDepart());
        const PanneauAnatomie* panneau = essai::Cadre().Anatomie();
        if (panneau && panneau->isVisible()) Joue({Touche(Qt::Key_F2)});
    }

    // The client area keeps its size inside a window that the screen holds whole.
    void dansLEcran() {
        QVERIFY(essai::Cadre().Defilement());
        QCOMPARE(Frm_Main->size(), QSize(402, 442));
        const QRect ecran = Cadre().screen()->availableGeometry();
        QVERIFY2(ecran.contains(Cadre().frameGeometry()),
                 qPrintable(QStringLiteral("fenêtre %1 × %2 en (%3, %4), écran %5 × %6")
                                .arg(Cadre().frameGeometry().width())
                                .arg(Cadre().frameGeometry().height())
                                .arg(Cadre().x())
                                .arg(Cadre().y())
                                .arg(ecran.width())
                                .arg(ecran.height())));
        QVERIFY(essai::Cadre().Defilement()->verticalScrollBar()->isVisible());
    }

    // Tab reaches every control it reaches on a large screen, the last ones of the form and of
    // the panel included, and brings each into sight, until it comes back to the type list.
    void chaqueControleEnVue_data() {
        QTest::addColumn<Actions>("depart");
        QTest::addColumn<QStringList>("atteints");
        const QStringList fin{"Bt_Tout_0", "Bt_Tout_1", "Rb_Motorola", "Bt_Quitter"};
        QTest::newRow("entier court")
            << Actions{} << QStringList{"Ed_NonSigne", "Bt_NS_Mini", "Bt_NS_Maxi", "Ed_Signe", "Bt_S_Mini",
                                        "Bt_S_Maxi", "Ed_Hexa", "Ed_Binaire01"} + fin;
        QStringList etendu{"Ed_Reel", "Bt_R_Mini", "Bt_R_Maxi", "Ed_Hexa"};
        for (int k = 1; k <= 10; ++k) etendu << QStringLiteral("Ed_Binaire%1").arg(k, 2, 10, QChar(u'0'));
        QTest::newRow("réel étendu") << Actions{Choisit("réel étendu")} << etendu + fin;
        // The walk's last stops are the panel's two steps.
        QTest::newRow("réel étendu, panneau de l'anatomie ouvert")
            << Actions{Touche(Qt::Key_F2), Choisit("réel étendu")} << etendu + fin + QStringList{"Precedent", "Suivant"};
    }
    void chaqueControleEnVue() {
        QFETCH(Actions, depart);
        QFETCH(QStringList, atteints);
        Joue(depart);
        QStringList parcours;
        do {
            Joue({Touche(Qt::Key_Tab)});
            const QWidget* focus = QApplication::focusWidget();
            parcours << (focus->objectName().isEmpty() ? focus->accessibleName() : focus->objectName());
            QVERIFY2(FocusEnVue(), qPrintable(parcours.join(", ")));
        } while (Vue("focus") != "CB_Type" && parcours.size() < 60);
        QCOMPARE(parcours.last(), "CB_Type");
        for (const QString& nom : atteints) QVERIFY2(parcours.contains(nom), qPrintable(nom + " pas dans " + parcours.join(", ")));
    }

    // A panel opens below the form, which the screen cannot hold beside it, never makes the
    // window larger than the screen, and scrolls in its dock.
    void panneauOuvert() {
        Joue({Touche(Qt::Key_F2)});
        QVERIFY(essai::Cadre().Anatomie()->isVisible());
        const QDockWidget& volet = *essai::Cadre().VoletAnatomie();
        QCOMPARE(Cadre().dockWidgetArea(essai::Cadre().VoletAnatomie()), Qt::BottomDockWidgetArea);
        const QRect ecran = Cadre().screen()->availableGeometry();
        QVERIFY(ecran.contains(Cadre().frameGeometry()));
        QVERIFY(ecran.contains(QRect(volet.mapToGlobal(QPoint(0, 0)), volet.size())));
        QVERIFY(essai::Cadre().Defilement()->verticalScrollBar()->isVisible());
        QTRY_VERIFY(qobject_cast<QScrollArea*>(volet.widget())->verticalScrollBar()->isVisible());
        QCOMPARE(Frm_Main->size(), QSize(402, 442));
    }

    // An accelerator brings its control into sight as Tab does.
    void accelerateur() {
        Joue({Alt(Qt::Key_B)});
        QCOMPARE(Vue("focus"), "Ed_Binaire01");
        QVERIFY(FocusEnVue());
        Joue({Alt(Qt::Key_T)});
        QVERIFY(FocusEnVue());
    }
};

// Qt reads the scale once, when the application starts.
OCTETS_QTEST_MAIN(TestPetitEcran, qputenv("LC_ALL", "fr_FR.UTF-8"); qputenv("QT_SCALE_FACTOR", "3"))
#include "test_petit_ecran.moc"
