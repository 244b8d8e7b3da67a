/*
 * Finds the form that owns a widget, and fires an Alt accelerator on that form's controls by
 * matching the letter marked in each control's caption. FenetreDe walks up the widget's parents,
 * then searches its top-level window. DeclencheAccelerateur sends a shortcut event to the first
 * visible, enabled control that matches.
 */
#include "plateforme/accelerateurs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QShortcutEvent>

#include "plateforme/forme.h"

namespace plateforme {

namespace {
// Only buttons, labels and group boxes give a caption here; any other control gives an empty text,
// which matches no key.
QString Legende(const QWidget& controle) {
    if (auto* bouton = qobject_cast<const QAbstractButton*>(&controle)) return bouton->text();
    if (auto* etiquette = qobject_cast<const QLabel*>(&controle)) return etiquette->text();
    if (auto* groupe = qobject_cast<const QGroupBox*>(&controle)) return groupe->title();
    return {};
}
}  // namespace

TForm* FenetreDe(QObject* objet) {
    auto* widget = qobject_cast<QWidget*>(objet);
    if (!widget) return nullptr;
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* fenetre = dynamic_cast<TForm*>(w)) return fenetre;
    }
    // A control beside the form in the same top-level window (a panel of the program's).
    for (QWidget* enfant : widget->window()->findChildren<QWidget*>()) {
        if (auto* fenetre = dynamic_cast<TForm*>(enfant)) return fenetre;
    }
    return nullptr;
}

bool DeclencheAccelerateur(const TForm& fenetre, int touche) {
    // Built with Alt alone, as QKeySequence::mnemonic returns a marked letter, so Shift held on
    // the key still matches.
    const QKeySequence avecAlt(QKeyCombination(Qt::AltModifier, Qt::Key(touche)));
    for (int i = 0; i < fenetre.ComponentCount(); ++i) {
        QWidget& controle = fenetre.Components(i)->Widget();
        if (controle.isVisible() && controle.isEnabled() &&
            QKeySequence::mnemonic(Legende(controle)) == avecAlt) {
            QShortcutEvent raccourci(avecAlt, 0);
            QCoreApplication::sendEvent(&controle, &raccourci);
            return true;
        }
    }
    return false;
}

}  // namespace plateforme
