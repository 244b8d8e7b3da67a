// Focus: the order of OnExit and OnEnter, Focused, Tab and arrows, disabled and hidden controls.
#include <memory>

#include "fenetre_essai.h"
#include "principal_test.h"

// Focus harness. Each test function and row starts from a new window built by FenetreDeDepart with
// no text given.
class TestFocus : public QObject {
    Q_OBJECT
    std::unique_ptr<FenetreEssai> f;

private slots:
    void init() {
        f = FenetreDeDepart();
        QVERIFY(f);
    }
    void cleanup() { f.reset(); }

    // Every way of moving the focus between the two fields must log the same pair: first the old
    // field's OnExit, which already sees the new focus, then the new field's OnEnter.
    void sortieAvantEntree_data() {
        QTest::addColumn<QString>("depart");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("attendu");
        const QStringList deAVersB{"Ed_Alpha.OnExit, focus Ed_Beta", "Ed_Beta.OnEnter, focus Ed_Beta"};
        const QStringList deBVersA{"Ed_Beta.OnExit, focus Ed_Alpha", "Ed_Alpha.OnEnter, focus Ed_Alpha"};
        QTest::newRow("Tab") << "Ed_Alpha" << Touche(Qt::Key_Tab) << deAVersB;
        QTest::newRow("Maj+Tab") << "Ed_Beta" << Touche(Qt::Key_Backtab, Qt::ShiftModifier) << deBVersA;
        QTest::newRow("accélérateur") << "Ed_Alpha" << Touche(Qt::Key_B, Qt::AltModifier) << deAVersB;
        QTest::newRow("accélérateur avec Maj") << "Ed_Alpha" << Touche(Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier) << deAVersB;
        // As the window system delivers a real key: to the window, which hands it to the focus.
        QTest::newRow("accélérateur avec Maj, par la fenêtre")
            << "Ed_Alpha" << Action([](FenetreEssai& f) {
                   QTest::keyClick(f.windowHandle(), Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier);
               })
            << deAVersB;
        QTest::newRow("souris") << "Ed_Beta"
                                << Action([](FenetreEssai& f) { QTest::mouseClick(f.Ed_Alpha, Qt::LeftButton); })
                                << deBVersA;
        QTest::newRow("programme") << "Ed_Alpha"
                                   << Action([](FenetreEssai& f) { f.Ed_Beta->SetFocus(); }) << deAVersB;
        // Disabling the focused Ed_Alpha pushes the focus on to Ed_Beta, logging the same two
        // entries as Tab.
        QTest::newRow("champ focalisé désactivé")
            << "Ed_Alpha" << Action([](FenetreEssai& f) { f.Ed_Alpha->SetEnabled(false); }) << deAVersB;
    }
    void sortieAvantEntree() {
        QFETCH(QString, depart);
        QFETCH(Action, action);
        QFETCH(QStringList, attendu);
        f->PlaceLeFocus(f->Controle(depart));
        action(*f);
        QCOMPARE(f->journal, attendu);
    }

    // When another window becomes active, Focused turns false without OnExit. Coming back restores
    // it without OnEnter, so the journal stays empty.
    void autreFenetreActive() {
        f->PlaceLeFocus(*f->Ed_Alpha);
        FenetreEssai autre;
        autre.move(f->geometry().bottomRight());
        QVERIFY(autre.MontreEtActive());
        QVERIFY(!f->Ed_Alpha->Focused());
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QVERIFY(f->Ed_Alpha->Focused());
        QCOMPARE(f->journal, QStringList{});
    }

    // Tab from Ed_Alpha must skip the disabled Ed_Beta and the hidden Bt_Zero and land on Bt_Un.
    void tabulationPasseLesInutilisables() {
        f->Ed_Beta->SetEnabled(false);
        f->Bt_Zero->SetVisible(false);
        f->PlaceLeFocus(*f->Ed_Alpha);
        QTest::keyClick(f->Ed_Alpha, Qt::Key_Tab);
        QVERIFY(f->Bt_Un->Focused());
        QVERIFY(!f->Ed_Beta->Focused());
    }

    void controleDesactiveIgnoreLaSouris() {
        f->Ed_Beta->SetEnabled(false);
        f->PlaceLeFocus(*f->Ed_Alpha);
        QTest::mouseClick(f->Ed_Beta, Qt::LeftButton);
        // The key goes to whatever holds the focus, so a click that had moved the focus would send
        // the x elsewhere.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
        QVERIFY(f->Ed_Alpha->Focused());
        // 120 is 'x'. The field starts empty here, so its text becomes "x" with the caret at 1.
        QCOMPARE(f->journal, (QStringList{"Ed_Alpha.OnKeyPress 120", "Ed_Alpha.OnChange «x» 1"}));
    }

    void flechesSurUnBouton_data() {
        QTest::addColumn<QString>("depart");
        QTest::addColumn<Qt::Key>("fleche");
        QTest::addColumn<QString>("arrivee");
        QTest::newRow("droite") << "Bt_Zero" << Qt::Key_Right << "Bt_Un";
        QTest::newRow("bas") << "Bt_Zero" << Qt::Key_Down << "Bt_Un";
        QTest::newRow("gauche") << "Bt_Un" << Qt::Key_Left << "Bt_Zero";
        QTest::newRow("haut") << "Bt_Un" << Qt::Key_Up << "Bt_Zero";
        // From Bt_Zero, Left leaves the buttons for the field Ed_Beta.
        QTest::newRow("gauche vers un champ") << "Bt_Zero" << Qt::Key_Left << "Ed_Beta";
    }
    void flechesSurUnBouton() {
        QFETCH(QString, depart);
        QFETCH(Qt::Key, fleche);
        QFETCH(QString, arrivee);
        f->PlaceLeFocus(f->Controle(depart));
        QTest::keyClick(QApplication::focusWidget(), fleche);
        QVERIFY(f->Controle(arrivee).Focused());
    }

    // Focused stays false in a window that was never shown, even after SetFocus.
    void focusedFauxHorsDeLaFenetreMontree() {
        FenetreEssai cachee;
        cachee.Ed_Alpha->SetFocus();
        QVERIFY(!cachee.Ed_Alpha->Focused());
    }
};

OCTETS_QTEST_MAIN(TestFocus)
#include "test_focus.moc"
