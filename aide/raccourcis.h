#pragma once
// The keys of a main window, read from the window itself so that the list never names a key the
// window does not have: each menu's Alt letter, each command of the menus with its keys and the
// letters that reach it through the menus, the window's own commands that are in no menu (F6),
// the Alt letters of the controls of the form it holds (captions, buttons, groups), and the
// form's buttons that have none. Only the keys that are no command, which the fields and the
// help windows handle themselves, come from a table (ToucheHorsCommande). Keys are written as
// the desktop writes them, in its language ("Ctrl+Maj+V" under Qt's French texts).
//
// It reads the window and never changes it.
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <span>

class QMainWindow;
class QWidget;

struct Raccourci {
    QString touche;     // "Ctrl+Maj+V"; several keys joined by " ou "; empty for none
    QString parLeMenu;  // "Alt+D, O": the letters that reach it through the menus; empty outside them
    QString commande;   // "Édition › Coller des octets"
};

struct ListeDesRaccourcis {
    QList<Raccourci> menus;       // the menus and their commands, in the menus' order
    QList<Raccourci> fenetre;     // the window's commands in no menu
    QList<Raccourci> formulaire;  // the form's Alt letters, from top to bottom, left to right
    QStringList sansTouche;       // the form's buttons without an Alt letter, by their names
    QList<Raccourci> horsCommande;  // the keys of the table below
};

// A key that is no command: the field or window that handles it does so itself.
struct ToucheHorsCommande {
    QKeySequence touche;
    const char* effet;  // UTF-8
};
std::span<const ToucheHorsCommande> TouchesHorsCommande();

// The keys of fenetre and of formulaire, a form it holds.
ListeDesRaccourcis RaccourcisDe(const QMainWindow& fenetre, const QWidget& formulaire);

// A key as the desktop writes it: "Ctrl+Maj+V".
QString TexteDeTouche(const QKeySequence& touche);
