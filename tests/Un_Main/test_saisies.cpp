// User actions in, views out: every handler of the window driven through the keyboard and the
// mouse, one table row per story. Rows start from the start-up state ("entier court", zero
// bytes, "Motorola", focus in the type list, decimal separator ",").
#include <QtTest>

#include "core/reels.h"
#include "essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

// Each row of actions_data is played from the start-up state, and only the views the row names are
// compared.
class TestSaisies : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    void init() { QVERIFY(RemetAuDepart()); }

    void actions_data() {
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<Vues>("vues");
        const Action tab = Touche(Qt::Key_Tab);
        // Enter, unlike Tab, reads a field without leaving it, so several rows also check where
        // the caret is afterwards.
        const Action entree = Touche(Qt::Key_Return);

        // Decimal fields: read at every keystroke, rewritten, caret at the end after a rewrite.
        QTest::newRow("non signé 300, entier court")
            << Actions{Alt(Qt::Key_N), Tape("300")}
            << Vues{{"Ed_NonSigne", "44"}, {"Ed_NonSigne.SelStart", "2"}, {"Ed_Signe", "44"},
                    {"Ed_Hexa", "2C"}, {"Ed_Binaire01", "0010 1100"}};
        // 65535 is FF FF. The signed view reads it as 65535 − 65536 = -1.
        QTest::newRow("non signé 65535, entier")
            << Actions{Choisit(Entier), Alt(Qt::Key_N), Tape("65535")}
            << Vues{{"Ed_NonSigne", "65535"}, {"Ed_Signe", "-1"}, {"Ed_Hexa", "FF FF"},
                    {"Ed_NonSigne.SelStart", "5"}, {"Lb_Taille", "2 octets"}};
        // 4294967295 fills the four bytes with FF. Only four binary boxes show, so box 05 is
        // hidden.
        QTest::newRow("non signé 4294967295, entier long")
            << Actions{Choisit(EntierLong), Alt(Qt::Key_N), Tape("4294967295")}
            << Vues{{"Ed_Signe", "-1"}, {"Ed_Hexa", "FF FF FF FF"}, {"Lb_Taille", "4 octets"},
                    {"Ed_Binaire04", "1111 1111"}, {"Ed_Binaire05.Visible", "non"}};
        // Typing "56" and then "-" at the start gives -56, which is C8 = 200 as a byte. The caret
        // stays after the sign, at position 1.
        QTest::newRow("signé -56 par le début, entier court")
            << Actions{Alt(Qt::Key_S), Tape("56"), Touche(Qt::Key_Home), Tape("-")}
            << Vues{{"Ed_Signe", "-56"}, {"Ed_Signe.SelStart", "1"}, {"Ed_NonSigne", "200"},
                    {"Ed_Hexa", "C8"}, {"Ed_Binaire01", "1100 1000"}};
        // In two bytes, -2 is FF FE, or 65536 − 2 = 65534 unsigned. Box 02 shows FE.
        QTest::newRow("signé -2, entier")
            << Actions{Choisit(Entier), Alt(Qt::Key_S), Tape("2"), Touche(Qt::Key_Home), Tape("-")}
            << Vues{{"Ed_NonSigne", "65534"}, {"Ed_Hexa", "FF FE"}, {"Ed_Binaire02", "1111 1110"}};
        // The largest signed 32-bit value, 7F FF FF FF, is the same number when read as unsigned.
        QTest::newRow("signé 2147483647, entier long")
            << Actions{Choisit(EntierLong), Alt(Qt::Key_S), Tape("2147483647")}
            << Vues{{"Ed_NonSigne", "2147483647"}, {"Ed_Hexa", "7F FF FF FF"}};
        // "007" is rewritten as "7", and the rewrite moves the caret to the end, at position 1.
        QTest::newRow("zéros de tête réécrits")
            << Actions{Alt(Qt::Key_N), Tape("007")}
            << Vues{{"Ed_NonSigne", "7"}, {"Ed_NonSigne.SelStart", "1"}, {"Ed_Hexa", "07"}};
        // Deleting the "1" of "123" leaves 23 = 0x17. The rewrite puts the caret at the end even
        // though it was at the start.
        QTest::newRow("Suppr du premier chiffre, caret à la fin")
            << Actions{Alt(Qt::Key_N), Tape("123"), Touche(Qt::Key_Home), Touche(Qt::Key_Delete)}
            << Vues{{"Ed_NonSigne", "23"}, {"Ed_NonSigne.SelStart", "2"}, {"Ed_Hexa", "17"}};
        // The field was already read as it was typed, so Enter changes nothing, and the caret
        // stays where Left put it.
        QTest::newRow("Entrée dans le non signé ne fait rien")
            << Actions{Alt(Qt::Key_N), Tape("12"), Touche(Qt::Key_Left), entree}
            << Vues{{"Ed_NonSigne", "12"}, {"Ed_NonSigne.SelStart", "1"}, {"focus", "Ed_NonSigne"}};

        // The real field: read on exit or Enter, with "." read as the separator.
        QTest::newRow("réel 1.5 puis Tab, simple")
            << Actions{Choisit(Simple), Alt(Qt::Key_R), Tape("1.5"), tab}
            << Vues{{"Ed_Reel", "1,5"}, {"Ed_Hexa", "3F C0 00 00"}, {"focus", "Bt_R_Mini"},
                    {"Ed_NonSigne", " - - - "}, {"Ed_NonSigne.Enabled", "non"}};
        // -2 as a double is C000000000000000. Enter keeps the focus in the field and the caret at
        // the end of "-2".
        QTest::newRow("réel -2 puis Entrée, double")
            << Actions{Choisit(Double), Alt(Qt::Key_R), Tape("-2"), entree}
            << Vues{{"Ed_Reel", "-2"}, {"Ed_Reel.SelStart", "2"}, {"focus", "Ed_Reel"},
                    {"Ed_Hexa", "C0 00 00 00 00 00 00 00"}};
        // 0,1 has no exact single-precision form. The nearest value, 3DCCCCCD, is written back
        // with 15 digits, and the caret stays at the start where Home put it.
        QTest::newRow("réel 0,1 puis Entrée, caret gardé")
            << Actions{Choisit(Simple), Alt(Qt::Key_R), Tape("0,1"), Touche(Qt::Key_Home), entree}
            << Vues{{"Ed_Reel", "0,100000001490116"}, {"Ed_Reel.SelStart", "0"},
                    {"Ed_Hexa", "3D CC CC CD"}};
        // Pique(5) picks "réel simple précision", the item at index 5 as the heading row checks,
        // so 3FC00000 reads 1,5. The text "abc" is not a number, so the field shows 1,5 again.
        QTest::newRow("réel abc remis, valeur gardée")
            << Actions{Choisit(EntierLong)} + Hexa("3FC00000") + Actions{Pique(5), Alt(Qt::Key_R), Tape("abc"), tab}
            << Vues{{"Ed_Reel", "1,5"}, {"Ed_Hexa", "3F C0 00 00"}};
        // 1e39 is greater than the single-precision maximum of about 3,4E38. The error is
        // reported, the text stays, and the bytes stay zero.
        QTest::newRow("réel 1e39 trop grand en simple")
            << Actions{Choisit(Simple), Alt(Qt::Key_R), Tape("1e39"), tab}
            << Vues{{"erreurs", "Débordement en virgule flottante."}, {"Ed_Reel", "1e39"},
                    {"Ed_Hexa", "00 00 00 00"}};

        // The hexadecimal field: edit form on entry, read on exit, highest byte first.
        QTest::newRow("hexa lu en sortie, Motorola")
            << Actions{Choisit(EntierLong)} + Hexa("12345678")
            << Vues{{"Ed_Hexa", "12 34 56 78"}, {"Ed_Binaire01", "0001 0010"},
                    {"Ed_NonSigne", "305419896"}, {"focus", "Ed_Binaire01"}};
        // Under Intel the bytes are shown lowest first. Typing 1234 therefore stores 34 in box 01
        // and 12 in box 02, and the value stays 0x1234 = 4660.
        QTest::newRow("hexa lu en sortie, Intel")
            << Actions{Choisit(Entier), Clic("Rb_Intel")} + Hexa("1234")
            << Vues{{"Ed_Hexa", "34 12"}, {"Ed_Binaire01", "0011 0100"}, {"Ed_Binaire02", "0001 0010"},
                    {"Ed_NonSigne", "4660"}};
        // Coming back into the field under Intel shows the edit form, highest byte first, with the
        // caret at the start and nothing selected.
        QTest::newRow("hexa en entrée, Intel: forme de saisie")
            << Actions{Choisit(Entier), Clic("Rb_Intel")} + Hexa("1234") +
                   Actions{Touche(Qt::Key_Tab, Qt::ShiftModifier)}
            << Vues{{"focus", "Ed_Hexa"}, {"Ed_Hexa", "12 34"}, {"Ed_Hexa.SelStart", "0"},
                    {"Ed_Hexa.Selection", ""}};
        // Under Motorola the edit form and the display form are the same, so the text is kept and
        // selected whole.
        QTest::newRow("hexa en entrée, Motorola: texte gardé et sélectionné")
            << Actions{Choisit(Entier)} + Hexa("1234") + Actions{Touche(Qt::Key_Tab, Qt::ShiftModifier)}
            << Vues{{"Ed_Hexa", "12 34"}, {"Ed_Hexa.Selection", "12 34"}};
        // Two bytes hold four digits, so only the last four, CDEF = 52719, are kept.
        QTest::newRow("hexa trop long: les derniers chiffres")
            << Actions{Choisit(Entier)} + Hexa("ABCDEF")
            << Vues{{"Ed_Hexa", "CD EF"}, {"Ed_NonSigne", "52719"}};
        // After Enter the field keeps its edit form while the bytes are already read, as box 01
        // holding 34 shows.
        QTest::newRow("hexa Entrée sous Intel: forme de saisie gardée")
            << Actions{Choisit(Entier), Clic("Rb_Intel"), Alt(Qt::Key_H), Tape("1234"), entree}
            << Vues{{"focus", "Ed_Hexa"}, {"Ed_Hexa", "12 34"}, {"Ed_Hexa.SelStart", "4"},
                    {"Ed_Binaire01", "0011 0100"}};
        // Leaving the field turns the edit form 12 34 back into the Intel display form 34 12, and
        // the value stays the same.
        QTest::newRow("hexa Entrée sous Intel puis Tab: valeur gardée")
            << Actions{Choisit(Entier), Clic("Rb_Intel"), Alt(Qt::Key_H), Tape("1234"), entree, tab}
            << Vues{{"Ed_Hexa", "34 12"}, {"Ed_NonSigne", "4660"}};

        // Alt+Z sets the bytes to zero and rewrites the selected field as "00 00" with the caret
        // at the start, so the typed "1" goes in front of it.
        QTest::newRow("Alt+Z dans l'hexa sélectionné: réécrit, caret au début")
            << Actions{Choisit(Entier), Alt(Qt::Key_H), Alt(Qt::Key_Z), Tape("1")}
            << Vues{{"focus", "Ed_Hexa"}, {"Ed_Hexa", "100 00"}, {"Ed_Hexa.SelStart", "1"}};

        // For one byte the text is already "00", so there is no rewrite and the selection is kept.
        QTest::newRow("Alt+Z dans l'hexa d'un octet sélectionné: rien de réécrit, sélection gardée")
            << Actions{Alt(Qt::Key_H), Alt(Qt::Key_Z)}
            << Vues{{"focus", "Ed_Hexa"}, {"Ed_Hexa", "00"}, {"Ed_Hexa.Selection", "00"}};
        // Alt+U sets every bit to one, giving 65535 in two bytes. The rewrite moves the caret to
        // the end, at position 5.
        QTest::newRow("Alt+U dans le non signé, caret au milieu: réécrit, caret à la fin")
            << Actions{Choisit(Entier), Alt(Qt::Key_N), Tape("12"), Touche(Qt::Key_Left), Alt(Qt::Key_U)}
            << Vues{{"focus", "Ed_NonSigne"}, {"Ed_NonSigne", "65535"}, {"Ed_NonSigne.SelStart", "5"},
                    {"Ed_Signe", "-1"}, {"Ed_Hexa", "FF FF"}};

        // The binary boxes: box k shows display position k.
        QTest::newRow("boîte 01, Entrée garde le caret")
            << Actions{Alt(Qt::Key_B), Tape("10"), entree}
            << Vues{{"Ed_Binaire01", "0000 0010"}, {"Ed_Binaire01.SelStart", "2"}, {"Ed_Hexa", "02"},
                    {"Ed_NonSigne", "2"}, {"focus", "Ed_Binaire01"}};
        // Any character other than 0 and 1 is dropped, so eight ones remain. Under Motorola box 02
        // is the lowest byte: 00 FF = 255.
        QTest::newRow("boîte 02, Motorola: octet 1")
            << Actions{Choisit(Entier), Alt(Qt::Key_B), tab, Tape("1x1 1-1 1111"), tab}
            << Vues{{"Ed_Binaire02", "1111 1111"}, {"Ed_Hexa", "00 FF"}, {"Ed_NonSigne", "255"}};
        // Under Intel box 02 is the highest byte: 0xFF00 = 65280, shown as 00 FF in Intel display
        // order.
        QTest::newRow("boîte 02, Intel: octet 2")
            << Actions{Choisit(Entier), Clic("Rb_Intel"), Alt(Qt::Key_B), tab, Tape("11111111"), tab}
            << Vues{{"Ed_Binaire02", "1111 1111"}, {"Ed_Hexa", "00 FF"}, {"Ed_NonSigne", "65280"}};
        // Box 10 was filled with ones under the ten-byte type and keeps its text while hidden.
        QTest::newRow("boîtes cachées gardent leur texte")
            << Actions{Choisit("réel étendu"), Clic("Bt_Tout_1"), Choisit(Entier)}
            << Vues{{"Ed_Binaire10.Visible", "non"}, {"Ed_Binaire10", "1111 1111"},
                    {"Ed_Binaire03.Visible", "non"}, {"Ed_Binaire02.Visible", "oui"}};

        // The type list: the headings are passed over.
        QTest::newRow("en-tête ENTIERS par flèche haut")
            << Actions{Touche(Qt::Key_Up)} << Vues{{"CB_Type", "entier court"}, {"Lb_Taille", "1 octet"}};
        // Going down from "entier long" passes over the REELS heading and lands on single
        // precision. That enables the real field and disables the integer views.
        QTest::newRow("en-tête REELS en descendant")
            << Actions{Choisit(EntierLong), Touche(Qt::Key_Down)}
            << Vues{{"CB_Type", Simple}, {"Lb_Taille", "4 octets"}, {"Ed_Reel", "0"},
                    {"Ed_Reel.Enabled", "oui"}, {"Ed_Signe", " - - - "}};
        // Going up from single precision passes over the heading the other way, back to "entier
        // long".
        QTest::newRow("en-tête REELS en remontant")
            << Actions{Choisit(Simple), Touche(Qt::Key_Up)}
            << Vues{{"CB_Type", EntierLong}, {"Ed_Reel", " - - - "}, {"Ed_Reel.Enabled", "non"},
                    {"Bt_R_Mini.Enabled", "non"}, {"Ed_NonSigne", "0"}, {"Ed_NonSigne.Enabled", "oui"}};
        // Index 4 is the REELS heading, so picking it selects the next item, single precision, at
        // index 5.
        QTest::newRow("en-tête REELS pris depuis réel double")
            << Actions{Choisit(Double), Pique(4)} << Vues{{"CB_Type", Simple}, {"CB_Type.ItemIndex", "5"}};
        // Only the type changes: the bytes 3F800000 stay and are now read as 1.
        QTest::newRow("type changé, mêmes octets")
            << Actions{Choisit(EntierLong)} + Hexa("3F800000") + Actions{Pique(5)}
            << Vues{{"Ed_Reel", "1"}, {"Ed_Hexa", "3F 80 00 00"}};

        // Every button.
        QTest::newRow("Bt_NS_Maxi, entier")
            << Actions{Choisit(Entier), Clic("Bt_NS_Maxi")}
            << Vues{{"Ed_NonSigne", "65535"}, {"Ed_Hexa", "FF FF"}, {"focus", "Bt_NS_Maxi"}};
        // After all ones, the unsigned minimum brings the two bytes back to 00 00.
        QTest::newRow("Bt_NS_Mini après Tout à Un")
            << Actions{Choisit(Entier), Clic("Bt_Tout_1"), Clic("Bt_NS_Mini")}
            << Vues{{"Ed_NonSigne", "0"}, {"Ed_Hexa", "00 00"}};
        // The 32-bit signed minimum is 80 00 00 00 = -2147483648.
        QTest::newRow("Bt_S_Mini, entier long")
            << Actions{Choisit(EntierLong), Clic("Bt_S_Mini")}
            << Vues{{"Ed_Signe", "-2147483648"}, {"Ed_Hexa", "80 00 00 00"}};
        // The 8-bit signed maximum is 7F = 127.
        QTest::newRow("Bt_S_Maxi, entier court")
            << Actions{Clic("Bt_S_Maxi")} << Vues{{"Ed_Signe", "127"}, {"Ed_Hexa", "7F"}};
        // Tab moves from Bt_Tout_0 to Bt_Tout_1, and Space presses it, giving FFFFFFFF.
        QTest::newRow("Tout à Un par Espace, entier long")
            << Actions{Choisit(EntierLong), Clic("Bt_Tout_0"), Touche(Qt::Key_Tab), Touche(Qt::Key_Space)}
            << Vues{{"Ed_NonSigne", "4294967295"}, {"Ed_Signe", "-1"}, {"focus", "Bt_Tout_1"}};
        // After all ones the byte is zero again.
        QTest::newRow("Tout à Zéro après Tout à Un")
            << Actions{Clic("Bt_Tout_1"), Clic("Bt_Tout_0")} << Vues{{"Ed_Hexa", "00"}, {"Ed_Signe", "0"}};
        // The single-precision maximum is 7F7FFFFF, about 3,40282346638529E38.
        QTest::newRow("Bt_R_Maxi, simple")
            << Actions{Choisit(Simple), Clic("Bt_R_Maxi")}
            << Vues{{"Ed_Reel", "3,40282346638529E38"}, {"Ed_Hexa", "7F 7F FF FF"}};
        // Under "réel" the minimum is six FF bytes, about -1,70141183460314E38.
        QTest::newRow("Bt_R_Mini, réel")
            << Actions{Choisit("réel"), Clic("Bt_R_Mini")}
            << Vues{{"Ed_Reel", "-1,70141183460314E38"}, {"Ed_Hexa", "FF FF FF FF FF FF"}};
        // The largest double is 7FEFFFFFFFFFFFFF.
        QTest::newRow("Bt_R_Maxi, double")
            << Actions{Choisit(Double), Clic("Bt_R_Maxi")}
            << Vues{{"Ed_Reel", "1,79769313486232E308"}, {"Ed_Hexa", "7F EF FF FF FF FF FF FF"}};
        // The ten-byte minimum under Intel puts FE in box 09, the second-to-last box.
        QTest::newRow("Bt_R_Mini, étendu, Intel")
            << Actions{Choisit("réel étendu"), Clic("Rb_Intel"), Clic("Bt_R_Mini")}
            << Vues{{"Ed_Reel", "-1,18973149535723E4932"},
                    {"Ed_Hexa", "FF FF FF FF FF FF FF FF FE FF"}, {"Ed_Binaire09", "1111 1110"}};
        // With an integer type the real button does nothing, and the focus stays in the type list.
        QTest::newRow("Bt_R_Mini pressé sans type réel: rien")
            << Actions{Clic("Bt_R_Mini")} << Vues{{"Ed_Hexa", "00"}, {"focus", "CB_Type"}};

        // The byte-order radio buttons.
        QTest::newRow("Intel par clic")
            << Actions{Choisit(Entier)} + Hexa("1234") + Actions{Clic("Rb_Intel")}
            << Vues{{"Ed_Hexa", "34 12"}, {"Ed_Binaire01", "0011 0100"}, {"Rb_Intel.Checked", "oui"},
                    {"Rb_Motorola.Checked", "non"}};
        // Alt+F puts the focus on Motorola. The down arrow moves the focus to Intel and checks it,
        // which shows the bytes lowest first.
        QTest::newRow("flèche bas sur Motorola")
            << Actions{Choisit(Entier)} + Hexa("1234") + Actions{Alt(Qt::Key_F), Touche(Qt::Key_Down)}
            << Vues{{"Ed_Hexa", "34 12"}, {"focus", "Rb_Intel"}, {"Rb_Intel.Checked", "oui"}};
        // The first up arrow from Motorola checks Intel, and the second comes back to Motorola
        // with the bytes in their stored order.
        QTest::newRow("flèche haut, deux fois: retour à Motorola")
            << Actions{Choisit(Entier)} + Hexa("1234") +
                   Actions{Alt(Qt::Key_F), Touche(Qt::Key_Up), Touche(Qt::Key_Up)}
            << Vues{{"Ed_Hexa", "12 34"}, {"Ed_Binaire01", "0001 0010"}, {"focus", "Rb_Motorola"}};

        // A pending edit is read by leaving the field, not by an accelerator.
        QTest::newRow("Alt+Z perd la saisie hexa")
            << Actions{Choisit(Entier), Alt(Qt::Key_H), Tape("1234"), Alt(Qt::Key_Z)}
            << Vues{{"Ed_Hexa", "00 00"}, {"focus", "Ed_Hexa"}, {"Ed_NonSigne", "0"}};
        // The typed 12 is read when the focus leaves the field, before the button sets FF FF.
        QTest::newRow("clic sur un bouton lit la saisie d'abord")
            << Actions{Choisit(Entier), Alt(Qt::Key_H), Tape("12"), Clic("Bt_NS_Maxi")}
            << Vues{{"Ed_Hexa", "FF FF"}, {"focus", "Bt_NS_Maxi"}};

        // The real field's text is read only when the user changed it.
        QTest::newRow("double 1/3 traversé par Tab")
            << Actions{Choisit(Double)} + Hexa("3FD5555555555555") +
                   Actions{Alt(Qt::Key_R), tab}
            << Vues{{"Ed_Hexa", "3F D5 55 55 55 55 55 55"}, {"Ed_Reel", "0,333333333333333"}};
        // The text 0,333333333333333 has only 15 digits. Re-reading it would change the last
        // bytes, so an unchanged text is not read.
        QTest::newRow("double 1/3, Entrée sans modification")
            << Actions{Choisit(Double)} + Hexa("3FD5555555555555") + Actions{Alt(Qt::Key_R), entree}
            << Vues{{"Ed_Hexa", "3F D5 55 55 55 55 55 55"}, {"Ed_Reel", "0,333333333333333"}};
        // The rounded text 1,79769313486232E308 is larger than the largest double, so reading it
        // would overflow. Because the text was not changed, the bytes are kept.
        QTest::newRow("plus grand double traversé par Tab")
            << Actions{Choisit(Double), Clic("Bt_R_Maxi"), Alt(Qt::Key_R), tab}
            << Vues{{"Ed_Hexa", "7F EF FF FF FF FF FF FF"}};

        // A value without a real text: every other view follows, the real field is empty.
        const Actions nanSignalant = Actions{Choisit(EntierLong)} + Hexa("7F800001") + Actions{Pique(2), Pique(5)};
        // 7F800001 as a single is a signaling NaN. The error is reported, the real field stays
        // empty but enabled, and the bytes and boxes still show the value.
        QTest::newRow("NaN signalant depuis entier")
            << nanSignalant
            << Vues{{"erreurs", "Opération en virgule flottante incorrecte."}, {"Ed_Reel", ""},
                    {"Ed_Reel.Enabled", "oui"}, {"Ed_NonSigne", " - - - "}, {"Ed_Signe.Enabled", "non"},
                    {"Ed_Hexa", "7F 80 00 01"}, {"Ed_Binaire04", "0000 0001"},
                    {"Ed_Binaire04.Visible", "oui"}, {"Lb_Taille", "4 octets"}};
        // The empty real text is not read when the field is crossed, so the bytes stay 7F 80 00
        // 01.
        QTest::newRow("NaN signalant, champ réel traversé")
            << nanSignalant + Actions{Alt(Qt::Key_R), tab}
            << Vues{{"erreurs", "Opération en virgule flottante incorrecte."}, {"Ed_Hexa", "7F 80 00 01"}};

        // Bad input: read as the readers say, no crash, no hang.
        QTest::newRow("un mégaoctet de chiffres dans le non signé")
            << Actions{Alt(Qt::Key_N), Colle(QString(1 << 20, '9'))}
            << Vues{{"Ed_NonSigne", "255"}, {"Ed_Hexa", "FF"}};
        // 1 << 20 digits are pasted, and only the last four, 2A3B, fit in two bytes.
        QTest::newRow("un mégaoctet dans l'hexadécimal")
            << Actions{Choisit(Entier), Alt(Qt::Key_H), Colle(QString(1 << 20, '1') + "2A3B"), tab}
            << Vues{{"Ed_Hexa", "2A 3B"}};
        // Read as a text that is not a number.
        QTest::newRow("un mégaoctet dans le réel")
            << Actions{Choisit(Simple), Clic("Bt_R_Maxi"), Alt(Qt::Key_R), Colle(QString(1 << 20, '7')), tab}
            << Vues{{"Ed_Reel", "3,40282346638529E38"}, {"Ed_Hexa", "7F 7F FF FF"}};
        // The text cannot be read as a number, and the result is 0 with the bytes at zero.
        QTest::newRow("contrôles et emoji dans le réel")
            << Actions{Choisit(Simple), Alt(Qt::Key_R), Colle(QString("1\t\u0001") + QChar(0xD83D) + QChar(0xDE00)), tab}
            << Vues{{"Ed_Reel", "0"}, {"Ed_Hexa", "00 00 00 00"}};
        // The emoji and the bell character are dropped, leaving 101 = 5.
        QTest::newRow("emoji dans une boîte")
            << Actions{Alt(Qt::Key_B), Colle(QString("1") + QChar(0xD83D) + QChar(0xDE00) + "0\a1"), tab}
            << Vues{{"Ed_Binaire01", "0000 0101"}, {"Ed_Hexa", "05"}};
        // With the emoji in front of 12, the field reads 0.
        QTest::newRow("emoji dans le signé")
            << Actions{Alt(Qt::Key_S), Colle(QString(QChar(0xD83D)) + QChar(0xDE00) + "12")}
            << Vues{{"Ed_Signe", "0"}, {"Ed_Hexa", "00"}};
    }

    // Plays every action of the row and then compares only the views the row lists.
    void actions() {
        QFETCH(Actions, actions);
        QFETCH(Vues, vues);
        Joue(actions);
        const QString ecarts = Ecarts(vues);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
    }

    // The error box itself: the message with its full stop, captioned with the title.
    void boiteErreur_data() {
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Vues>("vues");
        QTest::newRow("débordement en quittant le réel")
            << Actions{Choisit(Simple), Alt(Qt::Key_R), Tape("1e39"), Touche(Qt::Key_Tab)}
            << "Débordement en virgule flottante."
            << Vues{{"Ed_Reel", "1e39"}, {"Ed_Hexa", "00 00 00 00"}};
        QTest::newRow("NaN signalant en choisissant le type")
            << Actions{Choisit(EntierLong)} + Hexa("7F800001") + Actions{Alt(Qt::Key_T), Touche(Qt::Key_Down)}
            << "Opération en virgule flottante incorrecte."
            << Vues{{"Ed_Reel", ""}, {"Ed_Hexa", "7F 80 00 01"}, {"CB_Type", Simple}};
        // The box interrupts the move into the hexadecimal field: once the window is active
        // again the field is entered all the same, in the edit form, or leaving it unchanged
        // would read the Intel order backwards.
        QTest::newRow("débordement en allant à l'hexa, Intel")
            << Actions{Choisit(Double), Clic("Rb_Intel"), Clic("Bt_R_Maxi"), Alt(Qt::Key_R),
                       Tape("1e999"), Alt(Qt::Key_H)}
            << "Débordement en virgule flottante."
            << Vues{{"focus", "Ed_Hexa"}, {"Ed_Hexa", "7F EF FF FF FF FF FF FF"}};
    }
    // The error box is raised by the last action only, so the earlier actions run first without
    // it.
    void boiteErreur() {
        QFETCH(Actions, actions);
        QFETCH(QString, message);
        QFETCH(Vues, vues);
        Joue(actions.mid(0, actions.size() - 1));
        // The real error box is switched on only now, after the earlier actions have run.
        BoiteErreurReelle(true);
        // FermeLesBoites is created before the last action so that it catches the box that action
        // opens and closes it.
        FermeLesBoites boites;
        // The last action of the row is the one that raises the box.
        actions.last()();
        OCTETS_VERIFIE_BOITE(boites);
        QCOMPARE(boites.Boite().texte, message);
        QCOMPARE(boites.Boite().titre, plateforme::Application->Title());
        QVERIFY(!boites.Boite().titre.isEmpty());
        // The views are compared only after the window is active again, because the focus move
        // that the box interrupted finishes then.
        QVERIFY(QTest::qWaitForWindowActive(Frm_Main));
        const QString ecarts = Ecarts(vues, false);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
    }
};

// OCTETS_QTEST_MAIN supplies the main function that runs this test class.
OCTETS_QTEST_MAIN(TestSaisies)
#include "test_saisies.moc"
