#pragma once
// The "Qu'est-ce que c'est ?" texts of the form's controls (explications.h), each written into its
// control only when Qt first asks that control for one: QEvent::QueryWhatsThis as the What's
// This mode passes over it or Shift+F1 looks for it, QEvent::WhatsThis as it is clicked in that
// mode. Built at start, the texts cost a hundredth of the instructions to the first frame, for
// an explanation few users ask for.
//
// It never shows a text itself: Qt's own answer to those events shows the text just written.
#include <QHash>
#include <QObject>

#include "Un_Main/plan_fenetre.h"

class QWidget;

class ExplicationsSurDemande : public QObject {
public:
    using QObject::QObject;

    // `controle` will explain itself as the plan's control `plan`, which has a tooltip.
    void Explique(QWidget& controle, const plan::Controle& plan);
    // The caption of a field will explain itself as its field does, as it shows its tooltip.
    void ExpliqueCommeSonChamp(QWidget& legende, const QWidget& champ);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The controls not asked yet, with what they will explain themselves as.
    QHash<const QObject*, const plan::Controle*> aExpliquer_;
};
