#pragma once
// The main window as the desktop sees it: a menu bar, the form as its central widget (its 35
// controls keep their size and places), the panels as docks around it, and a status line under
// them that says what the last reading or button did.
//
// Each panel ("Anatomie du nombre", F2; "Toutes les lectures", F3; "Calcul", F4; "Historique",
// F5) is a dock built with its panel
// the first time it is shown, so a start with every panel closed costs nothing more. It can be
// closed, floated, moved to either side or below the form and tabbed with the others. The first
// time, panels open on the right, side by side in a fixed order (the anatomy first); where the
// screen is not wide enough for that, tabbed together, and below the form where even one beside
// it would not fit. F6 and Shift+F6 take the keyboard from the form to each open panel and back.
//
// The window's size follows its docks: without a docked panel it is exactly the form between the
// menu bar and the status line, and it grows to show a panel as it opens, as far as the screen
// allows. Where the screen cannot hold the form whole beside the docked panels, the form scrolls
// in its place; wherever it fits there is no scroll area at all. The window always stays within
// the screen's available area.
//
// The arrangement (which panels are open and where, the window's place and size) is kept in the
// user's settings as the window closes and comes back as it next shows (disposition.cpp); the
// value, its type and byte order are not kept. The frame never changes the value: it knows the
// form only through the door, and hands the panels' requests to it. It hands what the form tells
// to the history of values too (historique/), whose "Annuler la valeur" and "Rétablir la valeur"
// end the "Édition" menu. The "Aide" menu opens the guide (F1) and the list of keys in windows of
// their own, built when first asked for (cadre_aide.cpp), and explains a control (Shift+F1).
#include <QMainWindow>
#include <array>
#include <memory>

#include "porte/forme.h"

class QDockWidget;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollArea;
class QStatusBar;
class QTabBar;
class PanneauLectures;
class PanneauAnatomie;
class PanneauCalcul;
class PanneauHistorique;
class Historique;
class FenetreGuide;
class FenetreRaccourcis;
class Volet;
class ZoneDefilante;

class CadreFenetre : public QMainWindow, public porte::Ecouteur {
public:
    // Takes the form in as its central widget and listens to it; the form's caption is the
    // window's. The form must outlive the frame's use of it: the frame holds it as a child.
    explicit CadreFenetre(porte::Forme& forme);
    ~CadreFenetre() override;

    // Brings the open panels into line with the value, its type and the byte order.
    void ValeurMontree(const core::Etat& valeur, core::OrdreOctets ordre) override;

    // Shows a line of the core's explanations in the status line, where screen readers hear it
    // too, the same line again included; the empty line clears it.
    void Explique(const std::string& ligne, const std::string& champ) override;

    // The arrangement in the user's settings: written as the window closes, read as it first
    // shows. Settings that are missing, unreadable or not this program's give the default
    // arrangement, and a place saved on another screen is brought within this one.
    void GardeLaDisposition() const;
    void RestaureLaDisposition();
    // "Disposition par défaut": every panel closed and placed anew when next opened, the window
    // at its first size, centred in the screen's available area.
    void DispositionParDefaut();

    QMenuBar& BarreDeMenus() const;
    QStatusBar& LigneDEtat() const { return *ligne_; }
    QLabel& Explication() const { return *explication_; }
    // The scroll area around the form; null while the screen holds the form whole.
    QScrollArea* Defilement() const;
    // Null until the panel is first shown.
    PanneauAnatomie* Anatomie() const { return anatomie_; }
    PanneauLectures* Lectures() const { return lectures_; }
    PanneauCalcul* Calcul() const { return calcul_; }
    PanneauHistorique* PanneauDeLHistorique() const { return panneauHistorique_; }
    QDockWidget* VoletAnatomie() const;
    QDockWidget* VoletLectures() const;
    QDockWidget* VoletCalcul() const;
    QDockWidget* VoletHistorique() const;
    Historique& HistoriqueDesValeurs() const { return *historique_; }
    // Null until first opened.
    FenetreGuide* Guide() const { return guide_; }
    FenetreRaccourcis* Raccourcis() const { return raccourcis_; }

protected:
    bool event(QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    QStatusBar* ConstruitLigneDEtat();
    void MontreLaLigne(const std::string& ligne);

    // The "Aide" menu (cadre_aide.cpp).
    void AjouteMenuAide(QMenuBar& barre);
    void OuvreLeGuide();
    void OuvreLesRaccourcis();
    void APropos();
    // The guide's place and size as the settings kept them (disposition.cpp).
    void PlaceLeGuide();

    // The docks (cadre_volets.cpp).
    void AjouteVolets(QMenu& affichage);
    void PlaceLeNouveauVolet(Volet& volet);
    void PrepareLOuverture(Volet& volet);
    void VoletBascule(Volet& volet);
    void VoletDeplace(Volet& volet);
    void Range(Volet& ouvert);
    void LaisseLaHauteurALaForme();
    void PrepareLesOnglets(QTabBar& onglets);
    // F6 (sens 1) and Shift+F6 (sens -1).
    void PasseALaZone(int sens);

    // The window on its screen (cadre_ecran.cpp). Checked before the window is first shown,
    // when a dock opens, closes or moves, and when the window goes to another screen. naturelle
    // gives the window the size that shows its docks whole, as far as the screen allows, once the
    // default arrangement has placed them; otherwise it keeps its size where it can.
    void AjusteALEcran(bool naturelle = false);
    QSize Place() const;
    QSize BesoinSansDefilement();
    bool VoletAQuai() const;
    void Defile(bool defile);

    porte::Forme& forme_;
    QStatusBar* ligne_ = nullptr;
    QLabel* explication_ = nullptr;
    ZoneDefilante* defilement_ = nullptr;
    bool dejaMontre_ = false;
    bool iconeDonnee_ = false;
    // While the frame itself arranges the docks, their moves are not the user's.
    bool rangement_ = false;
    // The saved arrangement knows where the docks built later go (QMainWindow::restoreDockWidget)
    // until the default arrangement is asked for.
    bool placesGardees_ = false;
    PanneauAnatomie* anatomie_ = nullptr;
    PanneauLectures* lectures_ = nullptr;
    PanneauCalcul* calcul_ = nullptr;
    PanneauHistorique* panneauHistorique_ = nullptr;
    // In their fixed order: the anatomy, the readings, the calculation, the history.
    std::array<std::unique_ptr<Volet>, 4> volets_;
    FenetreGuide* guide_ = nullptr;
    FenetreRaccourcis* raccourcis_ = nullptr;
    // Built before the form is first heard, which gives it the value it starts from.
    Historique* historique_;
};
