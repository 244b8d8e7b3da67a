// The arrangement kept between runs: written as the window closes, read back as it shows, only
// the arrangement and never the value; settings that are garbage, another program's or of other
// types give the default arrangement, a place saved on a larger screen comes back within this
// one; "Disposition par défaut" puts everything back. The settings file is the test's own.
#include <QAction>
#include <QCloseEvent>
#include <QDataStream>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QtTest>
#include <functional>

#include "cadre/cadre.h"
#include "essai_cadre.h"
#include "tests/Un_Main/essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {

using Ecriture = std::function<void()>;

void EcritLeFichier(const QByteArray& octets) {
    QFile fichier(FichierDesReglages());
    QVERIFY(QDir().mkpath(QFileInfo(fichier).path()));
    QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fichier.write(octets);
}

// The window's size with no panel docked: the form between the menu bar and the status line.
QSize TailleDeDepart() {
    return {402, Cadre().BarreDeMenus().height() + 442 + Cadre().LigneDEtat().height()};
}

// A window's place and size as Qt's saveGeometry writes them, field by field: the window at
// (x, y), w × h, on the first screen, which was largeur pixels wide.
QByteArray Geometrie(int x, int y, int w, int h, int largeur) {
    QByteArray octets;
    QDataStream flot(&octets, QIODevice::WriteOnly);
    flot.setVersion(QDataStream::Qt_4_0);
    const QRect place(x, y, w, h);
    flot << quint32(0x1D9D0CB)                // the format's mark
         << quint16(3) << quint16(0)          // its version, 3.0
         << place << place                    // the frame, the normal geometry
         << qint32(0)                         // the screen's number
         << quint8(0) << quint8(0)            // neither maximised nor full screen
         << qint32(largeur)                   // the screen's width
         << place;                            // the geometry
    return octets;
}

QAction* DispositionParDefaut() {
    for (QAction* menu : Cadre().BarreDeMenus().actions()) {
        if (menu->text() != QStringLiteral("&Affichage")) continue;
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == QStringLiteral("&Disposition par défaut")) return action;
        }
    }
    return nullptr;
}

QString DispositionLue() {
    Cadre().RestaureLaDisposition();
    return Disposition();
}

}  // namespace

class TestDisposition : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    void init() {
        DispositionDeDepart();
        QVERIFY(RemetAuDepart());
    }

    // What is written is read back: the panels open, where they stand, the window's place and
    // size.
    void allerRetour_data() {
        QTest::addColumn<Actions>("disposition");
        QTest::newRow("deux panneaux en onglets à droite") << Actions{Touche(Qt::Key_F2), Touche(Qt::Key_F3)};
        QTest::newRow("l'anatomie à gauche, les lectures à droite")
            << Actions{Touche(Qt::Key_F2), Touche(Qt::Key_F3),
                       [] { Cadre().addDockWidget(Qt::LeftDockWidgetArea, Cadre().VoletAnatomie()); }};
        QTest::newRow("les lectures détachées, l'anatomie refermée")
            << Actions{Touche(Qt::Key_F2), Touche(Qt::Key_F3), Touche(Qt::Key_F2),
                       [] { Cadre().VoletLectures()->setFloating(true); }};
        QTest::newRow("l'anatomie seule, en bas")
            << Actions{Touche(Qt::Key_F2),
                       [] { Cadre().addDockWidget(Qt::BottomDockWidgetArea, Cadre().VoletAnatomie()); }};
    }
    void allerRetour() {
        QFETCH(Actions, disposition);
        Joue(disposition);
        Cadre().move(Ecran().topLeft() + QPoint(40, 50));
        QCoreApplication::processEvents();
        const QString voulue = Disposition();
        const QRect place = Cadre().geometry();
        Cadre().GardeLaDisposition();
        Cadre().DispositionParDefaut();
        QCOMPARE(Disposition(), QString());
        QCOMPARE(DispositionLue(), voulue);
        QCOMPARE(Cadre().geometry(), place);
    }

    // The window's close writes the arrangement, and nothing of the value, its type or its byte
    // order: they start as always.
    void fermetureGardeLaDispositionSeule() {
        Joue({Touche(Qt::Key_F3), Choisit(Double), Clic("Rb_Intel"), Alt(Qt::Key_R), Tape("1,5"), Touche(Qt::Key_Tab)});
        QCloseEvent fermeture;
        QCoreApplication::sendEvent(&Cadre(), &fermeture);
        const QSettings reglages(FichierDesReglages(), QSettings::IniFormat);
        QCOMPARE(reglages.allKeys(), (QStringList{"Disposition/Etat", "Disposition/Geometrie", "Disposition/Panneaux"}));
        QCOMPARE(reglages.value("Disposition/Panneaux").toStringList(), QStringList{"Volet_Lectures"});
    }

    // Settings the program cannot use are left aside: the window shows as on a first start,
    // panels closed, at its first size, where it was; a list of open panels without their
    // places opens them where a first opening would.
    void reglagesInutilisables_data() {
        QTest::addColumn<Ecriture>("ecriture");
        QTest::addColumn<QString>("disposition");
        QTest::newRow("octets au hasard") << Ecriture([] {
            QByteArray octets;
            quint32 graine = 20261217;
            for (int i = 0; i < 4096; ++i) {
                graine = graine * 1664525u + 1013904223u;  // the Numerical Recipes generator
                octets += char(graine >> 24);
            }
            EcritLeFichier(octets);
        }) << QString();
        QTest::newRow("fichier d'un autre programme")
            << Ecriture([] { EcritLeFichier("[General]\ncouleur=bleu\n[Fenetre]\nx=3\nEtat=@ByteArray(\\0\\0)\n"); })
            << QString();
        QTest::newRow("clés d'Octets, valeurs d'autres types")
            << Ecriture([] {
                   EcritLeFichier("[Disposition]\nGeometrie=bonjour\nEtat=42\nPanneaux=Volet_Inconnu, 7\n");
               })
            << QString();
        // Both states written by the window itself, then cut short or marked with another version.
        QTest::newRow("état coupé en deux, panneaux ouverts")
            << Ecriture([] {
                   Joue({Touche(Qt::Key_F2), Touche(Qt::Key_F3)});
                   const QByteArray etat = Cadre().saveState(1);
                   const QByteArray geometrie = Cadre().saveGeometry();
                   Cadre().DispositionParDefaut();
                   QSettings reglages(FichierDesReglages(), QSettings::IniFormat);
                   reglages.setValue("Disposition/Etat", etat.left(etat.size() / 2));
                   reglages.setValue("Disposition/Geometrie", geometrie.left(9));
                   reglages.setValue("Disposition/Panneaux", QStringList{"Volet_Lectures"});
               })
            << "Toutes les lectures à droite";
        QTest::newRow("état d'une autre version")
            << Ecriture([] {
                   Joue({Touche(Qt::Key_F2)});
                   const QByteArray etat = Cadre().saveState(7);
                   Cadre().DispositionParDefaut();
                   QSettings reglages(FichierDesReglages(), QSettings::IniFormat);
                   reglages.setValue("Disposition/Etat", etat);
               })
            << QString();
        // A folder where the file should be: unreadable for every user, root included.
        QTest::newRow("fichier illisible")
            << Ecriture([] { QVERIFY(QDir().mkpath(FichierDesReglages())); }) << QString();
    }
    void reglagesInutilisables() {
        QFETCH(Ecriture, ecriture);
        QFETCH(QString, disposition);
        const QPoint place = Cadre().pos();
        ecriture();
        QCOMPARE(DispositionLue(), disposition);
        QVERIFY(Ecran().contains(Cadre().frameGeometry()));
        if (disposition.isEmpty()) {
            QCOMPARE(Cadre().size(), TailleDeDepart());
            QCOMPARE(Cadre().pos(), place);
        }
        // The window still lays its panels out.
        for (const auto& [volet, touche] : {std::pair{Cadre().VoletAnatomie(), Qt::Key_F2},
                                            std::pair{Cadre().VoletLectures(), Qt::Key_F3}}) {
            if (!volet || volet->isHidden()) Joue({Touche(touche)});
        }
        const QStringList fautes = HorsDAtteinte();
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
    }

    // A place saved on a screen larger than this one comes back within this one, panels open or
    // not.
    void placeDUnEcranPlusGrand_data() {
        QTest::addColumn<QStringList>("ouverts");
        QTest::addColumn<QString>("disposition");
        QTest::newRow("sans panneau") << QStringList{} << QString();
        QTest::newRow("les lectures ouvertes") << QStringList{"Volet_Lectures"} << "Toutes les lectures à droite";
    }
    void placeDUnEcranPlusGrand() {
        QFETCH(QStringList, ouverts);
        QFETCH(QString, disposition);
        {
            QSettings reglages(FichierDesReglages(), QSettings::IniFormat);
            reglages.setValue("Disposition/Geometrie", Geometrie(2200, 1300, 1800, 1100, 3840));
            reglages.setValue("Disposition/Panneaux", ouverts);
        }
        QCOMPARE(DispositionLue(), disposition);
        QVERIFY2(Ecran().contains(Cadre().frameGeometry()),
                 qPrintable(QVariant(Cadre().frameGeometry()).toString()));
    }

    // Docks saved side by side on a wider screen, which this one cannot hold beside the form
    // whole, come back so: the form scrolls between them, and every control is in reach.
    void coteACoteSurUnEcranTropEtroit() {
        Joue({Touche(Qt::Key_F2), Touche(Qt::Key_F3)});
        // Put side by side by the user, as on a wider screen.
        for (QDockWidget* dock : {Cadre().VoletAnatomie(), Cadre().VoletLectures()}) Cadre().removeDockWidget(dock);
        for (QDockWidget* dock : {Cadre().VoletAnatomie(), Cadre().VoletLectures()}) {
            Cadre().addDockWidget(Qt::RightDockWidgetArea, dock, Qt::Horizontal);
            dock->show();
        }
        const QString coteACote = Disposition();
        QVERIFY2(coteACote.contains(QStringLiteral("côte à côte")), qPrintable(coteACote));
        Cadre().GardeLaDisposition();
        Cadre().DispositionParDefaut();
        QCOMPARE(DispositionLue(), coteACote);
        QVERIFY(Cadre().Defilement());
        QVERIFY(Ecran().contains(Cadre().frameGeometry()));
        const QStringList fautes = HorsDAtteinte();
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
    }

    // "Disposition par défaut": panels closed and docked again, the window at its first size in
    // the middle of the screen; a panel opened afterwards goes to its first place, not to the
    // one the saved arrangement had.
    void dispositionParDefaut() {
        Joue({Touche(Qt::Key_F2), Touche(Qt::Key_F3)});
        Cadre().addDockWidget(Qt::LeftDockWidgetArea, Cadre().VoletAnatomie());
        Cadre().VoletLectures()->setFloating(true);
        Cadre().GardeLaDisposition();
        Cadre().DispositionParDefaut();
        QCOMPARE(DispositionLue(), "Anatomie du nombre à gauche, Toutes les lectures détaché");
        Cadre().move(Ecran().topLeft());
        QAction* parDefaut = DispositionParDefaut();
        QVERIFY(parDefaut);
        QVERIFY(!parDefaut->toolTip().isEmpty() && parDefaut->toolTip() != parDefaut->text());
        parDefaut->trigger();
        QCOMPARE(Disposition(), QString());
        QVERIFY(!Cadre().VoletLectures()->isFloating());
        QCOMPARE(Cadre().size(), TailleDeDepart());
        QVERIFY((Cadre().frameGeometry().center() - Ecran().center()).manhattanLength() <= 2);
        Joue({Touche(Qt::Key_F2)});
        QCOMPARE(Disposition(), "Anatomie du nombre à droite");
    }
};

OCTETS_QTEST_MAIN(TestDisposition, qputenv("LC_ALL", "fr_FR.UTF-8"))
#include "test_disposition.moc"
