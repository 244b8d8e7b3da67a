#include "Un_Main/affichage.h"

#include <array>
#include <exception>

#include "Un_Main/etat_fenetre.h"
#include "Un_Main/fenetre.h"
#include "Un_Main/noms_accessibles.h"

namespace {
const QString Inactif = QStringLiteral(" - - - ");

// Only a to z: the names compared are ASCII, and other letters keep their case.
char16_t MajusculeAscii(QChar c) {
    return c >= u'a' && c <= u'z' ? c.unicode() - (u'a' - u'A') : c.unicode();
}

// Compared in place, and from the end: the refresh looks up ten boxes among 35 names at every
// call, and the boxes' names differ only in their last digits.
bool MemeNom(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = a.size(); i-- > 0;) {
        if (a[i] != b[i] && MajusculeAscii(a[i]) != MajusculeAscii(b[i])) return false;
    }
    return true;
}

// How many refreshes are running: the decimal fields' change handlers read nothing meanwhile.
int profondeur = 0;

struct Rafraichissement {
    Rafraichissement() { ++profondeur; }
    ~Rafraichissement() { --profondeur; }
    Rafraichissement(const Rafraichissement&) = delete;
    Rafraichissement& operator=(const Rafraichissement&) = delete;
};

// A new text in the focused field puts its caret at the end, where the user goes on typing.
void EcritDecimal(TEdit& champ, const QString& texte) {
    if (champ.Text() == texte) return;
    champ.SetText(texte);
    if (champ.Focused()) champ.SetSelStart(static_cast<int>(texte.size()));
}

void EcritReel(const QString& texte) {
    ReelAffiche = texte;
    Frm_Main->Ed_Reel->SetText(texte);
}

void Active(std::initializer_list<plateforme::TControl*> controles, bool actif) {
    for (plateforme::TControl* controle : controles) controle->SetEnabled(actif);
}

// The boxes' names, made once: the refresh looks all ten up at every call.
const QString& NomBoite(int k) {
    static const std::array<QString, 10> noms = [] {
        std::array<QString, 10> faits;
        for (int i = 1; i <= 10; ++i) faits[i - 1] = Texte(core::NomBoiteBinaire(i));
        return faits;
    }();
    return noms[k - 1];
}

TEdit& BoiteBinaire(int k) { return dynamic_cast<TEdit&>(*ChercheComposant(NomBoite(k))); }
}  // namespace

core::OrdreOctets OrdreChoisi() {
    return Frm_Main->Rb_Intel->Checked() ? core::OrdreOctets::Intel : core::OrdreOctets::Motorola;
}

plateforme::TComponent* ChercheComposant(const plateforme::TForm& fenetre, const QString& nom) {
    for (int i = 0; i < fenetre.ComponentCount(); ++i) {
        plateforme::TComponent* composant = fenetre.Components(i);
        if (MemeNom(composant->Name(), nom)) return composant;
    }
    return nullptr;
}

plateforme::TComponent* ChercheComposant(const QString& nom) {
    return ChercheComposant(*Frm_Main, nom);
}

void ModeEntier() {
    TFrm_Main& f = *Frm_Main;
    Active({f.Ed_NonSigne, f.Bt_NS_Mini, f.Bt_NS_Maxi, f.Ed_Signe, f.Bt_S_Mini, f.Bt_S_Maxi}, true);
    EcritReel(Inactif);
    Active({f.Ed_Reel, f.Bt_R_Mini, f.Bt_R_Maxi}, false);
    DecritSansObjet(*f.Ed_NonSigne, false);
    DecritSansObjet(*f.Ed_Signe, false);
    DecritSansObjet(*f.Ed_Reel, true);
}

void ModeReel() {
    TFrm_Main& f = *Frm_Main;
    EcritDecimal(*f.Ed_NonSigne, Inactif);
    Active({f.Ed_NonSigne, f.Bt_NS_Mini, f.Bt_NS_Maxi}, false);
    EcritDecimal(*f.Ed_Signe, Inactif);
    Active({f.Ed_Signe, f.Bt_S_Mini, f.Bt_S_Maxi}, false);
    Active({f.Ed_Reel, f.Bt_R_Mini, f.Bt_R_Maxi}, true);
    DecritSansObjet(*f.Ed_NonSigne, true);
    DecritSansObjet(*f.Ed_Signe, true);
    DecritSansObjet(*f.Ed_Reel, false);
}

bool RafraichissementEnCours() { return profondeur > 0; }

void Explique(const std::string& ligne, const std::string& champ) {
    if (Entourage) Entourage->Explique(ligne, champ);
}

void Applique(const core::Issue& issue) {
    Explique(issue.explication, issue.champ);
    Donnee = issue.etat;
    issue.Leve();
}

void AfficheValeur() {
    TFrm_Main& f = *Frm_Main;
    const Rafraichissement enCours;
    // The decimal texts go in before the fields are enabled, so that coming back from a real
    // type they are written into disabled fields.
    std::exception_ptr sansTexteReel;
    if (core::EstEntier(Donnee)) {
        EcritDecimal(*f.Ed_NonSigne, Texte(core::DecimalNonSigne(Donnee)));
        EcritDecimal(*f.Ed_Signe, Texte(core::DecimalSigne(Donnee)));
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
    f.Ed_Hexa->SetText(Texte(core::HexaAffichage(Donnee, ordre)));
    NommeHexaAffiche(*f.Ed_Hexa, ordre);
    // With two bytes or more the field ends every refresh with the caret at the start and
    // nothing selected, even when its text stays the same: Alt+Z or Alt+U in the focused field
    // (or Enter, before the edit form goes back) leave it so. A single byte is written only when
    // it changes.
    if (n >= 2) f.Ed_Hexa->SetSelStart(0);
    for (int k = 1; k <= 10; ++k) {
        TEdit& boite = BoiteBinaire(k);
        if (k <= n) {
            const std::uint8_t b = Donnee.Valeur[core::IndexOctet(Donnee, ordre, k) - 1];
            boite.SetText(Texte(core::BinaireOctet(b)));
            NommeBoite(boite, Donnee, ordre, k);
            boite.SetVisible(true);
        } else {
            // The boxes shown are always the first ones: past the type's bytes, the first box
            // already hidden has only hidden boxes after it.
            if (!boite.Visible()) break;
            boite.SetVisible(false);
        }
    }
    f.Lb_Taille->SetCaption(Texte(core::TexteTaille(Donnee)));
    if (Entourage) Entourage->ValeurMontree(Donnee, ordre);

    if (sansTexteReel) std::rethrow_exception(sansTexteReel);
}

void AfficheHexaSaisie() {
    TEdit& hexa = *Frm_Main->Ed_Hexa;
    hexa.SetText(Texte(core::HexaSaisie(Donnee)));
    NommeHexaSaisi(hexa);
}
