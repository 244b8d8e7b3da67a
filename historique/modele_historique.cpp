#include "historique/modele_historique.h"

#include <QFont>
#include <QUndoStack>

#include "core/historique.h"

void ModeleHistorique::Suit() {
    // The stack only ever grows or shrinks at its end: a change pushed, the changes undone that a
    // new one drops, the whole stack cleared. At the limit the oldest change goes as a new one
    // comes, so every row's content moves up one: every row is told it changed.
    const int lignes = pile_.count() + 1;
    if (lignes > lignes_) {
        beginInsertRows({}, lignes_, lignes - 1);
        lignes_ = lignes;
        endInsertRows();
    } else if (lignes < lignes_) {
        beginRemoveRows({}, lignes, lignes_ - 1);
        lignes_ = lignes;
        endRemoveRows();
    }
    emit dataChanged(index(0, 0), index(lignes_ - 1, NombreDeColonnes - 1));
}

QString ModeleHistorique::Cause(int entree) const {
    return entree == 0 ? QStringLiteral("Valeur de départ") : pile_.text(entree - 1);
}

int ModeleHistorique::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lignes_; }

int ModeleHistorique::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NombreDeColonnes;
}

QVariant ModeleHistorique::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= lignes_) return {};
    const int entree = index.row();
    const int courante = pile_.index();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == ColonneValeur)
            return QString::fromStdString(core::TexteDeLaValeur(valeurDeLEntree_(entree)));
        return (entree == courante ? QStringLiteral("▶ ") : QString()) + Cause(entree);
    case Qt::FontRole: {
        if (entree < courante) return {};
        QFont police;
        police.setBold(entree == courante);
        police.setItalic(entree > courante);
        return police;
    }
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        if (entree == courante) return QStringLiteral("Valeur actuelle");
        return QString::fromStdString(core::AnnonceDuRetour(core::Retour::RevenirA, Cause(entree).toStdString())) +
               (entree > courante ? QStringLiteral(" (annulée) ; Entrée ou double-clic")
                                  : QStringLiteral(" ; Entrée ou double-clic"));
    default: return {};
    }
}

QVariant ModeleHistorique::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == ColonneCause ? QStringLiteral("Changement") : QStringLiteral("Valeur");
}
