#pragma once
// Where each part of the bit grid lies, in the widget's pixels: one rule for painting the cells,
// for mapping a click back to its bit and for the size the widget asks for.
//
// Two bytes to a row (one for a one-byte value), top bit first, a gap between bytes. Rows are
// aligned on the right, as the bits' weights are: bit 0 is always the last cell of the last row,
// each column holds bits of the same weight within their byte, and a value of an odd number of
// bytes leaves the left half of its first row empty. Each row has a band above its cells for the
// fields' names and one below for the bit numbers; the legend, one line a field, comes last.
// Three bytes, a signed integer:
//
//                               s        valeur
//                              [0][1][1][0][0][0][0][1]
//                               23                  16
//                         valeur
//   [0][0][0][0][0][0][0][0]   [0][0][0][0][0][1][0][1]
//    15                   8     7                    0
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QSize>

class DispositionGrille {
public:
    DispositionGrille() = default;
    // n bytes (0 to 10) drawn with the widget's font; the legend's number of lines and the
    // width of its longest text.
    DispositionGrille(int n, int lignesDeLegende, int largeurDeLegende,
                      const QFontMetrics& mesures);

    int BitsParLigne() const { return 8 * octetsParLigne_; }
    int Lignes() const { return lignes_; }
    // The lowest and highest bits of a row (0 is the top row).
    int BasDeLigne(int ligne) const;
    int HautDeLigne(int ligne) const;

    QRect Cellule(int bit) const;
    // The bit whose cell holds the point; -1 between bytes, on a band, in the legend, outside.
    int BitEn(QPoint point) const;
    // The band above the cells haut..bas of one row, where their field's name goes.
    QRect AuDessus(int haut, int bas) const;
    // The place of a bit's number under its cell.
    QRect AuDessous(int bit) const;
    // A legend line: its colour swatch, then its text.
    QRect Echantillon(int rang) const;
    QRect TexteDeLegende(int rang) const;

    QSize Taille() const;

private:
    int n_ = 0;
    int octetsParLigne_ = 1;
    int lignes_ = 0;
    int lignesDeLegende_ = 0;
    int largeurDeLegende_ = 0;
    int marge_ = 0;
    int cote_ = 0;   // of a cell, which holds one digit and a byte's two-digit numbers
    int ecart_ = 0;  // between two bytes of a row
    int bandeNoms_ = 0;
    int bandeNumeros_ = 0;
    int pasDeLigne_ = 0;
    int hauteurLegende_ = 0;  // of one legend line
};
