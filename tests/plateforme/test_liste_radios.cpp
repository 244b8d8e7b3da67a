// The drop-down list's OnChange and what a screen reader hears of it, the radio buttons'
// OnClick, check and tab stop.
#include <QAbstractItemView>
#include <QAccessible>
#include <QtTest/qtestspontaneevent.h>
#include <memory>

#include "fenetre_essai.h"
#include "principal_test.h"

// Harness for CB_Liste and the two radio buttons. Each test function and row gets a new window
// from FenetreDeDepart.
class TestListeRadios : public QObject {
    Q_OBJECT
    std::unique_ptr<FenetreEssai> f;

    // Returns a filtered copy of the journal that keeps the lines beginning with prefixe; the
    // journal itself is left untouched.
    QStringList JournalDe(const QString& prefixe) const {
        QStringList lignes = f->journal;
        lignes.removeIf([&](const QString& ligne) { return !ligne.startsWith(prefixe); });
        return lignes;
    }

private slots:
    void init() {
        f = FenetreDeDepart();
        QVERIFY(f);
    }
    void cleanup() { f.reset(); }

    // A new window fills the list with four items, the title at index 0. It selects none (-1) and
    // logs nothing.
    void listeRemplieSansSelection() {
        FenetreEssai neuve;
        QCOMPARE(neuve.CB_Liste->ItemIndex(), -1);
        QCOMPARE(neuve.CB_Liste->Items(), (QStringList{"-- TITRE --", "un", "deux", "trois"}));
        QVERIFY(neuve.journal.isEmpty());
    }

    // A program write to ItemIndex never logs OnChange, whether it changes the index, repeats it
    // or clears it to -1.
    void ecritureDeLIndexSansEvenement_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("autre index") << 2;
        QTest::newRow("même index") << 1;
        QTest::newRow("aucun") << -1;
    }
    void ecritureDeLIndexSansEvenement() {
        QFETCH(int, index);
        f->CB_Liste->SetItemIndex(1);
        f->CB_Liste->SetItemIndex(index);
        QCOMPARE(f->CB_Liste->ItemIndex(), index);
        QVERIFY(f->journal.isEmpty());
    }

    // Each row gives the index before, the user's action and the expected OnChange entry with the
    // new index. From 3, the last item, Down changes nothing and logs nothing. T picks "trois",
    // index 3, the only item beginning with that letter.
    void choixDeLUtilisateur_data() {
        QTest::addColumn<int>("depart");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("bas") << 1 << Touche(Qt::Key_Down) << QStringList{"CB_Liste.OnChange 2"};
        QTest::newRow("haut") << 1 << Touche(Qt::Key_Up) << QStringList{"CB_Liste.OnChange 0"};
        QTest::newRow("fin") << 1 << Touche(Qt::Key_End) << QStringList{"CB_Liste.OnChange 3"};
        QTest::newRow("bas au dernier") << 3 << Touche(Qt::Key_Down) << QStringList{};
        QTest::newRow("lettre") << 1 << Touche(Qt::Key_T) << QStringList{"CB_Liste.OnChange 3"};
        // From no selection, Down picks index 0, the title item.
        QTest::newRow("bas depuis aucun") << -1 << Touche(Qt::Key_Down) << QStringList{"CB_Liste.OnChange 0"};
        // Opens the popup, waits until it is on screen, then clicks the centre of the item's
        // rectangle in the viewport.
        const auto choisitALaSouris = [](int index) {
            return Action([index](FenetreEssai& f) {
                f.CB_Liste->showPopup();
                QAbstractItemView* vue = f.CB_Liste->view();
                QVERIFY(QTest::qWaitForWindowExposed(vue->window()));
                const QPoint point = vue->visualRect(vue->model()->index(index, 0)).center();
                QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, point);
            });
        };
        QTest::newRow("souris, autre élément") << 1 << choisitALaSouris(2) << QStringList{"CB_Liste.OnChange 2"};
        // Choosing the item that is already selected logs nothing.
        QTest::newRow("souris, même élément") << 1 << choisitALaSouris(1) << QStringList{};
    }
    void choixDeLUtilisateur() {
        QFETCH(int, depart);
        QFETCH(Action, action);
        QFETCH(QStringList, attendu);
        f->CB_Liste->SetItemIndex(depart);
        f->PlaceLeFocus(*f->CB_Liste);
        action(*f);
        QCOMPARE(f->journal, attendu);
    }

    // The handler puts the index back from 0 to 1. Only one OnChange is logged because program
    // writes do not log, and the index ends at 1.
    void changementDIndexDansOnChange() {
        f->CB_Liste->OnChange = [this](TObject*) {
            f->journal << QString("CB_Liste.OnChange %1").arg(f->CB_Liste->ItemIndex());
            if (f->CB_Liste->ItemIndex() == 0) f->CB_Liste->SetItemIndex(1);
        };
        f->CB_Liste->SetItemIndex(1);
        f->PlaceLeFocus(*f->CB_Liste);
        QTest::keyClick(f->CB_Liste, Qt::Key_Up);
        QCOMPARE(f->journal, QStringList{"CB_Liste.OnChange 0"});
        QCOMPARE(f->CB_Liste->ItemIndex(), 1);
    }

    // A turn of the wheel as the window system delivers it: Qt gives the focus first to a
    // control that takes it by the wheel, then hands it the turn.
    static void Molette(TComboBox& liste, int pas) {
        const QPointF centre = liste.rect().center();
        // One notch is 120 units of angleDelta. A negative y turns the wheel down, which in
        // molletteAvecFocus moves the list from index 1 to 2.
        QWheelEvent molette(centre, liste.mapToGlobal(centre), {}, {0, -120 * pas}, Qt::NoButton,
                            {}, Qt::NoScrollPhase, false);
        // sendEvent would mark it as the program's own; QTest delivers its input the same way.
        QSpontaneKeyEvent::setSpontaneous(&molette);
        qApp->notify(&liste, &molette);
    }

    // Without the focus, the list ignores the turn: its index stays 1, the focus stays on Ed_Alpha
    // and nothing is logged.
    void molletteSansFocus() {
        f->CB_Liste->SetItemIndex(1);
        f->PlaceLeFocus(*f->Ed_Alpha);
        Molette(*f->CB_Liste, 1);
        QCOMPARE(f->CB_Liste->ItemIndex(), 1);
        QVERIFY(f->Ed_Alpha->Focused());
        QVERIFY(f->journal.isEmpty());
    }

    // With the focus, one notch down moves the index from 1 to 2 and logs it as a user change.
    void molletteAvecFocus() {
        f->CB_Liste->SetItemIndex(1);
        f->PlaceLeFocus(*f->CB_Liste);
        Molette(*f->CB_Liste, 1);
        QCOMPARE(f->CB_Liste->ItemIndex(), 2);
        QCOMPARE(f->journal, QStringList{"CB_Liste.OnChange 2"});
    }

    // A screen reader hears the name the list was given followed by its current item, which is
    // also its value; without a name, its item names it, as Qt has it on Linux.
    void accessible_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("entendu");
        QTest::newRow("nommée") << "Choix" << "Choix : deux";
        QTest::newRow("sans nom") << "" << "deux";
    }
    void accessible() {
        QFETCH(QString, nom);
        QFETCH(QString, entendu);
        f->CB_Liste->setAccessibleName(nom);
        f->CB_Liste->SetItemIndex(2);
        f->PlaceLeFocus(*f->CB_Liste);
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(f->CB_Liste);
        QVERIFY(liste);
        QCOMPARE(liste->role(), QAccessible::ComboBox);
        QCOMPARE(liste->text(QAccessible::Name), entendu);
        QCOMPARE(liste->text(QAccessible::Value), "deux");
        // The list exposes a single child, its popup view. showMenuAction opens it and sets
        // expanded, and pressAction closes it; neither logs OnChange.
        QCOMPARE(liste->childCount(), 1);
        QCOMPARE(liste->child(0)->object(), f->CB_Liste->view());
        QCOMPARE(liste->indexOfChild(liste->child(0)), 0);
        QVERIFY(!liste->state().expanded);
        liste->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(f->CB_Liste->view()->isVisible());
        QVERIFY(liste->state().expanded);
        liste->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!f->CB_Liste->view()->isVisible());
        QCOMPARE(f->journal, QStringList());
    }

    // Each row gives where the focus starts, the action, the radio entries expected and the radio
    // checked at the end. Rb_Motorola starts checked, so clicking it or setting it again logs
    // nothing.
    void radios_data() {
        QTest::addColumn<QString>("depart");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("attendu");
        QTest::addColumn<QString>("coche");
        const QStringList intel{"Rb_Intel.OnClick, coché Rb_Intel"};
        const auto clic = [](const char* nom) {
            return Action([nom](FenetreEssai& f) { QTest::mouseClick(&f.Controle(nom).Widget(), Qt::LeftButton); });
        };
        QTest::newRow("clic sur l'autre") << "Ed_Alpha" << clic("Rb_Intel") << intel << "Rb_Intel";
        QTest::newRow("clic sur le coché") << "Ed_Alpha" << clic("Rb_Motorola") << QStringList{} << "Rb_Motorola";
        QTest::newRow("programme, l'autre") << "Ed_Alpha" << Action([](FenetreEssai& f) { f.Rb_Intel->SetChecked(true); }) << intel << "Rb_Intel";
        QTest::newRow("programme, le coché") << "Ed_Alpha" << Action([](FenetreEssai& f) { f.Rb_Motorola->SetChecked(true); }) << QStringList{} << "Rb_Motorola";
        // With only two radios, each arrow moves the check to the other one, so Down twice comes
        // back to Rb_Motorola.
        QTest::newRow("bas, en boucle") << "Rb_Motorola" << Touche(Qt::Key_Down) << intel << "Rb_Intel";
        QTest::newRow("droite, en boucle") << "Rb_Motorola" << Touche(Qt::Key_Right) << intel << "Rb_Intel";
        QTest::newRow("haut") << "Rb_Motorola" << Touche(Qt::Key_Up) << intel << "Rb_Intel";
        QTest::newRow("gauche") << "Rb_Motorola" << Touche(Qt::Key_Left) << intel << "Rb_Intel";
        QTest::newRow("bas deux fois")
            << "Rb_Motorola"
            << Action([](FenetreEssai& f) {
                   Touche(Qt::Key_Down)(f);
                   Touche(Qt::Key_Down)(f);
               })
            << QStringList{"Rb_Intel.OnClick, coché Rb_Intel", "Rb_Motorola.OnClick, coché Rb_Motorola"} << "Rb_Motorola";
        // Tab and the group's Alt+F both reach the checked radio without clicking it.
        QTest::newRow("Tab vers le coché") << "Bt_Un" << Touche(Qt::Key_Tab) << QStringList{} << "Rb_Motorola";
        QTest::newRow("accélérateur du groupe") << "Ed_Alpha" << Touche(Qt::Key_F, Qt::AltModifier) << QStringList{} << "Rb_Motorola";
    }
    void radios() {
        QFETCH(QString, depart);
        QFETCH(Action, action);
        QFETCH(QStringList, attendu);
        QFETCH(QString, coche);
        f->PlaceLeFocus(f->Controle(depart));
        action(*f);
        // Only the radio entries are compared; focus entries produced by the arrows are left out.
        QCOMPARE(JournalDe("Rb_"), attendu);
        QVERIFY(dynamic_cast<TRadioButton&>(f->Controle(coche)).Checked());
        // Exactly one of the two radios is checked, counting each bool as 0 or 1.
        QCOMPARE(f->Rb_Intel->Checked() + f->Rb_Motorola->Checked(), 1);
    }

    void seulLeCocheEstUnArretDeTabulation_data() {
        QTest::addColumn<QString>("coche");
        QTest::newRow("Intel") << "Rb_Intel";
        QTest::newRow("Motorola") << "Rb_Motorola";
    }
    // Tab from Bt_Un lands on the checked radio, the next Tab skips the unchecked one to reach
    // CB_Liste, and Shift+Tab comes back to the checked one.
    void seulLeCocheEstUnArretDeTabulation() {
        QFETCH(QString, coche);
        dynamic_cast<TRadioButton&>(f->Controle(coche)).SetChecked(true);
        f->PlaceLeFocus(*f->Bt_Un);
        QTest::keyClick(f->Bt_Un, Qt::Key_Tab);
        QVERIFY(f->Controle(coche).Focused());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(f->CB_Liste->Focused());
        QTest::keyClick(f->CB_Liste, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(f->Controle(coche).Focused());
    }

    void accelerateurDuGroupeVersLeCoche() {
        // Qt would return to the radio button focused last.
        f->PlaceLeFocus(*f->Rb_Intel);
        // The check now differs from the radio focused last, and Alt+F must follow the check.
        f->Rb_Motorola->SetChecked(true);
        f->PlaceLeFocus(*f->Ed_Alpha);
        QTest::keyClick(f->Ed_Alpha, Qt::Key_F, Qt::AltModifier);
        QVERIFY(f->Rb_Motorola->Focused());
    }
};

OCTETS_QTEST_MAIN(TestListeRadios)
#include "test_liste_radios.moc"
