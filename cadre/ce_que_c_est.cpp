#include "cadre/ce_que_c_est.h"

#include <QApplication>
#include <QHelpEvent>
#include <QWhatsThis>
#include <QWidget>

namespace {
QWidget* ExpliqueAuClavier() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return nullptr;
    // Asked first as Qt's What's This mode asks a control under the mouse, the question passing
    // up to its parents: a control that writes its explanation only when asked has it then.
    QHelpEvent question(QEvent::QueryWhatsThis, QPoint(), focus->mapToGlobal(QPoint()));
    QCoreApplication::sendEvent(focus, &question);
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (!w->whatsThis().isEmpty()) return w;
        if (w->isWindow()) break;
    }
    return nullptr;
}
}  // namespace

ActionCeQueCEst::ActionCeQueCEst(QObject* parent) : QAction(QStringLiteral("&Qu'est-ce que c'est ?"), parent) {
    setObjectName(QStringLiteral("Action_CeQueCEst"));
    setShortcut(QKeySequence(Qt::ShiftModifier | Qt::Key_F1));
    setToolTip(QStringLiteral("Explique le contrôle qui a le focus, ou celui sur lequel on clique ensuite"));
    connect(this, &QAction::triggered, [] { QWhatsThis::enterWhatsThisMode(); });
}

// The key reaches the action as a shortcut event, a menu choice as a trigger: only the key
// explains the focused control at once, since after a menu choice the focus is no choice of the
// user's.
bool ActionCeQueCEst::event(QEvent* evenement) {
    if (evenement->type() == QEvent::Shortcut) {
        if (QWidget* controle = ExpliqueAuClavier()) {
            QWhatsThis::showText(controle->mapToGlobal(QPoint(0, controle->height())), controle->whatsThis(), controle);
            return true;
        }
    }
    return QAction::event(evenement);
}
