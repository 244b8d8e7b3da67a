#include "plateforme/boutons_communs.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>

#include "plateforme/forme.h"

namespace plateforme {

namespace {
QString Legende(const QWidget& controle) {
    if (auto* bouton = qobject_cast<const QAbstractButton*>(&controle)) return bouton->text();
    if (auto* etiquette = qobject_cast<const QLabel*>(&controle)) return etiquette->text();
    if (auto* groupe = qobject_cast<const QGroupBox*>(&controle)) return groupe->title();
    return {};
}
}  // namespace

bool AccelereParLettre(const TWinControl& source, const QKeyEvent& event) {
    TForm* fenetre = source.Owner();
    if (!fenetre || (event.modifiers() & ~Qt::ShiftModifier) || event.text().isEmpty() ||
        !event.text().front().isPrint()) {
        return false;
    }
    const QKeySequence avecAlt(QKeyCombination(Qt::AltModifier, Qt::Key(event.key())));
    for (int i = 0; i < fenetre->ComponentCount(); ++i) {
        QWidget& controle = fenetre->Components(i)->Widget();
        if (controle.isVisible() && controle.isEnabled() &&
            QKeySequence::mnemonic(Legende(controle)) == avecAlt) {
            QShortcutEvent raccourci(avecAlt, 0);
            QCoreApplication::sendEvent(&controle, &raccourci);
            return true;
        }
    }
    return false;
}

bool ClicPerdu(QAbstractButton& bouton) {
    if (bouton.hasFocus()) return false;
    bouton.setDown(false);
    return true;
}

}  // namespace plateforme
