#pragma once
// The history of values: every change of the ten bytes and the type that the form tells, kept in
// one QUndoStack of at most Limite changes (the oldest dropped), each with what made it. Undoing,
// redoing or going back to an entry hands that entry's value to the form through the door's
// Adopte, once, however far it goes.
//
// Whatever made a change (a field, a button, a panel, a paste, a value adopted), the form tells it
// the same way: the line that explains it, then the value it shows. The history records a value
// whose bytes or type differ from the last one it heard. The byte order is a view, never a change;
// the values that its own returns make the form show are not changes either.
//
// A text typed into a field is one change however many keys it took: "3", "30", "300" typed into
// "Non signé" are one entry, "« 300 » dans Non signé", which undo takes back whole. The typing
// ends, and the next change is an entry of its own, when another action is told (a button, another
// field), when the keyboard focus moves, and when the history goes back or forth.
//
// Before going anywhere it has the form read the pending edit of the field being typed into, as
// leaving the field would: what the user typed becomes a change like any other, which undo takes
// back and redo brings again, so nothing typed is lost. When the form refuses that text (its error
// box says why), the history goes nowhere and the text stays in the field.
//
// It never changes the value but through the door, and knows nothing of the form's controls.
#include <QObject>
#include <QUndoStack>
#include <functional>
#include <optional>
#include <string>

#include "core/etat.h"
#include "core/historique.h"

class QAction;
class ModeleHistorique;
namespace porte {
class Forme;
}

class Historique : public QObject {
public:
    static constexpr int Limite = 1000;

    // Builds its two actions (see Annuler, Retablir) as children of the window that holds them.
    Historique(porte::Forme& forme, QWidget& fenetre);
    ~Historique() override;

    // What the form tells, handed on by whoever listens to it: the line explaining the action
    // and the field typed into, if any (porte::Ecouteur), then the value shown.
    void Explique(const std::string& ligne, const std::string& champ);
    void ValeurMontree(const core::Etat& valeur);

    // "Annuler la valeur" (Ctrl+Alt+Z) and "Rétablir la valeur" (Ctrl+Alt+Y): enabled only when
    // there is a change to undo or redo, whose cause their status tip tells. A field's own
    // Ctrl+Z and Ctrl+Y stay its text's.
    QAction& Annuler() const { return *annuler_; }
    QAction& Retablir() const { return *retablir_; }
    void Annule();
    void Retablit();
    // Back (or forth) to the value of that entry: 0 the value before the oldest change kept,
    // n the value after the nth.
    void RevientA(int entree);

    // Told what a return did, for the status line: "Annulé : Tout à Un".
    std::function<void(const std::string& ligne)> OnAnnonce;

    const QUndoStack& Pile() const { return pile_; }
    QUndoStack& Pile() { return pile_; }
    ModeleHistorique& Modele() const { return *modele_; }
    // The value of an entry, as RevientA numbers them.
    core::Etat ValeurDeLEntree(int entree) const;


private:
    // Reads the pending edit, runs a move of the stack, which returns the line that tells it, then
    // adopts the value where the move led and tells that line.
    void Va(const std::function<std::string()>& mouvement);
    void MetAJourLesActions();

    porte::Forme& forme_;
    QUndoStack pile_;
    ModeleHistorique* modele_;
    QAction* annuler_;
    QAction* retablir_;
    // The value last heard, from which the next change starts; none before the form first tells.
    std::optional<core::Etat> montree_;
    // The line of the action whose value comes next, and the field it typed into.
    std::string ligne_;
    std::string champ_;
    // The field whose typing the last change recorded and which goes on; empty when none does.
    std::string saisie_;
    std::optional<core::Etat> vise_;
    // While a return adopts its value, what the form tells is that return, not a change.
    bool retour_ = false;
};
