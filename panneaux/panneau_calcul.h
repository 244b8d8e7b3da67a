#pragma once
// The panel "Calcul": one operation of the machine on the window's value A and a second value B
// that the user types, under the window's type, with the result as the window would show it, the
// exact result and the error beside it for a real, the flags the operation raises, and why a
// result is undefined.
//
// A is the value the panel is handed (Montre); B is read from its field by the window's own reader
// of the type, again whenever the type changes. It never changes the window's value itself:
// "Utiliser le résultat" and "Échanger A et B" hand the new value to OnAdopte, whose handler makes
// it the window's and shows the new state with Montre. Every text comes from the core.
//
// Keys: Alt+V to B's field, Alt+O to the operation, Alt+L to the rounding direction, Alt+E uses
// the result, Alt+C swaps A and B; none is one of the window's own letters.
#include <QFrame>
#include <array>
#include <functional>
#include <optional>

#include "core/calcul.h"
#include "core/etat.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TexteLong;

class PanneauCalcul : public QFrame {
public:
    explicit PanneauCalcul(QWidget* parent = nullptr);

    // The window's value and byte order: the result is computed again when they changed.
    void Montre(const core::Etat& a, core::OrdreOctets ordre);

    // A value to make the window's: the result, or B with A's type. Run as a handler of the
    // platform: an exception goes to the application's error box, never into Qt.
    std::function<void(const core::Etat& valeur)> OnAdopte;

    QLineEdit& ChampB() const { return *champB_; }
    QComboBox& ListeOperations() const { return *operations_; }
    QComboBox& ListeArrondis() const { return *arrondis_; }
    QPushButton& BoutonUtiliser() const { return *utiliser_; }
    QPushButton& BoutonBDeA() const { return *bDeA_; }
    QPushButton& BoutonEchanger() const { return *echanger_; }

private:
    void RemplitLesOperations();
    void LitB();
    void Recalcule();
    void MontreLeResultat(const core::ResultatCalcul& resultat);
    void BPrendA();
    void Echange();

    QLineEdit* a_;
    QLineEdit* champB_;
    QLabel* lectureB_;
    QComboBox* operations_;
    QComboBox* arrondis_;
    QLabel* indefini_;
    QLineEdit* hexa_;
    QLineEdit* nonSigne_;
    QLineEdit* signe_;
    QLineEdit* reel_;
    QLineEdit* ecart_;
    QLabel* titreExact_;
    TexteLong* exact_;
    std::array<QLabel*, 6> drapeaux_;
    QPushButton* utiliser_;
    QPushButton* bDeA_;
    QPushButton* echanger_;
    QFormLayout* entree_;
    QFormLayout* formulaire_;

    core::Etat valeurA_{};
    core::OrdreOctets ordre_ = core::OrdreOctets::Intel;
    core::Etat valeurB_{};
    core::ResultatCalcul resultat_{};
    // What the result shown was computed from, so that a refresh that changes nothing costs nothing.
    struct Calcul {
        core::Etat a, b;
        core::OrdreOctets ordre;
        int operation, arrondi;
        char separateur;
    };
    static bool Meme(const Calcul& x, const Calcul& y);
    std::optional<Calcul> calcule_;
};
