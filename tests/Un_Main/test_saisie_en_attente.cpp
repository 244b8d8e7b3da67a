// A value being typed and not yet read survives every way the focus can go round before it
// leaves the field: the menu bar by its letters or the mouse, a menu command, a panel. It is
// read exactly once, as leaving the field reads it: the status line announces one reading, and
// leaving again reads nothing more. Rows start from the start-up state ("entier court", zero
// bytes, "Motorola", focus in the type list, decimal separator ",").
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QtTest>

#include "cadre/cadre.h"
#include "essai_octets.h"
#include "panneaux/panneau_anatomie.h"
#include "panneaux/panneau_lectures.h"
#include "tests/citation_isolee.h"
#include "vues/grille_bits.h"
#include "tests/plateforme/annonces.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {

// A key as the keyboard gives it: to the open menu when there is one, else to the focus.
Action Clavier(Qt::Key cle, Qt::KeyboardModifiers modificateurs = {}) {
    return [=] { QTest::keyClick(static_cast<QWidget*>(nullptr), cle, modificateurs); };
}

QAction* Menu(const QString& titre) {
    for (QAction* menu : essai::Cadre().BarreDeMenus().actions()) {
        if (menu->text().remove(u'&') == titre) return menu;
    }
    qFatal("pas de menu %s", qPrintable(titre));
}

// A click on the menu's title in the menu bar, which opens it.
Action ClicSurLeMenu(const QString& titre) {
    return [titre] {
        QMenuBar& barre = essai::Cadre().BarreDeMenus();
        QTest::mouseClick(&barre, Qt::LeftButton, {}, barre.actionGeometry(Menu(titre)).center());
    };
}

// A click on an entry of the menu that is open.
Action ClicSurLEntree(const QString& texte) {
    return [texte] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* entree : menu->actions()) {
            if (entree->text().remove(u'&') == texte) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entree).center());
                return;
            }
        }
        QFAIL(qPrintable("pas d'entrée " + texte));
    };
}

Action ClicSurLeBit(int bit) {
    return [bit] {
        GrilleBits& grille = essai::Cadre().Anatomie()->Grille();
        QTest::mouseClick(&grille, Qt::LeftButton, {}, grille.RectangleDuBit(bit).center());
    };
}

// A click on the first row of the readings' table, which takes the focus and changes nothing.
Action ClicDansLesLectures() {
    return [] {
        QWidget* table = essai::Cadre().Lectures()->Table().viewport();
        QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(4, 4));
    };
}

const QString Lu = QStringLiteral("« " FSI "2,5" PDI " » lu : 2,5 ; exact");
}  // namespace

class TestSaisieEnAttente : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    void init() {
        QVERIFY(RemetAuDepart());
        for (QWidget* panneau : std::initializer_list<QWidget*>{essai::Cadre().Anatomie(), essai::Cadre().Lectures()}) {
            QVERIFY(!panneau || !panneau->isVisible());
        }
    }
    void cleanup() {
        if (essai::Cadre().Anatomie() && essai::Cadre().Anatomie()->isVisible()) Joue({Touche(Qt::Key_F2)});
        if (essai::Cadre().Lectures() && essai::Cadre().Lectures()->isVisible()) Joue({Touche(Qt::Key_F3)});
    }

    // A text typed and left pending (most rows: 2,5 in the real field under "réel double");
    // then the path; then the views and every line the status line announced on the way.
    void luUneFois_data() {
        QTest::addColumn<Actions>("saisie");
        QTest::addColumn<Actions>("chemin");
        QTest::addColumn<Vues>("vues");
        QTest::addColumn<QStringList>("lignes");
        const Action echap = Clavier(Qt::Key_Escape);
        const Action tab = Touche(Qt::Key_Tab);
        // 2,5 is 4004 0000 0000 0000 in the double format.
        const Vues lu{{"Ed_Reel", "2,5"}, {"Ed_Hexa", "40 04 00 00 00 00 00 00"}};
        const Actions reel{Choisit(Double), Alt(Qt::Key_R), Tape("2,5")};
        QTest::newRow("Alt+D, Échap, Alt+H")
            << reel << Actions{Clavier(Qt::Key_D, Qt::AltModifier), echap, Alt(Qt::Key_H)}
            << (lu + Vues{{"focus", "Ed_Hexa"}}) << QStringList{Lu};
        QTest::newRow("Alt+A, Échap, clic sur la boîte 01")
            << reel << Actions{Clavier(Qt::Key_A, Qt::AltModifier), echap, Clic("Ed_Binaire01")}
            << (lu + Vues{{"focus", "Ed_Binaire01"}, {"Ed_Binaire01", "0100 0000"}}) << QStringList{Lu};
        QTest::newRow("Alt+I, Échap, Alt+T")
            << reel << Actions{Clavier(Qt::Key_I, Qt::AltModifier), echap, Alt(Qt::Key_T)}
            << (lu + Vues{{"focus", "CB_Type"}}) << QStringList{Lu};
        QTest::newRow("Alt+D, Échap, Échap : de retour au champ, puis Tab")
            << reel << Actions{Clavier(Qt::Key_D, Qt::AltModifier), echap, echap, tab}
            << (lu + Vues{{"focus", "Bt_R_Mini"}}) << QStringList{Lu};
        QTest::newRow("Alt+D, Échap, clic sur le champ lui-même : rien lu ni remis")
            << reel << Actions{Clavier(Qt::Key_D, Qt::AltModifier), echap, Clic("Ed_Reel")}
            << Vues{{"Ed_Reel", "2,5"}, {"Ed_Hexa", "00 00 00 00 00 00 00 00"}, {"focus", "Ed_Reel"}}
            << QStringList{};
        QTest::newRow("Alt+D, Échap, clic sur le champ lui-même, puis Tab")
            << reel << Actions{Clavier(Qt::Key_D, Qt::AltModifier), echap, Clic("Ed_Reel"), tab}
            << (lu + Vues{{"focus", "Bt_R_Mini"}}) << QStringList{Lu};
        QTest::newRow("menu ouvert à la souris, Échap, clic sur l'hexadécimal")
            << reel << Actions{ClicSurLeMenu("Affichage"), echap, Clic("Ed_Hexa")}
            << (lu + Vues{{"focus", "Ed_Hexa"}}) << QStringList{Lu};
        QTest::newRow("menu ouvert à la souris, Échap, Alt+H")
            << reel << Actions{ClicSurLeMenu("Édition"), echap, Alt(Qt::Key_H)}
            << (lu + Vues{{"focus", "Ed_Hexa"}}) << QStringList{Lu};
        const QString signe = QStringLiteral("Changer le signe : 2,5 devient -2,5 (bit de signe mis à 1)");
        const Vues change{{"Ed_Reel", "-2,5"}, {"Ed_Hexa", "C0 04 00 00 00 00 00 00"}};
        QTest::newRow("Changer le signe par Alt+D puis S, puis Tab")
            << reel << Actions{Clavier(Qt::Key_D, Qt::AltModifier), Clavier(Qt::Key_S), tab}
            << (change + Vues{{"focus", "Bt_R_Mini"}}) << QStringList{Lu, signe};
        QTest::newRow("Changer le signe à la souris, puis clic sur l'hexadécimal")
            << reel << Actions{ClicSurLeMenu("Édition"), ClicSurLEntree("Changer le signe"), Clic("Ed_Hexa")}
            << (change + Vues{{"focus", "Ed_Hexa"}}) << QStringList{Lu, signe};
        // The flip acts on the value read: the sign of 2,5.
        const Vues signeBascule{{"Ed_Reel", "-2,5"}, {"Ed_Hexa", "C0 04 00 00 00 00 00 00"}};
        const QString bit63 = QStringLiteral("Bit 63 (signe) mis à 1");
        QTest::newRow("F2, clic sur le bit 63 de l'anatomie")
            << reel << Actions{Touche(Qt::Key_F2), ClicSurLeBit(63)} << signeBascule << QStringList{Lu, bit63};
        QTest::newRow("F2, Alt+D, Échap, clic sur le bit 63 de l'anatomie")
            << reel << Actions{Touche(Qt::Key_F2), Clavier(Qt::Key_D, Qt::AltModifier), echap, ClicSurLeBit(63)}
            << signeBascule << QStringList{Lu, bit63};
        QTest::newRow("Changer le signe par Alt+D puis S après Alt+D, Échap")
            << reel << Actions{Clavier(Qt::Key_D, Qt::AltModifier), echap, Clavier(Qt::Key_D, Qt::AltModifier),
                               Clavier(Qt::Key_S)}
            << change << QStringList{Lu, signe};
        // Entering the hexadecimal field writes its edit form: coming back to it from the menu bar
        // is no entry, and the 12 being typed is still there to be read.
        QTest::newRow("hexadécimal en cours, Alt+D, Échap, clic sur le champ, Tab")
            << Actions{Choisit(EntierLong), Alt(Qt::Key_H), Tape("12")}
            << Actions{Clavier(Qt::Key_D, Qt::AltModifier), echap, Clic("Ed_Hexa"), tab}
            << Vues{{"Ed_Hexa", "00 00 00 12"}, {"Ed_NonSigne", "18"}, {"focus", "Ed_Binaire01"}}
            << QStringList{"« " FSI "12" PDI " » lu : 00 00 00 12"};
        QTest::newRow("boîte 01 en cours, Alt+A, Échap, Alt+N")
            << Actions{Choisit(Entier), Alt(Qt::Key_B), Tape("101")}
            << Actions{Clavier(Qt::Key_A, Qt::AltModifier), echap, Alt(Qt::Key_N)}
            << Vues{{"Ed_Hexa", "05 00"}, {"Ed_NonSigne", "1280"}, {"focus", "Ed_NonSigne"}}
            << QStringList{"« " FSI "101" PDI " » lu dans l'octet 2 : 0000 0101"};
        QTest::newRow("F3, Alt+D, Échap, clic dans les lectures")
            << reel << Actions{Touche(Qt::Key_F3), Clavier(Qt::Key_D, Qt::AltModifier), echap, ClicDansLesLectures()}
            << (lu + Vues{{"focus", "Tv_Lectures"}}) << QStringList{Lu};
    }
    void luUneFois() {
        QFETCH(Actions, saisie);
        QFETCH(Actions, chemin);
        QFETCH(Vues, vues);
        QFETCH(QStringList, lignes);
        Joue(saisie);
        const Annonces annonces;
        Joue(chemin);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        const QString ecarts = Ecarts(vues);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts));
        OCTETS_EXIGE_L_ACCESSIBILITE();
        QStringList annoncees;
        for (const QString& ligne : lignes) annoncees << QStringLiteral("NameChanged «%1»").arg(ligne);
        QCOMPARE(annonces.De(&essai::Cadre().Explication()), annoncees);
    }
};

OCTETS_QTEST_MAIN(TestSaisieEnAttente)
#include "test_saisie_en_attente.moc"
