// The status line under the window: after each user action, the line that says what was read or
// done, as a screen reader gets it too; the window keeps its client area and its width.
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "cadre/cadre.h"
#include "panneaux/panneau_anatomie.h"
#include "essai_octets.h"
#include "tests/citation_isolee.h"
#include "tests/plateforme/annonces.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {
// Returns the status bar's label that holds the line. Every check in this file reads the line's
// text, tooltip and accessible name from this label.
QLabel& Explication() { return essai::Cadre().Explication(); }

// Builds an Action that clicks the anatomy panel's Next button only when it is played, not when it
// is built. That lets it sit in an Actions list after the F2 that opens the panel.
Action Suivant() {
    return [] { QTest::mouseClick(&essai::Cadre().Anatomie()->BoutonSuivant(), Qt::LeftButton); };
}
}  // namespace

// Each test compares the status line's exact text after a sequence of played user actions, and
// most also check the window's views through Ecarts.
class TestLigneEtat : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    // Every row starts from the start-up state with the anatomy panel closed. F2 toggles the
    // panel, so it is pressed only when the panel is visible. The width is then awaited with QTRY
    // because the frame may shrink back to 402 after the key returns.
    void init() {
        QVERIFY(RemetAuDepart());
        PanneauAnatomie* panneau = essai::Cadre().Anatomie();
        if (panneau && panneau->isVisible()) Joue({Touche(Qt::Key_F2)});
        QTRY_COMPARE(Frm_Main->window()->width(), 402);
    }

    // The window starts with an empty line, as a start-up after which nothing was read.
    void videAuDepart() { QCOMPARE(Explication().text(), QString()); }

    // Each row holds three things: the actions to play, the exact line they leave, and the views
    // that must follow. FSI and PDI bracket every quoted input.
    void apresChaqueAction_data() {
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<Vues>("vues");
        const Action tab = Touche(Qt::Key_Tab);
        // The one-byte entier court keeps 300 modulo 256, so 300 − 256 = 44.
        QTest::newRow("300 tapé dans le non signé, entier court")
            << Actions{Alt(Qt::Key_N), Tape("300")} << "« " FSI "300" PDI " » lu : 300 ; gardé modulo 256 : 44"
            << Vues{{"Ed_NonSigne", "44"}};
        // "-2" typed over the selected field: the lone "-" is read as 0 at its keystroke, and the
        // field then holds "0" before the "2".
        QTest::newRow("- tapé sur la sélection du signé")
            << Actions{Alt(Qt::Key_S), Tape("-")} << "« " FSI "-" PDI " » lu : 0 (aucun chiffre)" << Vues{{"Ed_Signe", "0"}};
        // The "2" lands after the "0" left by the lone "-". The field therefore quotes "02" and
        // reads 2, with no sign left.
        QTest::newRow("-2 tapé sur la sélection du signé")
            << Actions{Alt(Qt::Key_S), Tape("-2")} << "« " FSI "02" PDI " » lu : 2" << Vues{{"Ed_Signe", "2"}};
        // In four bytes, −12 is kept as 4294967296 − 12 = 4294967284. Reading stops at the "a",
        // and the line quotes the "a" as the stopping point.
        QTest::newRow("-12a collé dans le non signé, entier long")
            << Actions{Choisit(EntierLong), Alt(Qt::Key_N), Colle("-12a")}
            << "« " FSI "-12a" PDI " » lu jusqu'à « " FSI "a" PDI " » : -12 ; gardé modulo 4294967296 : 4294967284"
            << Vues{{"Ed_NonSigne", "4294967284"}};
        // In the signed field the same paste loses its minus sign, as the line states, and the
        // field keeps 12.
        QTest::newRow("-12a collé dans le signé, entier long")
            << Actions{Choisit(EntierLong), Alt(Qt::Key_S), Colle("-12a")} << "« " FSI "-12a" PDI " » lu jusqu'à « " FSI "a" PDI " », sans le signe : 12"
            << Vues{{"Ed_Signe", "12"}};
        // The pasted tab is quoted as the visible symbol ␉. It ends the reading after "1".
        QTest::newRow("tabulation collée dans le non signé")
            << Actions{Alt(Qt::Key_N), Colle("1\t2")} << "« " FSI "1␉2" PDI " » lu jusqu'à « " FSI "␉" PDI " » : 1" << Vues{{"Ed_NonSigne", "1"}};
        // A real that cannot be read leaves the field at its previous value, 0, once Tab leaves
        // it.
        QTest::newRow("réel abc remis")
            << Actions{Choisit(Double), Alt(Qt::Key_R), Tape("abc"), tab}
            << "« " FSI "abc" PDI " » n'est pas un nombre réel : valeur inchangée" << Vues{{"Ed_Reel", "0"}};
        // 0,1 has no exact single-precision value. Rounding gives 0,100000001490116, which is
        // about 1,49E-9 above 0,1, or 0,2 of an ulp.
        QTest::newRow("réel 0,1 arrondi en simple par Entrée")
            << Actions{Choisit(Simple), Alt(Qt::Key_R), Tape("0,1"), Touche(Qt::Key_Return)}
            << "« " FSI "0,1" PDI " » lu : 0,1 ; arrondi au plus proche en réel simple précision : 0,100000001490116, écart +1,49E-9 (0,2 ulp)"
            << Vues{{"Ed_Reel", "0,100000001490116"}};
        // 0x1A2B3 is padded to four bytes, 00 01 A2 B3, most significant first. The Intel view
        // then lists them from the lowest address: B3 A2 01 00.
        QTest::newRow("hexa 1a2b3 sous Intel, entier long")
            << Actions{Choisit(EntierLong), Clic("Rb_Intel"), Alt(Qt::Key_H), Tape("1a2b3"), tab}
            << "« " FSI "1a2b3" PDI " » lu, poids fort en tête : 00 01 A2 B3" << Vues{{"Ed_Hexa", "B3 A2 01 00"}};
        // 7F800001 has an all-ones exponent and a nonzero fraction whose top bit is clear. It has
        // no real text, so the error view carries the message instead of Ed_Reel.
        QTest::newRow("hexa NaN signalant sous réel simple")
            << Actions{Choisit(Simple), Alt(Qt::Key_H), Tape("7F800001"), tab}
            << "« " FSI "7F800001" PDI " » lu : 7F 80 00 01 ; NaN signalant : pas de texte réel"
            << Vues{{"erreurs", "Opération en virgule flottante incorrecte."}};
        // Entered in the first binary box, the bits 0000 0101 give 05 in hex.
        QTest::newRow("boîte 01 par Entrée")
            << Actions{Alt(Qt::Key_B), Tape("10 1"), Touche(Qt::Key_Return)} << "« " FSI "10 1" PDI " » lu dans l'octet 1 : 0000 0101"
            << Vues{{"Ed_Hexa", "05"}};
        // Alt+U first fills the bytes with FF, so Alt+Z has something to clear. The line counts 10
        // bytes whatever type is shown.
        QTest::newRow("Tout à Zéro par Alt+Z") << Actions{Alt(Qt::Key_U), Alt(Qt::Key_Z)}
                                               << "Tout à Zéro : les 10 octets à 0" << Vues{{"Ed_Hexa", "00"}};
        // Ten FF bytes are read as an 80-bit real without conversion. The exponent is all ones and
        // the significand is nonzero, so the value shows as NAN.
        QTest::newRow("Tout à Un puis réel étendu")
            << Actions{Clic("Bt_Tout_1"), Choisit("réel étendu")}
            << "Type réel étendu : octets 1 à 10 relus sans conversion" << Vues{{"Ed_Reel", "NAN"}};
        // "entier" is two bytes, so its signed minimum is −2^15 = −32768.
        QTest::newRow("valeur minimum signée, entier")
            << Actions{Choisit("entier"), Clic("Bt_S_Mini")} << "Valeur minimum signée de l'entier : -32768"
            << Vues{{"Ed_Signe", "-32768"}};
        QTest::newRow("valeur maximum du réel double")
            << Actions{Choisit(Double), Clic("Bt_R_Maxi")} << "Valeur maximum du réel double : 1,79769313486232E308"
            << Vues{{"Ed_Reel", "1,79769313486232E308"}};
        // No view is checked here; only the line changes.
        QTest::newRow("ordre Intel") << Actions{Clic("Rb_Intel")}
                                     << "Ordre Intel des vues des octets : octet de plus petite adresse en tête ; "
                                        "l'hexadécimal se saisit toujours poids fort en tête"
                                     << Vues{};
        // 0,1 lies in [2^-4, 2^-3), so a double's step there is 2^(-4-52) = 2^-56. Next moves the
        // last byte from 9A to 9B, and 15 digits still print that value as 0,1.
        QTest::newRow("Suivant depuis le double 0,1")
            << Actions{Choisit(Double), Alt(Qt::Key_R), Tape("0,1"), tab, Touche(Qt::Key_F2), Suivant()}
            << "Suivant : le réel double juste au-dessus de 0,1 (écart 2^-56) : 0,10000000000000002, que 15 chiffres "
               "montrent encore « 0,1 »"
            << Vues{{"Ed_Hexa", "3F B9 99 99 99 99 99 9B"}};
        // In one byte, Up on 255 wraps around to 0.
        QTest::newRow("Haut dans le non signé")
            << Actions{Alt(Qt::Key_N), Tape("255"), Touche(Qt::Key_Up)} << "Suivant : 255 + 1 = 0 modulo 256"
            << Vues{{"Ed_NonSigne", "0"}};
        // The pending edit is read first, and its line gives way to the change of sign.
        QTest::newRow("Ctrl+− avec un réel en cours")
            << Actions{Choisit(Simple), Alt(Qt::Key_R), Tape("1,5"), Touche(Qt::Key_Minus, Qt::ControlModifier)}
            << "Changer le signe : 1,5 devient -1,5 (bit de signe mis à 1)" << Vues{{"Ed_Reel", "-1,5"}};
        // Sets the clipboard itself, then sends Ctrl+Shift+V to whichever widget has focus after
        // the type change.
        QTest::newRow("octets collés par Ctrl+Maj+V")
            << Actions{Choisit(EntierLong), [] {
                           // The line lists octets 1 to 4 as 00 00 C0 3F. The Motorola hex view
                           // shows the same four bytes as 3F C0 00 00.
                           QApplication::clipboard()->setText("0x3FC00000");
                           QTest::keyClick(QApplication::focusWidget(), Qt::Key_V,
                                           Qt::ControlModifier | Qt::ShiftModifier);
                       }}
            << "« " FSI "0x3FC00000" PDI " » collé dans les octets 1 à 4 : 00 00 C0 3F" << Vues{{"Ed_Hexa", "3F C0 00 00"}};
        // The paste is 3 + 1048570 + 3 = 1048576 characters long. The one-byte field keeps its
        // last two digits, "89", and the other 1048574 are dropped from the front. The quote is
        // shortened to its ends around "…".
        QTest::newRow("un mégaoctet collé dans l'hexa")
            << Actions{Alt(Qt::Key_H), Colle("123" + QString(1048570, '0') + "789"), tab}
            << "« " FSI "123…789" PDI " » (1 048 576 caractères) lu : 89 ; 1 048 574 chiffres de trop, perdus en tête"
            << Vues{{"Ed_Hexa", "89"}};
    }
    // Plays the actions, then compares the line exactly. Ecarts returns an empty text when every
    // listed view matches; otherwise that text becomes the failure message.
    void apresChaqueAction() {
        QFETCH(Actions, actions);
        QFETCH(QString, ligne);
        QFETCH(Vues, vues);
        Joue(actions);
        QCOMPARE(Explication().text(), ligne);
        const QString ecarts = Ecarts(vues);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
    }

    // A line longer than the window is cut at its edge, never widens it, and is whole in the
    // tooltip and for screen readers.
    void ligneLongueDansLaLargeur_data() {
        // Each row must give a line wider than the 402-pixel window. The test checks this, so a
        // row that fits would fail rather than pass unnoticed.
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<QString>("ligne");
        // 2^64 − 1 has 20 digits, and only 19 are read: 1844674407370955161. Kept modulo 2^32,
        // that gives 2576980377.
        QTest::newRow("plafond de 64 bits dans le non signé, entier long")
            << Actions{Choisit(EntierLong), Alt(Qt::Key_N), Colle("18446744073709551615")}
            << "« " FSI "18446744073709551615" PDI " » lu sur 19 chiffres (plafond de 64 bits) : "
               "1844674407370955161 ; gardé modulo 4294967296 : 2576980377";
        // 1,5 lies in [1, 2), where a double's step is 2^-52. Down therefore gives
        // 1,4999999999999998, which prints as 1,5 at 15 digits.
        QTest::newRow("Bas depuis le double 1,5")
            << Actions{Choisit(Double), Alt(Qt::Key_R), Tape("1,5"), Touche(Qt::Key_Down)}
            << "Précédent : le réel double juste au-dessous de 1,5 (écart 2^-52) : 1,4999999999999998, que 15 chiffres "
               "montrent encore « 1,5 »";
    }
    // The width check uses the label's own font metrics. Opening and closing the panel with F2
    // forces a fresh layout. The final QTRY waits for the frame to settle back to 402.
    void ligneLongueDansLaLargeur() {
        QFETCH(Actions, actions);
        QFETCH(QString, ligne);
        Joue(actions);
        QCOMPARE(Explication().text(), ligne);
        QVERIFY(Explication().fontMetrics().horizontalAdvance(ligne) > 402);
        QCOMPARE(Explication().toolTip(), ligne);
        QCOMPARE(QAccessible::queryAccessibleInterface(&Explication())->text(QAccessible::Name), ligne);
        // Laid out again as a panel opens and closes, the window comes back to its width.
        Joue({Touche(Qt::Key_F2), Touche(Qt::Key_F2)});
        QTRY_COMPARE(Frm_Main->window()->width(), 402);
    }

    // The overflow's line stands under the error box while the box is shown.
    void debordementSousLaBoite() {
        // 1E309 exceeds the largest double, 1,79769313486232E308, so leaving the field overflows.
        Joue({Choisit(Double), Alt(Qt::Key_R), Tape("1E309")});
        BoiteErreurReelle(true);
        QString ligneSousLaBoite;
        // The callback runs while the box is open, so it captures the line as it stands under the
        // box. The check does not depend on what the line reads after the box closes.
        FermeLesBoites boites([&](const BoiteVue&) { ligneSousLaBoite = Explication().text(); });
        Joue({Touche(Qt::Key_Tab)});
        OCTETS_VERIFIE_BOITE(boites);
        QCOMPARE(boites.Boite().texte, "Débordement en virgule flottante.");
        QCOMPARE(ligneSousLaBoite, "Débordement : le plus grand réel double est 1,79769313486232E308");
        // The overflow leaves all eight bytes at zero.
        QCOMPARE(Frm_Main->Ed_Hexa->Text(), "00 00 00 00 00 00 00 00");
    }

    // The form keeps its 402 × 442 client area under the menu bar; the line goes under it.
    void sousLaZoneCliente() {
        const CadreFenetre& cadre = essai::Cadre();
        QCOMPARE(Frm_Main->size(), QSize(402, 442));
        // QRect::bottom() is top + height − 1, hence the + 1: the status line starts on the first
        // row below the form.
        QCOMPARE(cadre.LigneDEtat().geometry().top(), Frm_Main->geometry().bottom() + 1);
        QCOMPARE(cadre.LigneDEtat().width(), 402);
        QVERIFY(cadre.LigneDEtat().height() > 0);
        QCOMPARE(Frm_Main->window()->size(),
                 QSize(402, cadre.BarreDeMenus().height() + 442 + cadre.LigneDEtat().height()));
        // With no focus policy, Tab never stops on the line. This keeps the tab order checked in
        // test_fenetre intact.
        QVERIFY(Explication().focusPolicy() == Qt::NoFocus);
    }

    // A screen reader finds the status bar by its role and name, and reads the line as the name
    // of the label in it; each action announces its line as a change of that name, the same
    // line twice included, and an action without a line announces nothing.
    void luParUnLecteurDEcran() {
        QAccessibleInterface* barre = QAccessible::queryAccessibleInterface(&essai::Cadre().LigneDEtat());
        QCOMPARE(barre->role(), QAccessible::StatusBar);
        QCOMPARE(barre->text(QAccessible::Name), "Ligne d'état");
        QVERIFY(!barre->text(QAccessible::Description).isEmpty());
        // The label is the status bar's accessible child. Its name is the line itself, which is
        // empty before any action.
        QAccessibleInterface* ligne = QAccessible::queryAccessibleInterface(&Explication());
        QCOMPARE(ligne->parent(), barre);
        QCOMPARE(ligne->role(), QAccessible::StaticText);
        QVERIFY(ligne->text(QAccessible::Name).isEmpty());
        // Alt+U appears twice so that a repeated identical line is still announced. Alt+H only
        // moves the focus and leaves the line unchanged, so it adds no fifth announcement.
        const QList<QPair<Action, QString>> suite = {
            {Alt(Qt::Key_Z), "Tout à Zéro : les 10 octets à 0"},
            {Clic("Rb_Intel"), "Ordre Intel des vues des octets : octet de plus petite adresse en tête ; l'hexadécimal "
                               "se saisit toujours poids fort en tête"},
            {Alt(Qt::Key_U), "Tout à Un : les 10 octets à FF"},
            {Alt(Qt::Key_U), "Tout à Un : les 10 octets à FF"},
            {Alt(Qt::Key_H), "Tout à Un : les 10 octets à FF"},
        };
        // Created before the first action, so it records every announcement the sequence makes.
        const Annonces annonces;
        for (const auto& [action, nom] : suite) {
            action();
            QCOMPARE(ligne->text(QAccessible::Name), nom);
        }
        OCTETS_EXIGE_L_ACCESSIBILITE();
        // De keeps only the announcements made for the line's label.
        QCOMPARE(annonces.De(&Explication()),
                 (QStringList{"NameChanged «Tout à Zéro : les 10 octets à 0»",
                              "NameChanged «Ordre Intel des vues des octets : octet de plus petite adresse en tête ; "
                              "l'hexadécimal se saisit toujours poids fort en tête»",
                              "NameChanged «Tout à Un : les 10 octets à FF»",
                              "NameChanged «Tout à Un : les 10 octets à FF»"}));
    }

    // A line quotes what was typed as plain text: markup is shown, not obeyed.
    void texteBrut() {
        // Reading stops at "<", so the value is 0. Plain-text format makes the label show the tags
        // instead of bolding the 7.
        Joue({Alt(Qt::Key_N), Colle("<b>7</b>")});
        QCOMPARE(Explication().text(), "« " FSI "<b>7</b>" PDI " » lu jusqu'à « " FSI "<" PDI " » : 0");
        QCOMPARE(Explication().textFormat(), Qt::PlainText);
    }
};

OCTETS_QTEST_MAIN(TestLigneEtat)
#include "test_ligne_etat.moc"
