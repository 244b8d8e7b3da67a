#include "historique/changement.h"

#include <utility>

Changement::Changement(std::function<void(const core::Etat&)> ramene, const core::Etat& avant,
                       const core::Etat& apres, const QString& cause)
    : QUndoCommand(cause), ramene_(std::move(ramene)), avant_(avant), apres_(apres) {}

void Changement::undo() {
    fait_ = false;
    ramene_(avant_);
}

// QUndoStack::push redoes the command it is given: that first time the form has made the change.
void Changement::redo() {
    if (fait_) return;
    fait_ = true;
    ramene_(apres_);
}
