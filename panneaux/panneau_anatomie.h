#pragma once
// The number's anatomy beside the window: the value's bits by field, its class, each field's
// value, its exact decimal value, its shortest writing, its hexadecimal float, the weight of its
// last bit, and two buttons that step to the neighbouring values; under an integer type, how its
// top bit weighs.
//
// It never changes the value: every text comes from the core, and what the user does in it (a
// bit flipped, a step, a hexadecimal float typed) goes to OnBascule, OnPrecedent, OnSuivant and
// OnHexaFlottant, whose handlers store the change and refresh every view of the window, this
// panel included.
#include <QFrame>
#include <functional>
#include <string>

#include "core/etat.h"

class ChampSaisie;
class GrilleBits;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TexteLong;

class PanneauAnatomie : public QFrame {
public:
    explicit PanneauAnatomie(QWidget* parent);

    void Montre(const core::Etat&);

    GrilleBits& Grille() const { return *grille_; }
    ChampSaisie& ChampHexaFlottant() const { return *hexaFlottant_; }
    QPushButton& BoutonPrecedent() const { return *precedent_; }
    QPushButton& BoutonSuivant() const { return *suivant_; }

    std::function<void(int bit)> OnBascule;
    std::function<void()> OnPrecedent;
    std::function<void()> OnSuivant;
    // A text typed into "Hexadécimal flottant" (UTF-8), read on Enter or when the field is left.
    // A text taken is shown with Montre before the handler returns; a text refused is not, and
    // stays in the field for the user to correct. Run as a handler of the platform: an exception
    // goes to the application's error box, never into Qt.
    std::function<void(const std::string& texte)> OnHexaFlottant;

protected:
    bool event(QEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;

private:
    GrilleBits* grille_;
    QLabel* classe_;
    QLabel* champs_;
    QLabel* titreExacte_;
    TexteLong* exacte_;
    QLineEdit* plusCourte_;
    ChampSaisie* hexaFlottant_;
    QLineEdit* ulp_;
    QPushButton* precedent_;
    QPushButton* suivant_;
    QFormLayout* formulaire_;
    // What is shown, so that a refresh that changes nothing here costs nothing.
    core::Etat montre_{};
    char separateur_ = 0;
    bool dejaMontre_ = false;
    // Counts the values shown, so that a request knows whether its value was shown.
    unsigned montres_ = 0;
};
