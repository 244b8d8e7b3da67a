#include "historique/changement.h"

#include <utility>

Changement::Changement(std::function<void(const core::Etat&)> ramene, const core::Etat& avant,
                       const core::Etat& apres, const QString& cause, Frappe frappe)
    : QUndoCommand(cause), ramene_(std::move(ramene)), avant_(avant), apres_(apres), frappe_(frappe) {}

// QUndoStack asks mergeWith only of two commands of the same id other than -1: typed ones.
int Changement::id() const { return frappe_ == Frappe::Aucune ? -1 : 1; }

bool Changement::mergeWith(const QUndoCommand* suivant) {
    const auto& frappe = static_cast<const Changement&>(*suivant);
    if (frappe.frappe_ != Frappe::Suite) return false;
    apres_ = frappe.apres_;
    setText(frappe.text());
    // The stack drops a merged command left obsolete.
    setObsolete(avant_ == apres_);
    return true;
}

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
