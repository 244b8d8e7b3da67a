// The anatomy panel in the window: F2 and the menus, the bits clicked, the steps, the window's
// views following it all, and the window on its screen when both panels are open.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDockWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QtTest>

#include "cadre/cadre.h"
#include "vues/grille_bits.h"
#include "panneaux/panneau_anatomie.h"
#include "vues/texte_long.h"
#include "essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {

// May return null until the panel is first opened, which is why callers test it before isVisible.
PanneauAnatomie* Panneau() { return essai::Cadre().Anatomie(); }

// Finds a panel widget by object name or accessible name and returns the text of the first
// matching line edit or label. A matching widget of any other kind is passed over. If nothing
// matches, the placeholder names the missing widget in the failure message.
QString TexteDe(const char* nom) {
    for (QWidget* enfant : Panneau()->findChildren<QWidget*>()) {
        if (enfant->objectName() == QString::fromUtf8(nom) || enfant->accessibleName() == QString::fromUtf8(nom)) {
            if (auto* champ = qobject_cast<QLineEdit*>(enfant)) return champ->text();
            if (auto* etiquette = qobject_cast<QLabel*>(enfant)) return etiquette->text();
        }
    }
    return QStringLiteral("<aucun %1>").arg(QString::fromUtf8(nom));
}

// Clicks the centre of the bit's cell in the panel's grid. The position is computed when the
// action is played, so the grid must be laid out by then.
Action ClicSurLeBit(int bit) {
    return [bit] {
        GrilleBits& grille = Panneau()->Grille();
        QTest::mouseClick(&grille, Qt::LeftButton, {}, grille.RectangleDuBit(bit).center());
    };
}

// true clicks Next, false clicks Previous.
Action Pas(bool suivant) {
    return [suivant] {
        QTest::mouseClick(suivant ? &Panneau()->BoutonSuivant() : &Panneau()->BoutonPrecedent(),
                          Qt::LeftButton);
    };
}

Action F2() { return Touche(Qt::Key_F2); }
}  // namespace

class TestPanneauAnatomie : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    // Each test starts from the start-up state with the panel closed. F2 is pressed only when the
    // panel is shown, since it toggles.
    void init() {
        QVERIFY(RemetAuDepart());
        if (Panneau() && Panneau()->isVisible()) Joue({F2()});
    }

    void fermeAuDepartPuisOuvertParF2() {
        // The window is the client area between the menu bar and the status line, and no wider.
        const auto sansPanneau = [] {
            const CadreFenetre& cadre = essai::Cadre();
            return QSize(402, cadre.BarreDeMenus().height() + 442 + cadre.LigneDEtat().height());
        };
        QCOMPARE(Cadre().size(), sansPanneau());
        QVERIFY(!Panneau() || !Panneau()->isVisible());
        Joue({F2()});
        QVERIFY(Panneau() && Panneau()->isVisible());
        // The window grows by the panel's dock, on the form's right.
        QCOMPARE(Cadre().width(), 402 + Cadre().VoletAnatomie()->width() +
                                      Cadre().style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent));
        // The dock sits to the right of the form, which keeps its size and its place under the
        // menu bar.
        QVERIFY(Cadre().VoletAnatomie()->x() > Frm_Main->geometry().right());
        QCOMPARE(Frm_Main->size(), QSize(402, 442));
        QCOMPARE(Frm_Main->geometry().topLeft(), QPoint(0, essai::Cadre().BarreDeMenus().height()));
        QVERIFY(Frm_Main->CB_Type->Focused());
        Joue({F2()});
        QVERIFY(!Panneau()->isVisible());
        // QTRY, because the frame may shrink only after the close has been processed.
        QTRY_COMPARE(Cadre().size(), sansPanneau());
    }

    // With both panels the window stays within the test's 1280-pixel screen, the form whole in
    // its place, and without them the window is again exactly as it was. The field being typed
    // in keeps the focus and its text, unread, through both changes, and is read when left.
    void deuxPanneauxDansLEcran() {
        // "12" is typed but not yet read. Read later, 0x12 gives 18 in the unsigned field.
        Joue({Choisit("entier"), Alt(Qt::Key_H), Tape("12")});
        Joue({F2(), Touche(Qt::Key_F3)});
        QVERIFY(!essai::Cadre().Defilement());
        // The whole frame, borders included, must fit in the screen's available area.
        QVERIFY(Cadre().screen()->availableGeometry().contains(Cadre().frameGeometry()));
        QCOMPARE(Frm_Main->size(), QSize(402, 442));
        const Vues saisieGardee{{"focus", "Ed_Hexa"}, {"Ed_Hexa", "12"}, {"Ed_NonSigne", "0"}};
        QString ecarts = Ecarts(saisieGardee);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
        Joue({F2(), Touche(Qt::Key_F3)});
        // After both panels close, the form is again a direct child of the frame, back at its
        // place under the menu bar.
        QCOMPARE(Frm_Main->parentWidget(), &Cadre());
        QCOMPARE(Frm_Main->geometry().topLeft(), QPoint(0, essai::Cadre().BarreDeMenus().height()));
        QCOMPARE(Cadre().width(), 402);
        ecarts = Ecarts(saisieGardee);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
        Joue({Touche(Qt::Key_Tab)});
        QCOMPARE(Vue("Ed_NonSigne"), "18");
    }

    void actions_data() {
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<Vues>("vues");
        // Each entry is split at its first "=" in the loop below. The text keeps any later "=" and
        // its newlines.
        QTest::addColumn<QStringList>("panneau");  // "nom accessible=texte"
        const Action tab = Touche(Qt::Key_Tab);
        // 1,5 = 1.1 in binary × 2^0. The biased exponent is 1023, and only the top fraction bit is
        // set (0x8000000000000). The step above it is 2^-52.
        QTest::newRow("double 1,5 : classe, champs, hexa flottant, ulp")
            << Actions{Choisit("réel double"), Alt(Qt::Key_R), Tape("1,5"), tab}
            << Vues{{"Ed_Hexa", "3F F8 00 00 00 00 00 00"}}
            << QStringList{"Classe=Classe : normalisé",
                           "Champs=signe : 0\nexposant : 1023 (sans biais : 0)\nmantisse : 0x8000000000000",
                           "Hexadécimal flottant=0x1.8p+0", "Ulp=2^-52"};
        // Bit 63 is the sign, so 3F becomes BF. The first binary box shows BF as 1011 1111.
        QTest::newRow("clic sur le bit 63 d'un double : le signe change partout")
            << Actions{Choisit("réel double"), Alt(Qt::Key_R), Tape("1,5"), tab, ClicSurLeBit(63)}
            << Vues{{"Ed_Reel", "-1,5"}, {"Ed_Hexa", "BF F8 00 00 00 00 00 00"},
                    {"Ed_Binaire01", "1011 1111"}}
            << QStringList{"Hexadécimal flottant=-0x1.8p+0"};
        QTest::newRow("clic sur le bit 0 en entier court")
            << Actions{ClicSurLeBit(0)}
            << Vues{{"Ed_NonSigne", "1"}, {"Ed_Signe", "1"}, {"Ed_Hexa", "01"}}
            << QStringList{"Classe=Classe : entier",
                           "Champs=signe : 0\nvaleur : 0x1\nbit 7 : +128 en non signé, -128 en complément à deux"};
        // The pending "0100" is read first, as 256. Setting bit 0 then gives 257, shown as 01 01.
        QTest::newRow("une saisie hexa en cours est lue avant le clic sur un bit")
            << Actions{Choisit("entier"), Alt(Qt::Key_H), Tape("0100"), ClicSurLeBit(0)}
            << Vues{{"Ed_Hexa", "01 01"}, {"Ed_NonSigne", "257"}}
            << QStringList{};
        // From zero, Next sets only the lowest bit, giving 2^-1074 ≈ 4,94E-324, a denormal.
        QTest::newRow("Suivant depuis 0 en réel double : le plus petit dénormalisé")
            << Actions{Choisit("réel double"), Pas(true)}
            << Vues{{"Ed_Hexa", "00 00 00 00 00 00 00 01"}, {"Ed_Reel", "4,94065645841247E-324"}}
            << QStringList{"Classe=Classe : dénormalisé", "Hexadécimal flottant=0x1p-1074", "Ulp=2^-1074"};
        // From 0 in two bytes, Previous wraps to FF FF: 65535 unsigned, −1 signed.
        QTest::newRow("Précédent depuis 0 en entier, Intel")
            << Actions{Choisit("entier"), Clic("Rb_Intel"), Pas(false)}
            << Vues{{"Ed_NonSigne", "65535"}, {"Ed_Signe", "-1"}, {"Ed_Hexa", "FF FF"}}
            << QStringList{};
        // Previous from 7FF0000000000000 (+∞) gives 7FEF FFFF FFFF FFFF, the largest finite
        // double.
        QTest::newRow("Suivant de l'infini désactivé, Précédent donne le plus grand double")
            << Actions{Choisit("réel double"), Alt(Qt::Key_H), Tape("7FF0000000000000"), tab, Pas(false)}
            << Vues{{"Ed_Hexa", "7F EF FF FF FF FF FF FF"}, {"Ed_Reel", "1,79769313486232E308"}}
            << QStringList{"Classe=Classe : normalisé"};
    }
    // The panel is opened before the row's actions. Each panel entry is then looked up with
    // TexteDe, by object name or accessible name.
    void actions() {
        QFETCH(Actions, actions);
        QFETCH(Vues, vues);
        QFETCH(QStringList, panneau);
        Joue({F2()});
        Joue(actions);
        const QString ecarts = Ecarts(vues);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
        for (const QString& attendu : panneau) {
            const QString nom = attendu.section(u'=', 0, 0);
            QCOMPARE(TexteDe(qPrintable(nom)), attendu.section(u'=', 1));
        }
    }

    // From +∞ only Previous can move. 7FF8000000000000 is a NaN, where neither button can step.
    void pasImpossibleDesactive() {
        Joue({F2(), Choisit("réel double"), Alt(Qt::Key_H), Tape("7FF0000000000000"), Touche(Qt::Key_Tab)});
        QVERIFY(!Panneau()->BoutonSuivant().isEnabled());
        QVERIFY(Panneau()->BoutonPrecedent().isEnabled());
        Joue({Alt(Qt::Key_H), Tape("7FF8000000000000"), Touche(Qt::Key_Tab)});
        QVERIFY(!Panneau()->BoutonSuivant().isEnabled());
        QVERIFY(!Panneau()->BoutonPrecedent().isEnabled());
    }

    // The menu bar is as high as its menus' titles, which it shows all, none behind its
    // extension button.
    void barreDeMenusEntiere() {
        const QMenuBar& barre = essai::Cadre().BarreDeMenus();
        // Equal to heightForWidth, so the bar is not cut short of a second row of titles.
        QCOMPARE(barre.height(), barre.heightForWidth(barre.width()));
        for (QAction* menu : barre.actions()) {
            QVERIFY2(barre.rect().contains(barre.actionGeometry(menu)), qPrintable(menu->text()));
        }
    }

    // Opening a menu and closing it again neither reads nor loses what is being typed.
    void menuAvecUneSaisieEnCours_data() {
        // Each row opens a menu while a hex edit is pending, then leaves it with Escape.
        QTest::addColumn<Actions>("menu");
        QTest::newRow("Alt+A puis Échap") << Actions{Alt(Qt::Key_A), Touche(Qt::Key_Escape)};
        QTest::newRow("Alt+I puis Échap") << Actions{Alt(Qt::Key_I), Touche(Qt::Key_Escape)};
        QTest::newRow("Alt+D puis Échap") << Actions{Alt(Qt::Key_D), Touche(Qt::Key_Escape)};
        QTest::newRow("clic sur Affichage puis Échap")
            << Actions{[] {
                   // The "&Affichage" title must exist in the bar, since the iterator is
                   // dereferenced without a check.
                   QMenuBar& barre = essai::Cadre().BarreDeMenus();
                   const QList<QAction*> menus = barre.actions();
                   QAction* affichage = *std::find_if(menus.begin(), menus.end(), [](QAction* menu) {
                       return menu->text() == QStringLiteral("&Affichage");
                   });
                   QTest::mouseClick(&barre, Qt::LeftButton, {}, barre.actionGeometry(affichage).center());
               },
               // The first Escape closes the menu and leaves its title highlighted, the second
               // leaves the menu bar.
               [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); },
               Touche(Qt::Key_Escape)};
    }
    // Types "12" into the hex field, opens and closes the row's menu, and waits until no popup
    // remains and the focus is back. The edit must still be unread at that point.
    void menuAvecUneSaisieEnCours() {
        QFETCH(Actions, menu);
        Joue({Choisit("entier"), Alt(Qt::Key_H), Tape("12")});
        Joue(menu);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_VERIFY(Frm_Main->Ed_Hexa->Focused());
        const QString ecarts = Ecarts({{"Ed_Hexa", "12"}, {"Ed_NonSigne", "0"}, {"focus", "Ed_Hexa"}});
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
        // The edit is still the user's: leaving the field reads it.
        Joue({Touche(Qt::Key_Tab)});
        // Tab reads the edit: 0x12 = 18.
        QCOMPARE(Frm_Main->Ed_NonSigne->Text(), "18");
    }

    // The largest 80-bit denormal, (2^63 - 1) × 2^-16445: "0," then 4 931 zeros, then its
    // 11 514 significant digits (worked out as the integer (2^63 - 1) × 5^16445).
    void valeurExacteLaPlusLongue() {
        // The bytes 0000 put the exponent field at zero. The significand 7FFF FFFF FFFF FFFF has
        // its explicit integer bit clear.
        Joue({F2(), Choisit("réel étendu"), Alt(Qt::Key_H), Tape("00007FFFFFFFFFFFFFFF"), Touche(Qt::Key_Tab)});
        TexteLong& vue = *Panneau()->findChild<TexteLong*>();
        const QString texte = vue.Texte();
        // 2 for "0,", plus 4931 zeros, plus 11514 digits, gives 16447 characters.
        QCOMPARE(texte.size(), 2 + 4931 + 11514);
        QVERIFY(texte.startsWith(QStringLiteral("0,") + QString(4931, u'0') + QStringLiteral("336210314311")));
        QVERIFY(texte.endsWith(QStringLiteral("233154296875")));
        QCOMPARE(QAccessible::queryAccessibleInterface(&vue)->text(QAccessible::Value), texte);

        // Selected by lines drawn on screen, copied as one run of the text, without the cuts.
        const int ligne = vue.fontMetrics().lineSpacing();
        // Drags from the middle of the first drawn line to the middle of line n + 1, copies, and
        // returns the clipboard text.
        const auto selectionJusquA = [&](int lignes) {
            QTest::mousePress(vue.viewport(), Qt::LeftButton, {}, QPoint(4, 4 + ligne / 2));
            QTest::mouseMove(vue.viewport(), QPoint(4, 4 + ligne * lignes + ligne / 2));
            QTest::mouseRelease(vue.viewport(), Qt::LeftButton, {}, QPoint(4, 4 + ligne * lignes + ligne / 2));
            QTest::keySequence(&vue, QKeySequence::Copy);
            return QApplication::clipboard()->text();
        };
        const QString uneLigne = selectionJusquA(1);
        QVERIFY(uneLigne.size() > 20);
        // Two lines copy exactly twice one line's characters from the start. This holds only if
        // the lines have equal length and the copy inserts no line breaks.
        QCOMPARE(selectionJusquA(2), texte.left(2 * uneLigne.size()));
        // The digits hold no space, so a double-click selects the whole text.
        QTest::mouseDClick(vue.viewport(), Qt::LeftButton);
        QTest::keySequence(&vue, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), texte);

        // The keyboard reaches the end of the digits.
        QScrollBar& barre = *vue.verticalScrollBar();
        // The text must be taller than the view, so End and Home really scroll.
        QVERIFY(barre.maximum() > 0);
        vue.setFocus();
        QTest::keyClick(&vue, Qt::Key_End);
        QCOMPARE(barre.value(), barre.maximum());
        QTest::keyClick(&vue, Qt::Key_Home);
        QCOMPARE(barre.value(), 0);
    }

    void lesMenusNeReprennentAucunAccelerateur() {
        for (QAction* menu : essai::Cadre().BarreDeMenus().actions()) {
            // Every menu title must carry a mnemonic letter.
            const QKeySequence lettre = QKeySequence::mnemonic(menu->text());
            QVERIFY2(!lettre.isEmpty(), qPrintable(menu->text()));
            // These are the form's own Alt accelerators; a menu taking one of them would steal it
            // from the form.
            for (const char* prise : {"T", "N", "S", "R", "H", "B", "Z", "U", "F", "Q"}) {
                QVERIFY2(lettre != QKeySequence(QStringLiteral("Alt+%1").arg(prise)), qPrintable(menu->text()));
            }
        }
    }
};

OCTETS_QTEST_MAIN(TestPanneauAnatomie)
#include "test_panneau_anatomie.moc"
