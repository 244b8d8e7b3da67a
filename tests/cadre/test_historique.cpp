// The history of values in the program's window: "Annuler la valeur" and "Rétablir la valeur"
// take back and bring again every kind of change (a field typed into, a button, a type, a paste,
// a value adopted or typed in a panel), a pending edit included, never the byte order; each entry
// names the field typed into, and one typed value is one entry; the history keeps
// the last 1,000 changes; a row of the "Historique" panel chosen by Enter or a double-click goes
// back to its value; real keys (xdotool) reach "Annuler la valeur" from a field whose own Ctrl+Z
// stays its text's.
#include <QAction>
#include <QClipboard>
#include <QDockWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QtTest>

#include "cadre/cadre.h"
#include "historique/historique.h"
#include "historique/modele_historique.h"
#include "historique/panneau_historique.h"
#include "panneaux/panneau_anatomie.h"
#include "panneaux/panneau_calcul.h"
#include "panneaux/panneau_lectures.h"
#include "tests/Un_Main/essai_octets.h"
#include "tests/citation_isolee.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {
Historique& LHistorique() { return Cadre().HistoriqueDesValeurs(); }

Action Annule() { return [] { LHistorique().Annuler().trigger(); }; }
Action Retablit() { return [] { LHistorique().Retablir().trigger(); }; }
Action ColleOctets(const QString& texte) {
    return [texte] {
        QApplication::clipboard()->setText(texte);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    };
}
// "Utiliser le résultat" hands the panel's value to the door as its button does.
Action AdopteDuCalcul(core::Etat valeur) {
    return [valeur] {
        if (!Cadre().Calcul()) Joue({Touche(Qt::Key_F4)});
        Cadre().Calcul()->OnAdopte(valeur);
    };
}

// The panels' fields hand their text to the door as their Enter does.
Action HexaFlottant(const std::string& texte) {
    return [texte] {
        if (!Cadre().Anatomie()) Joue({Touche(Qt::Key_F2)});
        Cadre().Anatomie()->OnHexaFlottant(texte);
    };
}
Action EcritLecture(int ligne, const std::string& texte) {
    return [ligne, texte] {
        if (!Cadre().Lectures()) Joue({Touche(Qt::Key_F3)});
        Cadre().Lectures()->OnEcritLecture(ligne, core::OrdreOctets::Intel, texte);
    };
}

QString Ecart(const Vues& vues) { return Ecarts(vues); }

}  // namespace

class TestHistorique : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    void init() {
        QVERIFY(RemetAuDepart());
        // Each row starts a history of its own from the start-up value.
        LHistorique().Pile().clear();
    }

    // Each kind of change is one entry, told by what made it: undone, the value before it comes
    // back; redone, the value after it.
    void annuleEtRetablit_data() {
        QTest::addColumn<Actions>("avant");
        QTest::addColumn<Actions>("change");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<Vues>("avantLeChangement");
        QTest::addColumn<Vues>("apres");
        const Vues depart{{"Ed_Hexa", "00"}, {"CB_Type", "entier court"}};
        // Three keys, one entry: undo goes back to the value before the typing.
        QTest::newRow("frappe dans Non signé")
            << Actions{Alt(Qt::Key_N)} << Actions{Tape("300")} << "« " FSI "300" PDI " » dans Non signé"
            << Vues{{"Ed_Hexa", "00"}, {"Ed_NonSigne", "0"}} << Vues{{"Ed_Hexa", "2C"}, {"Ed_NonSigne", "44"}};
        QTest::newRow("frappe dans Signé, après Tout à Un")
            << Actions{Alt(Qt::Key_U), Alt(Qt::Key_S)} << Actions{Touche(Qt::Key_End), Tape("2")}
            << "« " FSI "-12" PDI " » dans Signé" << Vues{{"Ed_Hexa", "FF"}, {"Ed_Signe", "-1"}}
            << Vues{{"Ed_Hexa", "F4"}, {"Ed_Signe", "-12"}};
        QTest::newRow("réel lu par Entrée")
            << Actions{Choisit(Simple), Alt(Qt::Key_R)} << Actions{Tape("1,5"), Touche(Qt::Key_Return)}
            << "« " FSI "1,5" PDI " » dans Réel" << Vues{{"Ed_Hexa", "00 00 00 00"}}
            << Vues{{"Ed_Hexa", "3F C0 00 00"}, {"Ed_Reel", "1,5"}};
        QTest::newRow("boîte binaire lue par Entrée")
            << Actions{Alt(Qt::Key_B)} << Actions{Tape("101"), Touche(Qt::Key_Return)} << "« " FSI "101" PDI " » dans Octet 1"
            << depart << Vues{{"Ed_Hexa", "05"}, {"Ed_Binaire01", "0000 0101"}};
        QTest::newRow("bouton Valeur maximum, non signé")
            << Actions{} << Actions{Clic("Bt_NS_Maxi")} << "Valeur maximum non signée de l'entier court" << depart
            << Vues{{"Ed_Hexa", "FF"}, {"Ed_NonSigne", "255"}};
        QTest::newRow("bouton Tout à Un") << Actions{} << Actions{Alt(Qt::Key_U)} << "Tout à Un" << depart
                                          << Vues{{"Ed_Hexa", "FF"}, {"Ed_Signe", "-1"}};
        QTest::newRow("type") << Actions{Alt(Qt::Key_U)} << Actions{Choisit(Entier)} << "Type entier"
                              << Vues{{"Ed_Hexa", "FF"}, {"CB_Type", "entier court"}}
                              << Vues{{"Ed_Hexa", "FF FF"}, {"CB_Type", "entier"}};
        QTest::newRow("hexadécimal lu en quittant le champ")
            << Actions{Choisit(Entier)} << Hexa("1234") << "« " FSI "1234" PDI " » dans Hexadécimal" << Vues{{"Ed_Hexa", "00 00"}}
            << Vues{{"Ed_Hexa", "12 34"}, {"Ed_NonSigne", "4660"}};
        QTest::newRow("octets collés") << Actions{} << Actions{ColleOctets("2a")} << "« " FSI "2a" PDI " » collé dans l'octet 1"
                                       << depart << Vues{{"Ed_Hexa", "2A"}};
        QTest::newRow("valeur adoptée d'un panneau")
            << Actions{} << Actions{AdopteDuCalcul(core::Etat{{0x34, 0x12}, core::Entier})}
            << "Valeur adoptée en entier" << depart << Vues{{"Ed_Hexa", "12 34"}, {"CB_Type", "entier"}};
        QTest::newRow("hexadécimal flottant de l'anatomie")
            << Actions{Choisit(Simple)} << Actions{HexaFlottant("0x1.8p1")} << "« " FSI "0x1.8p1" PDI " » dans Hexadécimal flottant"
            << Vues{{"Ed_Hexa", "00 00 00 00"}} << Vues{{"Ed_Hexa", "40 40 00 00"}, {"Ed_Reel", "3"}};
        QTest::newRow("ligne de toutes les lectures")
            << Actions{Choisit(Entier)} << Actions{EcritLecture(3, "-2")} << "« " FSI "-2" PDI " » dans entier 16 bits signé (Intel)"
            << Vues{{"Ed_Hexa", "00 00"}} << Vues{{"Ed_Hexa", "FF FE"}, {"Ed_Signe", "-2"}};
    }
    void annuleEtRetablit() {
        QFETCH(Actions, avant);
        QFETCH(Actions, change);
        QFETCH(QString, cause);
        QFETCH(Vues, avantLeChangement);
        QFETCH(Vues, apres);
        Joue(avant);
        const int entrees = LHistorique().Pile().count();
        Joue(change);
        QCOMPARE(LHistorique().Pile().count(), entrees + 1);
        QCOMPARE(LHistorique().Pile().undoText(), cause);
        QCOMPARE(LHistorique().Annuler().statusTip(), QStringLiteral("Annuler : ") + cause);
        QVERIFY(LHistorique().Annuler().isEnabled() && !LHistorique().Retablir().isEnabled());

        Joue({Annule()});
        QVERIFY2(Ecart(avantLeChangement).isEmpty(), qPrintable(Ecart(avantLeChangement)));
        QCOMPARE(Cadre().Explication().text(), QStringLiteral("Annulé : ") + cause);
        QCOMPARE(LHistorique().Retablir().statusTip(), QStringLiteral("Rétablir : ") + cause);
        // Going back is no change of its own.
        QCOMPARE(LHistorique().Pile().count(), entrees + 1);

        Joue({Retablit()});
        QVERIFY2(Ecart(apres).isEmpty(), qPrintable(Ecart(apres)));
        QCOMPARE(Cadre().Explication().text(), QStringLiteral("Rétabli : ") + cause);
        QVERIFY(!LHistorique().Retablir().isEnabled());
    }

    // One typed value is one entry; leaving the field, another field or a button starts another,
    // and typing back to the value before leaves none.
    void frappesReunies_data() {
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<QStringList>("causes");
        QTest::newRow("un nombre") << Actions{Alt(Qt::Key_N), Tape("300")} << QStringList{"« " FSI "300" PDI " » dans Non signé"};
        QTest::newRow("quitté puis repris")
            << Actions{Alt(Qt::Key_N), Tape("3"), Touche(Qt::Key_Tab), Alt(Qt::Key_N), Touche(Qt::Key_End), Tape("0")}
            << QStringList{"« " FSI "3" PDI " » dans Non signé", "« " FSI "30" PDI " » dans Non signé"};
        QTest::newRow("un autre champ")
            << Actions{Alt(Qt::Key_N), Tape("3"), Alt(Qt::Key_S), Touche(Qt::Key_End), Tape("0")}
            << QStringList{"« " FSI "3" PDI " » dans Non signé", "« " FSI "30" PDI " » dans Signé"};
        QTest::newRow("un bouton entre deux frappes")
            << Actions{Alt(Qt::Key_N), Tape("3"), Alt(Qt::Key_U), Touche(Qt::Key_End), Tape("0")}
            << QStringList{"« " FSI "3" PDI " » dans Non signé", "Tout à Un", "« " FSI "2550" PDI " » dans Non signé"};
        QTest::newRow("revenu à la valeur d'avant")
            << Actions{Alt(Qt::Key_N), Tape("3"), Touche(Qt::Key_Backspace)} << QStringList{};
    }
    void frappesReunies() {
        QFETCH(Actions, actions);
        QFETCH(QStringList, causes);
        Joue(actions);
        QStringList entrees;
        for (int i = 0; i < LHistorique().Pile().count(); ++i) entrees << LHistorique().Pile().text(i);
        QCOMPARE(entrees, causes);
    }

    // Typed into a field that is read when left, and not left: undo reads the text first, as
    // leaving would, and takes it back; redo brings it again. Under Intel, where the hexadecimal
    // field is shown in the reverse of its edit form, leaving it afterwards reads what it shows.
    void saisieEnCours_data() {
        QTest::addColumn<Actions>("saisie");
        QTest::addColumn<Vues>("annulee");
        QTest::addColumn<Vues>("retablie");
        QTest::addColumn<Vues>("quittee");
        // Each row has a change before the pending edit: with nothing to undo, "Annuler la
        // valeur" is off and the text simply stays in the field.
        QTest::newRow("hexadécimal, Intel")
            << Actions{Choisit(Entier), Clic("Rb_Intel"), Alt(Qt::Key_H), Tape("1234")}
            << Vues{{"Ed_Hexa", "00 00"}, {"Ed_NonSigne", "0"}, {"focus", "Ed_Hexa"}}
            << Vues{{"Ed_Hexa", "12 34"}, {"Ed_NonSigne", "4660"}, {"focus", "Ed_Hexa"}}
            << Vues{{"Ed_Hexa", "34 12"}, {"Ed_NonSigne", "4660"}};
        QTest::newRow("réel") << Actions{Choisit(Double), Alt(Qt::Key_R), Tape("2,5")}
                              << Vues{{"Ed_Reel", "0"}, {"focus", "Ed_Reel"}}
                              << Vues{{"Ed_Reel", "2,5"}, {"Ed_Hexa", "40 04 00 00 00 00 00 00"}}
                              << Vues{{"Ed_Reel", "2,5"}, {"Ed_Hexa", "40 04 00 00 00 00 00 00"}};
        QTest::newRow("boîte binaire") << Actions{Alt(Qt::Key_U), Alt(Qt::Key_B), Tape("101")}
                                       << Vues{{"Ed_Hexa", "FF"}, {"Ed_Binaire01", "1111 1111"}}
                                       << Vues{{"Ed_Hexa", "05"}, {"Ed_Binaire01", "0000 0101"}}
                                       << Vues{{"Ed_Hexa", "05"}, {"Ed_Binaire01", "0000 0101"}};
    }
    void saisieEnCours() {
        QFETCH(Actions, saisie);
        QFETCH(Vues, annulee);
        QFETCH(Vues, retablie);
        QFETCH(Vues, quittee);
        Joue(saisie);
        Joue({Annule()});
        QVERIFY2(Ecart(annulee).isEmpty(), qPrintable(Ecart(annulee)));
        Joue({Retablit()});
        QVERIFY2(Ecart(retablie).isEmpty(), qPrintable(Ecart(retablie)));
        // Leaving the field now reads what it shows: the value stays, and no change is added.
        const int entrees = LHistorique().Pile().count();
        Joue({Touche(Qt::Key_Tab)});
        QVERIFY2(Ecart(quittee).isEmpty(), qPrintable(Ecart(quittee)));
        QCOMPARE(LHistorique().Pile().count(), entrees);
    }

    // A pending text the reader refuses (an overflow) goes to the error box and stays in the
    // field: the history does not move, and nothing typed is lost.
    void saisieRefuseeGardee() {
        Joue({Choisit(Double), Alt(Qt::Key_U), Alt(Qt::Key_R), Tape("1E999")});
        const int index = LHistorique().Pile().index();
        Joue({Annule()});
        QVERIFY(!Vue("erreurs").isEmpty());
        QCOMPARE(Vue("Ed_Reel"), QStringLiteral("1E999"));
        QCOMPARE(Vue("Ed_Hexa"), QStringLiteral("FF FF FF FF FF FF FF FF"));
        QCOMPARE(LHistorique().Pile().index(), index);
    }

    // The byte order is a view: nothing to undo.
    void ordreNonEnregistre() {
        Joue({Clic("Rb_Intel"), Clic("Rb_Motorola"), Clic("Rb_Intel")});
        QCOMPARE(LHistorique().Pile().count(), 0);
        QVERIFY(!LHistorique().Annuler().isEnabled());
    }

    // At most 1,000 changes: the oldest go first, the list shows them after the value they start
    // from, and undo goes back 1,000 times, no further.
    void limiteDeMilleEntrees() {
        // 1,005 changes: FF and 00 in turn, so the last, the 1,005th, is FF.
        for (int i = 0; i < 1005; ++i) Joue({Alt(i % 2 ? Qt::Key_Z : Qt::Key_U)});
        QCOMPARE(LHistorique().Pile().count(), 1000);
        QCOMPARE(LHistorique().Modele().rowCount(), 1001);
        QCOMPARE(LHistorique().Modele().index(1000, ModeleHistorique::ColonneValeur).data().toString(),
                 QStringLiteral("entier court : 255"));
        // The value before the oldest change kept, the 6th (Tout à Zéro), is the 5th's: FF.
        QCOMPARE(LHistorique().Modele().index(0, ModeleHistorique::ColonneCause).data().toString(),
                 QStringLiteral("Valeur de départ"));
        QCOMPARE(LHistorique().Modele().index(0, ModeleHistorique::ColonneValeur).data().toString(),
                 QStringLiteral("entier court : 255"));
        for (int i = 0; i < 1000; ++i) LHistorique().Annule();
        QVERIFY(!LHistorique().Annuler().isEnabled());
        QCOMPARE(Vue("Ed_Hexa"), QStringLiteral("FF"));
    }

    // F5 opens the panel; a row chosen by Enter or a double-click brings its value back, undone
    // changes stay in the list to be chosen again, and a new change drops them.
    void choixDUneLigne() {
        if (!Cadre().VoletHistorique() || Cadre().VoletHistorique()->isHidden()) Joue({Touche(Qt::Key_F5)});
        QVERIFY(Cadre().VoletHistorique()->isVisible());
        // The panel just opened: its table is laid out once the window has taken its new size.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QTableView& table = Cadre().PanneauDeLHistorique()->Table();
        Joue({Alt(Qt::Key_U), Choisit(Entier), Alt(Qt::Key_Z)});
        QCOMPARE(table.model()->rowCount(), 4);
        QCOMPARE(table.currentIndex().row(), 3);
        QCOMPARE(table.model()->index(3, 0).data().toString(), QStringLiteral("▶ Tout à Zéro"));

        table.setFocus();
        table.setCurrentIndex(table.model()->index(1, 0));
        QCOMPARE(Vue("Ed_Hexa"), QStringLiteral("00 00"));  // the arrows alone change nothing
        QTest::keyClick(&table, Qt::Key_Return);
        QVERIFY2(Ecart({{"Ed_Hexa", "FF"}, {"CB_Type", "entier court"}}).isEmpty(),
                 qPrintable(Ecart({{"Ed_Hexa", "FF"}, {"CB_Type", "entier court"}})));
        QCOMPARE(Cadre().Explication().text(), QStringLiteral("Retour à : Tout à Un"));
        QCOMPARE(table.model()->rowCount(), 4);
        QCOMPARE(table.model()->index(1, 0).data().toString(), QStringLiteral("▶ Tout à Un"));

        const QModelIndex derniere = table.model()->index(3, 0);
        // A user's double-click is a click and then the second press, which Qt reports apart.
        const QPoint centre = table.visualRect(derniere).center();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(Vue("Ed_Hexa"), QStringLiteral("FF"));  // a click alone changes nothing
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(Vue("Ed_Hexa"), QStringLiteral("00 00"));
        table.setCurrentIndex(table.model()->index(0, 0));
        QTest::keyClick(&table, Qt::Key_Enter);
        QCOMPARE(Vue("Ed_Hexa"), QStringLiteral("00"));
        // A new change from there drops the three undone.
        Joue({Alt(Qt::Key_U)});
        QCOMPARE(table.model()->rowCount(), 2);
        Joue({Touche(Qt::Key_F5)});
        QVERIFY(Cadre().VoletHistorique()->isHidden());
    }

    // Real keys: Ctrl+Alt+Z from a field undoes the value; the field's own Ctrl+Z undoes its text
    // alone.
    void clavierReel() {
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("xdotool absent : pas d'entrée clavier réelle à envoyer au serveur X");
        Joue({Alt(Qt::Key_U), Alt(Qt::Key_N)});
        QVERIFY(Presse({"ctrl+alt+z"}));
        QTRY_COMPARE(Vue("Ed_Hexa"), QStringLiteral("00"));
        QCOMPARE(Vue("focus"), QStringLiteral("Ed_NonSigne"));
        QVERIFY(Presse({"ctrl+alt+y"}));
        QTRY_COMPARE(Vue("Ed_Hexa"), QStringLiteral("FF"));
        Joue({Alt(Qt::Key_H)});
        QVERIFY(Presse({"A", "B", "ctrl+z"}));
        QTRY_COMPARE(Vue("Ed_Hexa"), QStringLiteral("FF"));
        QCOMPARE(LHistorique().Pile().count(), 1);
        QCOMPARE(LHistorique().Pile().index(), 1);
    }
};

OCTETS_QTEST_MAIN(TestHistorique)
#include "test_historique.moc"
