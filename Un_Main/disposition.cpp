// The window as it is built: every control in the order the window owns them (the order the
// refresh's lookup by name scans), at its place in pixels at 96 dpi, with its text, tab
// position, accelerator and handlers. Qt scales these pixels on denser screens.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "Un_Main/fenetre.h"
#include "Un_Main/icone.h"

using plateforme::taLeftJustify;
using plateforme::taRightJustify;

namespace {
TLabel* Etiquette(TFrm_Main& f, const char* nom, int gauche, int haut, const QString& texte) {
    auto* etiquette = new TLabel(f, nom);
    etiquette->SetBounds(gauche, haut, 74, 13);
    etiquette->SetAlignment(taRightJustify);
    etiquette->SetCaption(texte);
    return etiquette;
}

TEdit* Champ(plateforme::TWinControl& parent, const char* nom, int gauche, int haut, int largeur) {
    auto* champ = new TEdit(parent, nom);
    champ->SetBounds(gauche, haut, largeur, 21);
    return champ;
}

TButton* Bouton(TFrm_Main& f, const char* nom, int gauche, int haut, int largeur,
                const QString& texte) {
    auto* bouton = new TButton(f, nom);
    bouton->SetBounds(gauche, haut, largeur, 25);
    bouton->SetCaption(texte);
    return bouton;
}

// Boxes 01 to 05 on the upper row, 06 to 10 below, 64 pixels apart.
TEdit* BoiteBinaire(TFrm_Main& f, int k) {
    const QString nom = QStringLiteral("Ed_Binaire%1").arg(k, 2, 10, QLatin1Char('0'));
    return Champ(f, qPrintable(nom), 80 + 64 * ((k - 1) % 5), 320 + 24 * ((k - 1) / 5), 57);
}

const QString ValeurMinimum = QStringLiteral("Valeur minimum");
const QString ValeurMaximum = QStringLiteral("Valeur maximum");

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
    SetCaption(QStringLiteral("Représentation de données numériques"));
    SetClientSize(402, 442);
    SetIcon(IconeOctets());
    // The layout was drawn for an 8-point sans-serif interface font at 96 dpi; Qt keeps the
    // proportions on other densities since both are in device-independent units. The usual
    // Linux interface fonts are wider than the one it was drawn for: a condensed face keeps
    // "Valeur maximum" and "0000 0000" inside their controls.
    QFont police = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    police.setStyleHint(QFont::SansSerif);
    police.setPointSize(8);
    police.setStretch(QFont::SemiCondensed);
    setFont(police);
    const PoliceDeConstruction construction(police);

    Lb_Reel = Etiquette(*this, "Lb_Reel", 7, 216, QStringLiteral("&Réel : "));
    Lb_NonSigne = Etiquette(*this, "Lb_NonSigne", 7, 56, QStringLiteral("&Non signé : "));
    Lb_Signe = Etiquette(*this, "Lb_Signe", 7, 136, QStringLiteral("&Signé : "));
    Lb_HExa = Etiquette(*this, "Lb_HExa", 7, 296, QStringLiteral("&Hexadécimal : "));
    Lb_Binaire = Etiquette(*this, "Lb_Binaire", 7, 328, QStringLiteral("&Binaire : "));
    Lb_Taille1 = new TLabel(*this, "Lb_Taille1");
    Lb_Taille1->SetBounds(240, 16, 31, 13);
    Lb_Taille1->SetAlignment(taLeftJustify);
    Lb_Taille1->SetCaption(QStringLiteral("Taille :"));
    Lb_Taille1->SetAutoSize(true);
    Lb_Taille = new TLabel(*this, "Lb_Taille");
    Lb_Taille->SetBounds(272, 16, 121, 13);
    Lb_Taille->SetAlignment(taLeftJustify);
    Lb_Type = Etiquette(*this, "Lb_Type", 7, 16, QStringLiteral("&Type : "));

    CB_Type = new TComboBox(*this, "CB_Type");
    CB_Type->SetBounds(80, 8, 145, 21);
    CB_Type->SetItems({"-- ENTIERS --", "entier court", "entier", "entier long", "-- REELS --",
                       "réel simple précision", "réel", "réel double", "réel étendu"});
    CB_Type->setMaxVisibleItems(9);

    Ed_NonSigne = Champ(*this, "Ed_NonSigne", 80, 48, 313);
    Ed_Signe = Champ(*this, "Ed_Signe", 80, 128, 313);
    Bt_NS_Mini = Bouton(*this, "Bt_NS_Mini", 80, 80, 89, ValeurMinimum);
    Bt_NS_Maxi = Bouton(*this, "Bt_NS_Maxi", 184, 80, 89, ValeurMaximum);
    Bt_S_Mini = Bouton(*this, "Bt_S_Mini", 80, 160, 89, ValeurMinimum);
    Bt_S_Maxi = Bouton(*this, "Bt_S_Maxi", 184, 160, 89, ValeurMaximum);
    Ed_Hexa = Champ(*this, "Ed_Hexa", 80, 288, 313);
    Ed_Binaire01 = BoiteBinaire(*this, 1);
    Bt_Tout_0 = Bouton(*this, "Bt_Tout_0", 80, 376, 89, QStringLiteral("Tout à &Zéro"));
    Bt_Tout_1 = Bouton(*this, "Bt_Tout_1", 80, 408, 89, QStringLiteral("Tout à &Un"));
    Ed_Binaire02 = BoiteBinaire(*this, 2);
    Ed_Binaire03 = BoiteBinaire(*this, 3);
    Ed_Binaire04 = BoiteBinaire(*this, 4);
    Ed_Binaire05 = BoiteBinaire(*this, 5);
    Ed_Binaire06 = BoiteBinaire(*this, 6);
    Ed_Binaire07 = BoiteBinaire(*this, 7);
    Ed_Binaire08 = BoiteBinaire(*this, 8);
    Ed_Binaire09 = BoiteBinaire(*this, 9);
    Ed_Binaire10 = BoiteBinaire(*this, 10);

    GB_mode = new TGroupBox(*this, "GB_mode");
    GB_mode->SetBounds(200, 376, 97, 57);
    GB_mode->SetCaption(QStringLiteral(" &Format "));
    Rb_Intel = new TRadioButton(*GB_mode, "Rb_Intel");
    Rb_Intel->SetBounds(8, 16, 81, 17);
    Rb_Intel->SetCaption(QStringLiteral("Intel"));
    Rb_Motorola = new TRadioButton(*GB_mode, "Rb_Motorola");
    Rb_Motorola->SetBounds(8, 32, 81, 17);
    Rb_Motorola->SetCaption(QStringLiteral("Motorola"));
    // Checked before any handler is bound, so nothing runs.
    Rb_Motorola->SetChecked(true);

    Ed_Reel = Champ(*this, "Ed_Reel", 80, 208, 313);
    Bt_R_Mini = Bouton(*this, "Bt_R_Mini", 80, 240, 89, ValeurMinimum);
    Bt_R_Maxi = Bouton(*this, "Bt_R_Maxi", 184, 240, 89, ValeurMaximum);
    Bt_Quitter = Bouton(*this, "Bt_Quitter", 320, 408, 75, QStringLiteral("&Quitter"));

    Lb_Type->SetFocusControl(CB_Type);
    Lb_NonSigne->SetFocusControl(Ed_NonSigne);
    Lb_Signe->SetFocusControl(Ed_Signe);
    Lb_Reel->SetFocusControl(Ed_Reel);
    Lb_HExa->SetFocusControl(Ed_Hexa);
    Lb_Binaire->SetFocusControl(Ed_Binaire01);

    SetTabOrder({CB_Type, Ed_NonSigne, Bt_NS_Mini, Bt_NS_Maxi, Ed_Signe, Bt_S_Mini, Bt_S_Maxi,
                 Ed_Reel, Bt_R_Mini, Bt_R_Maxi, Ed_Hexa, Ed_Binaire01, Ed_Binaire02,
                 Ed_Binaire03, Ed_Binaire04, Ed_Binaire05, Ed_Binaire06, Ed_Binaire07,
                 Ed_Binaire08, Ed_Binaire09, Ed_Binaire10, Bt_Tout_0, Bt_Tout_1, Rb_Intel,
                 Rb_Motorola, Bt_Quitter});

    const auto lie = [this](void (TFrm_Main::*gestionnaire)(TObject*)) {
        return [this, gestionnaire](TObject* Sender) { (this->*gestionnaire)(Sender); };
    };
    const auto lieTouche = [this](void (TFrm_Main::*gestionnaire)(TObject*, char16_t&)) {
        return [this, gestionnaire](TObject* Sender, char16_t& Key) {
            (this->*gestionnaire)(Sender, Key);
        };
    };
    OnCreate = lie(&TFrm_Main::FormCreate);
    CB_Type->OnChange = lie(&TFrm_Main::CB_TypeChange);
    Ed_NonSigne->OnChange = lie(&TFrm_Main::Ed_NonSigneChange);
    Ed_Signe->OnChange = lie(&TFrm_Main::Ed_SigneChange);
    Bt_NS_Mini->OnClick = lie(&TFrm_Main::Bt_NS_MiniClick);
    Bt_NS_Maxi->OnClick = lie(&TFrm_Main::Bt_NS_MaxiClick);
    Bt_S_Mini->OnClick = lie(&TFrm_Main::Bt_S_MiniClick);
    Bt_S_Maxi->OnClick = lie(&TFrm_Main::Bt_S_MaxiClick);
    Bt_R_Mini->OnClick = lie(&TFrm_Main::Bt_R_MiniClick);
    Bt_R_Maxi->OnClick = lie(&TFrm_Main::Bt_R_MaxiClick);
    Ed_Reel->OnEnter = lie(&TFrm_Main::Ed_ReelEnter);
    Ed_Reel->OnExit = lie(&TFrm_Main::Ed_ReelExit);
    Ed_Reel->OnKeyPress = lieTouche(&TFrm_Main::Ed_ReelKeyPress);
    Ed_Hexa->OnEnter = lie(&TFrm_Main::Ed_HexaEnter);
    Ed_Hexa->OnExit = lie(&TFrm_Main::Ed_HexaExit);
    Ed_Hexa->OnKeyPress = lieTouche(&TFrm_Main::Ed_HexaKeyPress);
    for (TEdit* boite : {Ed_Binaire01, Ed_Binaire02, Ed_Binaire03, Ed_Binaire04, Ed_Binaire05,
                         Ed_Binaire06, Ed_Binaire07, Ed_Binaire08, Ed_Binaire09, Ed_Binaire10}) {
        boite->OnExit = lie(&TFrm_Main::Ed_BinaireExit);
        boite->OnKeyPress = lieTouche(&TFrm_Main::Ed_BinaireKeyPress);
    }
    Bt_Tout_0->OnClick = lie(&TFrm_Main::Bt_Tout_0Click);
    Bt_Tout_1->OnClick = lie(&TFrm_Main::Bt_Tout_1Click);
    Rb_Intel->OnClick = lie(&TFrm_Main::Rb_IntelClick);
    Rb_Motorola->OnClick = lie(&TFrm_Main::Rb_MotorolaClick);
    Bt_Quitter->OnClick = lie(&TFrm_Main::Bt_QuitterClick);
}
