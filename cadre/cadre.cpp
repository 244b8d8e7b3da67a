#include "cadre/cadre.h"

#include <QAccessible>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

#include "cadre/icone.h"
#include "cadre/menu_edition.h"
#include "cadre/palette_lisible.h"
#include "cadre/volet.h"
#include "historique/historique.h"
#include "panneaux/panneau_anatomie.h"
#include "panneaux/panneau_calcul.h"
#include "panneaux/panneau_lectures.h"

// The menus' letters (D, A, I) are none of the window's accelerators (T N S R H B Z U F Q).
CadreFenetre::CadreFenetre(porte::Forme& forme)
    : QMainWindow(nullptr, forme.Widget().windowFlags()), forme_(forme), historique_(new Historique(forme, *this)) {
    setObjectName(QStringLiteral("Cadre"));
    // The menus and the panels speak in the window's font: one font for all of it, loaded once.
    QWidget& fenetre = forme.Widget();
    setFont(fenetre.font());
    GardeLaPaletteLisible(*this);
    // The form was given its caption while it was still a window of its own.
    setWindowTitle(fenetre.windowTitle());
    // Docks side by side in one area share its length rather than each taking all of it.
    setDockOptions(dockOptions() | QMainWindow::AllowNestedDocks);
    fenetre.setParent(this, Qt::Widget);
    setCentralWidget(&fenetre);
    setStatusBar(ConstruitLigneDEtat());

    QMenuBar& barre = BarreDeMenus();
    QMenu& edition = AjouteMenuEdition(barre, *this, forme_);
    // Last in the menu: their status tips, which say what they would undo, stand in the status
    // line only while the user is on them, never as the menu opens on its first entry.
    edition.addSeparator();
    edition.addActions({&historique_->Annuler(), &historique_->Retablir()});
    historique_->OnAnnonce = [this](const std::string& ligne) { MontreLaLigne(ligne); };
    QMenu* affichage = barre.addMenu(QStringLiteral("&Affichage"));
    AjouteVolets(*affichage);

    AjouteMenuAide(barre);
    forme_.Ecoute(this);
}

CadreFenetre::~CadreFenetre() {
    forme_.Ecoute(nullptr);
    // The docks go after the frame's members: nothing they say reaches it any more.
    for (const auto& volet : volets_) {
        if (QDockWidget* dock = volet->Dock()) dock->disconnect(this);
    }
}

QMenuBar& CadreFenetre::BarreDeMenus() const { return *menuBar(); }

QStatusBar* CadreFenetre::ConstruitLigneDEtat() {
    // A status bar measures its font as it is built: built under the window's, it loads no other.
    ligne_ = new QStatusBar(this);
    explication_ = new QLabel(ligne_);
    ligne_->setObjectName(QStringLiteral("Ligne_Etat"));
    // The window's edges resize it where it can be resized; a grip would take the line's room.
    ligne_->setSizeGripEnabled(false);
    const QString role = QStringLiteral("Ce que la dernière saisie lue ou le dernier bouton a fait de la valeur");
    ligne_->setAccessibleName(QStringLiteral("Ligne d'état"));
    ligne_->setAccessibleDescription(role);
    explication_->setObjectName(QStringLiteral("Lb_Explication"));
    // Its name is the line; its description says what the line is, never the line again, which
    // its tooltip would otherwise give and a screen reader would read twice.
    explication_->setAccessibleDescription(role);
    // The line quotes what the user typed, which is never markup.
    explication_->setTextFormat(Qt::PlainText);
    // Never wider than the window: a longer line is cut at its edge, and shown whole in the
    // tooltip and to screen readers.
    explication_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ligne_->addWidget(explication_, 1);
    return ligne_;
}

void CadreFenetre::Explique(const std::string& ligne, const std::string& champ) {
    historique_->Explique(ligne, champ);
    MontreLaLigne(ligne);
}

void CadreFenetre::MontreLaLigne(const std::string& utf8) {
    const QString ligne = QString::fromStdString(utf8);
    if (explication_->text() != ligne) {
        // Without an accessible name of its own, the label's name is its text, and Qt tells
        // screen readers that it changed.
        explication_->setText(ligne);
        explication_->setToolTip(ligne);
    } else if (!ligne.isEmpty()) {
        // The same action twice says the same line twice: it is news all the same.
        QAccessibleEvent annonce(explication_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&annonce);
    }
}

void CadreFenetre::ValeurMontree(const core::Etat& valeur, core::OrdreOctets ordre) {
    historique_->ValeurMontree(valeur);
    if (anatomie_ && anatomie_->isVisible()) anatomie_->Montre(valeur);
    if (lectures_ && lectures_->isVisible()) lectures_->Montre(valeur);
    if (calcul_ && calcul_->isVisible()) calcul_->Montre(valeur, ordre);
}

bool CadreFenetre::event(QEvent* evenement) {
    switch (evenement->type()) {
    // Polished just before it is first sized and placed on the screen.
    case QEvent::Polish: AjusteALEcran(); break;
    // Shown, but not yet on the screen: the saved arrangement takes the place the first start
    // would have had.
    case QEvent::Show:
        if (!dejaMontre_) {
            dejaMontre_ = true;
            connect(windowHandle(), &QWindow::screenChanged, this, [this] { AjusteALEcran(); });
            RestaureLaDisposition();
        }
        break;
    // Drawing the icon at every size the desktop may ask for takes as long as a tenth of the
    // start: it is handed over once the first frame is on the screen. Until then the desktop
    // shows the icon theme's own (the desktop entry names it).
    case QEvent::Paint:
        if (!iconeDonnee_) {
            iconeDonnee_ = true;
            QTimer::singleShot(0, this, [this] { setWindowIcon(IconeOctets()); });
        }
        break;
    // Qt builds the tab bars of tabbed docks as it lays them out.
    case QEvent::ChildPolished:
        if (auto* onglets = qobject_cast<QTabBar*>(static_cast<QChildEvent*>(evenement)->child())) {
            PrepareLesOnglets(*onglets);
        }
        break;
    default: break;
    }
    return QMainWindow::event(evenement);
}

void CadreFenetre::closeEvent(QCloseEvent* evenement) {
    GardeLaDisposition();
    QMainWindow::closeEvent(evenement);
}
