// The "Aide" menu in the program's window: nothing of the guide exists before it is first asked
// for; F1 opens it in a window of its own, every link between its sections leads to a section
// that exists, Tab and Enter follow a link and Escape closes it; "Raccourcis clavier" lists every
// key the menus and the window have, the form's ten Alt letters and the buttons without one, and
// each key that is no command does what the list says; every control of the form that takes the
// focus, and every panel, explains itself at greater length than its tooltip, and Shift+F1 shows
// that explanation;
// F1, Escape and Shift+F1 from real keys (xdotool) as well.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMenuBar>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWhatsThis>
#include <QtTest>

#include "aide/fenetre_guide.h"
#include "aide/fenetre_raccourcis.h"
#include "aide/raccourcis.h"
#include "cadre/cadre.h"
#include "tests/Un_Main/essai_octets.h"
#include "tests/cadre/essai_cadre.h"
#include "tests/plateforme/principal_test.h"

using namespace essai;

namespace {
QAction& ActionDuCadre(const char* nom) { return *Cadre().findChild<QAction*>(QString::fromLatin1(nom)); }

// The rows of one section of the list of keys, by the section's title.
QList<QStringList> Section(const QString& titre) {
    const QTreeWidget& arbre = Cadre().Raccourcis()->Arbre();
    QList<QStringList> lignes;
    for (int i = 0; i < arbre.topLevelItemCount(); ++i) {
        const QTreeWidgetItem& tete = *arbre.topLevelItem(i);
        if (tete.text(0) != titre) continue;
        for (int j = 0; j < tete.childCount(); ++j) {
            lignes << QStringList{tete.child(j)->text(0), tete.child(j)->text(1), tete.child(j)->text(2)};
        }
    }
    return lignes;
}

// Every key of every row of the list, each alone ("Ctrl+− ou Ctrl+Num+−" gives two).
QSet<QString> ToutesLesTouches() {
    QSet<QString> touches;
    const QTreeWidget& arbre = Cadre().Raccourcis()->Arbre();
    for (int i = 0; i < arbre.topLevelItemCount(); ++i) {
        for (int j = 0; j < arbre.topLevelItem(i)->childCount(); ++j) {
            for (const QString& touche : arbre.topLevelItem(i)->child(j)->text(0).split(" ou ", Qt::SkipEmptyParts)) {
                touches << touche;
            }
        }
    }
    return touches;
}

void ActionsDuMenu(const QMenu& menu, QList<QAction*>& actions) {
    for (QAction* action : menu.actions()) {
        actions << action;
        if (action->menu()) ActionsDuMenu(*action->menu(), actions);
    }
}

// The popup that shows a What's This text: Qt's own class, a window of its own.
QWidget* Explication() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && QByteArray(w->metaObject()->className()) == "QWhatsThat") return w;
    }
    return nullptr;
}

QString EnTexte(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// The explanation of a control as Qt's What's This mode finds it when the mouse passes over the
// control, in plain text; empty when the control has none to give.
QString ExplicationDe(QWidget& controle) {
    QHelpEvent question(QEvent::QueryWhatsThis, QPoint(), controle.mapToGlobal(QPoint()));
    QCoreApplication::sendEvent(&controle, &question);
    return question.isAccepted() ? EnTexte(controle.whatsThis()) : QString();
}
}  // namespace

class TestAide : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(DemarreLaFenetre()); }
    void init() {
        if (FenetreGuide* guide = Cadre().Guide()) guide->close();
        if (FenetreRaccourcis* raccourcis = Cadre().Raccourcis()) raccourcis->close();
        QVERIFY(RemetAuDepart());
    }

    // First, before anything opens it.
    void rienDuGuideAuDemarrage() {
        QVERIFY(!Cadre().Guide());
        QVERIFY(!Cadre().Raccourcis());
        QVERIFY(Cadre().findChildren<QTextBrowser*>().isEmpty());
        // Nor any explanation of a control: each is written when first asked for.
        for (const QWidget* controle : Frm_Main->findChildren<QWidget*>()) {
            QVERIFY2(controle->whatsThis().isEmpty(), qPrintable(controle->objectName()));
        }
    }

    void f1OuvreLeGuide() {
        Joue({Touche(Qt::Key_F1)});
        FenetreGuide* guide = Cadre().Guide();
        QVERIFY(guide);
        QTRY_VERIFY(guide->isActiveWindow());
        QVERIFY(guide->isWindow());
        QCOMPARE(QApplication::focusWidget(), &guide->Texte());
        QVERIFY(guide->Texte().toPlainText().startsWith("Guide d'Octets"));
        // F1 again brings the same window back.
        Joue({Touche(Qt::Key_Escape)});
        QVERIFY(!guide->isVisible());
        QVERIFY(RemetAuDepart());
        Joue({Touche(Qt::Key_F1)});
        QCOMPARE(Cadre().Guide(), guide);
        QTRY_VERIFY(guide->isVisible());
    }

    // Every link of the guide leads to an anchor the guide has, and a link leads to every section.
    void chaqueLienMeneAUneSection() {
        Joue({Touche(Qt::Key_F1)});
        const QTextDocument& document = *Cadre().Guide()->Texte().document();
        QSet<QString> ancres, liens;
        for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
            for (auto fragment = bloc.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                for (const QString& nom : format.anchorNames()) ancres << nom;
                if (format.isAnchor() && !format.anchorHref().isEmpty()) liens << format.anchorHref();
            }
        }
        const QSet<QString> sections{"sommaire", "vues", "type", "entiers", "reel", "hexadecimal", "binaire",
                                     "boutons", "ligne", "ordre", "panneaux", "anatomie", "lectures",
                                     "calcul", "historique", "edition", "coller", "annuler", "aide"};
        QCOMPARE(ancres, sections);
        QSet<QString> versLesSections;
        for (const QString& section : sections) versLesSections << '#' + section;
        QCOMPARE(liens, versLesSections);
    }

    // Tab goes from link to link in the order of the contents, Enter follows the one reached: its
    // section comes to the top of the window (or as near as the end of the guide lets it).
    void tabEtEntreeSuiventUnLien_data() {
        QTest::addColumn<int>("tabulations");
        QTest::addColumn<QString>("lien");
        QTest::addColumn<QString>("section");
        QTest::newRow("premier lien du sommaire") << 1 << "Les vues de la fenêtre" << "vues";
        QTest::newRow("neuvième lien, l'ordre des octets") << 9 << "L'ordre des octets : Intel et Motorola" << "ordre";
        QTest::newRow("dernier lien du sommaire") << 12 << "Le menu Aide et les touches" << "aide";
    }
    void tabEtEntreeSuiventUnLien() {
        QFETCH(int, tabulations);
        QFETCH(QString, lien);
        QFETCH(QString, section);
        Joue({Touche(Qt::Key_F1)});
        QTextBrowser& texte = Cadre().Guide()->Texte();
        texte.moveCursor(QTextCursor::Start);
        texte.verticalScrollBar()->setValue(0);
        QTRY_COMPARE(QApplication::focusWidget(), &texte);
        for (int i = 0; i < tabulations; ++i) QTest::keyClick(&texte, Qt::Key_Tab);
        QCOMPARE(texte.textCursor().selectedText(), lien);
        QTest::keyClick(&texte, Qt::Key_Return);
        // The heading that holds the section's anchor.
        QTextBlock bloc = texte.document()->begin();
        const auto porteLAncre = [&section](const QTextBlock& b) {
            for (auto fragment = b.begin(); !fragment.atEnd(); ++fragment) {
                if (fragment.fragment().charFormat().anchorNames().contains(section)) return true;
            }
            return false;
        };
        while (bloc.isValid() && !porteLAncre(bloc)) bloc = bloc.next();
        QVERIFY(bloc.isValid());
        const QRectF place = texte.document()->documentLayout()->blockBoundingRect(bloc);
        const QScrollBar& barre = *texte.verticalScrollBar();
        QVERIFY(barre.value() > 0);
        QVERIFY2(qAbs(place.top() - barre.value()) < texte.fontMetrics().height() * 2 ||
                     (barre.value() == barre.maximum() && place.top() > barre.value()),
                 qPrintable(QString("section à %1, défilement %2").arg(place.top()).arg(barre.value())));
    }

    // Every key of the menus and of the window is listed, and every key listed is one of them or
    // of the form; the keys are written as the French desktop writes them.
    void raccourcisListentChaqueTouche() {
        ActionDuCadre("Action_Raccourcis").trigger();
        QVERIFY(Cadre().Raccourcis());
        QTRY_VERIFY(Cadre().Raccourcis()->isActiveWindow());
        const QSet<QString> listees = ToutesLesTouches();

        QList<QAction*> actions = Cadre().actions();
        for (QAction* menu : Cadre().menuBar()->actions()) ActionsDuMenu(*menu->menu(), actions);
        QSet<QString> existantes;
        for (QAction* action : actions) {
            for (const QKeySequence& touche : action->shortcuts()) {
                const QString texte = touche.toString(QKeySequence::NativeText);
                QVERIFY2(listees.contains(texte), qPrintable(texte + " manque à la liste"));
                existantes << texte;
            }
        }
        const QSet<QString> attendues{"F1", "Maj+F1", "F2", "F3", "F4", "F5", "F6", "Maj+F6", "Ctrl+Maj+V",
                                      "Ctrl+Alt+Z", "Ctrl+Alt+Y", "Alt+D", "Alt+A", "Alt+I"};
        for (const QString& touche : attendues) QVERIFY2(listees.contains(touche), qPrintable(touche));

        // From top to bottom, then left to right: Format stands beside Tout à Zéro.
        const QStringList lettres{"Alt+T", "Alt+N", "Alt+S", "Alt+R", "Alt+H", "Alt+B", "Alt+Z", "Alt+F", "Alt+U", "Alt+Q"};
        QStringList formulaire;
        for (const QStringList& ligne : Section("Touches Alt de la fenêtre")) formulaire << ligne[0];
        QCOMPARE(formulaire, lettres);
        for (const QString& lettre : lettres) existantes << lettre;
        for (QAction* menu : Cadre().menuBar()->actions()) {
            existantes << QKeySequence::mnemonic(menu->text()).toString(QKeySequence::NativeText);
        }
        QCOMPARE(Section("Boutons sans touche Alt (Tab y mène)"),
                 (QList<QStringList>{{"", "", "Valeur minimum, non signé"}, {"", "", "Valeur maximum, non signé"},
                                     {"", "", "Valeur minimum, signé"}, {"", "", "Valeur maximum, signé"},
                                     {"", "", "Valeur minimum, réel"}, {"", "", "Valeur maximum, réel"}}));
        // The menus' letters reach their entries: "Alt+D, O" is Édition's "Coller des octets".
        QVERIFY(Section("Menus et commandes").contains(QStringList{"Ctrl+Maj+V", "Alt+D, O", "Édition › Coller des octets"}));
        QVERIFY(Section("Menus et commandes").contains(QStringList{"F1", "Alt+I, G", "Aide › Guide d'Octets"}));

        for (const ToucheHorsCommande& touche : TouchesHorsCommande()) existantes << TexteDeTouche(touche.touche);
        QCOMPARE(listees - existantes, QSet<QString>{});
        Joue({Touche(Qt::Key_Escape)});
        QVERIFY(!Cadre().Raccourcis()->isVisible());
    }

    // Each key of the list that is no command does what its row says.
    void touchesHorsCommande_data() {
        QTest::addColumn<QString>("touche");
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<Vues>("vues");
        QTest::newRow("Haut") << "Haut" << Actions{Alt(Qt::Key_N), Touche(Qt::Key_Up)}
                              << Vues{{"Ed_NonSigne", "1"}, {"Ed_Hexa", "01"}};
        QTest::newRow("Bas") << "Bas" << Actions{Alt(Qt::Key_S), Touche(Qt::Key_Down)}
                             << Vues{{"Ed_Signe", "-1"}, {"Ed_Hexa", "FF"}};
        QTest::newRow("Entrée") << "Entrée" << Actions{Alt(Qt::Key_H), Tape("7F"), Touche(Qt::Key_Enter)}
                                << Vues{{"Ed_NonSigne", "127"}, {"focus", "Ed_Hexa"}};
        QTest::newRow("Tab") << "Tab" << Actions{Touche(Qt::Key_Tab)} << Vues{{"focus", "Ed_NonSigne"}};
        QTest::newRow("Ctrl+Z") << "Ctrl+Z" << Actions{Alt(Qt::Key_N), Tape("5"), Touche(Qt::Key_Z, Qt::ControlModifier)}
                                << Vues{{"Ed_NonSigne", "0"}, {"Ed_Hexa", "00"}};
    }
    void touchesHorsCommande() {
        QFETCH(QString, touche);
        QFETCH(Actions, actions);
        QFETCH(Vues, vues);
        QStringList listees;
        for (const ToucheHorsCommande& t : TouchesHorsCommande()) listees << TexteDeTouche(t.touche);
        QVERIFY2(listees.contains(touche), qPrintable(listees.join(", ")));
        Joue(actions);
        QVERIFY2(Ecarts(vues).isEmpty(), qPrintable(Ecarts(vues)));
    }
    // The table above tries every key that is no command but Escape, which f1OuvreLeGuide and
    // raccourcisListentChaqueTouche try on the help windows; each is written in French.
    void chaqueToucheHorsCommandeEssayee() {
        QStringList listees;
        for (const ToucheHorsCommande& t : TouchesHorsCommande()) listees << TexteDeTouche(t.touche);
        QCOMPARE(listees, (QStringList{"Haut", "Bas", "Entrée", "Tab", "Ctrl+Z", "Échap"}));
    }

    // Every control of the form that takes the focus explains itself: its tooltip, and more.
    void chaqueControleSExplique() {
        int controles = 0;
        for (QWidget* controle : Frm_Main->findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(controle) && !qobject_cast<QAbstractButton*>(controle) &&
                !qobject_cast<QComboBox*>(controle)) {
                continue;
            }
            ++controles;
            const QString explication = ExplicationDe(*controle);
            const QString bulle = controle->toolTip();
            QVERIFY2(!bulle.isEmpty(), qPrintable(controle->objectName()));
            QVERIFY2(explication.startsWith(bulle) && explication.size() > bulle.size() + 20,
                     qPrintable(controle->objectName() + " : " + explication));
        }
        // The list, three fields, the hexadecimal, ten boxes, nine buttons and two radios.
        QCOMPARE(controles, 26);
        QVERIFY(ExplicationDe(*Frm_Main->Bt_NS_Mini).contains("n'a pas de touche Alt"));
        QVERIFY(!ExplicationDe(*Frm_Main->Bt_Tout_0).contains("n'a pas de touche Alt"));
        // A caption explains its field, and "Taille :" the size it captions.
        QCOMPARE(ExplicationDe(*Frm_Main->Lb_HExa), ExplicationDe(*Frm_Main->Ed_Hexa));
        QCOMPARE(ExplicationDe(*Frm_Main->Lb_Type), ExplicationDe(*Frm_Main->CB_Type));
        QVERIFY(ExplicationDe(*Frm_Main->Lb_Taille1).contains("10 octets pour « réel étendu »"));
    }

    // Shift+F1 explains the focused control at once; from the menu it waits for a click.
    void majF1Explique() {
        Joue({Alt(Qt::Key_H), Touche(Qt::Key_F1, Qt::ShiftModifier)});
        QTRY_VERIFY(Explication());
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        QTest::keyClick(Explication(), Qt::Key_Escape);
        QTRY_VERIFY(!Explication());

        ActionDuCadre("Action_CeQueCEst").trigger();
        QVERIFY(QWhatsThis::inWhatsThisMode());
        QTest::mouseClick(Frm_Main->Bt_Tout_1, Qt::LeftButton);
        QTRY_VERIFY(Explication());
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        // The click explained the button and did not press it.
        QVERIFY2(Ecarts({{"Ed_Hexa", "00"}}).isEmpty(), qPrintable(Ecarts({{"Ed_Hexa", "00"}})));
        QTest::keyClick(Explication(), Qt::Key_Escape);
        QTRY_VERIFY(!Explication());
    }

    // Every panel explains itself, and Shift+F1 on its controls gives that explanation.
    void chaquePanneauSExplique_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<QString>("titre");
        QTest::newRow("Anatomie du nombre") << int(Qt::Key_F2) << "Anatomie du nombre";
        QTest::newRow("Toutes les lectures") << int(Qt::Key_F3) << "Toutes les lectures";
        QTest::newRow("Calcul") << int(Qt::Key_F4) << "Calcul";
        QTest::newRow("Historique") << int(Qt::Key_F5) << "Historique";
    }
    void chaquePanneauSExplique() {
        QFETCH(int, touche);
        QFETCH(QString, titre);
        Joue({Touche(Qt::Key(touche))});
        QDockWidget* dock = nullptr;
        for (QDockWidget* d : Cadre().findChildren<QDockWidget*>()) {
            if (d->windowTitle() == titre) dock = d;
        }
        QVERIFY(dock);
        QTRY_VERIFY(dock->isVisible());
        const QString explication = EnTexte(dock->whatsThis());
        QVERIFY2(explication.startsWith(dock->toolTip()) && explication.size() > dock->toolTip().size() + 100,
                 qPrintable(explication));
        Joue({Touche(Qt::Key_F6)});
        QVERIFY(dock->isAncestorOf(QApplication::focusWidget()));
        Joue({Touche(Qt::Key_F1, Qt::ShiftModifier)});
        QTRY_VERIFY(Explication());
        QTest::keyClick(Explication(), Qt::Key_Escape);
        QTRY_VERIFY(!Explication());
        DispositionDeDepart();
    }

    // The same from real keys through the X server (xdotool), as a user's keyboard gives them.
    void touchesReelles() {
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("xdotool absent : pas d'entrée clavier réelle à envoyer au serveur X");
        QVERIFY(Presse({"F1"}));
        QTRY_VERIFY(Cadre().Guide() && Cadre().Guide()->isActiveWindow());
        QTextBrowser& texte = Cadre().Guide()->Texte();
        texte.moveCursor(QTextCursor::Start);
        texte.verticalScrollBar()->setValue(0);
        QVERIFY(Presse({"Tab", "Return"}));
        QTRY_VERIFY(texte.verticalScrollBar()->value() > 0);
        QVERIFY(Presse({"Escape"}));
        QTRY_VERIFY(!Cadre().Guide()->isVisible());

        QVERIFY(RemetAuDepart());
        QVERIFY(Presse({"alt+h", "shift+F1"}));
        QTRY_VERIFY(Explication());
        QVERIFY(Presse({"Escape"}));
        QTRY_VERIFY(!Explication());
    }
};

OCTETS_QTEST_MAIN(TestAide)
#include "test_aide.moc"
