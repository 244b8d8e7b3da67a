#pragma once
// The bits of the value in one widget that paints a cell per bit, not a widget per cell.
//
// Bits are numbered in the n × 8-bit value, from 8n - 1 (top bit of byte n) down to 0 (lowest
// bit of byte 1), whatever byte order the window shows. The cells show 0 or 1, top bit first, two
// bytes to a row (see DispositionGrille). Each field of the current type is told apart three
// ways: its colour, its name over its cells in each row, and a legend line such as
// "exposant (bits 62 à 52)"; a ruler gives the first and last bit numbers of every byte.
//
// The grid never changes the value: a click on a cell, Space on the current cell or a screen
// reader's toggle action asks for the flip with BasculeDemandee, and the owner shows the new
// value with Montre. The arrow keys move the current cell (Left and Right along the bits, Up and
// Down by rows), Home and End go to the first cell (the top bit) and the last (bit 0).
//
// A screen reader sees the cells as check boxes (see AccessibleGrille), child 0 for the top bit.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <QRegion>
#include <QWidget>
#include <array>
#include <vector>

#include "vues/grille_bits_disposition.h"
#include "vues/grille_bits_teintes.h"
#include "core/anatomie.h"
#include "core/etat.h"

class GrilleBits : public QWidget {
    Q_OBJECT

public:
    explicit GrilleBits(QWidget* parent = nullptr);

    // Shows bytes 1..n of octets (n from 0 to 10; byte 1 holds bits 7..0) under the given fields,
    // highest first as core::Champs gives them. Bits of no field are grey and named by number
    // alone. Showing what is already shown does nothing at all, so it may be called on every
    // refresh of the window; a new value under the same fields repaints only the cells of the
    // bits that changed.
    void Montre(const core::Octets& octets, int n, const std::vector<core::Champ>& champs);

    int NombreDeBits() const { return 8 * n_; }
    // For 0 <= bit < NombreDeBits(), as are the bits below.
    bool Bit(int bit) const {
        return (octets_[static_cast<std::size_t>(bit / 8)] >> (bit % 8)) & 1;
    }
    // "bit 63, bit entier, 1" with the separator ", "; "bit 3, 1" for a bit of no field.
    QString TexteDuBit(int bit, QStringView separateur) const;
    // "exposant (bits 62 à 52)", "signe (bit 63)": one line a field, as shown under the cells.
    const QStringList& Legende() const { return legende_; }

    // Cells in reading order: rank 0 is the top bit 8n - 1, rank 8n - 1 is bit 0.
    int BitDuRang(int rang) const { return NombreDeBits() - 1 - rang; }
    int RangDuBit(int bit) const { return NombreDeBits() - 1 - bit; }
    QRect RectangleDuBit(int bit) const { return disposition_.Cellule(bit); }
    // -1 where the point is on no cell.
    int BitEn(QPoint point) const { return disposition_.BitEn(point); }

    // The cell that Space flips and that has the focus frame. A new value leaves it on its bit;
    // a new n puts it back on the top bit.
    int BitCourant() const { return courant_; }
    void ChoisitBit(int bit);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user asked to flip this bit (0 = lowest bit of byte 1, 8n - 1 = top bit of byte n).
    void BasculeDemandee(int bit);

protected:
    bool event(QEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;

private:
    static constexpr int BitsMax = 80;
    static constexpr int SansChamp = -1;
    using Teintes = QVarLengthArray<Teinte, 4>;  // one a field, in the order of champs_

    bool MemesChamps(const std::vector<core::Champ>& champs) const;
    void PrendLesChamps(const std::vector<core::Champ>& champs);
    void Dispose();
    bool BitChange(const core::Octets& anciens, int bit) const;
    void RepeintLesBitsChanges(const core::Octets& anciens);
    const Teinte& TeinteDuBit(int bit, const Teintes& teintes, const Teinte& gris) const;
    // Each draws only its parts that meet the region being painted.
    void DessineCellules(QPainter& peintre, const QRegion& zone, const Teintes& teintes,
                         const Teinte& gris) const;
    void DessineNomsEtNumeros(QPainter& peintre, const QRegion& zone,
                              const Teintes& teintes) const;
    void DessineLegende(QPainter& peintre, const QRegion& zone, const Teintes& teintes) const;

    core::Octets octets_{};
    int n_ = 0;
    std::vector<core::Champ> champs_;
    std::vector<QString> noms_;
    QStringList legende_;
    std::array<int, BitsMax> champDuBit_{};  // index in champs_, or SansChamp
    int courant_ = 0;
    DispositionGrille disposition_;
};
