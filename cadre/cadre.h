#pragma once
// The main window as the desktop sees it: a menu bar above the client area (the form with its
// 35 controls, which keeps its size and places), the panels that open beside it, and a status
// line under them that says what the last reading or button did. The window grows to hold an
// open panel and gives its size back when the panel closes. Panels are built when first
// opened, so a start with every panel closed costs nothing more.
//
// Where the window would not fit the screen's available area, the form and the panels scroll
// between the menu bar and the status line, in a window as large as that area allows; wherever
// it fits, there is no scroll area at all and the window is exactly as it is on a large screen.
#include <QWidget>

#include "porte/forme.h"

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollArea;
class QStatusBar;
class QVBoxLayout;
class PanneauLectures;
class PanneauAnatomie;

class CadreFenetre : public QWidget, public porte::Ecouteur {
public:
    // Takes the form in as its client area and listens to it; the form's caption is the
    // window's. The form must outlive the frame's use of it: the frame holds it as a child.
    explicit CadreFenetre(porte::Forme& forme);
    ~CadreFenetre() override;

    // Brings the open panels into line with the value, its type and the byte order.
    void ValeurMontree(const core::Etat& valeur, core::OrdreOctets ordre) override;

    // Shows a line of the core's explanations in the status line, where screen readers hear it
    // too, the same line again included; the empty line clears it.
    void Explique(const std::string& ligne) override;

    QMenuBar& BarreDeMenus() const { return *barre_; }
    QStatusBar& LigneDEtat() const { return *ligne_; }
    QLabel& Explication() const { return *explication_; }
    // The scroll area around the form and the panels; null while the window fits the screen.
    QScrollArea* Defilement() const { return defilement_; }
    // Null until the panel is first opened.
    PanneauAnatomie* Anatomie() const { return anatomie_; }
    PanneauLectures* Lectures() const { return lectures_; }

protected:
    bool event(QEvent* evenement) override;

private:
    QStatusBar* ConstruitLigneDEtat();
    QAction* ActionDePanneau(QMenu& menu, const QString& texte, Qt::Key touche, const QString& bulle,
                             void (CadreFenetre::*montre)(bool));
    void MontreAnatomie(bool ouvert);
    void MontreLectures(bool ouvert);
    void APropos();
    // Checked before the window is first shown, when a panel opens or closes and when the
    // window goes to another screen (see cadre_ecran.cpp).
    void AjusteALEcran();
    void Defile(bool defile);

    porte::Forme& forme_;
    QMenuBar* barre_;
    QVBoxLayout* colonne_;
    // The row of the form and the open panels: under the menu bar, or in the scroll area.
    QHBoxLayout* rangee_;
    QStatusBar* ligne_ = nullptr;
    QLabel* explication_ = nullptr;
    QScrollArea* defilement_ = nullptr;
    bool ecranSuivi_ = false;
    PanneauAnatomie* anatomie_ = nullptr;
    PanneauLectures* lectures_ = nullptr;
};
