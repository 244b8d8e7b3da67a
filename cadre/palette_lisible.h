#pragma once
// Every text of the window readable against what lies under it: at least 4.5:1 (see
// core/contraste.h), whatever the style or palette. Some styles dim the whole window when it is
// not the active one below that: Adwaita-Dark writes its text #919190 on #303030 (4.18:1), which
// reads as disabled; Fusion writes white on its #308CC6 selection (3.69:1). The colour that
// fails is moved as little as reaches 4.5:1; every other colour stays the style's.
//
// It changes colours only; disabled controls, which need not be read, keep the style's dimmed
// ones. It knows nothing of the window's controls.
#include <QPalette>

class QWidget;

// The roles of `palette` that fail, corrected, and only those: the palette has no other role of
// its own, so that a widget given it takes the rest from its parent as before.
QPalette CorrectionsDeContraste(const QPalette& palette);

// Gives the window the corrections of the application's palette now and again whenever the
// style or the application's palette changes. Its children, and docks floated from it, take
// them from the window.
void GardeLaPaletteLisible(QWidget& fenetre);
