#pragma once
// A panel beside the form, as a dock of the frame ("volet"). Until the panel is first shown it
// is only its entry in the "Affichage" menu, with its text, key and tooltip, so that a start with
// the panel closed builds nothing of it. The entry's first use, or Construit, builds the dock
// around the panel and puts the dock's own toggle action, with the same text, key and tooltip,
// in the entry's place in the menu and among the window's keys: from then on the dock shows and
// hides itself, however it was closed.
//
// It knows neither the panel nor where the dock goes: the frame gives it the panel's builder and
// places the dock as it is built.
#include <QString>
#include <functional>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;
class QWidget;

class Volet {
public:
    struct Entree {
        QString nom;    // the dock's objectName, by which the saved arrangement knows it
        QString titre;  // the dock's title, and the start of its tooltip
        QString texte;  // the menu entry, with its letter
        Qt::Key touche;
        QString bulle;  // the menu entry's tooltip
        // What "Qu'est-ce que c'est ?" says of the panel after the dock's tooltip, and of each of
        // its controls that has no explanation of its own.
        QString explication;
    };

    // Where the dock stands: never placed yet, placed by the frame's default arrangement, or put
    // by the user or by the saved arrangement, where the frame leaves it.
    enum class Place { APlacer, ParDefaut, Choisie };

    // contenu builds the panel (and what holds it in the dock) the first time it is needed;
    // place puts the new dock into the window.
    Volet(QMainWindow& cadre, QMenu& menu, Entree entree, std::function<QWidget*()> contenu,
          std::function<void(Volet&)> place);
    Volet(const Volet&) = delete;
    Volet& operator=(const Volet&) = delete;

    const QString& Nom() const { return entree_.nom; }
    // Null until built.
    QDockWidget* Dock() const { return dock_; }
    // The dock, built and placed, hidden, if it was not yet.
    QDockWidget& Construit();
    // Shown, or in a tab behind another dock.
    bool Ouvert() const;
    // Opens it as its menu entry would, building it first if needed.
    void Ouvre();

    Place place = Place::APlacer;
    // Open as the frame last saw it.
    bool ouvert = false;

private:
    QMainWindow& cadre_;
    QMenu& menu_;
    const Entree entree_;
    std::function<QWidget*()> contenu_;
    std::function<void(Volet&)> place_;
    // The menu entry until the dock exists.
    QAction* lanceur_;
    QDockWidget* dock_ = nullptr;
};
