#pragma once
// "Raccourcis clavier": the keys of the program's window in a window of its own, never modal, in
// a tree of four columns' rows grouped by where the key works (the menus, the window, the form's
// Alt letters, the buttons without one, the keys that are no command). Its owner builds it only
// when the user first asks for it and hands it the list anew each time it is shown, read from
// the window as it then stands (raccourcis.h). Escape closes it.
#include <QWidget>

#include "aide/raccourcis.h"

class QTreeWidget;

class FenetreRaccourcis : public QWidget {
public:
    explicit FenetreRaccourcis(QWidget& proprietaire);

    // Filled with the list, then shown, raised and made the active window.
    void Montre(const ListeDesRaccourcis& liste);

    QTreeWidget& Arbre() const { return *arbre_; }

private:
    QTreeWidget* arbre_;
};
