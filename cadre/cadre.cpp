#include "cadre/cadre.h"

#include <QAccessible>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QVBoxLayout>

#include "cadre/icone.h"
#include "cadre/menu_edition.h"
#include "panneaux/panneau_anatomie.h"
#include "panneaux/panneau_lectures.h"

// The menus' letters (D, A, I) are none of the window's accelerators (T N S R H B Z U F Q).
CadreFenetre::CadreFenetre(porte::Forme& forme)
    : QWidget(nullptr, forme.Widget().windowFlags()),
      forme_(forme),
      barre_(new QMenuBar(this)),
      colonne_(new QVBoxLayout(this)),
      rangee_(new QHBoxLayout) {
    setObjectName(QStringLiteral("Cadre"));
    // The menus and the panels speak in the window's font: one font for all of it, loaded once.
    QWidget& fenetre = forme.Widget();
    setFont(fenetre.font());
    // The form was given its caption while it was still a window of its own.
    setWindowTitle(fenetre.windowTitle());
    setWindowIcon(IconeOctets());
    colonne_->setContentsMargins(0, 0, 0, 0);
    colonne_->setSpacing(0);
    colonne_->setMenuBar(barre_);
    // Exactly as large as what it holds: it grows with a panel and shrinks back without it.
    colonne_->setSizeConstraint(QLayout::SetFixedSize);
    colonne_->addLayout(rangee_);
    rangee_->setContentsMargins(0, 0, 0, 0);
    rangee_->setSpacing(0);
    fenetre.setParent(this, Qt::Widget);
    rangee_->addWidget(&fenetre, 0, Qt::AlignTop);
    colonne_->addWidget(ConstruitLigneDEtat());

    AjouteMenuEdition(*barre_, *this, forme_);
    QMenu* affichage = barre_->addMenu(QStringLiteral("&Affichage"));
    ActionDePanneau(*affichage, QStringLiteral("&Anatomie du nombre"), Qt::Key_F2,
                    QStringLiteral("Montre à droite les bits de la valeur par champ, sa classe, sa valeur exacte et ses voisines"),
                    &CadreFenetre::MontreAnatomie);
    ActionDePanneau(*affichage, QStringLiteral("Toutes les &lectures"), Qt::Key_F3,
                    QStringLiteral("Montre à droite les octets lus dans tous les types, dans les deux ordres"),
                    &CadreFenetre::MontreLectures);

    QMenu* aide = barre_->addMenu(QStringLiteral("A&ide"));
    aide->addAction(QStringLiteral("À &propos d'Octets"), this, &CadreFenetre::APropos);
    forme_.Ecoute(this);
}

CadreFenetre::~CadreFenetre() { forme_.Ecoute(nullptr); }

QStatusBar* CadreFenetre::ConstruitLigneDEtat() {
    // A status bar measures its font as it is built: built under the window's, it loads no other.
    ligne_ = new QStatusBar(this);
    explication_ = new QLabel(ligne_);
    ligne_->setObjectName(QStringLiteral("Ligne_Etat"));
    // The window's size is fixed: there is nothing to drag.
    ligne_->setSizeGripEnabled(false);
    ligne_->setAccessibleName(QStringLiteral("Ligne d'état"));
    ligne_->setAccessibleDescription(
        QStringLiteral("Ce que la dernière saisie lue ou le dernier bouton a fait de la valeur"));
    explication_->setObjectName(QStringLiteral("Lb_Explication"));
    // The line quotes what the user typed, which is never markup.
    explication_->setTextFormat(Qt::PlainText);
    // Never wider than the window: a longer line is cut at its edge, and shown whole in the
    // tooltip and to screen readers.
    explication_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ligne_->addWidget(explication_, 1);
    return ligne_;
}

void CadreFenetre::Explique(const std::string& utf8) {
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

QAction* CadreFenetre::ActionDePanneau(QMenu& menu, const QString& texte, Qt::Key touche,
                                       const QString& bulle, void (CadreFenetre::*montre)(bool)) {
    auto* action = new QAction(texte, this);
    action->setCheckable(true);
    action->setShortcut(touche);
    action->setToolTip(bulle);
    connect(action, &QAction::toggled, this, montre);
    menu.addAction(action);
    // The shortcut works whether or not the menu is open.
    addAction(action);
    return action;
}

void CadreFenetre::ValeurMontree(const core::Etat& valeur, core::OrdreOctets) {
    if (anatomie_ && anatomie_->isVisible()) anatomie_->Montre(valeur);
    if (lectures_ && lectures_->isVisible()) lectures_->Montre(valeur);
}

namespace {
// A panel is built the first time it opens; closing it hides it, and the window shrinks back.
template <typename Panneau, typename Relie>
void MontrePanneau(Panneau*& panneau, bool ouvert, QWidget& cadre, QHBoxLayout& rangee,
                   const core::Etat& valeur, Relie relie) {
    if (ouvert && !panneau) {
        panneau = new Panneau(&cadre);
        relie(*panneau);
        rangee.addWidget(panneau, 0, Qt::AlignTop);
    }
    if (!panneau) return;
    panneau->setVisible(ouvert);
    if (ouvert) panneau->Montre(valeur);
}
}  // namespace

// What the user does in a panel goes to the form as a request through the door.
void CadreFenetre::MontreAnatomie(bool ouvert) {
    MontrePanneau(anatomie_, ouvert, *this, *rangee_, forme_.Valeur(), [this](PanneauAnatomie& panneau) {
        panneau.OnBascule = [this](int bit) { forme_.BasculeBit(bit); };
        panneau.OnPrecedent = [this] { forme_.Pas(false); };
        panneau.OnSuivant = [this] { forme_.Pas(true); };
    });
    AjusteALEcran();
}

void CadreFenetre::MontreLectures(bool ouvert) {
    MontrePanneau(lectures_, ouvert, *this, *rangee_, forme_.Valeur(), [this](PanneauLectures& panneau) {
        panneau.OnChoisitType = [this](std::uint8_t code) { forme_.ChoisitType(code); };
    });
    AjusteALEcran();
}

void CadreFenetre::APropos() {
    QMessageBox::about(
        this, QStringLiteral("À propos d'Octets"),
        QStringLiteral("<p><b>Octets</b> %1</p>"
                       "<p>Montre un nombre de un à dix octets sous toutes ses formes : entier "
                       "non signé et signé, réel, hexadécimal, binaire, et l'anatomie de ses bits.</p>"
                       "<p>Logiciel libre sous licence MIT.</p>")
            .arg(QStringLiteral(OCTETS_VERSION)));
}
