// The panel of every reading in the window: F3, a row chosen as the type list would choose it,
// and the panel following every way the value changes.
#include <QTableView>
#include <QtTest>

#include "cadre/cadre.h"
#include "panneaux/modele_lectures.h"
#include "panneaux/panneau_lectures.h"
#include "essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {
// The panel's rows, in their order.
const QStringList Lignes{"entier 8 bits non signé", "entier 8 bits signé", "entier 16 bits non signé",
                         "entier 16 bits signé", "entier 32 bits non signé", "entier 32 bits signé",
                         "entier 64 bits non signé", "entier 64 bits signé", "virgule fixe Q7",
                         "virgule fixe Q15", "virgule fixe Q31", "FP8 E4M3", "FP8 E5M2", "demi précision", "bfloat16",
                         "réel simple précision", "réel", "réel double", "réel étendu"};

// The panel is looked up again on each call instead of being kept, so the helpers can be called
// before the panel exists and get null.
PanneauLectures* Panneau() { return essai::Cadre().Lectures(); }

// Turns a row name into a model index by its position in Lignes, so Lignes must list the rows in
// the model's order. A name that is not in Lignes gives row -1, an invalid index whose data reads
// as an empty string.
QModelIndex IndexDe(const QString& ligne, int colonne = ModeleLectures::ColonneType) {
    return Panneau()->Modele().index(static_cast<int>(Lignes.indexOf(ligne)), colonne);
}

// Builds the action now but looks up the table and the row only when the action is played, after
// the earlier actions of the row have opened the panel.
Action DoubleClicSur(const QString& ligne) {
    return [ligne] {
        QTableView& table = Panneau()->Table();
        // The panel just opened: its table is laid out once the window has taken its new size.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Scrolls first, because visualRect gives an empty rectangle for a row that is out of
        // sight and the click would miss it.
        table.scrollTo(IndexDe(ligne));
        // A user's double-click is a click and then the second press, which Qt reports apart.
        const QPoint centre = table.visualRect(IndexDe(ligne)).center();
        // The single click comes before the double-click so that the table receives the same press
        // and release sequence that a real double-click sends.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, centre);
    };
}

// Enter goes to the table only if it has the focus. setCurrentIndex makes the row current so the
// key acts on that row and not on the one last clicked.
Action EntreeSur(const QString& ligne) {
    return [ligne] {
        QTableView& table = Panneau()->Table();
        table.setFocus();
        table.setCurrentIndex(IndexDe(ligne));
        QTest::keyClick(&table, Qt::Key_Return);
    };
}

// "ligne=Intel|Motorola", as the panel shows the row.
QString Lecture(const QString& ligne) {
    // For example, after "non signé 200" the row "entier 8 bits non signé" reads "entier 8 bits
    // non signé=200|200". This is the same form the tables expect, so a mismatch prints both
    // strings whole.
    return ligne + u'=' + IndexDe(ligne, ModeleLectures::ColonneIntel).data().toString() + u'|' +
           IndexDe(ligne, ModeleLectures::ColonneMotorola).data().toString();
}

// F3 is a toggle: the same key opens the panel and closes it.
Action F3() { return Touche(Qt::Key_F3); }
}  // namespace

class TestPanneauLectures : public QObject {
    Q_OBJECT

private slots:
    // The window is started once for the whole class, and init puts it back to its start-up state
    // before each test.
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    void init() {
        QVERIFY(RemetAuDepart());
        // RemetAuDepart leaves the panel as it was, so a panel left open by the last test is
        // closed here by F3. The first test can then check that the panel starts closed.
        if (Panneau() && Panneau()->isVisible()) Joue({F3()});
    }

    void fermeAuDepartPuisOuvertParF3() {
        QVERIFY(!Panneau() || !Panneau()->isVisible());
        Joue({F3()});
        QVERIFY(Panneau() && Panneau()->isVisible());
        // Opening the panel widens the outer window beyond 402 while the form keeps its 402 × 442
        // size. QTRY waits for the resize, which arrives through the event loop.
        QTRY_VERIFY(Frm_Main->window()->width() > 402);
        QCOMPARE(Frm_Main->size(), QSize(402, 442));
        Joue({F3()});
        QVERIFY(!Panneau()->isVisible());
        // Closing the panel must give the width back exactly, not just make it smaller.
        QTRY_COMPARE(Frm_Main->window()->width(), 402);
    }

    // Each way of changing the value reaches the panel; the expected readings are worked out
    // from the bytes by hand.
    void suitChaqueChamp_data() {
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<QStringList>("lectures");
        const Action tab = Touche(Qt::Key_Tab);
        // 200 is C8 in hexadecimal. Read as a signed byte it is 200 − 256 = -56, and one byte
        // reads the same in either order.
        QTest::newRow("non signé 200 : C8")
            << Actions{Alt(Qt::Key_N), Tape("200"), tab}
            << QStringList{"entier 8 bits non signé=200|200", "entier 8 bits signé=-56|-56"};
        // The minus sign is typed last, at the start of the field, making -2. In the byte this is
        // FE, which reads 254 when unsigned.
        QTest::newRow("signé -2 : FE")
            << Actions{Alt(Qt::Key_S), Tape("2"), Touche(Qt::Key_Home), Tape("-"), tab}
            << QStringList{"entier 8 bits non signé=254|254"};
        // The bytes in memory are 34 12. Intel order reads them as 0x1234 = 4660, Motorola order
        // as 0x3412 = 13330, and the first byte alone is 0x34 = 52.
        QTest::newRow("hexadécimal 1234 en entier, Motorola : octets 34 12")
            << Actions{Choisit("entier"), Alt(Qt::Key_H), Tape("1234"), tab}
            << QStringList{"entier 16 bits non signé=4660|13330", "entier 8 bits non signé=52|52"};
        QTest::newRow("binaire 1010")
            << Actions{Alt(Qt::Key_B), Tape("1010"), tab} << QStringList{"entier 8 bits non signé=10|10"};
        // 1,5 as a double has its 3F F8 bytes last in memory. Read in the other order, the bytes
        // give the subnormal 0xF83F × 2^-1074 = 63551 × 4,94E-324 ≈ 3,13984E-319, and the first
        // byte is 0.
        QTest::newRow("réel double 1,5")
            << Actions{Choisit("réel double"), Alt(Qt::Key_R), Tape("1,5"), tab}
            << QStringList{"réel double=1,5|3,13984E-319", "entier 8 bits non signé=0|0"};
        // The 16-bit signed minimum is 8000, stored as 00 80. Intel reads -32768, Motorola reads
        // 0x0080 = 128, and the first byte is 0.
        QTest::newRow("minimum signé en entier : 8000")
            << Actions{Choisit("entier"), Clic("Bt_S_Mini")}
            << QStringList{"entier 16 bits signé=-32768|128", "entier 8 bits non signé=0|0"};
        // When all bits are one, the signed reading is -1, the unsigned 64-bit reading is 2^64 −
        // 1, and the extended real is a NaN in both orders.
        QTest::newRow("tout à un")
            << Actions{Clic("Bt_Tout_1")}
            << QStringList{"entier 64 bits signé=-1|-1", "entier 64 bits non signé=18446744073709551615|18446744073709551615",
                           "réel étendu=NAN|NAN"};
        QTest::newRow("tout à un puis tout à zéro")
            << Actions{Clic("Bt_Tout_1"), Clic("Bt_Tout_0")} << QStringList{"entier 64 bits signé=0|0"};
    }
    void suitChaqueChamp() {
        QFETCH(Actions, actions);
        QFETCH(QStringList, lectures);
        Joue({F3()});
        Joue(actions);
        // Each expected string carries its own row name before "=", so only the rows listed are
        // checked.
        for (const QString& attendue : lectures) QCOMPARE(Lecture(attendue.section(u'=', 0, 0)), attendue);
    }

    // A row chosen reinterprets the bytes, as the type list would: every view shows them again.
    void choisitUneLigne_data() {
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<Vues>("vues");
        const Action tab = Touche(Qt::Key_Tab);
        // 1069547520 is 3FC00000. Taken as a single-precision real it is 1,5, which has no
        // unsigned integer view, so that field is disabled.
        QTest::newRow("3FC00000 en entier long, Entrée sur réel simple précision")
            << Actions{Choisit("entier long"), Alt(Qt::Key_N), Tape("1069547520"), tab, F3(),
                       EntreeSur("réel simple précision")}
            << Vues{{"CB_Type", "réel simple précision"}, {"Ed_Reel", "1,5"}, {"Ed_Hexa", "3F C0 00 00"},
                    {"Ed_NonSigne.Enabled", "non"}, {"Lb_Taille", "4 octets"}};
        // 0,1 as a double is 3FB999999999999A, so its two lowest bytes are 9A 99. The 16-bit type
        // shows them as 99 9A, which is 0x999A = 39322 unsigned and 39322 − 65536 = -26214 signed.
        QTest::newRow("0,1 en double, double-clic sur entier 16 bits signé")
            << Actions{Choisit("réel double"), Alt(Qt::Key_R), Tape("0,1"), tab, F3(),
                       DoubleClicSur("entier 16 bits signé")}
            << Vues{{"CB_Type", "entier"}, {"Ed_NonSigne", "39322"}, {"Ed_Signe", "-26214"},
                    {"Ed_Hexa", "99 9A"}, {"Ed_Binaire01", "1001 1001"}, {"Ed_Binaire02", "1001 1010"},
                    {"Ed_Binaire03.Visible", "non"}};
        // No list type has 64-bit integers, so the double-click leaves the type and the value as
        // they were.
        QTest::newRow("double-clic sur entier 64 bits : aucun type de la liste")
            << Actions{Alt(Qt::Key_N), Tape("7"), tab, F3(), DoubleClicSur("entier 64 bits non signé")}
            << Vues{{"CB_Type", "entier court"}, {"Ed_NonSigne", "7"}, {"Ed_Hexa", "07"}};
    }
    void choisitUneLigne() {
        QFETCH(Actions, actions);
        QFETCH(Vues, vues);
        Joue(actions);
        // Ecarts lists every view that differs from its expected text. The list is empty when all
        // of them match.
        const QString ecarts = Ecarts(vues);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
    }
};

// OCTETS_QTEST_MAIN supplies the main function that runs this test class.
OCTETS_QTEST_MAIN(TestPanneauLectures)
#include "test_panneau_lectures.moc"
