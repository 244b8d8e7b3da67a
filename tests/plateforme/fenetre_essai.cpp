/*
 * Builds a small form out of the layer's controls and wires each control event to a lambda that
 * appends one formatted line to journal, so that tests can compare what happened with lines
 * written by hand. The helpers show the window, find a control by name, move the focus without
 * keeping the lines that move writes, and press a key. FenetreDeDepart puts these together in a
 * fixed order: it sets the text, shows and activates the window, places the focus, puts the caret
 * at the end, and clears journal last so that no line from this setup is left.
 */
#include "fenetre_essai.h"

#include <QApplication>
#include <QtTest>

namespace {
// Events hand over a plain TObject, and only a TComponent carries a Name, so the sender is cast to
// reach it.
QString NomDe(TObject* objet) { return dynamic_cast<TComponent*>(objet)->Name(); }
}  // namespace

// The form's own name is the one that error lines start with, as in "Fenetre_Essai: …" when
// OnCreate throws.
FenetreEssai::FenetreEssai() : TForm("Fenetre_Essai") {
    SetCaption("Essai");
    SetClientSize(300, 210);
    Lb_Alpha = new TLabel(*this, "Lb_Alpha");
    Lb_Alpha->SetBounds(8, 12, 68, 13);
    Lb_Alpha->SetCaption("&Alpha : ");
    Ed_Alpha = new TEdit(*this, "Ed_Alpha");
    Ed_Alpha->SetBounds(80, 8, 200, 21);
    Lb_Alpha->SetFocusControl(Ed_Alpha);
    Lb_Beta = new TLabel(*this, "Lb_Beta");
    Lb_Beta->SetBounds(8, 44, 68, 13);
    Lb_Beta->SetCaption("&Bêta : ");
    Ed_Beta = new TEdit(*this, "Ed_Beta");
    Ed_Beta->SetBounds(80, 40, 200, 21);
    Lb_Beta->SetFocusControl(Ed_Beta);
    CB_Liste = new TComboBox(*this, "CB_Liste");
    CB_Liste->SetBounds(80, 72, 145, 21);
    CB_Liste->SetItems({"-- TITRE --", "un", "deux", "trois"});
    Bt_Zero = new TButton(*this, "Bt_Zero");
    Bt_Zero->SetBounds(80, 104, 89, 25);
    Bt_Zero->SetCaption("Tout à &Zéro");
    Bt_Un = new TButton(*this, "Bt_Un");
    Bt_Un->SetBounds(184, 104, 89, 25);
    Bt_Un->SetCaption("Tout à &Un");
    GB_Ordre = new TGroupBox(*this, "GB_Ordre");
    GB_Ordre->SetBounds(80, 140, 97, 57);
    GB_Ordre->SetCaption(" &Format ");
    // Although GB_Ordre is their parent, the two radio buttons still count among the form's ten
    // components, in the order they were created here.
    Rb_Intel = new TRadioButton(*GB_Ordre, "Rb_Intel");
    Rb_Intel->SetBounds(8, 16, 81, 17);
    Rb_Intel->SetCaption("Intel");
    Rb_Motorola = new TRadioButton(*GB_Ordre, "Rb_Motorola");
    Rb_Motorola->SetBounds(8, 32, 81, 17);
    Rb_Motorola->SetCaption("Motorola");
    Rb_Motorola->SetChecked(true);
    // CB_Liste comes first in the tab order even though both edits were created before it.
    SetTabOrder({CB_Liste, Ed_Alpha, Ed_Beta, Bt_Zero, Bt_Un, Rb_Intel, Rb_Motorola});

    // Each factory returns a new handler that captures the event suffix by value, because the
    // factory's argument is gone once the call returns.
    const auto note = [this](const QString& evenement) {
        return [this, evenement](TObject* Sender) { journal << NomDe(Sender) + evenement; };
    };
    const auto noteFocus = [this](const QString& evenement) {
        // Scans every component and keeps the last focused control it finds, which gives lines
        // such as "Ed_Alpha.OnExit, focus Ed_Beta"; the name is left empty when no control has the
        // focus.
        return [this, evenement](TObject* Sender) {
            QString focus;
            for (int i = 0; i < ComponentCount(); ++i) {
                auto* controle = dynamic_cast<TWinControl*>(Components(i));
                if (controle && controle->Focused()) focus = controle->Name();
            }
            journal << NomDe(Sender) + evenement + ", focus " + focus;
        };
    };
    const auto noteTexte = [this](TObject* Sender) {
        // The cast holds only because this handler is attached to the two edits and nothing else.
        auto* champ = dynamic_cast<TEdit*>(Sender);
        journal << QString("%1.OnChange «%2» %3")
                       .arg(champ->Name(), champ->Text())
                       .arg(champ->SelStart());
    };
    // Key is taken by reference but left unchanged, so the key still reaches the edit; a press of
    // Enter is logged as 13.
    const auto noteTouche = [this](TObject* Sender, char16_t& Key) {
        journal << QString("%1.OnKeyPress %2").arg(NomDe(Sender)).arg(int(Key));
    };
    const auto noteRadio = [this](TObject* Sender) {
        QStringList coches;
        for (TRadioButton* radio : {Rb_Intel, Rb_Motorola}) {
            if (radio->Checked()) coches << radio->Name();
        }
        journal << NomDe(Sender) + ".OnClick, coché " + coches.join(" ");
    };
    for (TEdit* champ : {Ed_Alpha, Ed_Beta}) {
        champ->OnChange = noteTexte;
        champ->OnEnter = noteFocus(".OnEnter");
        champ->OnExit = noteFocus(".OnExit");
        champ->OnKeyPress = noteTouche;
    }
    CB_Liste->OnChange = [this](TObject*) {
        journal << QString("CB_Liste.OnChange %1").arg(CB_Liste->ItemIndex());
    };
    Bt_Zero->OnClick = note(".OnClick");
    Bt_Un->OnClick = note(".OnClick");
    Rb_Intel->OnClick = noteRadio;
    Rb_Motorola->OnClick = noteRadio;
}

bool FenetreEssai::MontreEtActive() {
    Show();
    return QTest::qWaitForWindowActive(this);
}

// Returns the first component whose name matches; a reference dynamic_cast throws std::bad_cast
// when that component is not a TWinControl. An unknown name ends the program through qFatal, so
// the function never falls off its end.
TWinControl& FenetreEssai::Controle(const QString& nom) const {
    for (int i = 0; i < ComponentCount(); ++i) {
        if (Components(i)->Name() == nom) return dynamic_cast<TWinControl&>(*Components(i));
    }
    qFatal("pas de contrôle %s", qPrintable(nom));
}

void FenetreEssai::PlaceLeFocus(TWinControl& controle) {
    // SetFocus runs OnExit and OnEnter, which append lines; restoring the copy throws those lines
    // away while the focus stays where it moved.
    const auto journalAvant = journal;
    controle.SetFocus();
    journal = journalAvant;
}

std::unique_ptr<FenetreEssai> FenetreDeDepart(const QString& texteAlpha) {
    auto f = std::make_unique<FenetreEssai>();
    f->Ed_Alpha->SetText(texteAlpha);
    // A window that never becomes active gives null, and each test's init rejects it with QVERIFY.
    if (!f->MontreEtActive()) return nullptr;
    f->PlaceLeFocus(*f->Ed_Alpha);
    // The caret goes after the last character: for "ab" that is SelStart 2.
    f->Ed_Alpha->SetSelStart(static_cast<int>(texteAlpha.size()));
    f->journal.clear();
    return f;
}

Action Touche(Qt::Key cle, Qt::KeyboardModifiers modificateurs) {
    // The focus widget is looked up when the action runs, not when it is built, and the key and
    // modifiers are captured by value.
    return [=](FenetreEssai&) { QTest::keyClick(QApplication::focusWidget(), cle, modificateurs); };
}

