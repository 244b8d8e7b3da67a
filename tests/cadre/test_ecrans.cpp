// The window with both panels open on three screens: 1024 × 600, 1280 × 1024, and 1280 × 1024 at
// twice the size (640 × 512 of Qt's pixels). Every control of the form and of each panel can be
// seen whole on the screen, at once or through its tab or its scroll area; the window stays within
// the screen; the panels stand as the default arrangement puts them on that screen, whichever
// was opened first. The screen is the run's (OCTETS_ECRAN and QT_SCALE_FACTOR, tests/cadre/CMakeLists.txt).
#include <QDockWidget>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include "cadre/cadre.h"
#include "essai_cadre.h"
#include "panneaux/panneau_anatomie.h"
#include "panneaux/panneau_lectures.h"
#include "tests/Un_Main/essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {

const QString Anatomie = QStringLiteral("Anatomie du nombre");
const QString Lectures = QStringLiteral("Toutes les lectures");

struct Attendu {
    QString disposition;
    bool defilement;  // the form scrolls in its place
};

// What each screen leaves room for: beside the form, the readings alone need 402 + 795 pixels and
// separators, their value columns holding the 34 characters of a negative Q31; below it, the two
// panels side by side would need 354 + 795, more than 1024, so they are tabbed there too.
Attendu AttenduSurCetEcran() {
    const QSize ecran = Ecran().size();
    if (ecran.width() >= 1200) {
        return {Anatomie + QStringLiteral(" à droite, ") + Lectures + QStringLiteral(" à droite, en onglets : ") +
                    Anatomie + QStringLiteral(" | ") + Lectures,
                false};
    }
    return {Anatomie + QStringLiteral(" en bas, ") + Lectures + QStringLiteral(" en bas, en onglets : ") + Anatomie +
                QStringLiteral(" | ") + Lectures,
            ecran.width() < 1000};
}

// Whether the screen holds the readings' columns whole: 795 pixels at Qt's own scale, 672 at
// twice the size, wider than the 640 of that screen.
bool ColonnesDesLecturesEntieres() { return Ecran().width() >= 1000; }

}  // namespace

class TestEcrans : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    void init() {
        DispositionDeDepart();
        QVERIFY(RemetAuDepart());
    }

    // The type whose anatomy is the longest among those the window refreshes often, chosen
    // before and after the panels open.
    void deuxPanneauxOuverts_data() {
        QTest::addColumn<Actions>("actions");
        QTest::newRow("F2, réel double, puis F3") << Actions{Touche(Qt::Key_F2), Choisit(Double), Touche(Qt::Key_F3)};
        QTest::newRow("F3 puis F2, réel étendu") << Actions{Touche(Qt::Key_F3), Touche(Qt::Key_F2), Choisit(Etendu)};
    }
    void deuxPanneauxOuverts() {
        QFETCH(Actions, actions);
        Joue(actions);
        const Attendu attendu = AttenduSurCetEcran();
        QCOMPARE(Disposition(), attendu.disposition);
        QCOMPARE(Cadre().Defilement() != nullptr, attendu.defilement);
        QCOMPARE(Frm_Main->size(), QSize(402, 442));
        QVERIFY2(Ecran().contains(Cadre().frameGeometry()),
                 qPrintable(QStringLiteral("fenêtre %1, écran %2").arg(QVariant(Cadre().frameGeometry()).toString(),
                                                                     QVariant(Ecran()).toString())));
        const QStringList fautes = HorsDAtteinte();
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
        // Every column of the readings whole, "Motorola" included, where the screen holds them;
        // on a narrower screen the table scrolls across to "Motorola".
        Cadre().VoletLectures()->raise();
        QTableView& table = Cadre().Lectures()->Table();
        const QHeaderView& colonnes = *table.horizontalHeader();
        if (ColonnesDesLecturesEntieres()) {
            QCOMPARE(table.horizontalScrollBar()->maximum(), 0);
            QVERIFY(colonnes.length() <= table.viewport()->width());
        } else {
            QVERIFY(table.horizontalScrollBar()->maximum() > 0);
            const QModelIndex motorola = table.model()->index(0, colonnes.count() - 1);
            table.scrollTo(motorola);
            QVERIFY(table.viewport()->rect().contains(table.visualRect(motorola)));
        }
    }

    // The panels stand the same, whichever was opened first.
    void ordreDOuvertureIndifferent() {
        Joue({Touche(Qt::Key_F2), Touche(Qt::Key_F3)});
        const QString apresF2 = Disposition();
        const QRect fenetre = Cadre().geometry();
        DispositionDeDepart();
        Joue({Touche(Qt::Key_F3), Touche(Qt::Key_F2)});
        QCOMPARE(Disposition(), apresF2);
        QCOMPARE(Cadre().size(), fenetre.size());
    }

    // One panel alone stays on the screen as well, and the form whole where it fits beside it.
    void unPanneau_data() {
        QTest::addColumn<Qt::Key>("touche");
        QTest::newRow("F2") << Qt::Key_F2;
        QTest::newRow("F3") << Qt::Key_F3;
    }
    void unPanneau() {
        QFETCH(Qt::Key, touche);
        Joue({Touche(touche), Choisit(Etendu)});
        QVERIFY(Ecran().contains(Cadre().frameGeometry()));
        const QStringList fautes = HorsDAtteinte();
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
    }
};

OCTETS_QTEST_MAIN(TestEcrans, qputenv("LC_ALL", "fr_FR.UTF-8"))
#include "test_ecrans.moc"
