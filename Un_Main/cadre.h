#pragma once
// The main window as the desktop sees it: a menu bar above the client area (the form with its
// 35 controls, which keeps its size and places), the panels that open beside it, and a status
// line under them that says what the last reading or button did. The window grows to hold an
// open panel and gives its size back when the panel closes. Panels are built when first
// opened, so a start with every panel closed costs nothing more.
#include <QWidget>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class PanneauLectures;
class PanneauAnatomie;
class TFrm_Main;

class CadreFenetre : public QWidget {
public:
    // Takes the form in as its client area; the form stays the program's window for everything
    // else (its caption, icon, showing and closing are this window's).
    explicit CadreFenetre(TFrm_Main& fenetre);

    // Brings the open panels into line with the value, its type and the byte order.
    void Actualise();

    // Shows a line of the core's explanations in the status line, where screen readers hear it
    // too, the same line again included; the empty line clears it.
    void Explique(const QString& ligne);

    QMenuBar& BarreDeMenus() const { return *barre_; }
    QStatusBar& LigneDEtat() const { return *ligne_; }
    QLabel& Explication() const { return *explication_; }
    // Null until the panel is first opened.
    PanneauAnatomie* Anatomie() const { return anatomie_; }
    PanneauLectures* Lectures() const { return lectures_; }

private:
    QStatusBar* ConstruitLigneDEtat();
    QAction* ActionDePanneau(QMenu& menu, const QString& texte, Qt::Key touche, const QString& bulle,
                             void (CadreFenetre::*montre)(bool));
    void MontreAnatomie(bool ouvert);
    void MontreLectures(bool ouvert);
    void APropos();

    QMenuBar* barre_;
    QHBoxLayout* rangee_;
    QStatusBar* ligne_ = nullptr;
    QLabel* explication_ = nullptr;
    PanneauAnatomie* anatomie_ = nullptr;
    PanneauLectures* lectures_ = nullptr;
};
