#include "panneaux/champ_saisie.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>

#include "panneaux/ligne_accessible.h"

ChampSaisie::ChampSaisie(QWidget* parent, const QString& nom, const QString& bulle) : QLineEdit(parent) {
    QAccessible::installFactory(FabriqueLigneAccessible);
    setAccessibleName(nom);
    setToolTip(bulle);
}

void ChampSaisie::Montre(const QString& texte, bool saisissable) {
    montre_ = texte;
    if (!saisissable) setModified(false);
    setReadOnly(!saisissable);
    // The same text written again would move the caret and drop the selection.
    if (!EnAttente() && text() != texte) setText(texte);
}

void ChampSaisie::Lit() {
    if (!EnAttente() || !OnLit) return;
    if (OnLit(text())) RendLeTexteMontre();
}

void ChampSaisie::RendLeTexteMontre() {
    setModified(false);
    if (text() != montre_) setText(montre_);
}

// Enter is taken here: it reads the field and goes no further, to no button of the window.
void ChampSaisie::keyPressEvent(QKeyEvent* evenement) {
    switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Lit(); return;
    case Qt::Key_Escape:
        if (!EnAttente()) break;
        RendLeTexteMontre();
        return;
    default: break;
    }
    QLineEdit::keyPressEvent(evenement);
}

// An error box or a menu that opens takes the focus for a while: the field is not left for that.
void ChampSaisie::focusOutEvent(QFocusEvent* evenement) {
    QLineEdit::focusOutEvent(evenement);
    if (evenement->reason() != Qt::ActiveWindowFocusReason && evenement->reason() != Qt::PopupFocusReason) Lit();
}
