#pragma once
// What a screen reader sees of the bit grid: the grid, named "Bits de la valeur", whose children
// are its cells in reading order (child 0 is the top bit 8n - 1, child 8n - 1 is bit 0). A cell
// is a check box, checked when its bit is 1 and named "bit 63, bit entier, 1"; its toggle action
// asks for the flip as a click does, and its focus action makes it the current cell.
//
// Cells have no QObject of their own. The grid's interface makes a cell's interface when first
// asked for it, registers it with Qt's cache and deletes it when the number of bits changes or
// the grid goes.
#include <QAccessible>
#include <QAccessibleWidget>
#include <vector>

class GrilleBits;

class AccessibleGrille : public QAccessibleWidget {
public:
    explicit AccessibleGrille(GrilleBits* grille);
    ~AccessibleGrille() override;

    int childCount() const override;
    QAccessibleInterface* child(int rang) const override;
    int indexOfChild(const QAccessibleInterface* enfant) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The current cell while the grid has the focus.
    QAccessibleInterface* focusChild() const override;

    void OublieLesCellules();

private:
    GrilleBits* Grille() const;

    mutable std::vector<QAccessible::Id> cellules_;  // by rank; 0 for a cell not made yet
};

// Qt's factory for GrilleBits, installed by every grid (Qt keeps one copy).
QAccessibleInterface* FabriqueAccessibleGrille(const QString& classe, QObject* objet);

// What the grid tells a screen reader; the announcements do nothing while none listens.
// The number of bits changed: the old cells go, the new ones are made when asked for.
void RemplaceLesCellules(GrilleBits& grille);
// A bit's value changed: its check box state and its name.
void AnnonceLaValeur(GrilleBits& grille, int bit);
// A bit changed fields: its name.
void AnnonceLeNom(GrilleBits& grille, int bit);
// The current cell has the focus.
void AnnonceLeBitCourant(GrilleBits& grille);
