#pragma once
// "Qu'est-ce que c'est ?" (Shift+F1): the longer form of a control's tooltip (its whatsThis,
// which a control may write only when QEvent::QueryWhatsThis first asks for it).
// From the keyboard it explains the control that has the focus, or the nearest of its parents
// that has an explanation, at once, where it stands; chosen in the menu, or where nothing focused
// has an explanation, it waits, as Qt's own does, for a click on the control to explain. Escape
// or a click closes the explanation.
#include <QAction>

class ActionCeQueCEst : public QAction {
public:
    explicit ActionCeQueCEst(QObject* parent);

protected:
    bool event(QEvent* evenement) override;
};
