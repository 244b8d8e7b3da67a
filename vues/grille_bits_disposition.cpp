/*
 * Turns the byte count, the legend's size and the font into pixel rectangles for the bit grid. The
 * constructor fixes every length once. Cellule places a bit, BitEn inverts it for clicks, the
 * bands and legend lines are placed from the cells and rows, and Taille adds it all up.
 */
#include "vues/grille_bits_disposition.h"

#include <algorithm>

// Rows are rounded up, so three bytes give two rows of two. A cell is as tall as a line or as wide
// as two zeros, whichever is larger, plus 6.
DispositionGrille::DispositionGrille(int n, int lignesDeLegende, int largeurDeLegende,
                                     const QFontMetrics& mesures)
    : n_(n),
      octetsParLigne_(n > 1 ? 2 : 1),
      lignes_((n + octetsParLigne_ - 1) / octetsParLigne_),
      lignesDeLegende_(lignesDeLegende),
      largeurDeLegende_(largeurDeLegende),
      marge_(4),
      cote_(std::max(mesures.height(), 2 * mesures.horizontalAdvance(u'0')) + 6),
      ecart_(cote_ / 3),
      bandeNoms_(mesures.height() + 3),
      bandeNumeros_(mesures.height()),
      pasDeLigne_(bandeNoms_ + cote_ + bandeNumeros_ + marge_),
      hauteurLegende_(mesures.height() + 4) {}

// Rows count from the top while bit 0 sits in the last row: with three bytes, row 0 starts at bit
// 16 and row 1 at bit 0.
int DispositionGrille::BasDeLigne(int ligne) const {
    return (lignes_ - 1 - ligne) * BitsParLigne();
}

// Capped at the value's top bit, so row 0 of three bytes ends at 23, not 31.
int DispositionGrille::HautDeLigne(int ligne) const {
    return std::min(BasDeLigne(ligne) + BitsParLigne(), 8 * n_) - 1;
}

// Bit 21 of three bytes: row 2 - 1 - 1 = 0, column 15 - 5 = 10, and 10 / 8 adds one byte gap,
// putting it in the second byte.
QRect DispositionGrille::Cellule(int bit) const {
    const int ligne = lignes_ - 1 - bit / BitsParLigne();
    const int colonne = BitsParLigne() - 1 - bit % BitsParLigne();
    return QRect(marge_ + colonne * cote_ + colonne / 8 * ecart_,
                 marge_ + ligne * pasDeLigne_ + bandeNoms_, cote_, cote_);
}

int DispositionGrille::BitEn(QPoint point) const {
    const int x = point.x() - marge_;
    const int y = point.y() - marge_;
    if (x < 0 || y < 0) return -1;
    const int ligne = y / pasDeLigne_;
    const int hauteur = y % pasDeLigne_ - bandeNoms_;
    if (ligne >= lignes_ || hauteur < 0 || hauteur >= cote_) return -1;
    const int largeurOctet = 8 * cote_ + ecart_;
    const int octet = x / largeurOctet;
    const int largeur = x % largeurOctet;
    if (octet >= octetsParLigne_ || largeur >= 8 * cote_) return -1;
    const int colonne = 8 * octet + largeur / cote_;
    const int bit = BasDeLigne(ligne) + BitsParLigne() - 1 - colonne;
    // This test rejects the empty left half of an odd first row: column 3 of row 0 with three
    // bytes would be bit 28, past 23.
    return bit < 8 * n_ ? bit : -1;
}

// haut is the leftmost cell and bas the rightmost; the corner points are inclusive, so the band
// ends one pixel above the cells.
QRect DispositionGrille::AuDessus(int haut, int bas) const {
    const QRect gauche = Cellule(haut);
    return QRect(QPoint(gauche.left(), gauche.top() - bandeNoms_),
                 QPoint(Cellule(bas).right(), gauche.top() - 1));
}

QRect DispositionGrille::AuDessous(int bit) const {
    // Moved down by one cell, then its height cut from cote_ to bandeNumeros_.
    return Cellule(bit).translated(0, cote_).adjusted(0, 0, 0, bandeNumeros_ - cote_);
}

QRect DispositionGrille::Echantillon(int rang) const {
    const int cote = hauteurLegende_ - 4;
    return QRect(marge_, marge_ + lignes_ * pasDeLigne_ + rang * hauteurLegende_ + 2, cote, cote);
}

QRect DispositionGrille::TexteDeLegende(int rang) const {
    const QRect echantillon = Echantillon(rang);
    return QRect(echantillon.right() + 1 + marge_, echantillon.top() - 2, largeurDeLegende_,
                 hauteurLegende_);
}

QSize DispositionGrille::Taille() const {
    const int cellules = BitsParLigne() * cote_ + (octetsParLigne_ - 1) * ecart_;
    const int legende = lignesDeLegende_ > 0 ? hauteurLegende_ + largeurDeLegende_ : 0;
    return QSize(2 * marge_ + std::max(cellules, legende),
                 2 * marge_ + lignes_ * pasDeLigne_ + lignesDeLegende_ * hauteurLegende_);
}
