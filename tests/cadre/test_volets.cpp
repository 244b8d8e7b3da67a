// The panels as docks: built the first time they are shown, opened and closed by their menu
// entries, their keys and their close buttons, floated and docked again, tabbed together in a
// fixed order and brought up to date as their tab comes forward; F6 and Shift+F6 take the
// keyboard from the form to each open panel and back.
#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QtTest>

#include "cadre/cadre.h"
#include "essai_cadre.h"
#include "panneaux/modele_lectures.h"
#include "panneaux/panneau_lectures.h"
#include "tests/Un_Main/essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {

QMenu& Affichage() {
    for (QAction* menu : Cadre().BarreDeMenus().actions()) {
        if (menu->text() == QStringLiteral("&Affichage")) return *menu->menu();
    }
    qFatal("pas de menu Affichage");
}

QAction* Entree(const QString& texte) {
    for (QAction* action : Affichage().actions()) {
        if (action->text() == texte) return action;
    }
    return nullptr;
}

// The control that has the focus, by its name in the program or, in a panel, for screen readers.
QString Focus() {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) return {};
    return focus->objectName().isEmpty() ? focus->accessibleName() : focus->objectName();
}

Action ZoneSuivante(Qt::KeyboardModifiers modificateurs = {}) { return Touche(Qt::Key_F6, modificateurs); }

// The reading of the 8-bit unsigned integer row, as the panel shows it in the Intel column.
QString LectureDeLOctet() {
    const ModeleLectures& modele = Cadre().Lectures()->Modele();
    return modele.index(0, ModeleLectures::ColonneIntel).data().toString();
}

}  // namespace

class TestVolets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(DemarreLaFenetre());
        // Nothing of a panel is built before it is first shown.
        QVERIFY(!Cadre().VoletAnatomie() && !Cadre().VoletLectures() && !Cadre().VoletCalcul());
        QVERIFY(!Cadre().Anatomie() && !Cadre().Lectures() && !Cadre().Calcul());
    }
    void init() {
        DispositionDeDepart();
        QVERIFY(RemetAuDepart());
    }

    // The menu entries keep their texts, keys and tooltips; once the panel is built, the entry is
    // its dock's own toggle action.
    void entreesDuMenu_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<Qt::Key>("touche");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("nom");
        QTest::newRow("anatomie") << "&Anatomie du nombre" << Qt::Key_F2 << "Anatomie du nombre" << "Volet_Anatomie";
        QTest::newRow("lectures") << "Toutes les &lectures" << Qt::Key_F3 << "Toutes les lectures" << "Volet_Lectures";
        QTest::newRow("calcul") << "&Calcul" << Qt::Key_F4 << "Calcul" << "Volet_Calcul";
    }
    void entreesDuMenu() {
        QFETCH(QString, texte);
        QFETCH(Qt::Key, touche);
        QFETCH(QString, titre);
        QFETCH(QString, nom);
        QAction* entree = Entree(texte);
        QVERIFY(entree);
        QCOMPARE(entree->shortcut(), QKeySequence(touche));
        QVERIFY(entree->isCheckable());
        QVERIFY(!entree->isChecked());
        const QString bulle = entree->toolTip();
        QVERIFY(!bulle.isEmpty() && bulle != entree->text());
        Joue({Touche(touche)});
        auto* dock = Cadre().findChild<QDockWidget*>(nom);
        QVERIFY(dock && dock->isVisible());
        QCOMPARE(dock->windowTitle(), titre);
        QCOMPARE(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
        QCOMPARE(dock->features(), QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                                       QDockWidget::DockWidgetFloatable);
        QVERIFY(!dock->toolTip().isEmpty());
        QAction* bascule = dock->toggleViewAction();
        QCOMPARE(Entree(texte), bascule);
        QVERIFY(Cadre().actions().contains(bascule));
        QCOMPARE(bascule->shortcut(), QKeySequence(touche));
        QCOMPARE(bascule->toolTip(), bulle);
        QVERIFY(bascule->isChecked());
        // The same key closes it, and the window gives its width back.
        Joue({Touche(touche)});
        QVERIFY(dock->isHidden());
        QVERIFY(!bascule->isChecked());
        QCOMPARE(Cadre().width(), 402);
    }

    // The first time, a panel opens on the right of the form, which keeps its place.
    void aDroiteDeLaForme() {
        Joue({Touche(Qt::Key_F2)});
        QCOMPARE(Disposition(), "Anatomie du nombre à droite");
        QVERIFY(Cadre().VoletAnatomie()->x() > Frm_Main->geometry().right());
        QCOMPARE(Cadre().centralWidget(), Frm_Main);
        QCOMPARE(Frm_Main->geometry(), QRect(QPoint(0, Cadre().BarreDeMenus().height()), QSize(402, 442)));
        QVERIFY(Frm_Main->CB_Type->Focused());
    }

    // Closed by its own button, the panel's entry is unchecked and the window gives its width back.
    void fermeParSonBouton() {
        Joue({Touche(Qt::Key_F3)});
        QDockWidget& dock = *Cadre().VoletLectures();
        QVERIFY(dock.close());
        QVERIFY(!dock.toggleViewAction()->isChecked());
        QTRY_COMPARE(Cadre().width(), 402);
        Joue({Touche(Qt::Key_F3)});
        QVERIFY(dock.isVisible());
        QCOMPARE(Disposition(), "Toutes les lectures à droite");
    }

    // Floated, the panel is a window of its own and the window is the form's size again; F3
    // hides it and shows it again where it was, and it follows the value; docked again, it is
    // beside the form.
    void detache() {
        Joue({Touche(Qt::Key_F3)});
        QDockWidget& dock = *Cadre().VoletLectures();
        dock.setFloating(true);
        QVERIFY(dock.isWindow());
        QTRY_COMPARE(Cadre().width(), 402);
        Joue({Alt(Qt::Key_N), Tape("200"), Touche(Qt::Key_Tab)});
        QCOMPARE(LectureDeLOctet(), "200");
        Joue({Touche(Qt::Key_F3)});
        QVERIFY(dock.isHidden());
        Joue({Touche(Qt::Key_F3)});
        QVERIFY(dock.isVisible());
        QCOMPARE(Disposition(), "Toutes les lectures détaché");
        dock.setFloating(false);
        QCOMPARE(Disposition(), "Toutes les lectures à droite");
        QTRY_VERIFY(Cadre().width() > 402);
    }

    // Tabbed together on this screen, in their fixed order, the one just opened in front; a
    // panel behind its tab shows the value as it comes forward.
    void enOnglets() {
        Joue({Touche(Qt::Key_F3), Touche(Qt::Key_F2)});
        QCOMPARE(Disposition(),
                 "Anatomie du nombre à droite, Toutes les lectures à droite, en onglets : Anatomie du nombre | Toutes les lectures");
        QVERIFY(!Cadre().VoletAnatomie()->visibleRegion().isEmpty());
        QVERIFY(Cadre().VoletLectures()->visibleRegion().isEmpty());
        Joue({Alt(Qt::Key_N), Tape("7"), Touche(Qt::Key_Tab)});
        Cadre().VoletLectures()->raise();
        QVERIFY(!Cadre().VoletLectures()->visibleRegion().isEmpty());
        QCOMPARE(LectureDeLOctet(), "7");
    }

    // Moved by the user, a panel stays where it was put when the other opens.
    void laissePlaceParLUtilisateur() {
        Joue({Touche(Qt::Key_F2)});
        Cadre().addDockWidget(Qt::LeftDockWidgetArea, Cadre().VoletAnatomie());
        Joue({Touche(Qt::Key_F3)});
        QCOMPARE(Disposition(), "Anatomie du nombre à gauche, Toutes les lectures à droite");
        QVERIFY(Ecran().contains(Cadre().frameGeometry()));
    }

    // F6 goes from the form to each open panel in turn and back to the control it left there;
    // Shift+F6 the other way. A panel behind its tab comes forward; a floating one is activated.
    void zones_data() {
        QTest::addColumn<Actions>("ouverture");
        QTest::addColumn<Actions>("touches");
        QTest::addColumn<QStringList>("focus");
        const Actions deux{Touche(Qt::Key_F2), Touche(Qt::Key_F3)};
        QTest::newRow("sans panneau : reste dans la forme") << Actions{} << Actions{ZoneSuivante()} << QStringList{"CB_Type"};
        QTest::newRow("deux panneaux, F6 trois fois")
            << deux << Actions{ZoneSuivante(), ZoneSuivante(), ZoneSuivante()} << QStringList{"Bits de la valeur", "Tv_Lectures", "CB_Type"};
        QTest::newRow("deux panneaux, Maj+F6 trois fois")
            << deux << Actions{ZoneSuivante(Qt::ShiftModifier), ZoneSuivante(Qt::ShiftModifier), ZoneSuivante(Qt::ShiftModifier)}
            << QStringList{"Tv_Lectures", "Bits de la valeur", "CB_Type"};
        QTest::newRow("retour au champ quitté")
            << Actions{Touche(Qt::Key_F3), Alt(Qt::Key_H)} << Actions{ZoneSuivante(), ZoneSuivante()} << QStringList{"Tv_Lectures", "Ed_Hexa"};
        QTest::newRow("panneau détaché")
            << Actions{Touche(Qt::Key_F3), [] { Cadre().VoletLectures()->setFloating(true); }}
            << Actions{ZoneSuivante(), ZoneSuivante()} << QStringList{"Tv_Lectures", "CB_Type"};
    }
    void zones() {
        QFETCH(Actions, ouverture);
        QFETCH(Actions, touches);
        QFETCH(QStringList, focus);
        Joue(ouverture);
        QCOMPARE(touches.size(), focus.size());
        for (qsizetype i = 0; i < touches.size(); ++i) {
            touches[i]();
            // A floating panel's window is activated by the window system, in its own time.
            QTRY_COMPARE(Focus(), focus[i]);
            QVERIFY(QApplication::focusWidget()->window()->isActiveWindow());
            // The control that has the focus is in sight, its panel in front.
            QCOMPARE(HorsDAtteinte(*QApplication::focusWidget()), QString());
        }
    }

    // Leaving a field by F6 reads it, as leaving it by Tab does.
    void zoneQuitteeLue() {
        Joue({Touche(Qt::Key_F2), Choisit(Entier), Alt(Qt::Key_H), Tape("12")});
        QCOMPARE(Vue("Ed_NonSigne"), "0");
        Joue({ZoneSuivante()});
        QCOMPARE(Vue("Ed_NonSigne"), "18");
    }
};

OCTETS_QTEST_MAIN(TestVolets, qputenv("LC_ALL", "fr_FR.UTF-8"))
#include "test_volets.moc"
