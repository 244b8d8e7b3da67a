// The "Édition" menu and the step keys in the window: the value copied and pasted back under
// every type, bytes pasted from the clipboard or refused with a box, Up and Down in the number
// fields, Ctrl+− with an edit pending. Rows start from the start-up state ("entier court", zero
// bytes, "Motorola", focus in the type list, decimal separator ",").
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "cadre/cadre.h"
#include "essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {
// Takes its copy by value and drops every '&', so "É&dition" compares equal to "Édition".
QString SansEsperluette(QString texte) { return texte.remove(u'&'); }

// The entry of the menu bar at the end of `chemin`, menus named without their "&".
QAction* Entree(const QStringList& chemin) {
    // Starts from the menu bar's top-level entries and, for each name in turn, searches the
    // current level; an entry with a submenu makes that submenu the next level. The last entry
    // matched is returned even if it has a submenu, as menuEtTouches needs for "Copier comme". An
    // empty path returns nullptr.
    QList<QAction*> actions = essai::Cadre().BarreDeMenus().actions();
    QAction* trouvee = nullptr;
    for (const QString& nom : chemin) {
        const auto it = std::find_if(actions.begin(), actions.end(),
                                     [&](QAction* a) { return SansEsperluette(a->text()) == nom; });
        // qFatal ends the whole test program, not just the row, and prints the full path sought.
        if (it == actions.end()) qFatal("pas d'entrée %s", qPrintable(chemin.join(" > ")));
        trouvee = *it;
        if (trouvee->menu()) actions = trouvee->menu()->actions();
    }
    return trouvee;
}

// The entry is looked up when the action runs, not when the row is built, and triggered directly
// without opening any menu.
Action Copie(const QString& format) {
    return [format] { Entree({"Édition", "Copier comme", format})->trigger(); };
}

// Sets the clipboard, then sends Ctrl+Shift+V to whichever widget has the focus, so the paste goes
// through the window's shortcut as a user's would.
Action ColleOctets(const QString& texte) {
    return [texte] {
        QApplication::clipboard()->setText(texte);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    };
}

// `pave` adds a modifier such as Qt::KeypadModifier, for the minus key of the numeric keypad.
Action ChangeSigne(Qt::KeyboardModifiers pave = {}) { return Touche(Qt::Key_Minus, Qt::ControlModifier | pave); }


QString PressePapiers() { return QApplication::clipboard()->text(); }

// Pastes from wherever the focus is; refusals leave the bytes and what is being typed.
void LignesDeCollage() {
    // Tab leaves the field and makes it read what was typed.
    const Action tab = Touche(Qt::Key_Tab);
    QTest::newRow("depuis la liste des types, entier long")
        << Actions{Choisit(EntierLong), ColleOctets("00 00 c0 3f")}
        << Vues{{"Ed_Hexa", "3F C0 00 00"}, {"Ed_NonSigne", "1069547520"}, {"focus", "CB_Type"}};
    // The pasted bytes only fill the low end. The other six become zero, not the bytes of the 1
    // committed by Tab, so the result is a subnormal.
    QTest::newRow("moins d'octets que le type, double")
        << Actions{Choisit(Double), Alt(Qt::Key_R), Tape("1"), tab, ColleOctets("{ 0xC0, 0x3F }")}
        << Vues{{"Ed_Hexa", "00 00 00 00 00 00 3F C0"}, {"Ed_Reel", "8,06315134012914E-320"}};  // 3FC0 × 2^-1074
    // A pasted number, not a byte list: 0x123 is 291, on the two bytes of "entier".
    QTest::newRow("un nombre, entier")
        << Actions{Choisit(Entier), ColleOctets("0x123")}
        << Vues{{"Ed_Hexa", "01 23"}, {"Ed_NonSigne", "291"}};
    // The paste replaces the pending "7"; the caret lands after the tenth digit of 4294967295, and
    // the same bytes read signed give -1.
    QTest::newRow("dans le non signé, caret à la fin")
        << Actions{Choisit(EntierLong), Alt(Qt::Key_N), Tape("7"), ColleOctets("bytes.fromhex('ffffffff')")}
        << Vues{{"Ed_NonSigne", "4294967295"}, {"Ed_NonSigne.SelStart", "10"}, {"Ed_Signe", "-1"},
                {"focus", "Ed_NonSigne"}};
    // The paste replaces every byte: what was typed is not read, and the field shows its edit
    // form again, which under Intel is not the order shown once it is left.
    QTest::newRow("dans l'hexadécimal en Intel")
        << Actions{Choisit(EntierLong), Clic("Rb_Intel"), Alt(Qt::Key_H), Tape("99"),
                   ColleOctets("01 02 03 04")}
        << Vues{{"Ed_Hexa", "04 03 02 01"}, {"focus", "Ed_Hexa"}, {"Ed_Binaire01", "0000 0001"}};
    // Once the field is left it shows Intel order, and 0x04030201 reads 67305985.
    QTest::newRow("dans l'hexadécimal en Intel, puis Tab")
        << Actions{Choisit(EntierLong), Clic("Rb_Intel"), Alt(Qt::Key_H), ColleOctets("01 02 03 04"), tab}
        << Vues{{"Ed_Hexa", "01 02 03 04"}, {"Ed_NonSigne", "67305985"}};
    // Plain Ctrl+V pastes text into the field only; no byte changes until the field is read.
    QTest::newRow("Ctrl+V reste le collage de texte du champ")
        << Actions{Choisit(EntierLong), Alt(Qt::Key_H), Colle("00 00 c0 3f")}
        << Vues{{"Ed_Hexa", "00 00 c0 3f"}, {"Ed_NonSigne", "0"}, {"focus", "Ed_Hexa"}};
    // Semicolons are not a separator, so the paste is refused and the pending "12" is neither read
    // nor lost.
    QTest::newRow("refus : les octets et la saisie en cours restent")
        << Actions{Choisit(EntierLong), Alt(Qt::Key_H), Tape("12"), ColleOctets("00;00;c0;3f")}
        << Vues{{"erreurs",
                 "Ce texte n'est pas une suite d'octets. Attendu : au plus 4 octets en hexadécimal, l'octet 1 en "
                 "premier, séparés par des espaces, des virgules ou des deux-points, par exemple « 00 00 C0 3F » ou "
                 "« { 0x00, 0x00, 0xC0, 0x3F } », ou un nombre, par exemple « 0x3FC00000 »."},
                {"Ed_Hexa", "12"}, {"Ed_NonSigne", "0"}, {"focus", "Ed_Hexa"}};
    // Five bytes are refused for a four-byte type; Tab then reads the pending "12" as 0x12, which
    // is 18.
    QTest::newRow("refus puis Tab : la saisie en cours est lue")
        << Actions{Choisit(EntierLong), Alt(Qt::Key_H), Tape("12"), ColleOctets("00 00 c0 3f 00"), tab}
        << Vues{{"erreurs",
                 "Ce texte donne 5 octets ; le type « entier long » en a 4. Attendu : au plus 4 octets en "
                 "hexadécimal, l'octet 1 en premier, séparés par des espaces, des virgules ou des deux-points, par "
                 "exemple « 00 00 C0 3F » ou « { 0x00, 0x00, 0xC0, 0x3F } », ou un nombre, par exemple « 0x3FC00000 »."},
                {"Ed_Hexa", "00 00 00 12"}, {"Ed_NonSigne", "18"}};
    // 1 << 20 characters, one mebibyte's worth, get the generic refusal, and the pending "2,5"
    // stays typed and unread: the bytes are still zero.
    QTest::newRow("refus d'un mégaoctet, réel en cours gardé")
        << Actions{Choisit(Simple), Alt(Qt::Key_R), Tape("2,5"), ColleOctets(QString(1 << 20, u'\u200F'))}
        << Vues{{"erreurs",
                 "Ce texte n'est pas une suite d'octets. Attendu : au plus 4 octets en hexadécimal, l'octet 1 en "
                 "premier, séparés par des espaces, des virgules ou des deux-points, par exemple « 00 00 C0 3F » ou "
                 "« { 0x00, 0x00, 0xC0, 0x3F } », ou un nombre, par exemple « 0x3FC00000 »."},
                {"Ed_Reel", "2,5"}, {"Ed_Hexa", "00 00 00 00"}, {"focus", "Ed_Reel"}};
}

// Up and Down in the number fields; no other key and no other field steps.
void LignesDePas() {
    const Action haut = Touche(Qt::Key_Up), bas = Touche(Qt::Key_Down);
    // The start-up type has one byte, so 255 + 1 wraps to 0; the caret sits after the single
    // digit.
    QTest::newRow("Haut dans le non signé, 255 revient à 0")
        << Actions{Alt(Qt::Key_N), Tape("255"), haut}
        << Vues{{"Ed_NonSigne", "0"}, {"Ed_NonSigne.SelStart", "1"}, {"Ed_Hexa", "00"}, {"focus", "Ed_NonSigne"}};
    // 0 − 1 gives -1, whose single byte FF reads 255 unsigned.
    QTest::newRow("Bas dans le signé, 0 donne -1")
        << Actions{Alt(Qt::Key_S), bas} << Vues{{"Ed_Signe", "-1"}, {"Ed_NonSigne", "255"}, {"focus", "Ed_Signe"}};
    // On two bytes, -32768 − 1 wraps to 32767, bytes 7F FF.
    QTest::newRow("Bas dans le signé, -32768 donne 32767")
        << Actions{Choisit(Entier), Alt(Qt::Key_S), Tape("-32768"), bas}
        << Vues{{"Ed_Signe", "32767"}, {"Ed_Hexa", "7F FF"}};
    // The keypad's Up steps as well: 41 becomes 42, hex 2A.
    QTest::newRow("Haut du pavé numérique")
        << Actions{Alt(Qt::Key_N), Tape("41"), Touche(Qt::Key_Up, Qt::KeypadModifier)}
        << Vues{{"Ed_NonSigne", "42"}, {"Ed_Hexa", "2A"}};
    // Up turns 5 into 6 with the caret at the end, so the typed "1" makes 61, hex 3D.
    QTest::newRow("Haut puis frappe : la frappe continue à la fin")
        << Actions{Alt(Qt::Key_N), Tape("5"), haut, Tape("1")}
        << Vues{{"Ed_NonSigne", "61"}, {"Ed_Hexa", "3D"}};
    // Only plain Up and Down step; these three keys leave the pending 5, and it is only read
    // afterwards.
    QTest::newRow("Maj+Haut, Page précédente et Page suivante ne changent rien")
        << Actions{Alt(Qt::Key_N), Tape("5"), Touche(Qt::Key_Up, Qt::ShiftModifier), Touche(Qt::Key_PageUp),
                   Touche(Qt::Key_PageDown)}
        << Vues{{"Ed_NonSigne", "5"}, {"Ed_Hexa", "05"}};
    // The pending 1,5 (3FC00000) is read first, then its bit pattern goes up by one, to the next
    // float: 3FC00001, shown as 1,50000011920929, whose 16 characters put the caret at the end.
    QTest::newRow("Haut dans le réel lit d'abord la saisie en cours")
        << Actions{Choisit(Simple), Alt(Qt::Key_R), Tape("1,5"), haut}
        << Vues{{"Ed_Hexa", "3F C0 00 01"}, {"Ed_Reel", "1,50000011920929"}, {"Ed_Reel.SelStart", "16"},
                {"focus", "Ed_Reel"}};
    // Down from +0 gives the negative number of smallest magnitude: sign bit set, mantissa 1.
    QTest::newRow("Bas dans le réel depuis 0, double")
        << Actions{Choisit(Double), Alt(Qt::Key_R), bas}
        << Vues{{"Ed_Hexa", "80 00 00 00 00 00 00 01"}, {"Ed_Reel", "-4,94065645841247E-324"}};
    // As leaving the field would: a text that is not a number gives back the value it had.
    QTest::newRow("Haut dans le réel après un texte qui n'est pas un nombre")
        << Actions{Choisit(Simple), Alt(Qt::Key_R), Tape("abc"), haut}
        << Vues{{"Ed_Hexa", "00 00 00 01"}, {"Ed_Reel", "1,40129846432482E-45"}};
    // The largest double is one step below 7FF0000000000000, which shows as INF; a second Up
    // leaves it there.
    QTest::newRow("Haut dans le réel depuis le plus grand double : l'infini, puis plus rien")
        << Actions{Choisit(Double), Clic("Bt_R_Maxi"), Alt(Qt::Key_R), haut, haut}
        << Vues{{"Ed_Hexa", "7F F0 00 00 00 00 00 00"}, {"Ed_Reel", "INF"}};
    // The hexadecimal field does not step, and Up does not read the pending "12" either.
    QTest::newRow("Haut dans l'hexadécimal reste au champ")
        << Actions{Alt(Qt::Key_H), Tape("12"), haut}
        << Vues{{"Ed_Hexa", "12"}, {"Ed_NonSigne", "0"}, {"focus", "Ed_Hexa"}};
}

// Ctrl+−, from the keyboard or the menu, with an edit pending in each kind of field.
void LignesDeSigne() {
    // The pending 1,5 is read and negated to -1,5 (BF C0 00 00); the caret ends after the four
    // characters.
    QTest::newRow("saisie réelle en cours")
        << Actions{Choisit(Simple), Alt(Qt::Key_R), Tape("1,5"), ChangeSigne()}
        << Vues{{"Ed_Reel", "-1,5"}, {"Ed_Hexa", "BF C0 00 00"}, {"Ed_Reel.SelStart", "4"}, {"focus", "Ed_Reel"}};
    // Alt+D opens the "É&dition" menu, then S is sent to the open popup to choose the entry from
    // the keyboard; 2,5 read and negated gives C0 04 00 00 00 00 00 00.
    QTest::newRow("saisie réelle en cours, par le menu au clavier")
        << Actions{Choisit(Double), Alt(Qt::Key_R), Tape("2,5"), Alt(Qt::Key_D), [] {
                       QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
                   }}
        << Vues{{"Ed_Reel", "-2,5"}, {"Ed_Hexa", "C0 04 00 00 00 00 00 00"}, {"focus", "Ed_Reel"}};
    // The field stays in its edit form, highest byte first, which Intel does not show.
    QTest::newRow("saisie hexadécimale en cours, pavé numérique, Intel")
        << Actions{Choisit(EntierLong), Clic("Rb_Intel"), Alt(Qt::Key_H), Tape("3FC00000"),
                   ChangeSigne(Qt::KeypadModifier)}
        << Vues{{"Ed_Hexa", "C0 40 00 00"}, {"Ed_Signe", "-1069547520"}, {"focus", "Ed_Hexa"},
                {"Ed_Binaire01", "0000 0000"}};
    // For an integer type Ctrl+− negates the two's-complement value, 3FC00000 becoming C0400000
    // (-1069547520), unlike a real, where only the sign bit changes; after Tab the field shows
    // that in Intel order.
    QTest::newRow("saisie hexadécimale en cours, puis Tab")
        << Actions{Choisit(EntierLong), Clic("Rb_Intel"), Alt(Qt::Key_H), Tape("3FC00000"), ChangeSigne(),
                   Touche(Qt::Key_Tab)}
        << Vues{{"Ed_Hexa", "00 00 40 C0"}, {"Ed_Signe", "-1069547520"}};
    // The results show the pending "1" read as 256 (01 00), then negated to -256, FF 00.
    QTest::newRow("saisie binaire en cours")
        << Actions{Choisit(Entier), Alt(Qt::Key_B), Tape("1"), ChangeSigne()}
        << Vues{{"Ed_Signe", "-256"}, {"Ed_Hexa", "FF 00"}, {"Ed_Binaire01", "1111 1111"}, {"focus", "Ed_Binaire01"}};
    // -128 has no opposite on one byte, so negation leaves 80.
    QTest::newRow("le plus petit entier reste lui-même")
        << Actions{Alt(Qt::Key_S), Tape("-128"), ChangeSigne()} << Vues{{"Ed_Signe", "-128"}, {"Ed_Hexa", "80"}};
    // Zero of the six-byte real still changes: its sign bit is set, and the focus stays in the
    // type list.
    QTest::newRow("le zéro du réel de 6 octets prend son bit de signe")
        << Actions{Choisit(Reel6), ChangeSigne()} << Vues{{"Ed_Hexa", "80 00 00 00 00 00"}, {"focus", "CB_Type"}};
    // Minus without Ctrl, from the keypad or not, is typed as a character; "-2-" is never read, so
    // the bytes stay zero.
    QTest::newRow("moins tapé, du pavé ou non, reste un caractère")
        << Actions{Choisit(Simple), Alt(Qt::Key_R), Tape("2"), Touche(Qt::Key_Home),
                   Touche(Qt::Key_Minus, Qt::KeypadModifier), Touche(Qt::Key_End), Tape("-")}
        << Vues{{"Ed_Reel", "-2-"}, {"Ed_Hexa", "00 00 00 00"}};
}
}  // namespace

class TestEdition : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    // Each row starts from the start-up state, whatever the previous row left.
    void init() { QVERIFY(RemetAuDepart()); }

    void menuEtTouches() {
        QStringList menus;
        for (QAction* menu : essai::Cadre().BarreDeMenus().actions()) menus << menu->text();
        // Compared with their '&', so each title's mnemonic letter is checked too.
        QCOMPARE(menus, (QStringList{"É&dition", "&Affichage", "A&ide"}));
        QStringList formats;
        for (QAction* format : Entree({"Édition", "Copier comme"})->menu()->actions()) formats << SansEsperluette(format->text());
        QCOMPARE(formats, (QStringList{"Octets en mémoire", "Tableau C", "Littéral C", "Python", "Toutes les vues"}));
        QCOMPARE(Entree({"Édition", "Coller des octets"})->shortcut(), QKeySequence("Ctrl+Shift+V"));
        QCOMPARE(Entree({"Édition", "Changer le signe"})->shortcut(), QKeySequence("Ctrl+-"));
    }

    // The hexadecimal field, read highest byte first, sends bytes copied from a dump to the entry
    // that takes them in memory order, by its name and its key.
    void bulleDeLHexaVersLeCollage() {
        const QString bulle = Frm_Main->findChild<QWidget*>("Ed_Hexa")->toolTip();
        const QAction* coller = Entree({"Édition", "Coller des octets"});
        QVERIFY2(bulle.contains("« " + SansEsperluette(coller->text()) + " »"), qPrintable(bulle));
        QCOMPARE(coller->shortcut(), QKeySequence("Ctrl+Shift+V"));
        // The tooltip spells the shortcut as the French keyboard does, while the action's shortcut
        // is compared in Qt's own form.
        QVERIFY2(bulle.contains("(Ctrl+Maj+V)"), qPrintable(bulle));
    }

    // Each byte format copied, every byte set to zero, then pasted back from a binary box: the
    // same bytes under every type, the integers' C literal included.
    void copierPuisColler_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("hexa");  // the edit form, which Motorola also shows
        QTest::addColumn<QStringList>("formats");
        const QStringList octets{"Octets en mémoire", "Tableau C", "Python"};
        // Only the integer types are copied as a C literal.
        QTest::newRow("entier court") << "entier court" << "A5" << (octets + QStringList{"Littéral C"});
        QTest::newRow("entier") << Entier << "12 34" << (octets + QStringList{"Littéral C"});
        QTest::newRow("entier long") << EntierLong << "80 00 00 01" << (octets + QStringList{"Littéral C"});
        QTest::newRow("réel simple précision") << Simple << "BF C0 00 01" << octets;
        QTest::newRow("réel") << Reel6 << "80 12 34 56 78 81" << octets;
        QTest::newRow("réel double") << Double << "C0 09 21 FB 54 44 2D 18" << octets;
        QTest::newRow("réel étendu") << Etendu << "C0 00 C9 0F DA A2 21 68 C2 35" << octets;
    }
    void copierPuisColler() {
        QFETCH(QString, type);
        QFETCH(QString, hexa);
        QFETCH(QStringList, formats);
        // The bytes are typed in their edit form, highest first, which Motorola also shows.
        Joue(Actions{Choisit(type)} + Hexa(hexa));
        for (const QString& format : formats) {
            // Alt+Z sets every byte to zero; the check that follows makes sure it changed the
            // view, so that only the paste can bring the bytes back.
            Joue({Copie(format), Alt(Qt::Key_Z)});
            QVERIFY(Vue("Ed_Hexa") != hexa);
            Joue({ColleOctets(PressePapiers())});
            const QString ecarts = Ecarts({{"Ed_Hexa", hexa}, {"focus", "Ed_Binaire01"}});
            // On failure the message names the format and the clipboard text that failed to come
            // back.
            QVERIFY2(ecarts.isEmpty(), qPrintable(format + " «" + PressePapiers() + "»\n" + ecarts));
        }
    }

    // What lands on the clipboard is the core's text of the value and order shown.
    void copies_data() {
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<QString>("texte");
        QTest::newRow("octets en mémoire, simple 1,5")
            << (Actions{Choisit(Simple)} + Hexa("3FC00000") + Actions{Copie("Octets en mémoire")}) << "00 00 C0 3F";
        // Tab commits -2 before copying; the C literal of a double is hexadecimal, mantissa 0x1
        // times 2^1.
        QTest::newRow("littéral C, double -2")
            << Actions{Choisit(Double), Alt(Qt::Key_R), Tape("-2"), Touche(Qt::Key_Tab), Copie("Littéral C")}
            << "-0x1p+1";
        // The script unpacks little-endian ('<f') from the bytes in memory order, 00 00 C0 3F.
        QTest::newRow("python, simple 1,5")
            << (Actions{Choisit(Simple)} + Hexa("3FC00000") + Actions{Copie("Python")})
            << "import struct; struct.unpack('<f', bytes.fromhex('0000c03f'))[0]";
        // Home and "-" turn the pending "2" into "-2".
        QTest::newRow("toutes les vues, entier -2 en Intel")
            << Actions{Choisit(Entier), Clic("Rb_Intel"), Alt(Qt::Key_S), Tape("2"), Touche(Qt::Key_Home), Tape("-"),
                       Copie("Toutes les vues")}
            << "Type : entier\nTaille : 2 octets\nOrdre des octets : Intel\nNon signé : 65534\nSigné : -2\n"
               "Hexadécimal : FE FF\nBinaire : 1111 1110 | 1111 1111\nOctets en mémoire : FE FF\n";
    }
    void copies() {
        QFETCH(Actions, actions);
        QFETCH(QString, texte);
        // Clearing first makes a copy that puts nothing on the clipboard fail instead of matching
        // leftover text.
        QApplication::clipboard()->clear();
        Joue(actions);
        QCOMPARE(PressePapiers(), texte);
    }


    // Pastes, steps and changes of sign, each row a story of keys and the views it ends on.
    void actions_data() {
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<Vues>("vues");
        // All three helpers add rows to the two columns declared here.
        LignesDeCollage();
        LignesDePas();
        LignesDeSigne();
    }
    void actions() {
        QFETCH(Actions, actions);
        QFETCH(Vues, vues);
        Joue(actions);
        const QString ecarts = Ecarts(vues);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
    }

    // The refusal reaches the user as the program's error box.
    void refusDansLaBoite() {
        Joue({Choisit(Entier)});
        // Here the refusal is shown in the program's own error box, which `boites` closes so the
        // test can go on.
        BoiteErreurReelle(true);
        FermeLesBoites boites;
        Joue({ColleOctets("")});
        OCTETS_VERIFIE_BOITE(boites);
        // An empty paste has its own message, with examples sized for the two bytes of "entier".
        QCOMPARE(boites.Boite().texte,
                 "Aucun octet à coller. Attendu : au plus 2 octets en hexadécimal, l'octet 1 en premier, séparés par "
                 "des espaces, des virgules ou des deux-points, par exemple « C0 3F » ou « { 0xC0, 0x3F } », ou un "
                 "nombre, par exemple « 0x3FC0 ».");
        QCOMPARE(boites.Boite().icone, QMessageBox::Critical);
        QCOMPARE(boites.Boite().titre, plateforme::Application->Title());
        // The main window must be active again before the focus is read, or it would still be in
        // the box.
        QVERIFY(QTest::qWaitForWindowActive(Frm_Main));
        QCOMPARE(Vue("focus"), "CB_Type");
    }


};

OCTETS_QTEST_MAIN(TestEdition)
#include "test_edition.moc"
