#pragma once
// The readings of core::Lectures as a table model: a row a reading, in the core's order, and the
// columns "Type", "Taille", "Intel" and "Motorola". The view only shows what this model gives.
//
// The rows of the current type (both integer rows of its width) are marked twice: in bold, and
// by "▶" in their vertical header, so that the mark does not rest on a font alone. A screen
// reader reads every cell of a row as the row: "réel double, 8 octets, Intel : 1,5, Motorola :
// 3,13983658588571E-319" (Qt::AccessibleTextRole); the cell's own column and text come after it
// (Qt::AccessibleDescriptionRole), and the header cell of a marked row says "type courant".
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
        QString accessible;  // the whole row, as a screen reader reads it
    };

    static std::vector<Ligne> Lit(const core::Etat& e);
    void PrendLesTextes(std::vector<Ligne>&& lues);
    void DeplaceLaMarque(std::uint8_t ancienType);
    QVariant DonneeDeCellule(int ligne, int colonne, int role) const;

    core::Etat montre_{};
    std::vector<Ligne> lignes_;
    char separateur_;  // core::SeparateurDecimal when lignes_ were read
};
