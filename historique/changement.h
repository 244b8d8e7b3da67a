#pragma once
// One change of the value in the history: the value before and after it, and what made it as its
// text. Undone or redone, it hands its value to whoever brings values back to the form (the
// history); pushed, it does nothing, since the form already shows it.
#include <QUndoCommand>
#include <functional>

#include "core/etat.h"


class Changement : public QUndoCommand {
public:
    Changement(std::function<void(const core::Etat&)> ramene, const core::Etat& avant, const core::Etat& apres,
               const QString& cause);

    const core::Etat& Avant() const { return avant_; }
    const core::Etat& Apres() const { return apres_; }

    void undo() override;
    void redo() override;

private:
    const std::function<void(const core::Etat&)> ramene_;
    const core::Etat avant_;
    const core::Etat apres_;
    bool fait_ = true;
};
