#include "Un_Main/affichage.h"

#include <exception>

#include "Un_Main/etat_fenetre.h"
#include "Un_Main/fenetre.h"

namespace {
const QString Inactif = QStringLiteral(" - - - ");

// Only a to z: the names compared are ASCII, and other letters keep their case.
char16_t MajusculeAscii(QChar c) {
    return c >= u'a' && c <= u'z' ? c.unicode() - (u'a' - u'A') : c.unicode();
}

// Compared in place: the refresh looks up ten boxes among 35 names, and upper-cased copies of
// the names cost it more than all its other work outside Qt.
bool MemeNom(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (MajusculeAscii(a[i]) != MajusculeAscii(b[i])) return false;
    }
    return true;
}

void EcritReel(const QString& texte) {
    ReelAffiche = texte;
    Frm_Main->Ed_Reel->SetText(texte);
}

void Active(std::initializer_list<plateforme::TControl*> controles, bool actif) {
    for (plateforme::TControl* controle : controles) controle->SetEnabled(actif);
}

TEdit& BoiteBinaire(int k) {
    return dynamic_cast<TEdit&>(*ChercheComposant(Texte(core::NomBoiteBinaire(k))));
}
}  // namespace

core::OrdreOctets OrdreChoisi() {
    return Frm_Main->Rb_Intel->Checked() ? core::OrdreOctets::Intel : core::OrdreOctets::Motorola;
}

plateforme::TComponent* ChercheComposant(const QString& nom) {
    for (int i = 0; i < Frm_Main->ComponentCount(); ++i) {
        plateforme::TComponent* composant = Frm_Main->Components(i);
        if (MemeNom(composant->Name(), nom)) return composant;
    }
    return nullptr;
}

void ModeEntier() {
    TFrm_Main& f = *Frm_Main;
    Active({f.Ed_NonSigne, f.Bt_NS_Mini, f.Bt_NS_Maxi, f.Ed_Signe, f.Bt_S_Mini, f.Bt_S_Maxi}, true);
    EcritReel(Inactif);
    Active({f.Ed_Reel, f.Bt_R_Mini, f.Bt_R_Maxi}, false);
}

void ModeReel() {
    TFrm_Main& f = *Frm_Main;
    f.Ed_NonSigne->SetText(Inactif);
    Active({f.Ed_NonSigne, f.Bt_NS_Mini, f.Bt_NS_Maxi}, false);
    f.Ed_Signe->SetText(Inactif);
    Active({f.Ed_Signe, f.Bt_S_Mini, f.Bt_S_Maxi}, false);
    Active({f.Ed_Reel, f.Bt_R_Mini, f.Bt_R_Maxi}, true);
}

void AfficheValeur() {
    TFrm_Main& f = *Frm_Main;
    // The decimal texts go in before the fields are enabled, so that coming back from a real
    // type their change handlers see disabled fields and read nothing.
    std::exception_ptr sansTexteReel;
    if (core::EstEntier(Donnee)) {
        f.Ed_NonSigne->SetText(Texte(core::DecimalNonSigne(Donnee)));
        f.Ed_Signe->SetText(Texte(core::DecimalSigne(Donnee)));
        ModeEntier();
    } else {
        QString reel;
        try {
            reel = Texte(core::ReelEnTexte(Donnee));
        } catch (const core::EInvalidOp&) {
            // Reported once every other view agrees with the bytes.
            sansTexteReel = std::current_exception();
        }
        EcritReel(reel);
        ModeReel();
    }

    const core::OrdreOctets ordre = OrdreChoisi();
    const int n = core::Taille(Donnee);
    for (int k = 1; k <= 10; ++k) {
        TEdit& boite = BoiteBinaire(k);
        if (k <= n) {
            const std::uint8_t b = Donnee.Valeur[core::IndexOctet(Donnee, ordre, k) - 1];
            // Built group by group in the field: with two bytes or more it is always rewritten,
            // so that after Alt+Z or Alt+U in the focused field the caret stands at the start
            // with nothing selected, even when the bytes shown did not change.
            const QString groupe = Texte(core::EnHexa(b, 2));
            f.Ed_Hexa->SetText(k == 1 ? groupe : f.Ed_Hexa->Text() + u' ' + groupe);
            boite.SetText(Texte(core::BinaireOctet(b)));
        }
        boite.SetVisible(k <= n);
    }
    f.Lb_Taille->SetCaption(Texte(core::TexteTaille(Donnee)));

    if (sansTexteReel) std::rethrow_exception(sansTexteReel);
}
