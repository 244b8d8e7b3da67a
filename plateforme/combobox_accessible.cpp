#include "plateforme/combobox_accessible.h"

#include <QAbstractItemView>
#include <QKeySequence>

#include "plateforme/combobox.h"

namespace plateforme {

AccessibleListe::AccessibleListe(TComboBox* liste) : QAccessibleWidget(liste, QAccessible::ComboBox) {}

TComboBox* AccessibleListe::Liste() const { return static_cast<TComboBox*>(widget()); }

QString AccessibleListe::text(QAccessible::Text quoi) const {
    if (quoi == QAccessible::Value || (quoi == QAccessible::Name && Liste()->accessibleName().isEmpty()))
        return Liste()->currentText();
    return QAccessibleWidget::text(quoi);
}

QAccessible::State AccessibleListe::state() const {
    QAccessible::State etat = QAccessibleWidget::state();
    etat.expandable = true;
    etat.expanded = Liste()->view()->isVisible();
    return etat;
}

int AccessibleListe::childCount() const { return 1; }

QAccessibleInterface* AccessibleListe::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(Liste()->view()) : nullptr;
}

int AccessibleListe::indexOfChild(const QAccessibleInterface* enfant) const {
    return enfant && enfant->object() == Liste()->view() ? 0 : -1;
}

QStringList AccessibleListe::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleListe::doAction(const QString& action) {
    if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::doAction(action);
    if (Liste()->view()->isVisible()) {
        Liste()->hidePopup();
    } else {
        Liste()->showPopup();
    }
}

QStringList AccessibleListe::keyBindingsForAction(const QString& action) const {
    if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::keyBindingsForAction(action);
    return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
}

QAccessibleInterface* FabriqueAccessibleListe(const QString& classe, QObject* objet) {
    // The layer's list has no meta-object of its own: Qt asks for it as a QComboBox.
    auto* liste = dynamic_cast<TComboBox*>(objet);
    return classe == QLatin1StringView("QComboBox") && liste ? new AccessibleListe(liste) : nullptr;
}

}  // namespace plateforme
