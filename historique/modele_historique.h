#pragma once
// The history's entries as a table for the panel: entry 0 is the value before the oldest change
// kept ("Valeur de départ"), entry n the value after the nth change; one column says what made
// it, the other gives the value (core::TexteDeLaValeur). The entry the form shows is marked "▶"
// and in bold; the entries after it, undone, are in italics; their tooltips and what screen
// readers hear say as much in words.
//
// It reads the history's stack and asks the history for each entry's value; it never changes
// either.
#include <QAbstractTableModel>
#include <functional>
#include <utility>

#include "core/etat.h"

class QUndoStack;

class ModeleHistorique : public QAbstractTableModel {
public:
    enum Colonne { ColonneCause, ColonneValeur, NombreDeColonnes };

    // The history's stack, and the value of each entry as the history numbers them.
    ModeleHistorique(const QUndoStack& pile, std::function<core::Etat(int)> valeurDeLEntree)
        : pile_(pile), valeurDeLEntree_(std::move(valeurDeLEntree)) {}

    // Brought into line with the history after each move of its stack.
    void Suit();
    // What made the entry: "Valeur de départ" for entry 0.
    QString Cause(int entree) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const QUndoStack& pile_;
    const std::function<core::Etat(int)> valeurDeLEntree_;
    // The rows the views know of.
    int lignes_ = 1;
};
