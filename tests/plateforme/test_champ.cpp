// The edit field: program writes, user edits, caret, selection on entry, typed characters.
#include <memory>

#include "fenetre_essai.h"
#include "principal_test.h"

// Edit-field harness. Each test function and row starts from a new window whose Ed_Alpha holds
// "abcdef", six characters, so caret positions run from 0 to 6.
class TestChamp : public QObject {
    Q_OBJECT
    std::unique_ptr<FenetreEssai> f;

private slots:
    void init() {
        f = FenetreDeDepart("abcdef");
        QVERIFY(f);
    }
    void cleanup() { f.reset(); }

    // setSelection(2, 3) selects "cde" and leaves the cursor at 5. Writing the text already there
    // must log no OnChange and must keep both the selection and the cursor.
    void memeTexteNeChangeRien() {
        f->Ed_Alpha->setSelection(2, 3);
        f->Ed_Alpha->SetText("abcdef");
        QVERIFY(f->journal.isEmpty());
        QCOMPARE(f->Ed_Alpha->selectedText(), "cde");
        QCOMPARE(f->Ed_Alpha->cursorPosition(), 5);
    }

    // Writing a different text must log OnChange in every row alike: enabled and focused,
    // disabled, or hidden.
    void autreTexteDansLEcriture_data() {
        QTest::addColumn<bool>("actif");
        QTest::addColumn<bool>("visible");
        QTest::newRow("actif et focalisé") << true << true;
        QTest::newRow("désactivé") << false << true;
        QTest::newRow("caché") << true << false;
    }
    void autreTexteDansLEcriture() {
        QFETCH(bool, actif);
        QFETCH(bool, visible);
        f->Ed_Alpha->SetEnabled(actif);
        f->Ed_Alpha->SetVisible(visible);
        // Everything is selected first, so the checks below show that the write leaves no
        // selection behind.
        f->Ed_Alpha->selectAll();
        // Clears whatever the enabling and showing steps may have logged.
        f->journal.clear();
        f->Ed_Alpha->SetText("xyz");
        // Logged inside the write: the new text, and the caret already at 0.
        QCOMPARE(f->journal, QStringList{"Ed_Alpha.OnChange «xyz» 0"});
        QCOMPARE(f->Ed_Alpha->SelStart(), 0);
        QVERIFY(!f->Ed_Alpha->hasSelectedText());
    }

    // A window built directly and never shown still logs OnChange on a program write, with the
    // caret at 0 as in the shown window.
    void fenetreJamaisMontree() {
        FenetreEssai cachee;
        cachee.Ed_Beta->SetText("12");
        QCOMPARE(cachee.journal, QStringList{"Ed_Beta.OnChange «12» 0"});
    }

    // Each row is a key sequence and the OnChange entries it must log, each with the text and the
    // caret. For example, Home then Delete removes 'a', giving "bcdef" at 0; End then Backspace
    // removes 'f', giving "bcde" at 4.
    void editionsDeLUtilisateur_data() {
        QTest::addColumn<QTestEventList>("actions");
        QTest::addColumn<QStringList>("attendu");
        QTestEventList frappe;
        frappe.addKeyClick(Qt::Key_X);
        QTest::newRow("frappe") << frappe << QStringList{"Ed_Alpha.OnChange «abcdefx» 7"};
        QTestEventList effacement;
        effacement.addKeyClick(Qt::Key_Home);
        effacement.addKeyClick(Qt::Key_Delete);
        effacement.addKeyClick(Qt::Key_End);
        effacement.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("Suppr puis retour arrière")
            << effacement
            << QStringList{"Ed_Alpha.OnChange «bcdef» 0", "Ed_Alpha.OnChange «bcde» 4"};
        // After x is typed, Ctrl+Z returns to "abcdef" with the caret at 6, and Ctrl+Shift+Z
        // brings back "abcdefx" at 7.
        QTestEventList annulation = frappe;
        annulation.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
        annulation.addKeyClick(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("annuler, rétablir")
            << annulation
            << QStringList{"Ed_Alpha.OnChange «abcdefx» 7", "Ed_Alpha.OnChange «abcdef» 6",
                           "Ed_Alpha.OnChange «abcdefx» 7"};
        // Ctrl+A then Ctrl+X empties the field, caret 0. Each Ctrl+V then pastes the six cut
        // characters at the caret, giving lengths 6 and 12.
        QTestEventList couperColler;
        couperColler.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        couperColler.addKeyClick(Qt::Key_X, Qt::ControlModifier);
        couperColler.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        couperColler.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        QTest::newRow("couper, coller deux fois")
            << couperColler
            << QStringList{"Ed_Alpha.OnChange «» 0", "Ed_Alpha.OnChange «abcdef» 6",
                           "Ed_Alpha.OnChange «abcdefabcdef» 12"};
        QTestEventList surSelection;
        surSelection.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        surSelection.addKeyClick(Qt::Key_Q);
        // Typing over a full selection replaces it in one OnChange: only "q" remains, with the
        // caret at 1.
        QTest::newRow("frappe sur la sélection")
            << surSelection << QStringList{"Ed_Alpha.OnChange «q» 1"};
    }
    void editionsDeLUtilisateur() {
        QFETCH(QTestEventList, actions);
        QFETCH(QStringList, attendu);
        // The caret is put at the end so that typed characters append.
        f->Ed_Alpha->SetSelStart(6);
        actions.simulate(f->Ed_Alpha);
        // Keeps only the OnChange lines; OnKeyPress and other entries logged along the way are not
        // compared.
        f->journal.removeIf([](const QString& ligne) { return !ligne.contains("OnChange"); });
        QCOMPARE(f->journal, attendu);
    }

    // SetSelStart clamps into 0..6: 99 reads back as 6, the text length, and -2 reads back as 0.
    void positionDuCurseur_data() {
        QTest::addColumn<int>("ecrite");
        QTest::addColumn<int>("lue");
        QTest::newRow("au début") << 0 << 0;
        QTest::newRow("au milieu") << 3 << 3;
        QTest::newRow("à la fin") << 6 << 6;
        QTest::newRow("au-delà de la fin") << 99 << 6;
        QTest::newRow("négative") << -2 << 0;
    }
    void positionDuCurseur() {
        QFETCH(int, ecrite);
        QFETCH(int, lue);
        // Whatever position is written, SetSelStart must drop this full selection.
        f->Ed_Alpha->selectAll();
        f->Ed_Alpha->SetSelStart(ecrite);
        QCOMPARE(f->Ed_Alpha->SelStart(), lue);
        QCOMPARE(f->Ed_Alpha->cursorPosition(), lue);
        QVERIFY(!f->Ed_Alpha->hasSelectedText());
    }

    void debutDeLaSelection() {
        // A negative length selects backward: from 5, the three characters before it, positions 2
        // to 5. SelStart reports the lower end, 2.
        f->Ed_Alpha->setSelection(5, -3);
        QCOMPARE(f->Ed_Alpha->SelStart(), 2);
    }

    void sansLimiteDeLongueur() {
        // 40000 exceeds 32767, QLineEdit's default maxLength, and the whole string must come back.
        const QString long_(40000, u'7');
        f->Ed_Alpha->SetText(long_);
        QCOMPARE(f->Ed_Alpha->Text().size(), 40000);
    }

    // When OnEnter runs, the whole text must already be selected if the field was entered by Tab,
    // Shift+Tab, its label's accelerator or the program. After a mouse click, nothing is selected.
    void entreeSelectionneSaufALaSouris_data() {
        QTest::addColumn<QString>("depart");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("selection");
        QTest::newRow("Tab") << "CB_Liste" << Touche(Qt::Key_Tab) << "abcdef";
        QTest::newRow("Maj+Tab") << "Ed_Beta" << Touche(Qt::Key_Backtab, Qt::ShiftModifier)
                                 << "abcdef";
        QTest::newRow("accélérateur de l'étiquette")
            << "Ed_Beta" << Touche(Qt::Key_A, Qt::AltModifier) << "abcdef";
        QTest::newRow("programme") << "Ed_Beta"
                                   << Action(
                                          [](FenetreEssai& f) { f.Ed_Alpha->SetFocus(); })
                                   << "abcdef";
        QTest::newRow("souris") << "Ed_Beta"
                                << Action([](FenetreEssai& f) {
                                       QTest::mouseClick(f.Ed_Alpha, Qt::LeftButton);
                                   })
                                << "";
    }
    void entreeSelectionneSaufALaSouris() {
        QFETCH(QString, depart);
        QFETCH(Action, action);
        QFETCH(QString, selection);
        // A sentinel rather than an empty string, so a row whose OnEnter never runs cannot pass by
        // matching the mouse row's empty selection.
        QString vueALEntree = "(OnEnter non appelé)";
        f->Ed_Alpha->OnEnter = [&](TObject*) { vueALEntree = f->Ed_Alpha->selectedText(); };
        f->PlaceLeFocus(f->Controle(depart));
        action(*f);
        QCOMPARE(vueALEntree, selection);
    }

    // Return and the keypad's Enter both reach OnKeyPress as 13 and leave the text alone. 'k'
    // arrives as 107 and is appended unless the handler zeroes Key.
    void caracteresFrappes_data() {
        QTest::addColumn<Qt::Key>("cle");
        QTest::addColumn<bool>("annule");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("recu");
        QTest::newRow("Entrée") << Qt::Key_Return << false << "abcdef" << "13";
        QTest::newRow("Entrée du pavé") << Qt::Key_Enter << false << "abcdef" << "13";
        QTest::newRow("lettre") << Qt::Key_K << false << "abcdefk" << "107";
        QTest::newRow("lettre annulée") << Qt::Key_K << true << "abcdef" << "107";
    }
    void caracteresFrappes() {
        QFETCH(Qt::Key, cle);
        QFETCH(bool, annule);
        QFETCH(QString, texte);
        QFETCH(QString, recu);
        QString vu;
        f->Ed_Alpha->OnKeyPress = [&](TObject*, char16_t& Key) {
            vu = QString::number(int(Key));
            // Setting Key to 0 cancels the character: the "lettre annulée" row expects the text
            // unchanged while 107 is still seen.
            if (annule) Key = 0;
        };
        f->Ed_Alpha->SetSelStart(6);
        QTest::keyClick(f->Ed_Alpha, cle);
        QCOMPARE(vu, recu);
        QCOMPARE(f->Ed_Alpha->Text(), texte);
        QVERIFY(f->Ed_Alpha->Focused());
        // Enter in the field must not click any button.
        QVERIFY(!f->journal.join(" ").contains("OnClick"));
    }

    // OnKeyDown sees every key first, with its modifiers; a key it takes reaches neither
    // OnKeyPress nor the field.
    void touchesEnfoncees_data() {
        QTest::addColumn<Qt::Key>("cle");
        QTest::addColumn<Qt::KeyboardModifiers>("modificateurs");
        QTest::addColumn<bool>("prise");
        QTest::addColumn<QStringList>("vu");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("caret");
        // The expected lines are built from the same enum and flag values that the handler
        // formats, so the check does not depend on their numbers.
        const QString haut = QString::number(Qt::Key_Up), gauche = QString::number(Qt::Key_Left);
        const QString k = QString::number(Qt::Key_K), maj = QString::number(Qt::ShiftModifier);
        // A taken arrow leaves the caret at 6; the Left arrow that is left to the field moves it
        // to 5.
        QTest::newRow("flèche prise") << Qt::Key_Up << Qt::KeyboardModifiers() << true
                                      << QStringList{"OnKeyDown " + haut + " 0"} << "abcdef" << 6;
        QTest::newRow("flèche laissée au champ") << Qt::Key_Left << Qt::KeyboardModifiers() << false
                                                 << QStringList{"OnKeyDown " + gauche + " 0"} << "abcdef" << 5;
        // Shift itself is a key, pressed first.
        QTest::newRow("Maj+flèche") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::ShiftModifier) << true
                                    << QStringList{"OnKeyDown " + QString::number(Qt::Key_Shift) + " " + maj,
                                                   "OnKeyDown " + haut + " " + maj}
                                    << "abcdef" << 6;
        // A letter taken in OnKeyDown never reaches OnKeyPress and is not typed. Left alone, it
        // arrives as 107 and lands at the end, caret 7.
        QTest::newRow("lettre prise") << Qt::Key_K << Qt::KeyboardModifiers() << true
                                      << QStringList{"OnKeyDown " + k + " 0"} << "abcdef" << 6;
        QTest::newRow("lettre laissée") << Qt::Key_K << Qt::KeyboardModifiers() << false
                                        << QStringList{"OnKeyDown " + k + " 0", "OnKeyPress 107"} << "abcdefk" << 7;
    }
    void touchesEnfoncees() {
        QFETCH(Qt::Key, cle);
        QFETCH(Qt::KeyboardModifiers, modificateurs);
        QFETCH(bool, prise);
        QFETCH(QStringList, vu);
        QFETCH(QString, texte);
        QFETCH(int, caret);
        QStringList recu;
        f->Ed_Alpha->OnKeyDown = [&](TObject*, int& Key, Qt::KeyboardModifiers Shift) {
            recu << QStringLiteral("OnKeyDown %1 %2").arg(Key).arg(int(Shift));
            if (prise) Key = 0;
        };
        f->Ed_Alpha->OnKeyPress = [&](TObject*, char16_t& Key) { recu << QStringLiteral("OnKeyPress %1").arg(int(Key)); };
        // The caret starts at 6, so Left has somewhere to go and letters append.
        f->Ed_Alpha->SetSelStart(6);
        QTest::keyClick(f->Ed_Alpha, cle, modificateurs);
        QCOMPARE(recu, vu);
        QCOMPARE(f->Ed_Alpha->Text(), texte);
        QCOMPARE(f->Ed_Alpha->SelStart(), caret);
    }
};

OCTETS_QTEST_MAIN(TestChamp)
#include "test_champ.moc"
