// The window on a screen too small for it: its form and panels scroll between the menu bar and
// the status line.
#include <QApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "cadre/cadre.h"

namespace {

// Qt takes the focus away from a widget that goes into another parent. For the program the
// focus stays where it was: no field is left or entered (and read) because the form moved into
// or out of the scroll area, and the focus is back where it was afterwards.
class FocusGarde : public QObject {
public:
    FocusGarde() : garde_(QApplication::focusWidget()) {
        if (garde_) garde_->installEventFilter(this);
    }
    ~FocusGarde() override {
        if (!garde_) return;
        garde_->setFocus(Qt::OtherFocusReason);
        garde_->removeEventFilter(this);
    }
    FocusGarde(const FocusGarde&) = delete;
    FocusGarde& operator=(const FocusGarde&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override {
        return evenement->type() == QEvent::FocusIn || evenement->type() == QEvent::FocusOut;
    }

private:
    QPointer<QWidget> garde_;
};

// Moves the form and the panels, in their order, from one row to the other. Qt hides a widget
// given another parent and shows it again only once back in its event loop; they are shown at
// once, so that the keys that follow reach them.
void Deplace(QHBoxLayout& de, QHBoxLayout& vers) {
    while (QLayoutItem* element = de.takeAt(0)) {
        QWidget* widget = element->widget();
        delete element;
        const bool montre = !widget->isHidden();
        vers.addWidget(widget, 0, Qt::AlignTop);
        widget->setVisible(montre);
    }
}

QHBoxLayout* NouvelleRangee() {
    auto* rangee = new QHBoxLayout;
    rangee->setContentsMargins(0, 0, 0, 0);
    rangee->setSpacing(0);
    return rangee;
}

// The scroll area for a content that does not fit the place: as large as the content, within
// the place, with room for a scroll bar across each way that scrolls.
QSize TailleDefilee(QSize contenu, QSize place, int barre) {
    bool verticale = contenu.height() > place.height();
    bool horizontale = contenu.width() + (verticale ? barre : 0) > place.width();
    verticale = contenu.height() + (horizontale ? barre : 0) > place.height();
    return QSize(contenu.width() + (verticale ? barre : 0), contenu.height() + (horizontale ? barre : 0))
        .boundedTo(place);
}

// The keyboard never goes to a control out of sight: the one that takes the focus is scrolled
// into view whole with a little room around it (Qt's own way shows a field's caret alone).
void MontreLeFocus(QScrollArea& zone, QWidget* focus) {
    if (!focus || !zone.widget()->isAncestorOf(focus)) return;
    constexpr int marge = 8;
    const QRect place(focus->mapTo(zone.widget(), QPoint(0, 0)), focus->size());
    zone.ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + marge,
                       place.height() / 2 + marge);
}

}  // namespace

bool CadreFenetre::event(QEvent* evenement) {
    // Polished just before it is first sized and placed on the screen.
    if (evenement->type() == QEvent::Polish) AjusteALEcran();
    if (evenement->type() == QEvent::Show && !ecranSuivi_) {
        ecranSuivi_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { AjusteALEcran(); });
    }
    return QWidget::event(evenement);
}

void CadreFenetre::AjusteALEcran() {
    // The window manager's frame is known once the window is on screen; before, a title bar is
    // reckoned with.
    const QMargins bordure = windowHandle() ? windowHandle()->frameMargins()
                                            : QMargins(0, style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
    const QRect ecran = screen()->availableGeometry();
    const QSize place = ecran.size() - QSize(bordure.left() + bordure.right(),
                                             bordure.top() + bordure.bottom() + barre_->sizeHint().height() +
                                                 ligne_->sizeHint().height());
    const QSize contenu = rangee_->sizeHint();
    const bool tient = contenu.width() <= place.width() && contenu.height() <= place.height();
    if (tient == (defilement_ != nullptr)) Defile(!tient);
    if (defilement_) {
        defilement_->setFixedSize(
            TailleDefilee(contenu, place, style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    }
    // Laid out at once rather than when Qt comes back to its event loop: the form is in its
    // place as soon as the panel is shown or hidden.
    colonne_->activate();
    // A window grown by a panel goes back within the screen rather than past its edge.
    if (isVisible()) {
        QRect fenetre = frameGeometry();
        fenetre.moveRight(std::min(fenetre.right(), ecran.right()));
        fenetre.moveBottom(std::min(fenetre.bottom(), ecran.bottom()));
        fenetre.moveLeft(std::max(fenetre.left(), ecran.left()));
        fenetre.moveTop(std::max(fenetre.top(), ecran.top()));
        if (fenetre.topLeft() != frameGeometry().topLeft()) move(fenetre.topLeft());
    }
}

void CadreFenetre::Defile(bool defile) {
    const FocusGarde focus;
    QHBoxLayout* rangee = NouvelleRangee();
    if (defile) {
        auto* contenu = new QWidget;
        contenu->setLayout(rangee);
        // The content keeps the size of what it holds, as the window does without scrolling.
        rangee->setSizeConstraint(QLayout::SetFixedSize);
        Deplace(*rangee_, *rangee);
        // Where the row was, between the menu bar and the status line.
        const int place = colonne_->indexOf(rangee_);
        colonne_->removeItem(rangee_);
        delete rangee_;
        defilement_ = new QScrollArea(this);
        defilement_->setObjectName(QStringLiteral("Defilement"));
        defilement_->setFrameShape(QFrame::NoFrame);
        // Not a stop of the tab sequence: it follows the focus instead (below).
        defilement_->setFocusPolicy(Qt::NoFocus);
        defilement_->setWidget(contenu);
        colonne_->insertWidget(place, defilement_);
        defilement_->show();
        connect(qApp, &QApplication::focusChanged, defilement_,
                [zone = defilement_](QWidget*, QWidget* focus) { MontreLeFocus(*zone, focus); });
    } else {
        colonne_->insertLayout(colonne_->indexOf(defilement_), rangee);
        Deplace(*rangee_, *rangee);
        delete defilement_;
        defilement_ = nullptr;
    }
    rangee_ = rangee;
}
