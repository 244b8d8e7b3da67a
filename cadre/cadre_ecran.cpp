// The window on its screen: the window's size as its docks open and close, the form scrolling in
// its place where the screen cannot hold it whole beside them, and the window kept within the
// screen's available area.
#include <QApplication>
#include <QDockWidget>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "cadre/cadre.h"
#include "cadre/volet.h"
#include "cadre/zone_defilante.h"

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

// What scrolls in a place too small for it: as large as the content, within the place, with room
// for a scroll bar across each way that scrolls.
QSize TailleDefilee(QSize contenu, QSize place, int barre) {
    bool verticale = contenu.height() > place.height();
    bool horizontale = contenu.width() + (verticale ? barre : 0) > place.width();
    verticale = contenu.height() + (horizontale ? barre : 0) > place.height();
    return QSize(contenu.width() + (verticale ? barre : 0), contenu.height() + (horizontale ? barre : 0))
        .boundedTo(place);
}

void GardeDansSonEcran(QWidget& fenetre) {
    const QRect ecran = fenetre.screen()->availableGeometry();
    QRect place = fenetre.frameGeometry();
    place.moveRight(std::min(place.right(), ecran.right()));
    place.moveBottom(std::min(place.bottom(), ecran.bottom()));
    place.moveLeft(std::max(place.left(), ecran.left()));
    place.moveTop(std::max(place.top(), ecran.top()));
    if (place.topLeft() != fenetre.frameGeometry().topLeft()) fenetre.move(place.topLeft());
}

}  // namespace

QScrollArea* CadreFenetre::Defilement() const { return defilement_; }

QSize CadreFenetre::Place() const {
    // The window manager's frame is known once the window is on screen; before, a title bar is
    // reckoned with.
    const QMargins bordure = windowHandle() ? windowHandle()->frameMargins()
                                            : QMargins(0, style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
    return screen()->availableGeometry().size().shrunkBy(bordure);
}

bool CadreFenetre::VoletAQuai() const {
    return std::any_of(volets_.begin(), volets_.end(),
                       [](const auto& volet) { return volet->Ouvert() && !volet->Dock()->isFloating(); });
}

// The smallest window that holds the form whole beside the docked panels. While the form
// scrolls, its scroll area is given the form's size for the time of the question: the layout
// sums the docks' sides and the form's, and takes the larger of those across.
QSize CadreFenetre::BesoinSansDefilement() {
    if (!defilement_) {
        layout()->invalidate();
        return layout()->totalMinimumSize();
    }
    const QSize minimum = defilement_->minimumSize();
    const QSize maximum = defilement_->maximumSize();
    defilement_->setFixedSize(forme_.Widget().size());
    layout()->invalidate();
    const QSize besoin = layout()->totalMinimumSize();
    defilement_->setMinimumSize(minimum);
    defilement_->setMaximumSize(maximum);
    layout()->invalidate();
    return besoin;
}

void CadreFenetre::AjusteALEcran(bool naturelle) {
    const QSize place = Place();
    const QSize besoin = BesoinSansDefilement();
    const bool tient = besoin.width() <= place.width() && besoin.height() <= place.height();
    if (tient == (defilement_ != nullptr)) Defile(!tient);
    const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool aQuai = VoletAQuai();
    // Without a docked panel the window is exactly what it holds, the form or, scrolling, as much
    // of it as the place allows: nothing to resize. With one, its edges resize it, and the form
    // scrolls in whatever the docks leave it.
    layout()->setSizeConstraint(aQuai ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
    if (aQuai) setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (defilement_ && aQuai) {
        defilement_->setMinimumSize(0, 0);
        defilement_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (defilement_) {
        const QSize forme = forme_.Widget().size();
        defilement_->setFixedSize(TailleDefilee(forme, place - (besoin - forme), barre));
    }
    // Laid out at once rather than when Qt comes back to its event loop: the form is in its
    // place as soon as a panel is shown or hidden.
    layout()->activate();
    if (!isVisible()) return;
    if (aQuai) {
        QSize taille = defilement_ ? TailleDefilee(besoin, place, barre) : naturelle ? sizeHint() : size();
        taille = taille.boundedTo(place).expandedTo(minimumSize());
        if (taille != size()) resize(taille);
    }
    // A window grown by a panel, or placed on a larger screen, goes back within this one; so
    // does a floating panel, which Qt leaves where it was when docked.
    GardeDansSonEcran(*this);
    for (const auto& volet : volets_) {
        if (volet->Ouvert() && volet->Dock()->isFloating()) GardeDansSonEcran(*volet->Dock());
    }
}

void CadreFenetre::Defile(bool defile) {
    const FocusGarde focus;
    QWidget& forme = forme_.Widget();
    if (defile) {
        takeCentralWidget();
        defilement_ = new ZoneDefilante(this);
        defilement_->setObjectName(QStringLiteral("Defilement"));
        defilement_->setWidget(&forme);
        setCentralWidget(defilement_);
    } else {
        defilement_->takeWidget();
        delete takeCentralWidget();
        defilement_ = nullptr;
        setCentralWidget(&forme);
    }
    // Qt hides a widget given another parent and shows it again only once back in its event
    // loop; it is shown at once, so that the keys that follow reach it.
    forme.show();
    centralWidget()->show();
}
