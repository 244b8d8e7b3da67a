// The panels as docks of the frame: built when first shown, placed by the default arrangement
// until the user or the saved arrangement puts them elsewhere, and F6 between them and the form.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <tuple>

#include "cadre/cadre.h"
#include "cadre/volet.h"
#include "cadre/zone_defilante.h"
#include "historique/historique.h"
#include "historique/panneau_historique.h"
#include "panneaux/panneau_anatomie.h"
#include "panneaux/panneau_calcul.h"
#include "panneaux/panneau_lectures.h"

namespace {
enum { VoletDeLAnatomie, VoletDesLectures, VoletDuCalcul, VoletDeLHistorique };

// The widget the keyboard goes to in a zone: the one it last left there, else the zone's first
// stop of the tab sequence.
QWidget* EntreeDeLaZone(QWidget& zone) {
    const auto accepte = [&zone](QWidget* w) {
        return w && zone.isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    if (QWidget* dernier = zone.focusWidget(); accepte(dernier)) return dernier;
    for (QWidget* w = zone.nextInFocusChain(); w && w != &zone; w = w->nextInFocusChain()) {
        if (accepte(w)) return w;
    }
    return nullptr;
}
}  // namespace

void CadreFenetre::AjouteVolets(QMenu& affichage) {
    const Volet::Entree entrees[] = {
        {QStringLiteral("Volet_Anatomie"), QStringLiteral("Anatomie du nombre"), QStringLiteral("&Anatomie du nombre"),
         Qt::Key_F2,
         QStringLiteral("Montre dans un panneau les bits de la valeur par champ, sa classe, sa valeur exacte et ses voisines"),
         QStringLiteral("Les bits de la valeur par champ (pour un réel, le signe, l'exposant et la mantisse), sa classe, sa "
                        "valeur exacte avec tous ses chiffres, l'écriture la plus courte qui redonne la valeur, son "
                        "hexadécimal flottant et son ulp. Dans la grille, les flèches passent d'un bit à l'autre, Espace "
                        "ou un clic change le bit. « Précédent » et « Suivant » passent à la valeur représentable voisine. "
                        "« Hexadécimal flottant » se lit aussi, par Entrée ou en le quittant ; Échap remet son texte.")},
        {QStringLiteral("Volet_Lectures"), QStringLiteral("Toutes les lectures"), QStringLiteral("Toutes les &lectures"),
         Qt::Key_F3, QStringLiteral("Montre dans un panneau les octets lus dans tous les types, dans les deux ordres"),
         QStringLiteral("Les octets de la mémoire lus dans 19 types, des entiers de 8 à 64 bits aux réels, en Intel "
                        "(petit-boutiste) et en Motorola (gros-boutiste), quel que soit l'ordre que montre la fenêtre. "
                        "Une case Intel ou Motorola reçoit un texte : tapez sur elle ou double-cliquez-la ; Entrée "
                        "l'écrit dans les octets, Échap l'annule. Entrée ou un double clic sur le type d'une ligne "
                        "choisit ce type dans la fenêtre.")},
        {QStringLiteral("Volet_Calcul"), QStringLiteral("Calcul"), QStringLiteral("&Calcul"), Qt::Key_F4,
         QStringLiteral("Calcule dans un panneau une opération de la machine sur la valeur et une autre, avec ses drapeaux et son résultat exact"),
         QStringLiteral("A op B calculé comme la machine le fait, A étant la valeur de la fenêtre et B la « Valeur de "
                        "B » (Alt+V), avec l'« Opération » (Alt+O) et le « Sens de l'arrondi » (Alt+L) choisis. Le "
                        "résultat se montre en octets et en texte, avec pour un réel le résultat exact, l'écart en "
                        "ulps et chaque drapeau en mots. « Utiliser le résultat » (Alt+E) en fait la valeur de la "
                        "fenêtre.")},
        {QStringLiteral("Volet_Historique"), QStringLiteral("Historique"), QStringLiteral("&Historique"), Qt::Key_F5,
         QStringLiteral("Montre dans un panneau les valeurs prises et ce qui a fait chacune ; Entrée sur une ligne y revient"),
         QStringLiteral("Les dernières valeurs prises, jusqu'à 1 000, avec ce qui a fait chacune. Entrée ou un double "
                        "clic sur une ligne revient à cette valeur. Édition, « Annuler la valeur » (Ctrl+Alt+Z) et "
                        "« Rétablir la valeur » (Ctrl+Alt+Y) reprennent et redonnent un changement.")},
    };
    // What the user does in a panel goes to the form as a request through the door.
    const std::function<QWidget*()> contenus[] = {
        [this] {
            anatomie_ = new PanneauAnatomie(nullptr);
            anatomie_->OnBascule = [this](int bit) { forme_.BasculeBit(bit); };
            anatomie_->OnPrecedent = [this] { forme_.Pas(false); };
            anatomie_->OnSuivant = [this] { forme_.Pas(true); };
            anatomie_->OnHexaFlottant = [this](const std::string& texte) { forme_.LitHexaFlottant(texte); };
            // Under a real type the panel can be taller than the screen: it scrolls in its dock,
            // which is never narrower than the panel and its scroll bar.
            auto* zone = new ZoneDefilante(nullptr);
            zone->setWidgetResizable(true);
            zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            zone->setWidget(anatomie_);
            zone->setMinimumWidth(anatomie_->minimumWidth() + zone->verticalScrollBar()->sizeHint().width());
            return zone;
        },
        [this] {
            lectures_ = new PanneauLectures;
            lectures_->OnChoisitType = [this](std::uint8_t code) { forme_.ChoisitType(code); };
            lectures_->OnEcritLecture = [this](int ligne, core::OrdreOctets ordre, const std::string& texte) {
                forme_.EcritLecture(ligne, ordre, texte);
            };
            return lectures_;
        },
        [this] {
            calcul_ = new PanneauCalcul;
            calcul_->OnAdopte = [this](const core::Etat& valeur) { forme_.Adopte(valeur); };
            return calcul_;
        },
        [this] {
            panneauHistorique_ = new PanneauHistorique(*historique_);
            return panneauHistorique_;
        },
    };
    for (std::size_t i = 0; i < volets_.size(); ++i) {
        volets_[i] = std::make_unique<Volet>(*this, affichage, entrees[i], contenus[i],
                                             [this](Volet& volet) { PlaceLeNouveauVolet(volet); });
    }

    affichage.addSeparator();
    QAction* parDefaut = affichage.addAction(QStringLiteral("&Disposition par défaut"), this,
                                             &CadreFenetre::DispositionParDefaut);
    parDefaut->setToolTip(QStringLiteral(
        "Ferme les panneaux, qui s'ouvriront de nouveau à leur place de départ, et remet la fenêtre à sa taille de départ, au milieu de l'écran"));

    // F6 and Shift+F6 go from zone to zone, as in other desktop programs; they are keys of the
    // window, in no menu.
    for (const auto& [texte, touche, sens] :
         {std::tuple{QStringLiteral("Zone suivante"), QKeySequence(Qt::Key_F6), 1},
          std::tuple{QStringLiteral("Zone précédente"), QKeySequence(Qt::ShiftModifier | Qt::Key_F6), -1}}) {
        auto* zone = new QAction(texte, this);
        zone->setShortcut(touche);
        connect(zone, &QAction::triggered, this, [this, sens = sens] { PasseALaZone(sens); });
        addAction(zone);
    }
}

QDockWidget* CadreFenetre::VoletAnatomie() const { return volets_[VoletDeLAnatomie]->Dock(); }
QDockWidget* CadreFenetre::VoletLectures() const { return volets_[VoletDesLectures]->Dock(); }
QDockWidget* CadreFenetre::VoletCalcul() const { return volets_[VoletDuCalcul]->Dock(); }
QDockWidget* CadreFenetre::VoletHistorique() const { return volets_[VoletDeLHistorique]->Dock(); }

// A new dock goes where the saved arrangement had it, or on the right until it is first shown.
void CadreFenetre::PlaceLeNouveauVolet(Volet& volet) {
    QDockWidget& dock = *volet.Dock();
    rangement_ = true;
    if (placesGardees_ && restoreDockWidget(&dock)) {
        volet.place = Volet::Place::Choisie;
    } else {
        addDockWidget(Qt::RightDockWidgetArea, &dock);
    }
    rangement_ = false;
    // Opened from the menu or by its key, through its own toggle action: the default
    // arrangement places it before Qt shows it, and the window takes it in once it is shown
    // (rearranging the docks while Qt shows one leaves Qt's layout with an item it deleted).
    QAction& bascule = *dock.toggleViewAction();
    connect(&bascule, &QAction::toggled, this, [this, &volet](bool ouvre) {
        if (ouvre && volet.Dock()->isHidden()) PrepareLOuverture(volet);
    });
    connect(&bascule, &QAction::triggered, this, [this, &volet] { VoletBascule(volet); });
    // Shown or hidden otherwise: closed by its own button, floated, its tab come forward or gone
    // behind, the window minimised. The window follows once Qt is done; a panel in a tab is
    // brought up to date as it comes forward.
    connect(&dock, &QDockWidget::visibilityChanged, this, [this, &volet](bool visible) {
        if (visible) ValeurMontree(forme_.Valeur(), forme_.Ordre());
        QMetaObject::invokeMethod(this, [this, &volet] { VoletBascule(volet); }, Qt::QueuedConnection);
    });
    connect(&dock, &QDockWidget::dockLocationChanged, this, [this, &volet] { VoletDeplace(volet); });
    connect(&dock, &QDockWidget::topLevelChanged, this, [this, &volet] { VoletDeplace(volet); });
}

// About to be opened from its entry: where the default arrangement puts it, unless the user or
// the saved arrangement put it elsewhere or it floats.
void CadreFenetre::PrepareLOuverture(Volet& volet) {
    if (volet.place != Volet::Place::Choisie && !volet.Dock()->isFloating()) Range(volet);
}

// Opened or closed. A tab that comes forward or goes behind, a window minimised and restored,
// or a panel floated, hides and shows its docks without changing whether they are open. The
// window takes the size that shows the panels placed by the default arrangement whole.
void CadreFenetre::VoletBascule(Volet& volet) {
    const bool ouvert = volet.Ouvert();
    if (rangement_ || ouvert == volet.ouvert) return;
    volet.ouvert = ouvert;
    // The panel just opened comes in front of those it shares tabs with.
    if (ouvert) volet.Dock()->raise();
    const bool parDefaut = ouvert && volet.place == Volet::Place::ParDefaut && !volet.Dock()->isFloating();
    AjusteALEcran(parDefaut);
    if (parDefaut && dockWidgetArea(volet.Dock()) == Qt::BottomDockWidgetArea) LaisseLaHauteurALaForme();
}

// Below the form, the docks take the height that the form leaves, and no more than they need
// (they scroll): Qt would give them their whole height first and leave the form a sliver.
void CadreFenetre::LaisseLaHauteurALaForme() {
    QList<QDockWidget*> enBas;
    for (const auto& volet : volets_) {
        if (volet->Ouvert() && dockWidgetArea(volet->Dock()) == Qt::BottomDockWidgetArea) enBas << volet->Dock();
    }
    const int separateur = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const int reste = height() - BarreDeMenus().height() - LigneDEtat().height() - forme_.Widget().height() - separateur;
    // Qt takes the docks' least height for anything smaller.
    resizeDocks(enBas, QList<int>(enBas.size(), std::max(reste, 1)), Qt::Vertical);
    layout()->activate();
}

// Moved by the user: the default arrangement leaves it where it is from now on.
void CadreFenetre::VoletDeplace(Volet& volet) {
    if (rangement_) return;
    volet.place = Volet::Place::Choisie;
    // Qt is still moving it: the window follows once it is done.
    QMetaObject::invokeMethod(this, [this] { AjusteALEcran(); }, Qt::QueuedConnection);
}

// The default arrangement of the panels that have not been put elsewhere, the one just opened
// among them, whichever was opened first: on the right side by side in their fixed order, tabbed
// together on the right where the screen is not wide enough for that, and below the form where
// even one beside it would not fit.
void CadreFenetre::Range(Volet& ouvert) {
    QList<QDockWidget*> docks;
    for (const auto& volet : volets_) {
        if (volet.get() == &ouvert || (volet->Ouvert() && volet->place != Volet::Place::Choisie &&
                                       !volet->Dock()->isFloating())) {
            docks << volet->Dock();
            volet->place = Volet::Place::ParDefaut;
        }
    }
    const int separateur = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    int cote = 0, plusLarge = 0;
    for (QDockWidget* dock : docks) {
        const int largeur = dock->minimumSizeHint().width();
        cote += separateur + largeur;
        plusLarge = std::max(plusLarge, largeur);
    }
    const int forme = forme_.Widget().width();
    const int place = Place().width();
    Qt::DockWidgetArea zone = Qt::RightDockWidgetArea;
    bool onglets = false;
    if (forme + cote > place) {
        onglets = true;
        if (forme + separateur + plusLarge > place) {
            zone = Qt::BottomDockWidgetArea;
            onglets = cote - separateur > place;
        }
    }
    rangement_ = true;
    for (QDockWidget* dock : docks) addDockWidget(zone, dock, Qt::Horizontal);
    if (onglets) {
        for (QDockWidget* dock : docks.sliced(1)) tabifyDockWidget(docks.front(), dock);
    }
    rangement_ = false;
}

// Qt builds the tab bars of tabbed docks itself. The keyboard reaches every panel by F6, which
// brings a panel in a tab forward, so a tab bar is no stop of the tab sequence: screen readers
// hear each tab by its panel's title. The mouse is told what it does.
void CadreFenetre::PrepareLesOnglets(QTabBar& onglets) {
    onglets.setFocusPolicy(Qt::NoFocus);
    onglets.setToolTip(QStringLiteral("Choisit le panneau montré ; F6 passe d'un panneau à l'autre"));
}

void CadreFenetre::PasseALaZone(int sens) {
    QList<QWidget*> zones{centralWidget()};
    for (const auto& volet : volets_) {
        if (volet->Ouvert()) zones << volet->Dock();
    }
    const QWidget* focus = QApplication::focusWidget();
    const auto ici = std::find_if(zones.begin(), zones.end(),
                                  [focus](QWidget* zone) { return zone == focus || zone->isAncestorOf(focus); });
    const qsizetype nombre = zones.size();
    const qsizetype la = ici == zones.end() ? (sens > 0 ? 0 : nombre - 1)
                                            : ((ici - zones.begin()) + sens + nombre) % nombre;
    QWidget& zone = *zones[la];
    // A panel in a tab behind another comes to the front; a floating one is a window of its own.
    if (auto* dock = qobject_cast<QDockWidget*>(&zone)) dock->raise();
    if (!zone.isActiveWindow()) zone.activateWindow();
    if (QWidget* entree = EntreeDeLaZone(zone)) {
        entree->setFocus(sens > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}
