// The application object: title, creation of a window, the error box, errors never escaping.
#include <QPushButton>
#include <memory>
#include <stdexcept>

#include "fenetre_essai.h"
#include "plateforme/evenements.h"
#include "principal_test.h"

namespace {
// A window whose OnCreate records what it finds.
class FenetreCreee;
// CreateForm stores the new window here, and it is already set when OnCreate runs, since the test
// expects "référence 1".
FenetreCreee* Frm_Cree = nullptr;
// These lines are never cleared, so they gather across the whole run; only creationPuisOnCreate
// fills them.
QStringList vuALaCreation;

class FenetreCreee : public FenetreEssai {
public:
    FenetreCreee() {
        // OnCreate has to be set in the constructor so that it is already in place when CreateForm
        // calls it. It records whether the sender and the global reference are this window, how
        // many components exist, and whether Ed_Alpha has the focus. It then changes the text and
        // throws, so that the test can see both the change and where the error ends up.
        OnCreate = [this](TObject* Sender) {
            vuALaCreation << QString("Sender %1, référence %2, %3 composants, focus %4")
                                 .arg(Sender == this)
                                 .arg(Frm_Cree == this)
                                 .arg(ComponentCount())
                                 .arg(Ed_Alpha->Focused());
            Ed_Alpha->SetText("0");
            throw std::runtime_error("Débordement en virgule flottante");
        };
    }
};
}  // namespace

class TestApplication : public QObject {
    Q_OBJECT
    std::unique_ptr<FenetreEssai> f;
    QStringList erreurs;

private slots:
    void init() {
        f = FenetreDeDepart();
        QVERIFY(f);
        erreurs.clear();
        // Records errors instead of letting a box appear, as "sender name: message". Only
        // std::exception errors are caught and written down.
        Application->OnException = [this](TObject* Sender, std::exception_ptr E) {
            try {
                std::rethrow_exception(E);
            } catch (const std::exception& erreur) {
                erreurs << dynamic_cast<TComponent*>(Sender)->Name() + ": " + QString::fromUtf8(erreur.what());
            }
        };
    }
    void cleanup() {
        // Puts back the default handling of errors before the next test installs its own handler
        // again.
        Application->OnException = nullptr;
        f.reset();
    }

    // The title comes from the file name up to its first dot; a name in all capitals gets only its
    // first letter kept upper ("DATA" gives "Data"), other names stay as they are, and a dot in a
    // folder name counts for nothing.
    void titre_data() {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("titre");
        QTest::newRow("majuscules") << "/opt/prog/DATA.EXE" << "Data";
        QTest::newRow("minuscules") << "/opt/prog/data.exe" << "data";
        QTest::newRow("sans dossier") << "DATA.EXE" << "Data";
        QTest::newRow("sans point") << "/usr/bin/OCTETS" << "Octets";
        QTest::newRow("deux points") << "/x/Mon.Prog.bin" << "Mon";
        QTest::newRow("point dans un dossier") << "/a.b/CALC" << "Calc";
    }
    void titre() {
        QFETCH(QString, chemin);
        QFETCH(QString, titre);
        QCOMPARE(TitreDuProgramme(chemin), titre);
    }

    void titreDeCeProgramme() { QCOMPARE(Application->Title(), "test_application"); }

    // A period is added unless the text is empty or ends with '.', ')' or '-'; a final '/', digit
    // or accented letter still gets one.
    void texteDeLaBoite_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("texte");
        QTest::newRow("lettre") << "Débordement en virgule flottante" << "Débordement en virgule flottante.";
        QTest::newRow("point final") << "Fini." << "Fini.";
        QTest::newRow("vide") << "" << "";
        QTest::newRow("parenthèse, code 41") << "(a)" << "(a)";
        QTest::newRow("tiret, code 45") << "a-" << "a-";
        QTest::newRow("barre oblique, code 47") << "a/" << "a/.";
        QTest::newRow("chiffre") << "a1" << "a1.";
        QTest::newRow("lettre accentuée") << "été" << "été.";
    }
    void texteDeLaBoite() {
        QFETCH(QString, message);
        QFETCH(QString, texte);
        QCOMPARE(TexteDeLaBoiteErreur(message), texte);
    }

    void creationPuisOnCreate() {
        // The error thrown in OnCreate goes to OnException under the form's name, yet the form
        // still becomes the main form. The journal holds the OnChange that SetText("0") wrote,
        // with SelStart 0.
        Application->CreateForm(Frm_Cree);
        QCOMPARE(vuALaCreation, QStringList{"Sender 1, référence 1, 10 composants, focus 0"});
        QCOMPARE(Frm_Cree->journal, QStringList{"Ed_Alpha.OnChange «0» 0"});
        QCOMPARE(erreurs, QStringList{"Fenetre_Essai: Débordement en virgule flottante"});
        QCOMPARE(Application->MainForm(), Frm_Cree);
    }

    void composantsDansLOrdreDeCreation() {
        QStringList noms;
        for (int i = 0; i < f->ComponentCount(); ++i) {
            noms << f->Components(i)->Name();
            // Each component's widget carries the component's name as its Qt object name.
            QCOMPARE(f->Components(i)->Widget().objectName(), noms.back());
        }
        QCOMPARE(noms, (QStringList{"Lb_Alpha", "Ed_Alpha", "Lb_Beta", "Ed_Beta", "CB_Liste", "Bt_Zero",
                                    "Bt_Un", "GB_Ordre", "Rb_Intel", "Rb_Motorola"}));
    }

    void boiteErreur() {
        // With no OnException, the application shows its error box. The closer is made before the
        // key, so its timer keeps running inside the box's nested loop, and Alt+Z reaches Bt_Zero
        // through its "&Zéro" accelerator.
        Application->OnException = nullptr;
        f->Bt_Zero->OnClick = [](TObject*) { throw std::runtime_error("Débordement en virgule flottante"); };
        essai::FermeLesBoites boites;
        QTest::keyClick(f->Ed_Alpha, Qt::Key_Z, Qt::AltModifier);
        OCTETS_VERIFIE_BOITE(boites);
        QCOMPARE(boites.Boite().texte, "Débordement en virgule flottante.");
        QCOMPARE(boites.Boite().titre, Application->Title());
        QCOMPARE(boites.Boite().icone, QMessageBox::Critical);
        QCOMPARE(boites.Boite().boutons, 1);
        QCOMPARE(boites.Boite().modalite, Qt::ApplicationModal);
        // Once the box is closed, the window is active again with the focus back in Ed_Alpha, so a
        // typed key lands in the empty edit.
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QVERIFY(f->Ed_Alpha->Focused());
        QTest::keyClick(f->Ed_Alpha, Qt::Key_K);
        QCOMPARE(f->Ed_Alpha->Text(), "k");
    }

    void abandonSilencieux() {
        bool vu = false;
        Application->OnException = [&](TObject*, std::exception_ptr) { vu = true; };
        // EAbort ends the event without any report: OnException is never called.
        f->Bt_Zero->OnClick = [](TObject*) { throw EAbort(); };
        QTest::keyClick(f->Ed_Alpha, Qt::Key_Z, Qt::AltModifier);
        QVERIFY(!vu);
    }

    void erreurImbriqueeArreteLeGestionnaireExterieur_data() {
        // In each row, piege installs a throwing handler and appel triggers that handler from
        // inside Bt_Zero.OnClick. The inner error stops the outer handler, is reported under the
        // outer sender Bt_Zero, and carries the inner sender's name as its message. Disabling the
        // focused Ed_Alpha moves the focus away, which runs its OnExit.
        QTest::addColumn<Action>("piege");
        QTest::addColumn<Action>("appel");
        QTest::addColumn<QString>("erreur");
        const auto leve = [](TObject* Sender) {
            throw std::runtime_error(dynamic_cast<TComponent*>(Sender)->Name().toStdString());
        };
        QTest::newRow("OnChange dans SetText")
            << Action([=](FenetreEssai& f) { f.Ed_Beta->OnChange = leve; })
            << Action([](FenetreEssai& f) { f.Ed_Beta->SetText("x"); }) << "Bt_Zero: Ed_Beta";
        QTest::newRow("OnClick dans SetChecked")
            << Action([=](FenetreEssai& f) { f.Rb_Intel->OnClick = leve; })
            << Action([](FenetreEssai& f) { f.Rb_Intel->SetChecked(true); }) << "Bt_Zero: Rb_Intel";
        QTest::newRow("OnExit dans SetFocus")
            << Action([=](FenetreEssai& f) { f.Ed_Alpha->OnExit = leve; })
            << Action([](FenetreEssai& f) { f.Ed_Beta->SetFocus(); }) << "Bt_Zero: Ed_Alpha";
        QTest::newRow("OnEnter dans SetFocus")
            << Action([=](FenetreEssai& f) { f.Ed_Beta->OnEnter = leve; })
            << Action([](FenetreEssai& f) { f.Ed_Beta->SetFocus(); }) << "Bt_Zero: Ed_Beta";
        QTest::newRow("OnExit dans SetEnabled")
            << Action([=](FenetreEssai& f) { f.Ed_Alpha->OnExit = leve; })
            << Action([](FenetreEssai& f) { f.Ed_Alpha->SetEnabled(false); }) << "Bt_Zero: Ed_Alpha";
        // The error is two levels deep, and it must stop both the OnChange and the OnClick that
        // called it.
        QTest::newRow("deux niveaux")
            << Action([=](FenetreEssai& f) {
                   f.Ed_Beta->OnChange = [&f](TObject*) { f.Rb_Intel->SetChecked(true); f.journal << "suite de OnChange"; };
                   f.Rb_Intel->OnClick = leve;
               })
            << Action([](FenetreEssai& f) { f.Ed_Beta->SetText("x"); }) << "Bt_Zero: Rb_Intel";
    }
    void erreurImbriqueeArreteLeGestionnaireExterieur() {
        QFETCH(Action, piege);
        QFETCH(Action, appel);
        QFETCH(QString, erreur);
        piege(*f);
        f->Bt_Zero->OnClick = [&](TObject*) {
            appel(*f);
            f->journal << "suite de OnClick";
        };
        QTest::keyClick(f->Ed_Alpha, Qt::Key_Z, Qt::AltModifier);
        QCOMPARE(erreurs, QStringList{erreur});
        QVERIFY(!f->journal.join(" ").contains("suite de"));
    }

    // A Qt call that throws ends the program call all the same: the error of the next user event
    // reaches the application again instead of being kept for a call that is over.
    void appelQtQuiLeve() {
        const auto appelQt = [] { throw std::runtime_error("appel Qt"); };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, evenements::AppelProgramme(appelQt));
        f->Bt_Zero->OnClick = [](TObject*) { throw std::runtime_error("clic"); };
        QTest::keyClick(f->Ed_Alpha, Qt::Key_Z, Qt::AltModifier);
        QCOMPARE(erreurs, QStringList{"Bt_Zero: clic"});
    }

    // Each keystroke is an event of its own, so the first error does not stop the second one. The
    // throw in OnChange does not undo the edit either: both letters stay.
    void erreurDUnEvenementPuisLeSuivant() {
        f->Ed_Alpha->OnChange = [](TObject* Sender) {
            throw std::runtime_error(dynamic_cast<TEdit*>(Sender)->Text().toStdString());
        };
        QTest::keyClicks(f->Ed_Alpha, "ab");
        QCOMPARE(erreurs, (QStringList{"Ed_Alpha: a", "Ed_Alpha: ab"}));
        QCOMPARE(f->Ed_Alpha->Text(), "ab");
    }

    void boutonRelacheApresUneBoitePendantLAppui() {
        Application->OnException = nullptr;
        f->Ed_Alpha->OnExit = [](TObject*) { throw std::runtime_error("Erreur de sortie"); };
        essai::FermeLesBoites boites;
        // Pressing Bt_Zero takes the focus from Ed_Alpha, and its throwing OnExit shows the box
        // while the button is still held.
        QTest::mousePress(f->Bt_Zero, Qt::LeftButton);
        OCTETS_VERIFIE_BOITE(boites);
        // The release went to the box; nothing else would draw the button up.
        QVERIFY(!f->Bt_Zero->isDown());
        QTest::mouseRelease(f->Bt_Zero, Qt::LeftButton);
    }
};

// No statements run before the application, so main builds only the program's TApplication, which
// the Application used by these tests refers to.
OCTETS_QTEST_MAIN(TestApplication)
#include "test_application.moc"
