#pragma once
// One change of the value in the history: the value before and after it, and what made it as its
// text. Undone or redone, it hands its value to whoever brings values back to the form (the
// history); pushed, it does nothing, since the form already shows it. The next key typed into the
// same field (Frappe::Suite) merges into it: the value after is then that key's, the text its,
// and a typing that comes back to the value before leaves no change at all.
#include <QUndoCommand>
#include <functional>

#include "core/etat.h"


class Changement : public QUndoCommand {
public:
    // Whether a text typed into a field made it, and whether that typing goes on from the change
    // before, in the same field, without anything between.
    enum class Frappe { Aucune, Premiere, Suite };

    Changement(std::function<void(const core::Etat&)> ramene, const core::Etat& avant, const core::Etat& apres,
               const QString& cause, Frappe frappe = Frappe::Aucune);

    const core::Etat& Avant() const { return avant_; }
    const core::Etat& Apres() const { return apres_; }

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* suivant) override;

private:
    const std::function<void(const core::Etat&)> ramene_;
    const core::Etat avant_;
    core::Etat apres_;
    const Frappe frappe_;
    bool fait_ = true;
};
