#include "essai_cadre.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>

#include "cadre/cadre.h"
#include "tests/Un_Main/essai_octets.h"

namespace essai {

namespace {
QString Cote(QDockWidget& dock) {
    if (dock.isFloating()) return QStringLiteral("détaché");
    switch (Cadre().dockWidgetArea(&dock)) {
    case Qt::LeftDockWidgetArea: return QStringLiteral("à gauche");
    case Qt::RightDockWidgetArea: return QStringLiteral("à droite");
    case Qt::BottomDockWidgetArea: return QStringLiteral("en bas");
    default: return QStringLiteral("ailleurs");
    }
}

QList<QDockWidget*> Ouverts() {
    QList<QDockWidget*> ouverts;
    for (QDockWidget* dock : {Cadre().VoletAnatomie(), Cadre().VoletLectures(), Cadre().VoletCalcul()}) {
        if (dock && !dock->isHidden()) ouverts << dock;
    }
    return ouverts;
}

// Whether the dock shares its place with another open one, each behind its tab.
bool EnOnglets(QDockWidget& dock) {
    const QList<QDockWidget*> ensemble = Cadre().tabifiedDockWidgets(&dock);
    return std::any_of(ensemble.begin(), ensemble.end(), [](QDockWidget* autre) { return !autre->isHidden(); });
}

// The tab bar that holds a tab of that title, and the tab's index in it.
QPair<QTabBar*, int> Onglet(const QString& titre) {
    for (QTabBar* barre : Cadre().findChildren<QTabBar*>()) {
        for (int i = 0; i < barre->count(); ++i) {
            if (barre->isVisible() && barre->tabText(i) == titre) return {barre, i};
        }
    }
    return {nullptr, -1};
}
}  // namespace

QRect Ecran() { return Cadre().screen()->availableGeometry(); }

QRect SurLEcran(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }

QString Disposition() {
    // As the user sees it: laid out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QList<QDockWidget*> ouverts = Ouverts();
    QStringList places;
    for (QDockWidget* dock : ouverts) places << dock->windowTitle() + u' ' + Cote(*dock);
    QString ligne = places.join(QStringLiteral(", "));
    if (ouverts.size() < 2 || Cote(*ouverts[0]) != Cote(*ouverts[1]) || ouverts[0]->isFloating()) return ligne;
    if (EnOnglets(*ouverts[0])) {
        QStringList onglets;
        if (QTabBar* barre = Onglet(ouverts[0]->windowTitle()).first) {
            for (int i = 0; i < barre->count(); ++i) onglets << barre->tabText(i);
        }
        return ligne + QStringLiteral(", en onglets : ") + onglets.join(QStringLiteral(" | "));
    }
    QList<QDockWidget*> rangee = ouverts;
    std::sort(rangee.begin(), rangee.end(), [](QDockWidget* a, QDockWidget* b) {
        return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    return ligne + QStringLiteral(", côte à côte : ") + rangee[0]->windowTitle() + QStringLiteral(" | ") +
           rangee[1]->windowTitle();
}

QString HorsDAtteinte(QWidget& controle) {
    const QString nom = controle.objectName().isEmpty() ? controle.accessibleName() : controle.objectName();
    if (!controle.window()->isVisible()) return nom + QStringLiteral(" : fenêtre cachée");
    // A dock in a tab behind another is brought forward by its tab, which the screen must show.
    for (QWidget* w = &controle; w; w = w->parentWidget()) {
        auto* dock = qobject_cast<QDockWidget*>(w);
        if (!dock || !EnOnglets(*dock)) continue;
        const auto [barre, onglet] = Onglet(dock->windowTitle());
        const QRect rect = barre ? barre->tabRect(onglet) : QRect();
        if (!barre || !Ecran().contains(QRect(barre->mapToGlobal(rect.topLeft()), rect.size()))) {
            return nom + QStringLiteral(" : onglet de son panneau hors de l'écran");
        }
        barre->setCurrentIndex(onglet);
    }
    // What a tab brings forward is laid out before the user sees it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Scrolled into sight by each scroll area around it, the innermost first, whole (Qt's own
    // ensureWidgetVisible shows a field's caret alone).
    for (QWidget* w = controle.parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* zone = qobject_cast<QScrollArea*>(w)) {
            const QRect place(controle.mapTo(zone->widget(), QPoint(0, 0)), controle.size());
            zone->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1, place.height() / 2 + 1);
        }
    }
    QRect vue = SurLEcran(controle);
    for (QWidget* w = controle.parentWidget(); w; w = w->parentWidget()) {
        // A control larger than a scroll area's view is seen a part at a time, each in its turn.
        const bool parParties = qobject_cast<QScrollArea*>(w->parentWidget()) != nullptr;
        const QRect autour = SurLEcran(*w);
        const auto dedans = [parParties](int debut, int taille, int debutAutour, int tailleAutour) {
            return (parParties && taille > tailleAutour) ||
                   (debut >= debutAutour && debut + taille <= debutAutour + tailleAutour);
        };
        if (!dedans(vue.x(), vue.width(), autour.x(), autour.width()) ||
            !dedans(vue.y(), vue.height(), autour.y(), autour.height())) {
            return nom + QStringLiteral(" : coupé par ") +
                   (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
        }
        // What is out of the view is reached by scrolling: the part in view is what the rest holds.
        if (parParties) vue = vue.intersected(autour);
        if (w->isWindow()) break;
    }
    if (!controle.isVisible()) return nom + QStringLiteral(" : caché");
    if (!Ecran().contains(vue)) return nom + QStringLiteral(" : hors de l'écran");
    return {};
}

QStringList HorsDAtteinte() {
    QStringList fautes;
    const auto verifie = [&fautes](QWidget& controle) {
        if (const QString faute = HorsDAtteinte(controle); !faute.isEmpty()) fautes << faute;
    };
    for (int i = 0; i < Frm_Main->ComponentCount(); ++i) {
        QWidget& controle = Frm_Main->Components(i)->Widget();
        if (!controle.isHidden()) verifie(controle);
    }
    verifie(Cadre().LigneDEtat());
    for (QDockWidget* volet : Ouverts()) {
        for (QWidget* controle : volet->widget()->findChildren<QWidget*>()) {
            if (!controle->isHidden() && (controle->focusPolicy() & Qt::TabFocus)) verifie(*controle);
        }
    }
    return fautes;
}

void DispositionDeDepart() {
    Cadre().DispositionParDefaut();
    QFile::remove(FichierDesReglages()) || QDir().rmdir(FichierDesReglages());
}

}  // namespace essai
