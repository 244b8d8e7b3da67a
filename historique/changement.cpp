#include "historique/changement.h"

#include "historique/historique.h"

Changement::Changement(Historique& historique, const core::Etat& avant, const core::Etat& apres,
                       const QString& cause)
    : QUndoCommand(cause), historique_(historique), avant_(avant), apres_(apres) {}

void Changement::undo() {
    fait_ = false;
    historique_.Ramene(avant_);
}

// QUndoStack::push redoes the command it is given: that first time the form has made the change.
void Changement::redo() {
    if (fait_) return;
    fait_ = true;
    historique_.Ramene(apres_);
}
