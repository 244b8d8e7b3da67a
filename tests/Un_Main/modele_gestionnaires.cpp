#include "modele_gestionnaires.h"

#include <QByteArray>
#include <string>
#include <utility>

#include "Un_Main/etat_fenetre.h"
#include "core/core.h"
#include "panneaux/panneau_anatomie.h"
#include "panneaux/panneau_lectures.h"

namespace {

// What a handler's action does to the bytes, made on the model; empty when it leaves them.
using Operation = std::function<void(core::Etat&)>;

std::function<void(const QString&)> signale;
core::Etat modele;
int gestionnairesEnCours = 0;

QString Decrit(const core::Etat& e) {
    const QByteArray octets(reinterpret_cast<const char*>(e.Valeur.data()), static_cast<int>(e.Valeur.size()));
    return QString("type %1, octets %2").arg(e.TypeCourant).arg(QString::fromLatin1(octets.toHex(' ').toUpper()));
}

// Runs a handler between the model's operation and the comparison. Outside any other handler
// the model first takes the bytes as they are; a handler nested in another one (a field written
// by a refresh) is applied on top of the outer one's operation.
void Verifie(const QString& nom, const Operation& operation, const std::function<void()>& gestionnaire) {
    if (gestionnairesEnCours == 0) modele = Donnee;
    if (operation) operation(modele);
    ++gestionnairesEnCours;
    const auto compare = [&] {
        --gestionnairesEnCours;
        if (Donnee.Valeur != modele.Valeur || Donnee.TypeCourant != modele.TypeCourant)
            signale(QString("%1 : %2 au lieu de %3").arg(nom, Decrit(Donnee), Decrit(modele)));
    };
    try {
        gestionnaire();
    } catch (...) {
        compare();
        throw;
    }
    compare();
}

void Modelise(plateforme::TNotifyEvent& gestionnaire, const QString& nom, const Operation& operation) {
    if (!gestionnaire) return;
    gestionnaire = [g = gestionnaire, nom, operation](plateforme::TObject* Sender) {
        Verifie(nom, operation, [&] { g(Sender); });
    };
}

// Enter in a field reads it as leaving it does; any other key leaves the bytes.
void ModeliseLaTouche(plateforme::TKeyPressEvent& gestionnaire, const QString& nom, const Operation& entree) {
    if (!gestionnaire) return;
    gestionnaire = [g = gestionnaire, nom, entree](plateforme::TObject* Sender, char16_t& Key) {
        Verifie(nom, Key == 13 ? entree : Operation(), [&] { g(Sender, Key); });
    };
}

// Up and Down, alone or from the keypad, first read a field as leaving it does (`lecture`, false
// when that stops the handler), then step the value to its neighbour; any other key leaves the
// bytes.
void ModeliseLesPas(TEdit* champ, const std::function<bool(core::Etat&)>& lecture) {
    plateforme::TKeyEvent& gestionnaire = champ->OnKeyDown;
    if (!gestionnaire) return;
    gestionnaire = [g = gestionnaire, nom = champ->Name() + ".OnKeyDown", lecture](
                       plateforme::TObject* Sender, int& Key, Qt::KeyboardModifiers Shift) {
        Operation pas;
        if ((Shift & ~Qt::KeypadModifier) == Qt::NoModifier && (Key == Qt::Key_Up || Key == Qt::Key_Down)) {
            pas = [lecture, suivant = Key == Qt::Key_Up](core::Etat& e) {
                if (lecture && !lecture(e)) return;
                suivant ? core::Suivant(e) : core::Precedent(e);
            };
        }
        Verifie(nom, pas, [&] { g(Sender, Key, Shift); });
    };
}

void ModeliseLeChamp(TEdit* champ, const Operation& change, const Operation& sortie) {
    const QString nom = champ->Name();
    Modelise(champ->OnEnter, nom + ".OnEnter", {});
    Modelise(champ->OnChange, nom + ".OnChange", change);
    Modelise(champ->OnExit, nom + ".OnExit", sortie);
    ModeliseLaTouche(champ->OnKeyPress, nom + ".OnKeyPress", sortie);
}

std::string Texte(const TEdit* champ) { return champ->Text().toStdString(); }

// A decimal field is read when the user changes its text while it has the focus. Only the user
// types: a change made inside another handler is the program's own writing.
Operation LectureDecimale(TEdit* champ, void (*lecteur)(core::Etat&, std::string_view)) {
    return [champ, lecteur](core::Etat& e) {
        if (champ->Focused() && gestionnairesEnCours == 0) lecteur(e, Texte(champ));
    };
}

// The real field is read when it is left with a text the user changed; a text that is not a
// number or that overflows leaves the bytes, and an overflow stops the handler (false).
bool LitLeReel(TEdit* champ, core::Etat& e) {
    if (champ->Text() == ReelAffiche) return true;
    try {
        core::LitReel(e, Texte(champ));
    } catch (const core::EConvertError&) {
    } catch (const core::EOverflow&) {
        return false;
    }
    return true;
}

Operation LectureReelle(TEdit* champ) {
    return [champ](core::Etat& e) { LitLeReel(champ, e); };
}

// The type the list's current item leaves chosen, a heading sending the user on as the list does.
std::uint8_t TypeDeLArticle(int article, std::uint8_t avant) {
    const std::uint8_t type = core::TypeDeLArticle(core::ArticleAtteint(article, avant));
    return type != 0 ? type : avant;
}

}  // namespace

void ModeliseLesGestionnaires(TFrm_Main& f, std::function<void(const QString&)> faute) {
    signale = std::move(faute);

    ModeliseLeChamp(f.Ed_NonSigne, LectureDecimale(f.Ed_NonSigne, core::LitNonSigne), {});
    ModeliseLeChamp(f.Ed_Signe, LectureDecimale(f.Ed_Signe, core::LitSigne), {});
    ModeliseLeChamp(f.Ed_Reel, {}, LectureReelle(f.Ed_Reel));
    ModeliseLesPas(f.Ed_NonSigne, {});
    ModeliseLesPas(f.Ed_Signe, {});
    ModeliseLesPas(f.Ed_Reel, [champ = f.Ed_Reel](core::Etat& e) { return LitLeReel(champ, e); });
    ModeliseLeChamp(f.Ed_Hexa, {}, [champ = f.Ed_Hexa](core::Etat& e) { core::LitHexa(e, Texte(champ)); });
    TEdit* const boites[] = {f.Ed_Binaire01, f.Ed_Binaire02, f.Ed_Binaire03, f.Ed_Binaire04, f.Ed_Binaire05,
                             f.Ed_Binaire06, f.Ed_Binaire07, f.Ed_Binaire08, f.Ed_Binaire09, f.Ed_Binaire10};
    for (int k = 1; k <= 10; ++k) {
        TEdit* boite = boites[k - 1];
        ModeliseLeChamp(boite, {}, [boite, k, intel = f.Rb_Intel](core::Etat& e) {
            core::LitBinaire(e, Texte(boite), k, intel->Checked() ? core::OrdreOctets::Intel : core::OrdreOctets::Motorola);
        });
    }

    const std::pair<TButton*, void (*)(core::Etat&)> boutons[] = {
        {f.Bt_NS_Mini, core::MiniNonSigne}, {f.Bt_NS_Maxi, core::MaxiNonSigne}, {f.Bt_S_Mini, core::MiniSigne},
        {f.Bt_S_Maxi, core::MaxiSigne},     {f.Bt_R_Mini, core::MiniReel},      {f.Bt_R_Maxi, core::MaxiReel},
        {f.Bt_Tout_0, core::ToutAZero},     {f.Bt_Tout_1, core::ToutAUn}};
    for (const auto& [bouton, operation] : boutons) Modelise(bouton->OnClick, bouton->Name() + ".OnClick", operation);
    Modelise(f.Bt_Quitter->OnClick, "Bt_Quitter.OnClick", {});
    Modelise(f.Rb_Intel->OnClick, "Rb_Intel.OnClick", {});
    Modelise(f.Rb_Motorola->OnClick, "Rb_Motorola.OnClick", {});
    Modelise(f.CB_Type->OnChange, "CB_Type.OnChange", [liste = f.CB_Type](core::Etat& e) {
        core::ChoisitType(e, TypeDeLArticle(liste->currentIndex(), e.TypeCourant));
    });
}

void ModeliseLAnatomie(PanneauAnatomie& panneau) {
    panneau.OnBascule = [g = panneau.OnBascule](int bit) {
        Verifie(QString("Anatomie.OnBascule %1").arg(bit), [bit](core::Etat& e) { core::BasculeBit(e, bit); },
                [&] { g(bit); });
    };
    panneau.OnPrecedent = [g = panneau.OnPrecedent] { Verifie("Anatomie.OnPrecedent", core::Precedent, g); };
    panneau.OnSuivant = [g = panneau.OnSuivant] { Verifie("Anatomie.OnSuivant", core::Suivant, g); };
}

void ModeliseLesLectures(PanneauLectures& panneau) {
    panneau.OnChoisitType = [g = panneau.OnChoisitType](std::uint8_t code) {
        Verifie(QString("Lectures.OnChoisitType %1").arg(code), [code](core::Etat& e) { core::ChoisitType(e, code); },
                [&] { g(code); });
    };
}
