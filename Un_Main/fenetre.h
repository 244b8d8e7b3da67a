#pragma once
// The main window: its 35 controls and the handlers bound to their events.
//
// The window only wires controls to the core. What the value is lives in the module's state
// (etat_fenetre.h); every handler changes it through the core and ends with AfficheValeur, which
// writes every view from the value. Three handlers also write the field they serve: the real
// field's exit puts back the text it had on entry when the typed text is not a number, and the
// hexadecimal field shows its edit form on entry and again after Enter.
#include <QEvent>

#include "plateforme/plateforme.h"

using plateforme::TButton;
using plateforme::TComboBox;
using plateforme::TEdit;
using plateforme::TGroupBox;
using plateforme::TLabel;
using plateforme::TObject;
using plateforme::TRadioButton;

class TFrm_Main : public plateforme::TForm {
public:
    // Builds every control with its place, text and bindings; FormCreate then runs through
    // the application object (TApplication::CreateForm).
    TFrm_Main();

    TLabel* Lb_Type;
    TComboBox* CB_Type;
    TLabel* Lb_Taille1;
    TLabel* Lb_Taille;
    TLabel* Lb_NonSigne;
    TEdit* Ed_NonSigne;
    TButton* Bt_NS_Mini;
    TButton* Bt_NS_Maxi;
    TLabel* Lb_Signe;
    TEdit* Ed_Signe;
    TButton* Bt_S_Mini;
    TButton* Bt_S_Maxi;
    TLabel* Lb_Reel;
    TEdit* Ed_Reel;
    TButton* Bt_R_Mini;
    TButton* Bt_R_Maxi;
    TLabel* Lb_HExa;
    TEdit* Ed_Hexa;
    TLabel* Lb_Binaire;
    TEdit* Ed_Binaire01;
    TEdit* Ed_Binaire02;
    TEdit* Ed_Binaire03;
    TEdit* Ed_Binaire04;
    TEdit* Ed_Binaire05;
    TEdit* Ed_Binaire06;
    TEdit* Ed_Binaire07;
    TEdit* Ed_Binaire08;
    TEdit* Ed_Binaire09;
    TEdit* Ed_Binaire10;
    TButton* Bt_Tout_0;
    TButton* Bt_Tout_1;
    TGroupBox* GB_mode;
    TRadioButton* Rb_Intel;
    TRadioButton* Rb_Motorola;
    TButton* Bt_Quitter;

    void FormCreate(TObject* Sender);
    void CB_TypeChange(TObject* Sender);
    void Ed_NonSigneChange(TObject* Sender);
    void Ed_SigneChange(TObject* Sender);
    void Ed_NombreKeyDown(TObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void Bt_NS_MiniClick(TObject* Sender);
    void Bt_NS_MaxiClick(TObject* Sender);
    void Bt_S_MiniClick(TObject* Sender);
    void Bt_S_MaxiClick(TObject* Sender);
    void Bt_R_MiniClick(TObject* Sender);
    void Bt_R_MaxiClick(TObject* Sender);
    void Ed_ReelEnter(TObject* Sender);
    void Ed_ReelExit(TObject* Sender);
    void Ed_ReelKeyPress(TObject* Sender, char16_t& Key);
    void Ed_HexaEnter(TObject* Sender);
    void Ed_HexaExit(TObject* Sender);
    void Ed_HexaKeyPress(TObject* Sender, char16_t& Key);
    void Ed_BinaireExit(TObject* Sender);
    void Ed_BinaireKeyPress(TObject* Sender, char16_t& Key);
    void Bt_Tout_0Click(TObject* Sender);
    void Bt_Tout_1Click(TObject* Sender);
    void Rb_IntelClick(TObject* Sender);
    void Rb_MotorolaClick(TObject* Sender);
    void Bt_QuitterClick(TObject* Sender);

protected:
    // The user may change the regional settings while the program runs.
    void changeEvent(QEvent* event) override;
};

// The one main window, set by Application->CreateForm before the window is built.
extern TFrm_Main* Frm_Main;
