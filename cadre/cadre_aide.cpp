// The "Aide" menu: "Guide d'Octets" (F1), "Raccourcis clavier", "Qu'est-ce que c'est ?"
// (Shift+F1) and "À propos d'Octets". The guide and the list of keys are windows of their own,
// built the first time they are asked for, so that a start costs nothing of them.
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "aide/fenetre_guide.h"
#include "aide/fenetre_raccourcis.h"
#include "aide/raccourcis.h"
#include "cadre/cadre.h"
#include "cadre/ce_que_c_est.h"

void CadreFenetre::AjouteMenuAide(QMenuBar& barre) {
    QMenu* aide = barre.addMenu(QStringLiteral("A&ide"));
    aide->setToolTipsVisible(true);
    QAction* guide = aide->addAction(QStringLiteral("&Guide d'Octets"), this, &CadreFenetre::OuvreLeGuide);
    guide->setObjectName(QStringLiteral("Action_Guide"));
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    guide->setToolTip(QStringLiteral("Ouvre le guide du programme dans une fenêtre à part"));
    QAction* touches = aide->addAction(QStringLiteral("&Raccourcis clavier"), this, &CadreFenetre::OuvreLesRaccourcis);
    touches->setObjectName(QStringLiteral("Action_Raccourcis"));
    touches->setToolTip(QStringLiteral("Liste toutes les touches du programme"));
    auto* ceQueCEst = new ActionCeQueCEst(aide);
    aide->addAction(ceQueCEst);
    aide->addSeparator();
    aide->addAction(QStringLiteral("À &propos d'Octets"), this, &CadreFenetre::APropos);
    // The keys work whether or not the menu is open.
    addActions({guide, ceQueCEst});
}

void CadreFenetre::OuvreLeGuide() {
    if (!guide_) {
        guide_ = new FenetreGuide(*this);
        PlaceLeGuide();
    }
    guide_->Montre();
}

void CadreFenetre::OuvreLesRaccourcis() {
    if (!raccourcis_) raccourcis_ = new FenetreRaccourcis(*this);
    raccourcis_->Montre(RaccourcisDe(*this, forme_.Widget()));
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
