// The anatomy panel alone: the layout it asks for when the value changes, labels that show
// their whole text after it, the shortest writing of a real as a screen reader hears it, and
// the hexadecimal float typed in: when it is handed on, what the field shows after, and the
// user's typing kept through refreshes; captions level with their fields.
#include <QAccessible>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "panneaux/champ_saisie.h"
#include "panneaux/panneau_anatomie.h"
#include "core/etat.h"
#include "core/separateur.h"
#include "tests/plateforme/principal_test.h"

namespace {

// The double 1,5 (3FF8 0000 0000 0000) and 2,5 (4004 0000 0000 0000) as the window stores them,
// byte 1 first; the same bytes read as the 80-bit real, which has one field more.
const core::Octets UnEtDemi{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F, 0x00, 0x00};
const core::Octets DeuxEtDemi{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40, 0x00, 0x00};
// The double 0.1 (3FB9 9999 9999 999A); the single -infinity (FF80 0000).
const core::Octets UnDixieme{0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F, 0x00, 0x00};
const core::Octets MoinsInfiniSimple{0x00, 0x00, 0x80, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
// The double 3 (4008 0000 0000 0000), which the owner of the panel below reads from "0x1.8p1".
const core::Octets Trois{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x40, 0x00, 0x00};

// What the user does in the hexadecimal float's field: keys, "Tab" to leave it.
using Frappes = QStringList;

// Counts the layouts a widget is asked for.
class CompteurDeDispositions : public QObject {
public:
    int demandes = 0;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() == QEvent::LayoutRequest) ++demandes;
        return false;
    }
};

}  // namespace

class TestAnatomie : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> fenetre_;
    PanneauAnatomie* panneau_ = nullptr;
    QStringList lus_;  // the texts handed to OnHexaFlottant

    ChampSaisie& Champ() const { return panneau_->ChampHexaFlottant(); }

    void Joue(const Frappes& frappes) {
        for (const QString& frappe : frappes) {
            if (frappe == QStringLiteral("Entrée")) QTest::keyClick(&Champ(), Qt::Key_Return);
            else if (frappe == QStringLiteral("Échap")) QTest::keyClick(&Champ(), Qt::Key_Escape);
            else if (frappe == QStringLiteral("Tab")) QTest::keyClick(&Champ(), Qt::Key_Tab);
            else if (frappe == QStringLiteral("Ctrl+A")) QTest::keyClick(&Champ(), Qt::Key_A, Qt::ControlModifier);
            else QTest::keyClicks(&Champ(), frappe);
        }
    }

    QLabel* Etiquette(const QString& nom) const {
        return panneau_->findChild<QLabel*>(nom);
    }

private slots:
    void init() {
        fenetre_ = std::make_unique<QWidget>();
        auto* colonne = new QVBoxLayout(fenetre_.get());
        panneau_ = new PanneauAnatomie(fenetre_.get());
        colonne->addWidget(panneau_);
        lus_.clear();
        // As the window does: "0x1.8p1" is taken and shown, every other text refused.
        panneau_->OnHexaFlottant = [this](const std::string& texte) {
            lus_ << QString::fromStdString(texte);
            if (texte == "0x1.8p1") panneau_->Montre(core::Etat{Trois, core::ReelDouble});
        };
        fenetre_->show();
        fenetre_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre_.get()));
    }
    void cleanup() { fenetre_.reset(); }

    // The shortest writing has its row for the finite reals alone; its caption is the buddy
    // that names it, and both carry the field's tooltip.
    void plusCourte_data() {
        QTest::addColumn<core::Octets>("octets");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("texte");  // empty: no row
        QTest::newRow("réel double 0,1") << UnDixieme << int(core::ReelDouble) << QStringLiteral("0,1");
        QTest::newRow("réel simple moins l'infini") << MoinsInfiniSimple << int(core::ReelSimple) << QString();
        QTest::newRow("entier court") << UnDixieme << int(core::EntierCourt) << QString();
    }
    void plusCourte() {
        QFETCH(core::Octets, octets);
        QFETCH(int, type);
        QFETCH(QString, texte);
        const char separateur = core::SeparateurDecimal;
        core::SeparateurDecimal = ',';
        panneau_->Montre(core::Etat{octets, static_cast<std::uint8_t>(type)});
        core::SeparateurDecimal = separateur;
        QLineEdit* champ = nullptr;
        for (QLineEdit* candidat : panneau_->findChildren<QLineEdit*>()) {
            if (candidat->accessibleName() == QStringLiteral("Écriture la plus courte")) champ = candidat;
        }
        QVERIFY(champ);
        QCOMPARE(champ->isVisible(), !texte.isEmpty());
        QCOMPARE(champ->text(), texte);
        QVERIFY(champ->isReadOnly());
        // Read-only for screen readers too, which read its text.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(champ);
        QVERIFY(accessible->state().readOnly);
        QVERIFY(!accessible->state().editable);
        QAccessibleTextInterface* lecture = accessible->textInterface();
        QVERIFY(lecture);
        QCOMPARE(lecture->text(0, lecture->characterCount()), texte);
        QVERIFY(champ->focusPolicy() & Qt::TabFocus);
        QVERIFY(!champ->toolTip().isEmpty());
        auto* legende = qobject_cast<QLabel*>(panneau_->findChild<QFormLayout*>()->labelForField(champ));
        QVERIFY(legende);
        QCOMPARE(legende->text(), QStringLiteral("Écriture la plus courte :"));
        QCOMPARE(legende->buddy(), champ);
        QCOMPARE(legende->toolTip(), champ->toolTip());
        QCOMPARE(legende->isVisible(), !texte.isEmpty());
    }

    // A new value of the same type keeps every label's number of lines: the panel asks for no
    // new layout. A type whose fields take more lines does, and its labels grow to hold them.
    void disposition_data() {
        QTest::addColumn<core::Octets>("avant");
        QTest::addColumn<int>("typeAvant");
        QTest::addColumn<core::Octets>("apres");
        QTest::addColumn<int>("typeApres");
        QTest::addColumn<bool>("redisposee");
        QTest::newRow("réel double, 1,5 puis 2,5")
            << UnEtDemi << int(core::ReelDouble) << DeuxEtDemi << int(core::ReelDouble) << false;
        QTest::newRow("réel double puis réel étendu, un champ de plus")
            << UnEtDemi << int(core::ReelDouble) << UnEtDemi << int(core::ReelEtendu) << true;
        QTest::newRow("réel étendu puis réel double, un champ de moins")
            << UnEtDemi << int(core::ReelEtendu) << UnEtDemi << int(core::ReelDouble) << true;
    }
    void disposition() {
        QFETCH(core::Octets, avant);
        QFETCH(int, typeAvant);
        QFETCH(core::Octets, apres);
        QFETCH(int, typeApres);
        QFETCH(bool, redisposee);
        panneau_->Montre(core::Etat{avant, static_cast<std::uint8_t>(typeAvant)});
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();  // a layout may ask for another
        QLabel* champs = Etiquette("Champs");
        QVERIFY(champs);
        const QString texteAvant = champs->text();
        CompteurDeDispositions compteur;
        panneau_->installEventFilter(&compteur);
        panneau_->Montre(core::Etat{apres, static_cast<std::uint8_t>(typeApres)});
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        QVERIFY(champs->text() != texteAvant);
        QCOMPARE(compteur.demandes > 0, redisposee);
        for (const QString& nom : {QStringLiteral("Classe"), QStringLiteral("Champs")}) {
            QLabel* etiquette = Etiquette(nom);
            QVERIFY2(etiquette->height() >= etiquette->sizeHint().height(), qPrintable(nom));
        }
    }

    // Under réel double 1,5 ("0x1.8p+0"): a text edited is handed on by Enter or by leaving the
    // field, once; a text taken shows the value's own writing, a text refused stays to be
    // corrected; Escape gives the value's text back; nothing edited, nothing handed on.
    void hexaFlottant_data() {
        QTest::addColumn<Frappes>("frappes");
        QTest::addColumn<QStringList>("lus");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("enAttente");
        const QString unEtDemi = QStringLiteral("0x1.8p+0");
        QTest::newRow("Entrée, pris") << Frappes{"Ctrl+A", "0x1.8p1", "Entrée"} << QStringList{"0x1.8p1"}
                                      << QStringLiteral("0x1.8p+1") << false;
        QTest::newRow("quitté par Tab, pris") << Frappes{"Ctrl+A", "0x1.8p1", "Tab"} << QStringList{"0x1.8p1"}
                                              << QStringLiteral("0x1.8p+1") << false;
        QTest::newRow("Entrée, refusé") << Frappes{"Ctrl+A", "0x1.8q", "Entrée"} << QStringList{"0x1.8q"}
                                        << QStringLiteral("0x1.8q") << true;
        QTest::newRow("refusé puis Échap") << Frappes{"Ctrl+A", "0x1.8q", "Entrée", "Échap"}
                                           << QStringList{"0x1.8q"} << unEtDemi << false;
        QTest::newRow("Échap avant Entrée") << Frappes{"Ctrl+A", "0x1.8p1", "Échap", "Entrée"} << QStringList{}
                                            << unEtDemi << false;
        QTest::newRow("rien de tapé") << Frappes{"Entrée", "Tab"} << QStringList{} << unEtDemi << false;
    }
    void hexaFlottant() {
        QFETCH(Frappes, frappes);
        QFETCH(QStringList, lus);
        QFETCH(QString, texte);
        QFETCH(bool, enAttente);
        panneau_->Montre(core::Etat{UnEtDemi, core::ReelDouble});
        QVERIFY(!Champ().isReadOnly());
        QVERIFY(!Champ().toolTip().isEmpty());
        Champ().setFocus();
        Joue(frappes);
        QCOMPARE(lus_, lus);
        QCOMPARE(Champ().text(), texte);
        QCOMPARE(Champ().EnAttente(), enAttente);
    }

    // While the user types, a new value (a refresh, an error box taking the focus for a while)
    // leaves the typing alone; Escape then gives back the newest value's text.
    void saisieGardee() {
        panneau_->Montre(core::Etat{UnEtDemi, core::ReelDouble});
        Champ().setFocus();
        Joue({"Ctrl+A", "0x1"});
        panneau_->Montre(core::Etat{DeuxEtDemi, core::ReelDouble});
        QFocusEvent boiteOuverte(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&Champ(), &boiteOuverte);
        QCOMPARE(Champ().text(), QStringLiteral("0x1"));
        QVERIFY(lus_.isEmpty());
        Joue({"Échap"});
        QCOMPARE(Champ().text(), QStringLiteral("0x1.4p+1"));
    }

    // Under an integer type the field is empty and read-only; an edit in progress when the type
    // changes is dropped, not read.
    void entierEnLectureSeule() {
        panneau_->Montre(core::Etat{UnEtDemi, core::ReelDouble});
        Champ().setFocus();
        Joue({"Ctrl+A", "0x1"});
        panneau_->Montre(core::Etat{UnEtDemi, core::EntierCourt});
        QVERIFY(lus_.isEmpty());
        QVERIFY(Champ().isReadOnly());
        QVERIFY(Champ().text().isEmpty());
        QVERIFY(!Champ().isVisible());
    }

    // Each caption sits level with its field's line, fields of the usual height or three times
    // as tall, as some styles draw them: the caption's text and the field's first character, as a
    // screen reader places it, share their middle to the pixel.
    void legendesAuNiveauDesChamps_data() {
        QTest::addColumn<int>("hauteur");  // the field's height, in its usual heights
        QTest::newRow("champs ordinaires") << 1;
        QTest::newRow("champs hauts") << 3;
    }
    void legendesAuNiveauDesChamps() {
        QFETCH(int, hauteur);
        panneau_->Montre(core::Etat{UnEtDemi, core::ReelDouble});
        auto* formulaire = panneau_->findChild<QFormLayout*>();
        QCOMPARE(formulaire->rowCount(), 3);
        for (int ligne = 0; ligne < formulaire->rowCount(); ++ligne) {
            QWidget* champ = formulaire->itemAt(ligne, QFormLayout::FieldRole)->widget();
            champ->setMinimumHeight(hauteur * champ->sizeHint().height());
        }
        // Laid out at its new size, and drawn: a field places its line as it draws it.
        QCoreApplication::sendPostedEvents();
        fenetre_->adjustSize();
        QCoreApplication::sendPostedEvents();
        fenetre_->repaint();
        for (int ligne = 0; ligne < formulaire->rowCount(); ++ligne) {
            auto* legende = qobject_cast<QLabel*>(formulaire->itemAt(ligne, QFormLayout::LabelRole)->widget());
            QWidget* champ = formulaire->itemAt(ligne, QFormLayout::FieldRole)->widget();
            QVERIFY(champ->height() >= hauteur * champ->sizeHint().height());
            const QRect texte = legende->style()->itemTextRect(legende->fontMetrics(), legende->contentsRect(),
                                                               legende->alignment(), true, legende->text());
            const int milieuLegende = legende->mapToGlobal(texte.center()).y();
            const int milieuChamp =
                QAccessible::queryAccessibleInterface(champ)->textInterface()->characterRect(0).center().y();
            QVERIFY2(qAbs(milieuLegende - milieuChamp) <= 1,
                     qPrintable(QStringLiteral("%1 %2 / %3").arg(legende->text()).arg(milieuLegende).arg(milieuChamp)));
        }
    }
};

OCTETS_QTEST_MAIN(TestAnatomie)
#include "test_anatomie.moc"
