#pragma once
// A small window built with the layer, every event of which writes a line to a journal:
//
//   Lb_Alpha "&Alpha : " -> Ed_Alpha        Lb_Beta "&Bêta : " -> Ed_Beta
//   CB_Liste  "-- TITRE --", "un", "deux", "trois"
//   Bt_Zero "Tout à &Zéro"   Bt_Un "Tout à &Un"
//   GB_Ordre " &Format " holding Rb_Intel and Rb_Motorola (checked)
//
// Tab sequence: CB_Liste, Ed_Alpha, Ed_Beta, Bt_Zero, Bt_Un, the checked radio button.
#include <QStringList>
#include <functional>
#include <memory>

#include "plateforme/plateforme.h"
#include "tests/plateforme/boite_erreur.h"

using namespace plateforme;

class FenetreEssai : public TForm {
public:
    FenetreEssai();

    TLabel* Lb_Alpha;
    TEdit* Ed_Alpha;
    TLabel* Lb_Beta;
    TEdit* Ed_Beta;
    TComboBox* CB_Liste;
    TButton* Bt_Zero;
    TButton* Bt_Un;
    TGroupBox* GB_Ordre;
    TRadioButton* Rb_Intel;
    TRadioButton* Rb_Motorola;

    // One line per event: "Ed_Alpha.OnExit, focus Ed_Beta", "Ed_Alpha.OnChange «ab» 0" (text
    // and SelStart), "Ed_Alpha.OnKeyPress 13", "CB_Liste.OnChange 2", "Rb_Intel.OnClick,
    // coché Rb_Intel" (the checked radio buttons at that moment), "Bt_Zero.OnClick".
    QStringList journal;

    // Shows the window and waits until the X server has made it active.
    [[nodiscard]] bool MontreEtActive();
    // The control of that name (as the window's own lookup by name finds it).
    TWinControl& Controle(const QString& nom) const;
    // Gives the focus to a control directly, without running or logging its events.
    void PlaceLeFocus(TWinControl& controle);
};

// What every test starts from: a new window with `texteAlpha` in Ed_Alpha, shown and active, the
// focus in Ed_Alpha with the caret at the end of its text, an empty journal. Null when the window
// system does not make the window active.
std::unique_ptr<FenetreEssai> FenetreDeDepart(const QString& texteAlpha = {});

// What a table row does to the window.
using Action = std::function<void(FenetreEssai&)>;
// The key pressed on the control that has the focus.
Action Touche(Qt::Key cle, Qt::KeyboardModifiers modificateurs = {});
