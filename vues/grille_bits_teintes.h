#pragma once
// The colours of the bit grid's fields: a light set on a light window, a dark set on a dark one,
// chosen by the lightness of the palette's window colour.
//
// Colour is never the only sign of a field; the grid also writes the field's name over its cells
// and in the legend. Every fill keeps a contrast of at least 4.5:1 with the digit written on it.
#include <QColor>
#include <QPalette>
#include <optional>

#include "core/anatomie.h"

struct Teinte {
    QColor fond;   // the cells' fill
    QColor texte;  // the 0 or 1 written on it
    QColor trait;  // the line under the field's name, drawn on the window's colour
};

// By kind, so that a field keeps its colour from one type to the next: the sign, the exponent,
// the integer bit, the significand and an integer's value (its digits, as blue as the
// significand's); the bits of no field (no kind) are grey.
Teinte TeinteDuChamp(std::optional<core::SorteDeChamp> sorte, const QPalette& palette);
