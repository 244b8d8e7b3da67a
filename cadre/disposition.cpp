// The arrangement kept between runs in the user's settings (~/.config/Octets/Octets.conf): the
// window's place and size (saveGeometry), where each dock stands (saveState), and which panels
// are open. A panel that was open is built before the docks' places are read, so that the saved
// state finds its dock; one that was closed is built when first shown, and goes then where the
// state had it (restoreDockWidget). The guide's place and size are kept beside them. Whatever cannot be read is left aside: the window then shows
// as on a first start.
#include <QDockWidget>
#include <QLayout>
#include <QScreen>
#include <QSettings>

#include "aide/fenetre_guide.h"
#include "cadre/cadre.h"
#include "cadre/volet.h"

namespace {
// The file's folder and name.
const QString Organisation = QStringLiteral("Octets");
const QString Programme = QStringLiteral("Octets");
const QString Geometrie = QStringLiteral("Disposition/Geometrie");
const QString Etat = QStringLiteral("Disposition/Etat");
const QString Ouverts = QStringLiteral("Disposition/Panneaux");
const QString PlaceDuGuide = QStringLiteral("Aide/Guide");
// Raised when the docks' saved state would no longer mean what it did.
constexpr int VersionDeLEtat = 1;
}  // namespace

void CadreFenetre::GardeLaDisposition() const {
    QSettings reglages(Organisation, Programme);
    QStringList ouverts;
    for (const auto& volet : volets_) {
        if (volet->Ouvert()) ouverts << volet->Nom();
    }
    reglages.setValue(Geometrie, saveGeometry());
    reglages.setValue(Etat, saveState(VersionDeLEtat));
    reglages.setValue(Ouverts, ouverts);
    if (guide_) reglages.setValue(PlaceDuGuide, guide_->saveGeometry());
}

// Where the guide was when the program last closed, if it was opened then; Qt brings a place
// saved on another screen within this one.
void CadreFenetre::PlaceLeGuide() {
    const QSettings reglages(Organisation, Programme);
    guide_->restoreGeometry(reglages.value(PlaceDuGuide).toByteArray());
}

void CadreFenetre::RestaureLaDisposition() {
    const QSettings reglages(Organisation, Programme);
    if (reglages.status() != QSettings::NoError) return;
    const QStringList ouverts = reglages.value(Ouverts).toStringList();
    for (const auto& volet : volets_) {
        if (ouverts.contains(volet->Nom())) volet->Construit();
    }
    rangement_ = true;
    const QByteArray avant = saveState(VersionDeLEtat);
    placesGardees_ = restoreState(reglages.value(Etat).toByteArray(), VersionDeLEtat);
    // Qt 6.4 stops laying the docks out after a state it began to read and could not finish (a
    // file cut short): the arrangement it had is put back, which sets the layout going again.
    if (!placesGardees_) restoreState(avant, VersionDeLEtat);
    rangement_ = false;
    for (const auto& volet : volets_) {
        QDockWidget* dock = volet->Dock();
        if (!dock) continue;
        volet->place = placesGardees_ ? Volet::Place::Choisie : Volet::Place::APlacer;
        // Open as the saved list says, where the state put it, else where a first opening would.
        if (!ouverts.contains(volet->Nom()) || !placesGardees_) dock->hide();
        volet->ouvert = volet->Ouvert();
        if (!volet->ouvert && ouverts.contains(volet->Nom())) volet->Ouvre();
    }
    ValeurMontree(forme_.Valeur(), forme_.Ordre());
    // The window takes its docks' constraints first, or the size saved with docks beside the
    // form would be refused by the size of the form alone.
    AjusteALEcran();
    restoreGeometry(reglages.value(Geometrie).toByteArray());
    AjusteALEcran();
    // Docks saved beside each other on a wider screen may not fit this one even with the form
    // scrolling: they take the default arrangement instead.
    const QSize place = Place();
    const QSize minimum = layout()->totalMinimumSize();
    if (minimum.width() > place.width() || minimum.height() > place.height()) {
        Volet* premier = nullptr;
        for (const auto& volet : volets_) {
            if (!volet->Ouvert() || volet->Dock()->isFloating()) continue;
            volet->place = Volet::Place::ParDefaut;
            if (!premier) premier = volet.get();
        }
        if (premier) Range(*premier);
        AjusteALEcran(true);
    }
}

void CadreFenetre::DispositionParDefaut() {
    placesGardees_ = false;
    for (const auto& volet : volets_) {
        volet->place = Volet::Place::APlacer;
        if (QDockWidget* dock = volet->Dock()) {
            if (dock->isFloating()) dock->setFloating(false);
            if (volet->Ouvert()) dock->toggleViewAction()->trigger();
        }
    }
    AjusteALEcran();
    // Centred in its screen's available area, as at a first start.
    const QRect ecran = screen()->availableGeometry();
    const QSize taille = frameGeometry().size();
    move(std::max(ecran.left(), ecran.center().x() - taille.width() / 2),
         std::max(ecran.top(), ecran.center().y() - taille.height() / 2));
}
