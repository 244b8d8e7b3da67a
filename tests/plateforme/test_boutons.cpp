// Buttons: mouse clicks, Space and Enter, accelerators with and without Alt.
#include <memory>

#include "fenetre_essai.h"
#include "principal_test.h"

// Qt Test harness for buttons. init gives each test function and each data row a new window whose
// Ed_Alpha holds "abc", and cleanup destroys it, so handlers and enabled states set by one row
// never reach the next.
class TestBoutons : public QObject {
    Q_OBJECT
    std::unique_ptr<FenetreEssai> f;

private slots:
    void init() {
        f = FenetreDeDepart("abc");
        QVERIFY(f);
    }
    void cleanup() { f.reset(); }

    // The press is always at (40, 12) on Bt_Zero and only the release point varies; each row lists
    // the journal expected once the button is released.
    void clicSouris_data() {
        QTest::addColumn<Action>("preparation");
        QTest::addColumn<QPoint>("relache");
        QTest::addColumn<QStringList>("attendu");
        const Action rien = [](FenetreEssai&) {};
        const QPoint dessus(40, 12);
        // The press alone takes the focus from Ed_Alpha, before any click: Ed_Alpha's OnExit is
        // logged with the focus already on Bt_Zero.
        const QString sortie = "Ed_Alpha.OnExit, focus Bt_Zero";
        QTest::newRow("relâché dessus") << rien << dessus << QStringList{sortie, "Bt_Zero.OnClick"};
        // No OnClick is expected, so a release at (40, 60) counts as off the button even though
        // the press was on it.
        QTest::newRow("relâché dehors") << rien << QPoint(40, 60) << QStringList{sortie};
        // OnExit moves the focus on to Ed_Beta during the press. The expected journal then has no
        // OnClick, so a button that did not keep the focus does not click on release.
        QTest::newRow("focus détourné par OnExit")
            << Action([](FenetreEssai& f) {
                   f.Ed_Alpha->OnExit = [&f](TObject*) {
                       f.journal << "Ed_Alpha.OnExit";
                       f.Ed_Beta->SetFocus();
                   };
               })
            << dessus << QStringList{"Ed_Alpha.OnExit", "Ed_Beta.OnEnter, focus Ed_Beta"};
        // A disabled button takes neither the focus nor the click: the journal stays empty,
        // without even Ed_Alpha's OnExit.
        QTest::newRow("bouton désactivé")
            << Action([](FenetreEssai& f) { f.Bt_Zero->SetEnabled(false); }) << dessus << QStringList{};
    }
    void clicSouris() {
        QFETCH(Action, preparation);
        QFETCH(QPoint, relache);
        QFETCH(QStringList, attendu);
        preparation(*f);
        QTest::mousePress(f->Bt_Zero, Qt::LeftButton, {}, QPoint(40, 12));
        QTest::mouseRelease(f->Bt_Zero, Qt::LeftButton, {}, relache);
        QCOMPARE(f->journal, attendu);
        // Checked in every row, including the one where the focus is taken away mid-press: the
        // button must not be left shown as pressed.
        QVERIFY(!f->Bt_Zero->isDown());
    }

    // Space, Return and the keypad's Enter must each click the focused button exactly once.
    void clavierSurLeBoutonFocalise_data() {
        QTest::addColumn<Qt::Key>("cle");
        QTest::newRow("espace") << Qt::Key_Space;
        QTest::newRow("Entrée") << Qt::Key_Return;
        QTest::newRow("Entrée du pavé") << Qt::Key_Enter;
    }
    void clavierSurLeBoutonFocalise() {
        QFETCH(Qt::Key, cle);
        f->PlaceLeFocus(*f->Bt_Zero);
        QTest::keyClick(f->Bt_Zero, cle);
        QCOMPARE(f->journal, QStringList{"Bt_Zero.OnClick"});
    }

    // Each row gives the control holding the focus, a control to disable (empty for none), the
    // keys, the expected journal and the control that must hold the focus afterward. Where the
    // accelerator works, it clicks Bt_Zero without moving the focus.
    void accelerateurs_data() {
        QTest::addColumn<QString>("depart");
        QTest::addColumn<QString>("desactive");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("attendu");
        QTest::addColumn<QString>("focus");
        const QStringList clic{"Bt_Zero.OnClick"};
        QTest::newRow("Alt+Z depuis un champ") << "Ed_Alpha" << "" << Touche(Qt::Key_Z, Qt::AltModifier) << clic << "Ed_Alpha";
        QTest::newRow("Alt+Maj+Z depuis un champ") << "Ed_Alpha" << "" << Touche(Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier) << clic << "Ed_Alpha";
        // With Caps Lock on, Shift gives the lower-case letter.
        QTest::newRow("Alt+Maj+z, verrouillage des majuscules") << "Ed_Alpha" << "" << Action([](FenetreEssai& f) { QTest::keyClick(f.Ed_Alpha, 'z', Qt::AltModifier | Qt::ShiftModifier); }) << clic << "Ed_Alpha";
        QTest::newRow("Alt+Maj+Z depuis un bouton") << "Bt_Un" << "" << Touche(Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier) << clic << "Bt_Un";
        QTest::newRow("Alt+Maj+Z, bouton désactivé") << "Ed_Alpha" << "Bt_Zero" << Touche(Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier) << QStringList{} << "Ed_Alpha";
        QTest::newRow("Alt+Z depuis la liste") << "CB_Liste" << "" << Touche(Qt::Key_Z, Qt::AltModifier) << clic << "CB_Liste";
        // On a button or a radio, Z without Alt still clicks Bt_Zero. In a field the same key is
        // typed instead, as the "Z seul dans un champ" row shows.
        QTest::newRow("Z seul sur un bouton") << "Bt_Un" << "" << Touche(Qt::Key_Z) << clic << "Bt_Un";
        QTest::newRow("z seul sur un radio") << "Rb_Motorola" << "" << Touche(Qt::Key_Z) << clic << "Rb_Motorola";
        QTest::newRow("Maj+Z sur un bouton") << "Bt_Un" << "" << Touche(Qt::Key_Z, Qt::ShiftModifier) << clic << "Bt_Un";
        // A reaches Ed_Alpha, so the focus moves there and Ed_Alpha's OnEnter is the only entry.
        QTest::newRow("A seul sur un bouton") << "Bt_Un" << "" << Touche(Qt::Key_A) << QStringList{"Ed_Alpha.OnEnter, focus Ed_Alpha"} << "Ed_Alpha";
        // 122 is the code of 'z'. The letter is added to "abc", giving "abcz" with the caret at 4.
        QTest::newRow("Z seul dans un champ") << "Ed_Alpha" << "" << Touche(Qt::Key_Z) << QStringList{"Ed_Alpha.OnKeyPress 122", "Ed_Alpha.OnChange «abcz» 4"} << "Ed_Alpha";
        QTest::newRow("Alt+Z, bouton désactivé") << "Ed_Alpha" << "Bt_Zero" << Touche(Qt::Key_Z, Qt::AltModifier) << QStringList{} << "Ed_Alpha";
        QTest::newRow("Alt+Z, bouton désactivé, depuis la liste") << "CB_Liste" << "Bt_Zero" << Touche(Qt::Key_Z, Qt::AltModifier) << QStringList{} << "CB_Liste";
        QTest::newRow("Z seul, bouton désactivé") << "Bt_Un" << "Bt_Zero" << Touche(Qt::Key_Z) << QStringList{} << "Bt_Un";
        QTest::newRow("Alt+B, champ désactivé") << "Ed_Alpha" << "Ed_Beta" << Touche(Qt::Key_B, Qt::AltModifier) << QStringList{} << "Ed_Alpha";
        QTest::newRow("Alt+X sans accélérateur") << "Ed_Alpha" << "" << Touche(Qt::Key_X, Qt::AltModifier) << QStringList{} << "Ed_Alpha";
    }
    void accelerateurs() {
        QFETCH(QString, depart);
        QFETCH(QString, desactive);
        QFETCH(Action, action);
        QFETCH(QStringList, attendu);
        QFETCH(QString, focus);
        // Index 1 is set before every row and checked again at the end, so a key sent while
        // CB_Liste holds the focus must not move its selection.
        f->CB_Liste->SetItemIndex(1);
        if (!desactive.isEmpty()) f->Controle(desactive).SetEnabled(false);
        f->PlaceLeFocus(f->Controle(depart));
        // Drops whatever the setup logged, so only the action's entries are compared.
        f->journal.clear();
        action(*f);
        QCOMPARE(f->journal, attendu);
        QVERIFY(f->Controle(focus).Focused());
        QCOMPARE(f->CB_Liste->ItemIndex(), 1);
    }

    // Alt+B aims at the hidden Ed_Beta. The focus must stay on Ed_Alpha and no 'b' may be typed
    // into it, so the text is still "abc".
    void accelerateurVersUnChampCache() {
        f->Ed_Beta->SetVisible(false);
        QTest::keyClick(f->Ed_Alpha, Qt::Key_B, Qt::AltModifier);
        QVERIFY(f->Ed_Alpha->Focused());
        QCOMPARE(f->Ed_Alpha->Text(), "abc");
        QVERIFY(f->journal.isEmpty());
    }
};

OCTETS_QTEST_MAIN(TestBoutons)
#include "test_boutons.moc"
