#include "cadre/volet.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>

namespace {
void Decrit(QAction& action, const Volet::Entree& entree) {
    action.setText(entree.texte);
    action.setShortcut(entree.touche);
    action.setToolTip(entree.bulle);
}
}  // namespace

Volet::Volet(QMainWindow& cadre, QMenu& menu, Entree entree, std::function<QWidget*()> contenu,
             std::function<void(Volet&)> place)
    : cadre_(cadre),
      menu_(menu),
      entree_(std::move(entree)),
      contenu_(std::move(contenu)),
      place_(std::move(place)),
      lanceur_(new QAction(&cadre)) {
    Decrit(*lanceur_, entree_);
    lanceur_->setCheckable(true);
    QObject::connect(lanceur_, &QAction::triggered, &cadre, [this] { Ouvre(); });
    menu_.addAction(lanceur_);
    // The key works whether or not the menu is open.
    cadre_.addAction(lanceur_);
}

QDockWidget& Volet::Construit() {
    if (dock_) return *dock_;
    dock_ = new QDockWidget(entree_.titre, &cadre_);
    dock_->setObjectName(entree_.nom);
    // Floated, it is a window of its own, which would not take the frame's readable palette.
    dock_->setAttribute(Qt::WA_WindowPropagation);
    dock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    const QString usage = QStringLiteral("%1 : %2 l'ouvre ou le ferme, F6 y passe ; sa barre de titre le "
                                         "déplace, le détache ou le range en onglet avec les autres panneaux")
                              .arg(entree_.titre, QKeySequence(entree_.touche).toString(QKeySequence::NativeText));
    dock_->setToolTip(usage);
    dock_->setAccessibleDescription(usage);
    dock_->setWhatsThis(QStringLiteral("<p><b>%1</b></p><p>%2</p>").arg(usage.toHtmlEscaped(), entree_.explication.toHtmlEscaped()));
    dock_->setWidget(contenu_());
    place_(*this);
    dock_->hide();

    QAction* bascule = dock_->toggleViewAction();
    Decrit(*bascule, entree_);
    menu_.insertAction(lanceur_, bascule);
    menu_.removeAction(lanceur_);
    cadre_.removeAction(lanceur_);
    cadre_.addAction(bascule);
    // Its own trigger may be what is running: it goes once that is done, and is no longer
    // among the window's actions meanwhile.
    lanceur_->setParent(nullptr);
    lanceur_->deleteLater();
    lanceur_ = nullptr;
    return *dock_;
}

bool Volet::Ouvert() const { return dock_ && !dock_->isHidden(); }

void Volet::Ouvre() {
    if (!Ouvert()) Construit().toggleViewAction()->trigger();
}
