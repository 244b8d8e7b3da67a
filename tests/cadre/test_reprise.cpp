// A start with an arrangement saved by an earlier run: the reading panel, open then, is built at
// start and shown where the saved state puts it, the window at its saved place and size; the
// anatomy panel, closed then, is not built until it is shown, and goes then where the state had
// it. The value, its type and byte order start as always.
#include <QDockWidget>
#include <QMainWindow>
#include <QSettings>
#include <QtTest>

#include "cadre/cadre.h"
#include "essai_cadre.h"
#include "tests/Un_Main/essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {
const QRect PlaceGardee(30, 40, 1100, 600);

// What an earlier run wrote: made here by a window with docks of the same names, the anatomy on
// the left, the readings on the right, and the list of the panels that were open.
void EcritLaDispositionDUnePrecedenteSession() {
    QMainWindow precedente;
    precedente.setCentralWidget(new QWidget);
    for (const auto& [nom, cote] : {std::pair{"Volet_Anatomie", Qt::LeftDockWidgetArea},
                                    std::pair{"Volet_Lectures", Qt::RightDockWidgetArea}}) {
        auto* dock = new QDockWidget(&precedente);
        dock->setObjectName(QString::fromLatin1(nom));
        dock->setWidget(new QWidget);
        precedente.addDockWidget(cote, dock);
        dock->show();
    }
    precedente.setGeometry(PlaceGardee);
    QSettings reglages(FichierDesReglages(), QSettings::IniFormat);
    reglages.setValue("Disposition/Etat", precedente.saveState(1));
    reglages.setValue("Disposition/Geometrie", precedente.saveGeometry());
    reglages.setValue("Disposition/Panneaux", QStringList{"Volet_Lectures"});
}
}  // namespace

class TestReprise : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        EcritLaDispositionDUnePrecedenteSession();
        QVERIFY(DemarreLaFenetre());
    }

    void panneauOuvertConstruitAuDepart() {
        QVERIFY(Cadre().VoletLectures());
        QVERIFY(!Cadre().VoletAnatomie());
        QCOMPARE(Disposition(), "Toutes les lectures à droite");
        QCOMPARE(Cadre().geometry(), PlaceGardee);
        const QString ecarts = Ecarts({{"focus", "CB_Type"}, {"CB_Type", "entier court"}, {"Ed_Hexa", "00"},
                                       {"Rb_Motorola.Checked", "oui"}});
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
    }

    void panneauFermeALaPlaceGardee() {
        Joue({Touche(Qt::Key_F2)});
        QCOMPARE(Disposition(), "Anatomie du nombre à gauche, Toutes les lectures à droite");
        QVERIFY(Ecran().contains(Cadre().frameGeometry()));
    }
};

OCTETS_QTEST_MAIN(TestReprise)
#include "test_reprise.moc"
