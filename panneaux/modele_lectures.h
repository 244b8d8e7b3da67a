#pragma once
// The readings of core::Lectures as a table model: a row a reading, in the core's order, and the
// columns "Type", "Taille", "Intel (petit-boutiste)" and "Motorola (gros-boutiste)". The view only
// shows what this model gives.
//
// The columns "Intel (petit-boutiste)" and "Motorola (gros-boutiste)" say in full, in their
// tooltip and to screen readers, what they read: "octets 1..n lus en Intel (petit-boutiste)".
//
// The rows of the current type (both integer rows of its width) are marked twice: in bold, and
// by "▶" in their vertical header, so that the mark does not rest on a font alone. A screen
// reader reads a cell as its own text, "1,5", with its column's header and its row's: the row
// header reads the row's type, "réel double", and once, for a marked row, "réel double, type
// courant". A reading cell's description says what it reads: "octets 1..8 lus en Intel
// (petit-boutiste)".
//
// The cells of the "Intel" and "Motorola" columns are editable: the panel writes what is typed
// there into the value (see PanneauLectures), never into this model, which only shows.
#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/etat.h"

class ModeleLectures : public QAbstractTableModel {
public:
    enum Colonne { ColonneType, ColonneTaille, ColonneIntel, ColonneMotorola, NombreDeColonnes };

    explicit ModeleLectures(QObject* parent = nullptr);

    // Reads the value; nothing at all when its bytes, its type and the decimal separator are
    // those shown already, and only the mark when the type alone changed. Until the first call,
    // the window's start: type 1, ten zero bytes. The view is told only of the cells whose text
    // changed and of the rows whose mark moved.
    void Montre(const core::Etat& e);

    // The type code of the window that choosing this row picks, 0 for none (see core::TypeDeLecture).
    std::uint8_t TypeDeLaLigne(int ligne) const;
    // Whether the column shows a reading, in the byte order of OrdreDeLaColonne.
    static bool EstUneLecture(int colonne);
    static core::OrdreOctets OrdreDeLaColonne(int colonne);
    bool EstMarquee(int ligne) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Ligne {
        std::array<QString, NombreDeColonnes> textes;
    };

    static std::vector<Ligne> Lit(const core::Etat& e);
    void PrendLesTextes(std::vector<Ligne>&& lues);
    void DeplaceLaMarque(std::uint8_t ancienType);
    QVariant DonneeDeCellule(int ligne, int colonne, int role) const;

    core::Etat montre_{};
    std::vector<Ligne> lignes_;
    char separateur_;  // core::SeparateurDecimal when lignes_ were read
};
