#pragma once
// The number's anatomy beside the window: the value's bits by field, its class, each field's
// value, its exact decimal value, its shortest writing, its hexadecimal float, the weight of its
// last bit, and two buttons that step to the neighbouring values; under an integer type, how its
// top bit weighs.
//
// It only shows: every text comes from the core, and what the user does in it (a bit flipped,
// a step) goes to OnBascule, OnPrecedent and OnSuivant, whose handlers store the change and
// refresh every view of the window, this panel included.
#include <QFrame>
#include <functional>

#include "core/etat.h"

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
    QPushButton& BoutonPrecedent() const { return *precedent_; }
    QPushButton& BoutonSuivant() const { return *suivant_; }

    std::function<void(int bit)> OnBascule;
    std::function<void()> OnPrecedent;
    std::function<void()> OnSuivant;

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
    QLineEdit* hexaFlottant_;
    QLineEdit* ulp_;
    QPushButton* precedent_;
    QPushButton* suivant_;
    QFormLayout* formulaire_;
    // What is shown, so that a refresh that changes nothing here costs nothing.
    core::Etat montre_{};
    char separateur_ = 0;
    bool dejaMontre_ = false;
};
