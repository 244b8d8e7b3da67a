#pragma once
// The "Édition" menu: "Copier comme" and its five forms of the value, "Valeurs remarquables" of
// the current real type, "Coller des octets" (Ctrl+Shift+V) and "Changer le signe" (Ctrl+−, on
// the keypad too). Its keys work from
// anywhere in the window, a field included, and none is a key the fields use: Ctrl+V stays a
// field's own paste of text, and "-" typed, from the keypad or not, stays a character.
class QMenu;
class QMenuBar;
class QWidget;
namespace porte {
class Forme;
}

// The commands go to the form through the door; the copies and the paste go through the
// clipboard. The menu is returned for the frame's own entries.
QMenu& AjouteMenuEdition(QMenuBar& barre, QWidget& fenetre, porte::Forme& forme);
