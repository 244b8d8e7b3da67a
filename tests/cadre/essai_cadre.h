#pragma once
// What the frame's tests share, on the program's own window (the test kit essai_octets): where
// the docks stand, told as a line, and whether a control can be brought into sight on the
// screen.
#include <QRect>
#include <QString>
#include <QStringList>

class QDockWidget;
class QWidget;

namespace essai {

// The screen's available area, in the window's pixels.
QRect Ecran();
// Where the widget lies, in the screen's coordinates.
QRect SurLEcran(const QWidget& widget);

// Each open dock in its fixed order, by its panel's title and where it stands ("à droite",
// "à gauche", "en bas", "détaché"), then how docks that share a side stand: "côte à côte" from
// left to right (or top to bottom) or "en onglets" in their tabs' order. For instance
// "Anatomie du nombre à droite, Toutes les lectures à droite, en onglets : Anatomie du nombre |
// Toutes les lectures".
QString Disposition();

// Whether the control can be seen whole on the screen, scrolled into sight if it lies in a
// scroll area, its dock brought forward if it is in a tab behind another: what a user reaches.
// Says why not, or nothing.
QString HorsDAtteinte(QWidget& controle);
// Every control of the form and of the open panels, and the status line, out of reach, one a
// line.
QStringList HorsDAtteinte();

// Every panel closed and placed anew, the window at its first size and place, as the
// "Disposition par défaut" entry leaves it; the settings file (or a folder in its place) removed.
void DispositionDeDepart();

}  // namespace essai
