// What a screen reader finds in the window, walked through Qt's accessibility tree as it would:
// every control it can reach has a name no other has and says what it does, with the panels
// open or not; the byte views' names follow the type and the byte order; a field without a
// value for the type says so; captions label what they caption; every text of the anatomy panel
// is read, editable only where it takes a text, and its steps say where they go; the status
// line is read once.
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "cadre/cadre.h"
#include "Un_Main/etat_fenetre.h"
#include "panneaux/champ_saisie.h"
#include "panneaux/panneau_anatomie.h"
#include "panneaux/panneau_lectures.h"
#include "essai_octets.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {

struct Element {
    QString nom;
    QString description;
    QAccessible::Role role;
    QAccessible::State etat;
    bool widget;
};

// A table's cells and headers are known by their row and column: a row's cells all read the
// row (so its four cells share a name), and headers are titles, not controls.
bool DansUneTable(QAccessible::Role role) {
    return role == QAccessible::Cell || role == QAccessible::ColumnHeader || role == QAccessible::RowHeader;
}

void Parcourt(QAccessibleInterface* interface, QList<Element>& elements) {
    if (!interface || !interface->isValid()) return;
    elements.append({interface->text(QAccessible::Name), interface->text(QAccessible::Description),
                     interface->role(), interface->state(), interface->object() && interface->object()->isWidgetType()});
    for (int i = 0; i < interface->childCount(); ++i) Parcourt(interface->child(i), elements);
}

// Every fault a screen reader user would meet, one a line.
QStringList Fautes(const QList<Element>& elements) {
    QStringList fautes;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        if (!e.etat.focusable || e.etat.invisible || DansUneTable(e.role)) continue;
        const QString quoi = QStringLiteral("«%1» (rôle %2)").arg(e.nom).arg(int(e.role));
        if (e.nom.isEmpty()) fautes << quoi + " sans nom";
        if (e.widget && e.description.isEmpty()) fautes << quoi + " sans description";
        for (qsizetype j = 0; j < elements.size(); ++j) {
            if (j != i && !DansUneTable(elements[j].role) && elements[j].nom == e.nom && !e.nom.isEmpty()) {
                fautes << quoi + QStringLiteral(" porte le nom d'un autre (rôle %1)").arg(int(elements[j].role));
            }
        }
    }
    return fautes;
}

// The panels opened by their keys, if they are not open yet.
Action OuvreLesPanneaux() {
    return [] {
        const CadreFenetre& cadre = essai::Cadre();
        if (!cadre.Anatomie() || !cadre.Anatomie()->isVisible()) Joue({Touche(Qt::Key_F2)});
        if (!cadre.Lectures() || !cadre.Lectures()->isVisible()) Joue({Touche(Qt::Key_F3)});
    };
}

QString NomAccessible(const QString& controle) {
    return QAccessible::queryAccessibleInterface(Frm_Main->findChild<QWidget*>(controle))->text(QAccessible::Name);
}

QString DescriptionAccessible(const QString& controle) {
    return QAccessible::queryAccessibleInterface(Frm_Main->findChild<QWidget*>(controle))
        ->text(QAccessible::Description);
}

// What a screen reader reads of an element: its text through the text interface when it has
// one, its name otherwise.
QString Lu(QAccessibleInterface* interface) {
    if (QAccessibleTextInterface* texte = interface->textInterface()) return texte->text(0, texte->characterCount());
    return interface->text(QAccessible::Name);
}

// The element of the panel a screen reader reads as `texte`, shown on the screen; null without one.
QAccessibleInterface* ElementLu(QAccessibleInterface* interface, const QString& texte) {
    if (!interface || !interface->isValid() || interface->state().invisible) return nullptr;
    if (Lu(interface) == texte) return interface;
    for (int i = 0; i < interface->childCount(); ++i) {
        if (QAccessibleInterface* trouve = ElementLu(interface->child(i), texte)) return trouve;
    }
    return nullptr;
}

// The texts of the labels that caption an element.
QStringList Legendes(QAccessibleInterface* interface) {
    QStringList legendes;
    for (const auto& [autre, relation] : interface->relations(QAccessible::Label)) legendes << autre->text(QAccessible::Name);
    return legendes;
}

}  // namespace

class TestAccessibilite : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    void init() { QVERIFY(RemetAuDepart()); }

    void parcours_data() {
        QTest::addColumn<Actions>("actions");
        QTest::newRow("au départ, panneaux fermés") << Actions{};
        QTest::newRow("réel étendu, Intel, deux panneaux ouverts")
            << Actions{Choisit("réel étendu"), Clic("Rb_Intel"), OuvreLesPanneaux()};
        QTest::newRow("entier long, hexadécimal en saisie, deux panneaux ouverts")
            << Actions{OuvreLesPanneaux(), Choisit("entier long"), Alt(Qt::Key_H)};
    }
    void parcours() {
        QFETCH(Actions, actions);
        Joue(actions);
        QList<Element> elements;
        Parcourt(QAccessible::queryAccessibleInterface(Frm_Main->window()), elements);
        // The walk reaches the window's controls and, when open, the panels' ones.
        QVERIFY(elements.size() > 35);
        const QStringList fautes = Fautes(elements);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
    }

    // Box k shows the byte at offset i from the lowest address, whose bits weigh 8i + 7 down
    // to 8i: box 1 is the lowest byte under Intel, the highest under Motorola.
    void nomsDesVuesDesOctets_data() {
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<QStringList>("boites");
        QTest::addColumn<QString>("hexa");
        const QString intel = "Hexadécimal, octets dans l'ordre Intel";
        const QString motorola = "Hexadécimal, octets dans l'ordre Motorola";
        QTest::newRow("entier court, Motorola")
            << Actions{} << QStringList{"Octet 1 sur 1, adresse +0, bits 7 à 0"} << motorola;
        QTest::newRow("entier, Intel") << Actions{Choisit("entier"), Clic("Rb_Intel")}
                                       << QStringList{"Octet 1 sur 2, adresse +0, bits 7 à 0",
                                                      "Octet 2 sur 2, adresse +1, bits 15 à 8"}
                                       << intel;
        QTest::newRow("entier, Motorola") << Actions{Choisit("entier")}
                                          << QStringList{"Octet 1 sur 2, adresse +1, bits 15 à 8",
                                                         "Octet 2 sur 2, adresse +0, bits 7 à 0"}
                                          << motorola;
        QTest::newRow("réel, Motorola")
            << Actions{Choisit("réel")}
            << QStringList{"Octet 1 sur 6, adresse +5, bits 47 à 40", "Octet 2 sur 6, adresse +4, bits 39 à 32",
                           "Octet 3 sur 6, adresse +3, bits 31 à 24", "Octet 4 sur 6, adresse +2, bits 23 à 16",
                           "Octet 5 sur 6, adresse +1, bits 15 à 8", "Octet 6 sur 6, adresse +0, bits 7 à 0"}
            << motorola;
        QTest::newRow("réel étendu, Intel")
            << Actions{Choisit("réel étendu"), Clic("Rb_Intel")}
            << QStringList{"Octet 1 sur 10, adresse +0, bits 7 à 0",   "Octet 2 sur 10, adresse +1, bits 15 à 8",
                           "Octet 3 sur 10, adresse +2, bits 23 à 16", "Octet 4 sur 10, adresse +3, bits 31 à 24",
                           "Octet 5 sur 10, adresse +4, bits 39 à 32", "Octet 6 sur 10, adresse +5, bits 47 à 40",
                           "Octet 7 sur 10, adresse +6, bits 55 à 48", "Octet 8 sur 10, adresse +7, bits 63 à 56",
                           "Octet 9 sur 10, adresse +8, bits 71 à 64", "Octet 10 sur 10, adresse +9, bits 79 à 72"}
            << intel;
        // The names follow a change of size and of order, not only the first ones shown.
        QTest::newRow("réel étendu puis entier long, Intel puis Motorola")
            << Actions{Choisit("réel étendu"), Clic("Rb_Intel"), Choisit("entier long"), Clic("Rb_Motorola")}
            << QStringList{"Octet 1 sur 4, adresse +3, bits 31 à 24", "Octet 2 sur 4, adresse +2, bits 23 à 16",
                           "Octet 3 sur 4, adresse +1, bits 15 à 8", "Octet 4 sur 4, adresse +0, bits 7 à 0"}
            << motorola;
        // The field holds its edit form, highest byte first, while it has the focus, and after
        // Enter; the display form comes back when it is left, or when a button rewrites it.
        const QString saisie = "Hexadécimal, du poids fort au poids faible pendant la saisie";
        const QStringList deux{"Octet 1 sur 2, adresse +0, bits 7 à 0", "Octet 2 sur 2, adresse +1, bits 15 à 8"};
        const Actions entierIntel{Choisit("entier"), Clic("Rb_Intel")};
        QTest::newRow("hexadécimal en saisie") << entierIntel + Actions{Alt(Qt::Key_H)} << deux << saisie;
        QTest::newRow("hexadécimal après Entrée")
            << entierIntel + Actions{Alt(Qt::Key_H), Tape("1234"), Touche(Qt::Key_Return)} << deux << saisie;
        QTest::newRow("hexadécimal quitté") << entierIntel + Actions{Alt(Qt::Key_H), Touche(Qt::Key_Tab)} << deux << intel;
        QTest::newRow("hexadécimal réécrit par Tout à Un")
            << entierIntel + Actions{Alt(Qt::Key_H), Alt(Qt::Key_U)} << deux << intel;
    }
    void nomsDesVuesDesOctets() {
        QFETCH(Actions, actions);
        QFETCH(QStringList, boites);
        QFETCH(QString, hexa);
        Joue(actions);
        QStringList noms;
        for (int k = 1; k <= 10; ++k) {
            const QString boite = Texte(core::NomBoiteBinaire(k));
            if (Vue(boite + ".Visible") == "oui") noms << NomAccessible(boite);
        }
        QCOMPARE(noms, boites);
        QCOMPARE(NomAccessible("Ed_Hexa"), hexa);
    }

    // " - - - " is described as such; a field with a value is described by its tooltip.
    void sansObjet_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("sansObjet");
        QTest::newRow("entier") << "entier" << QStringList{"Ed_Reel"};
        QTest::newRow("réel") << "réel" << QStringList{"Ed_NonSigne", "Ed_Signe"};
        QTest::newRow("réel puis entier court") << "entier court" << QStringList{"Ed_Reel"};
    }
    void sansObjet() {
        QFETCH(QString, type);
        QFETCH(QStringList, sansObjet);
        Joue({Choisit("réel"), Choisit(type)});
        for (const QString champ : {"Ed_NonSigne", "Ed_Signe", "Ed_Reel"}) {
            const QString bulle = Frm_Main->findChild<QWidget*>(champ)->toolTip();
            QVERIFY(!bulle.isEmpty());
            QCOMPARE(DescriptionAccessible(champ), sansObjet.contains(champ) ? "sans objet pour ce type" : bulle);
            QCOMPARE(Vue(champ) == " - - - ", sansObjet.contains(champ));
        }
    }

    // "Toutes les lectures" as a screen reader walks it: a cell is its own text, its column
    // header says in which order it reads, its row header is its type, and the rows of the
    // window's type, and they alone, say so once, in their header. No cell offers an action.
    void tableauDesLectures_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("courants");
        QTest::newRow("entier : deux lignes de 16 bits")
            << "entier" << QStringList{"entier 16 bits non signé, type courant", "entier 16 bits signé, type courant"};
        QTest::newRow("réel double : une ligne") << "réel double" << QStringList{"réel double, type courant"};
    }
    void tableauDesLectures() {
        QFETCH(QString, type);
        QFETCH(QStringList, courants);
        Joue({OuvreLesPanneaux(), Choisit(type), Alt(Qt::Key_U)});
        QTableView& vue = essai::Cadre().Lectures()->Table();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&vue);
        QVERIFY(table && table->tableInterface());
        QStringList marquees;
        for (int ligne = 0; ligne < vue.model()->rowCount(); ++ligne) {
            for (int colonne = 0; colonne < vue.model()->columnCount(); ++colonne) {
                QAccessibleInterface* cellule = table->tableInterface()->cellAt(ligne, colonne);
                QVERIFY(cellule && cellule->tableCellInterface());
                const QString ou = QStringLiteral("ligne %1, colonne %2").arg(ligne).arg(colonne);
                QCOMPARE(cellule->text(QAccessible::Name), vue.model()->index(ligne, colonne).data().toString());
                QVERIFY2(!cellule->actionInterface() || cellule->actionInterface()->actionNames().isEmpty(), qPrintable(ou));
                const QList<QAccessibleInterface*> colonnes = cellule->tableCellInterface()->columnHeaderCells();
                const QList<QAccessibleInterface*> lignes = cellule->tableCellInterface()->rowHeaderCells();
                QVERIFY2(colonnes.size() == 1 && lignes.size() == 1, qPrintable(ou));
                QCOMPARE(colonnes[0]->text(QAccessible::Name),
                         vue.model()->headerData(colonne, Qt::Horizontal, Qt::DisplayRole).toString());
                const QString enTete = lignes[0]->text(QAccessible::Name);
                QVERIFY2(enTete.startsWith(vue.model()->index(ligne, 0).data().toString()), qPrintable(ou));
                if (colonne == 0 && enTete.contains("type courant")) marquees << enTete;
            }
        }
        QCOMPARE(marquees, courants);
        // The reading columns' headers say in full which bytes they read, in which order.
        QStringList ordres;
        for (int colonne = 2; colonne < 4; ++colonne)
            ordres << vue.model()->headerData(colonne, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString();
        QCOMPARE(ordres, (QStringList{"octets 1..n lus en Intel (petit-boutiste)",
                                      "octets 1..n lus en Motorola (gros-boutiste)"}));
    }

    // Above the table, a line says that it reads the bytes in memory order, whatever the window
    // shows; a screen reader reads it as text before the table.
    void ordreDuTableauDesLectures() {
        Joue({OuvreLesPanneaux(), Clic("Rb_Intel")});
        auto* ligne = essai::Cadre().Lectures()->findChild<QLabel*>("Lb_OrdreDesLectures");
        QVERIFY(ligne && ligne->isVisible());
        QVERIFY(ligne->wordWrap());
        QVERIFY(ligne->text().contains("ordre en mémoire"));
        QVERIFY(!ligne->toolTip().isEmpty());
        QAccessibleInterface* texte = QAccessible::queryAccessibleInterface(ligne);
        QCOMPARE(texte->role(), QAccessible::StaticText);
        QCOMPARE(texte->text(QAccessible::Name), ligne->text());
        const QTableView& vue = essai::Cadre().Lectures()->Table();
        QVERIFY(ligne->mapTo(ligne->window(), QPoint()).y() + ligne->height() <= vue.mapTo(vue.window(), QPoint()).y());
    }

    // Each of the six buttons says which band it sets; the list and the group say what they choose.
    void nomsQueLeTexteNeDitPas_data() {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("nom");
        QTest::newRow("CB_Type") << "CB_Type" << "Type : entier court";
        QTest::newRow("GB_mode") << "GB_mode" << "Format : ordre des octets";
        QTest::newRow("Bt_NS_Mini") << "Bt_NS_Mini" << "Valeur minimum, non signé";
        QTest::newRow("Bt_NS_Maxi") << "Bt_NS_Maxi" << "Valeur maximum, non signé";
        QTest::newRow("Bt_S_Mini") << "Bt_S_Mini" << "Valeur minimum, signé";
        QTest::newRow("Bt_S_Maxi") << "Bt_S_Maxi" << "Valeur maximum, signé";
        QTest::newRow("Bt_R_Mini") << "Bt_R_Mini" << "Valeur minimum, réel";
        QTest::newRow("Bt_R_Maxi") << "Bt_R_Maxi" << "Valeur maximum, réel";
    }
    void nomsQueLeTexteNeDitPas() {
        QFETCH(QString, controle);
        QFETCH(QString, nom);
        QCOMPARE(NomAccessible(controle), nom);
    }

    // A caption is read with what it captions: the field says it is labelled by it, as the eye
    // reads them side by side, and a value shown by a label is no exception.
    void legendes_data() {
        QTest::addColumn<QString>("legende");
        QTest::addColumn<QString>("controle");
        QTest::newRow("Taille : et sa valeur") << "Lb_Taille1" << "Lb_Taille";
        QTest::newRow("Type : et sa liste") << "Lb_Type" << "CB_Type";
        QTest::newRow("Hexadécimal : et son champ") << "Lb_HExa" << "Ed_Hexa";
    }
    void legendes() {
        QFETCH(QString, legende);
        QFETCH(QString, controle);
        QAccessibleInterface* champ = QAccessible::queryAccessibleInterface(Frm_Main->findChild<QWidget*>(controle));
        QStringList legendes;
        for (const auto& [autre, relation] : champ->relations(QAccessible::Label)) legendes << autre->object()->objectName();
        QCOMPARE(legendes, QStringList{legende});
    }

    // The group's name starts with the title it shows, so that what is heard is what is seen.
    void groupeNommeCommeIlSeMontre() {
        const auto* groupe = Frm_Main->findChild<QGroupBox*>("GB_mode");
        const QString titre = groupe->title().remove(u'&').trimmed();
        QCOMPARE(titre, "Format");
        QVERIFY2(NomAccessible("GB_mode").startsWith(titre), qPrintable(NomAccessible("GB_mode")));
    }

    // Every text of the anatomy panel that the eye reads is read as text, under its caption where
    // it has one; only the hexadecimal float, which takes a text, is editable. The double 1,5 is
    // 3FF8 0000 0000 0000, its last bit weighs 2^-52.
    void anatomieLue_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("legende");  // empty: the text says what it is itself
        QTest::addColumn<bool>("modifiable");
        QTest::newRow("classe") << "Classe : normalisé" << QString() << false;
        QTest::newRow("champs") << "signe : 0\nexposant : 1023 (sans biais : 0)\nmantisse : 0x8000000000000"
                                << QString() << false;
        QTest::newRow("valeur exacte") << "1,5" << "Valeur exacte (2 chiffres significatifs) :" << false;
        QTest::newRow("hexadécimal flottant") << "0x1.8p+0" << "Hexadécimal flottant :" << true;
        QTest::newRow("ulp") << "2^-52" << "Ulp :" << false;
    }
    void anatomieLue() {
        QFETCH(QString, texte);
        QFETCH(QString, legende);
        QFETCH(bool, modifiable);
        Joue({Choisit("réel double"), OuvreLesPanneaux()});
        Joue(Hexa("3FF8000000000000"));
        QAccessibleInterface* element = ElementLu(QAccessible::queryAccessibleInterface(essai::Cadre().Anatomie()), texte);
        QVERIFY2(element, qPrintable(texte));
        QCOMPARE(element->state().editable, modifiable);
        QCOMPARE(element->state().readOnly, !modifiable);
        if (!legende.isEmpty()) QCOMPARE(Legendes(element), QStringList{legende});
    }

    // The shortest writing 1,5 is read under its caption, beside the exact value 1,5.
    void plusCourteLue() {
        Joue({Choisit("réel double"), OuvreLesPanneaux()});
        Joue(Hexa("3FF8000000000000"));
        QStringList legendes;
        for (QLineEdit* champ : essai::Cadre().Anatomie()->findChildren<QLineEdit*>()) {
            QAccessibleInterface* element = QAccessible::queryAccessibleInterface(champ);
            if (Lu(element) == "1,5") legendes += Legendes(element);
        }
        QCOMPARE(legendes, QStringList{"Écriture la plus courte :"});
    }

    // Under an integer the hexadecimal float takes no text: read-only and not editable, for
    // screen readers too.
    void hexaFlottantEnLectureSeule() {
        Joue({OuvreLesPanneaux(), Choisit("réel double"), Choisit("entier")});
        QLineEdit& champ = essai::Cadre().Anatomie()->ChampHexaFlottant();
        QVERIFY(champ.isReadOnly());
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&champ);
        QVERIFY(element->state().readOnly);
        QVERIFY(!element->state().editable);
        QVERIFY(!element->editableTextInterface());
    }

    // The step buttons say where they go, in the writing that tells neighbours apart: 1,5 steps
    // to 1,5 - 2^-52 and 1,5 + 2^-52; 0 in 8 bits to FF and 01.
    void pasNommes_data() {
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<QString>("precedent");
        QTest::addColumn<QString>("suivant");
        QTest::newRow("entier court 0") << Actions{} << "Valeur précédente : 255" << "Valeur suivante : 1";
        QTest::newRow("réel double 1,5") << Actions{Choisit("réel double")} + Hexa("3FF8000000000000")
                                         << "Valeur précédente : 1,4999999999999998"
                                         << "Valeur suivante : 1,5000000000000002";
        QTest::newRow("réel double, après un pas")
            << Actions{Choisit("réel double")} + Hexa("3FF8000000000000") +
                   Actions{[] { essai::Cadre().Anatomie()->BoutonSuivant().click(); }}
            << "Valeur précédente : 1,5" << "Valeur suivante : 1,5000000000000004";
    }
    void pasNommes() {
        QFETCH(Actions, actions);
        QFETCH(QString, precedent);
        QFETCH(QString, suivant);
        Joue({OuvreLesPanneaux()});
        Joue(actions);
        const PanneauAnatomie& panneau = *essai::Cadre().Anatomie();
        QCOMPARE(QAccessible::queryAccessibleInterface(&panneau.BoutonPrecedent())->text(QAccessible::Name), precedent);
        QCOMPARE(QAccessible::queryAccessibleInterface(&panneau.BoutonSuivant())->text(QAccessible::Name), suivant);
    }

    // The status line is read once: its name is the line, its description never the line again.
    void ligneDEtatLueUneFois() {
        Joue({Alt(Qt::Key_Z)});
        QAccessibleInterface* ligne =
            QAccessible::queryAccessibleInterface(essai::Cadre().findChild<QWidget*>("Lb_Explication"));
        QCOMPARE(ligne->text(QAccessible::Name), "Tout à Zéro : les 10 octets à 0");
        QVERIFY(!ligne->text(QAccessible::Description).contains(ligne->text(QAccessible::Name)));
    }

    // The history's table as a screen reader walks it: each cell is its own text, the current
    // value's marked "▶", and no cell offers an action.
    void tableauDeLHistorique() {
        Joue({Touche(Qt::Key_F5), Alt(Qt::Key_U), Alt(Qt::Key_Z), Alt(Qt::Key_U)});
        const auto* vue = essai::Cadre().findChild<QTableView*>("Tv_Historique");
        QVERIFY(vue && vue->model()->rowCount() >= 3);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(const_cast<QTableView*>(vue));
        QVERIFY(table && table->tableInterface());
        QStringList causes;
        for (int ligne = 0; ligne < vue->model()->rowCount(); ++ligne) {
            for (int colonne = 0; colonne < vue->model()->columnCount(); ++colonne) {
                QAccessibleInterface* cellule = table->tableInterface()->cellAt(ligne, colonne);
                QVERIFY(cellule);
                const QString ou = QStringLiteral("ligne %1, colonne %2").arg(ligne).arg(colonne);
                QCOMPARE(cellule->text(QAccessible::Name), vue->model()->index(ligne, colonne).data().toString());
                QVERIFY2(!cellule->actionInterface() || cellule->actionInterface()->actionNames().isEmpty(), qPrintable(ou));
                if (colonne == 0) causes << cellule->text(QAccessible::Name);
            }
        }
        QCOMPARE(causes.mid(causes.size() - 3), (QStringList{"Tout à Un", "Tout à Zéro", "▶ Tout à Un"}));
    }
};

OCTETS_QTEST_MAIN(TestAccessibilite, qputenv("LC_ALL", "fr_FR.UTF-8"))
#include "test_accessibilite.moc"
