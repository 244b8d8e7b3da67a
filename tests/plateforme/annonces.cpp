#include "tests/plateforme/annonces.h"

#include <QList>
#include <QMetaEnum>
#include <QPair>
#include <QPointer>
#include <QTest>

namespace essai {

namespace {
// Qt's handler is a plain function: the one recorder alive keeps its lines here.
QList<QPair<QPointer<QObject>, QString>> lignes;

QString Decrit(QAccessibleEvent* evenement) {
    const QString type = QString::fromLatin1(
        QMetaEnum::fromType<QAccessible::Event>().valueToKey(evenement->type()));
    QString ligne = type.isEmpty() ? QString::number(evenement->type()) : type;
    if (evenement->child() >= 0) ligne += QStringLiteral(" %1").arg(evenement->child());
    if (evenement->type() == QAccessible::StateChanged) {
        const QAccessible::State etat = static_cast<QAccessibleStateChangeEvent*>(evenement)->changedStates();
        if (etat.checked) ligne += QStringLiteral(" checked");
        if (etat.focused) ligne += QStringLiteral(" focused");
    } else if (evenement->type() == QAccessible::NameChanged) {
        // The name as the screen reader would read it on hearing the event.
        QAccessibleInterface* interface = evenement->accessibleInterface();
        if (interface) ligne += QStringLiteral(" «%1»").arg(interface->text(QAccessible::Name));
    } else if (evenement->type() == QAccessible::ValueChanged) {
        const QVariant valeur = static_cast<QAccessibleValueChangeEvent*>(evenement)->value();
        ligne += QStringLiteral(" «%1»").arg(valeur.toString());
    }
    return ligne;
}

void Enregistre(QAccessibleEvent* evenement) {
    lignes.append({evenement->object(), Decrit(evenement)});
}
}  // namespace

Annonces::Annonces() : precedent_(QAccessible::installUpdateHandler(Enregistre)) { lignes.clear(); }

Annonces::~Annonces() {
    QAccessible::installUpdateHandler(precedent_);
    lignes.clear();
}

bool Annonces::Actif() {
    // Qt asks the session bus for the accessibility bus and switches on when it answers, from
    // the event loop, some time after the application started.
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
}

QStringList Annonces::De(const QObject* objet) const {
    QStringList siennes;
    for (const auto& [emetteur, ligne] : lignes) {
        if (emetteur == objet) siennes << ligne;
    }
    return siennes;
}

void Annonces::Vide() { lignes.clear(); }

}  // namespace essai
