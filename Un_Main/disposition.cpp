// The window as it is built: every control of the plan (plan_fenetre.h) in the plan's order, at
// its place in pixels at 96 dpi, with its text; then the labels' fields, the tab sequence and the
// handlers. Qt scales these pixels on denser screens.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <array>
#include <utility>

#include "Un_Main/affichage.h"
#include "Un_Main/ajustement_style.h"
#include "Un_Main/explications_sur_demande.h"
#include "Un_Main/fenetre.h"
#include "Un_Main/plan_fenetre.h"
#include "core/liste_types.h"

namespace {
QString Texte(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The controls as built, in the plan's order.
using Construits = std::array<plateforme::TControl*, plan::Controles.size()>;

// Control i of the plan; the plan puts a group box before what it holds, so it is built already.
plateforme::TControl* Construit(TFrm_Main& f, std::size_t i, const Construits& construits,
                                ExplicationsSurDemande& explications) {
    using enum plan::Sorte;
    const plan::Controle& plan = plan::Controles[i];
    auto& parent = plan::Parents[i] == plan::LaFenetre
                       ? static_cast<plateforme::TWinControl&>(f)
                       : dynamic_cast<plateforme::TWinControl&>(*construits[plan::Parents[i]]);
    const QString nom = Texte(plan.nom);
    const QString texte = Texte(plan.texte);
    plateforme::TControl* controle = nullptr;
    switch (plan.sorte) {
    case EtiquetteDeChamp:
    case Etiquette: {
        auto* etiquette = new TLabel(parent, nom);
        etiquette->SetAlignment(plan.sorte == Etiquette ? plateforme::taLeftJustify
                                                        : plateforme::taRightJustify);
        etiquette->SetCaption(texte);
        controle = etiquette;
        break;
    }
    case Liste: {
        auto* liste = new TComboBox(parent, nom);
        QStringList articles;
        for (const core::ArticleDeType& article : core::ListeDesTypes) articles << Texte(article.texte);
        liste->SetItems(articles);
        liste->setMaxVisibleItems(static_cast<int>(articles.size()));
        controle = liste;
        break;
    }
    // A field's text is the refresh's to write.
    case Champ: controle = new TEdit(parent, nom); break;
    case Bouton: {
        auto* bouton = new TButton(parent, nom);
        bouton->SetCaption(texte);
        controle = bouton;
        break;
    }
    case Groupe: {
        auto* groupe = new TGroupBox(parent, nom);
        groupe->SetCaption(texte);
        controle = groupe;
        break;
    }
    case Radio: {
        auto* radio = new TRadioButton(parent, nom);
        radio->SetCaption(texte);
        controle = radio;
        break;
    }
    }
    controle->SetBounds(plan.gauche, plan.haut, plan.largeur, plan.hauteur);
    if (plan.AuLargeDuTexte()) dynamic_cast<TLabel&>(*controle).SetAutoSize(true);
    controle->Widget().setToolTip(Texte(plan.bulle));
    if (!plan.bulle.empty()) explications.Explique(controle->Widget(), plan);
    if (!plan.nomAccessible.empty()) controle->Widget().setAccessibleName(Texte(plan.nomAccessible));
    return controle;
}

// The control the plan names; a name not in the plan does not compile.
template <typename Classe, std::size_t indice>
Classe* Controle(const Construits& construits) {
    return &dynamic_cast<Classe&>(*construits[indice]);
}

// Qt lays out every new edit field once in the application's font before it takes its
// window's: built under the window's font, the controls make the start-up load one font
// instead of two (a twentieth of its instructions). The error box keeps the application's font.
class PoliceDeConstruction {
public:
    explicit PoliceDeConstruction(const QFont& police) : application_(QApplication::font()) {
        QApplication::setFont(police);
    }
    ~PoliceDeConstruction() { QApplication::setFont(application_); }
    PoliceDeConstruction(const PoliceDeConstruction&) = delete;
    PoliceDeConstruction& operator=(const PoliceDeConstruction&) = delete;

private:
    const QFont application_;
};
}  // namespace

TFrm_Main::TFrm_Main() : TForm(QStringLiteral("Frm_Main")) {
    SetCaption(Texte(plan::Titre));
    SetClientSize(plan::LargeurClient, plan::HauteurClient);
    // The layout was drawn for an 8-point sans-serif interface font at 96 dpi; Qt keeps the
    // proportions on other densities since both are in device-independent units. The usual
    // Linux interface fonts are wider than the one it was drawn for: a condensed face keeps
    // "Valeur maximum" and "0000 0000" inside their controls.
    QFont police = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    police.setStyleHint(QFont::SansSerif);
    police.setPointSize(8);
    police.setStretch(QFont::SemiCondensed);
    setFont(police);
    Construits construits{};
    auto* explications = new ExplicationsSurDemande(this);
    {
        const PoliceDeConstruction construction(police);
        for (std::size_t i = 0; i < plan::Controles.size(); ++i) {
            construits[i] = Construit(*this, i, construits, *explications);
        }
    }
    Lb_Type = Controle<TLabel, plan::Indice("Lb_Type")>(construits);
    CB_Type = Controle<TComboBox, plan::Indice("CB_Type")>(construits);
    Lb_Taille1 = Controle<TLabel, plan::Indice("Lb_Taille1")>(construits);
    Lb_Taille = Controle<TLabel, plan::Indice("Lb_Taille")>(construits);
    Lb_NonSigne = Controle<TLabel, plan::Indice("Lb_NonSigne")>(construits);
    Ed_NonSigne = Controle<TEdit, plan::Indice("Ed_NonSigne")>(construits);
    Bt_NS_Mini = Controle<TButton, plan::Indice("Bt_NS_Mini")>(construits);
    Bt_NS_Maxi = Controle<TButton, plan::Indice("Bt_NS_Maxi")>(construits);
    Lb_Signe = Controle<TLabel, plan::Indice("Lb_Signe")>(construits);
    Ed_Signe = Controle<TEdit, plan::Indice("Ed_Signe")>(construits);
    Bt_S_Mini = Controle<TButton, plan::Indice("Bt_S_Mini")>(construits);
    Bt_S_Maxi = Controle<TButton, plan::Indice("Bt_S_Maxi")>(construits);
    Lb_Reel = Controle<TLabel, plan::Indice("Lb_Reel")>(construits);
    Ed_Reel = Controle<TEdit, plan::Indice("Ed_Reel")>(construits);
    Bt_R_Mini = Controle<TButton, plan::Indice("Bt_R_Mini")>(construits);
    Bt_R_Maxi = Controle<TButton, plan::Indice("Bt_R_Maxi")>(construits);
    Lb_HExa = Controle<TLabel, plan::Indice("Lb_HExa")>(construits);
    Ed_Hexa = Controle<TEdit, plan::Indice("Ed_Hexa")>(construits);
    Lb_Binaire = Controle<TLabel, plan::Indice("Lb_Binaire")>(construits);
    Ed_Binaire01 = Controle<TEdit, plan::Indice("Ed_Binaire01")>(construits);
    Ed_Binaire02 = Controle<TEdit, plan::Indice("Ed_Binaire02")>(construits);
    Ed_Binaire03 = Controle<TEdit, plan::Indice("Ed_Binaire03")>(construits);
    Ed_Binaire04 = Controle<TEdit, plan::Indice("Ed_Binaire04")>(construits);
    Ed_Binaire05 = Controle<TEdit, plan::Indice("Ed_Binaire05")>(construits);
    Ed_Binaire06 = Controle<TEdit, plan::Indice("Ed_Binaire06")>(construits);
    Ed_Binaire07 = Controle<TEdit, plan::Indice("Ed_Binaire07")>(construits);
    Ed_Binaire08 = Controle<TEdit, plan::Indice("Ed_Binaire08")>(construits);
    Ed_Binaire09 = Controle<TEdit, plan::Indice("Ed_Binaire09")>(construits);
    Ed_Binaire10 = Controle<TEdit, plan::Indice("Ed_Binaire10")>(construits);
    Bt_Tout_0 = Controle<TButton, plan::Indice("Bt_Tout_0")>(construits);
    Bt_Tout_1 = Controle<TButton, plan::Indice("Bt_Tout_1")>(construits);
    GB_mode = Controle<TGroupBox, plan::Indice("GB_mode")>(construits);
    Rb_Intel = Controle<TRadioButton, plan::Indice("Rb_Intel")>(construits);
    Rb_Motorola = Controle<TRadioButton, plan::Indice("Rb_Motorola")>(construits);
    Bt_Quitter = Controle<TButton, plan::Indice("Bt_Quitter")>(construits);
    // Checked before any handler is bound, so nothing runs.
    Rb_Motorola->SetChecked(true);

    // A caption tells what its field does, under the mouse and to "Qu'est-ce que c'est ?" as well.
    const auto legende = [explications](TLabel* etiquette, plateforme::TWinControl* champ) {
        etiquette->SetFocusControl(champ);
        etiquette->setToolTip(champ->Widget().toolTip());
        explications->ExpliqueCommeSonChamp(*etiquette, champ->Widget());
    };
    legende(Lb_Type, CB_Type);
    legende(Lb_NonSigne, Ed_NonSigne);
    legende(Lb_Signe, Ed_Signe);
    legende(Lb_Reel, Ed_Reel);
    legende(Lb_HExa, Ed_Hexa);
    legende(Lb_Binaire, Ed_Binaire01);
    // "Taille :" is read with the size it captions, as the eye reads them together.
    Lb_Taille1->setBuddy(Lb_Taille);

    SetTabOrder({CB_Type, Ed_NonSigne, Bt_NS_Mini, Bt_NS_Maxi, Ed_Signe, Bt_S_Mini, Bt_S_Maxi,
                 Ed_Reel, Bt_R_Mini, Bt_R_Maxi, Ed_Hexa, Ed_Binaire01, Ed_Binaire02,
                 Ed_Binaire03, Ed_Binaire04, Ed_Binaire05, Ed_Binaire06, Ed_Binaire07,
                 Ed_Binaire08, Ed_Binaire09, Ed_Binaire10, Bt_Tout_0, Bt_Tout_1, Rb_Intel,
                 Rb_Motorola, Bt_Quitter});

    // A handler of the window bound to a control's event, whatever the event's arguments.
    const auto lie = [this](auto gestionnaire) {
        return [this, gestionnaire](TObject* Sender, auto&&... arguments) {
            (this->*gestionnaire)(Sender, std::forward<decltype(arguments)>(arguments)...);
        };
    };
    OnCreate = lie(&TFrm_Main::FormCreate);
    CB_Type->OnChange = lie(&TFrm_Main::CB_TypeChange);
    Ed_NonSigne->OnChange = lie(&TFrm_Main::Ed_NonSigneChange);
    Ed_Signe->OnChange = lie(&TFrm_Main::Ed_SigneChange);
    for (TEdit* champ : {Ed_NonSigne, Ed_Signe, Ed_Reel}) {
        champ->OnKeyDown = lie(&TFrm_Main::Ed_NombreKeyDown);
    }
    Bt_NS_Mini->OnClick = lie(&TFrm_Main::Bt_NS_MiniClick);
    Bt_NS_Maxi->OnClick = lie(&TFrm_Main::Bt_NS_MaxiClick);
    Bt_S_Mini->OnClick = lie(&TFrm_Main::Bt_S_MiniClick);
    Bt_S_Maxi->OnClick = lie(&TFrm_Main::Bt_S_MaxiClick);
    Bt_R_Mini->OnClick = lie(&TFrm_Main::Bt_R_MiniClick);
    Bt_R_Maxi->OnClick = lie(&TFrm_Main::Bt_R_MaxiClick);
    Ed_Reel->OnEnter = lie(&TFrm_Main::Ed_ReelEnter);
    Ed_Reel->OnExit = lie(&TFrm_Main::Ed_ReelExit);
    Ed_Reel->OnKeyPress = lie(&TFrm_Main::Ed_ReelKeyPress);
    Ed_Hexa->OnEnter = lie(&TFrm_Main::Ed_HexaEnter);
    Ed_Hexa->OnExit = lie(&TFrm_Main::Ed_HexaExit);
    Ed_Hexa->OnKeyPress = lie(&TFrm_Main::Ed_HexaKeyPress);
    for (TEdit* boite : {Ed_Binaire01, Ed_Binaire02, Ed_Binaire03, Ed_Binaire04, Ed_Binaire05,
                         Ed_Binaire06, Ed_Binaire07, Ed_Binaire08, Ed_Binaire09, Ed_Binaire10}) {
        boite->OnExit = lie(&TFrm_Main::Ed_BinaireExit);
        boite->OnKeyPress = lie(&TFrm_Main::Ed_BinaireKeyPress);
    }
    Bt_Tout_0->OnClick = lie(&TFrm_Main::Bt_Tout_0Click);
    Bt_Tout_1->OnClick = lie(&TFrm_Main::Bt_Tout_1Click);
    Rb_Intel->OnClick = lie(&TFrm_Main::Rb_IntelClick);
    Rb_Motorola->OnClick = lie(&TFrm_Main::Rb_MotorolaClick);
    Bt_Quitter->OnClick = lie(&TFrm_Main::Bt_QuitterClick);

    AjusteAuStyle(*this);
}
