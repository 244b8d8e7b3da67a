#include "Un_Main/explications_sur_demande.h"

#include <QEvent>
#include <QWidget>

#include "Un_Main/explications.h"

namespace {
// "Qu'est-ce que c'est ?" of a control: its tooltip in bold, then the rest of its explication.
QString Explication(const plan::Controle& plan) {
    QString suite = QString::fromUtf8(plan::SuiteDe(plan.nom));
    if (plan.sorte == plan::Sorte::Bouton && plan.texte.find('&') == std::string_view::npos) {
        suite += u' ' + QString::fromUtf8(plan::SuiteSansTouche);
    }
    return QStringLiteral("<p><b>%1</b></p><p>%2</p>").arg(QString::fromUtf8(plan.bulle).toHtmlEscaped(),
                                                           suite.toHtmlEscaped());
}
}  // namespace

void ExplicationsSurDemande::Explique(QWidget& controle, const plan::Controle& plan) {
    aExpliquer_.insert(&controle, &plan);
    controle.installEventFilter(this);
}

void ExplicationsSurDemande::ExpliqueCommeSonChamp(QWidget& legende, const QWidget& champ) {
    Explique(legende, *aExpliquer_.value(&champ));
}

// Qt's own handling, which runs after this filter, finds the text written.
bool ExplicationsSurDemande::eventFilter(QObject* objet, QEvent* evenement) {
    const QEvent::Type type = evenement->type();
    if (type != QEvent::QueryWhatsThis && type != QEvent::WhatsThis) return false;
    if (const auto trouve = aExpliquer_.constFind(objet); trouve != aExpliquer_.constEnd()) {
        static_cast<QWidget*>(objet)->setWhatsThis(Explication(**trouve));
        aExpliquer_.erase(trouve);
        objet->removeEventFilter(this);
    }
    return false;
}
