/*
 * Builds the accessible interface of non-editable lists and announces their item changes. An
 * AccessibleListe keeps no state of its own: it reads its QComboBox at each question, the name and
 * value from the current text, the expanded state and single child from the popup view, and its
 * open or close action from that view's visibility.
 */
#include "plateforme/combobox_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>

namespace plateforme {

QAccessibleInterface* FabriqueAccessibleListe(const QString& classe, QObject* objet) {
    // Asked by class name while the list is being built, and so for a list of the layer too.
    auto* liste = qobject_cast<QComboBox*>(objet);
    // Both the class name and the cast must match; nullptr leaves the object to the other
    // factories.
    return classe == QLatin1StringView("QComboBox") && liste && !liste->isEditable() ? new AccessibleListe(liste)
                                                                                      : nullptr;
}

AccessibleListe::AccessibleListe(QComboBox* liste) : QAccessibleWidget(liste, QAccessible::ComboBox) {}

QComboBox* AccessibleListe::Liste() const { return static_cast<QComboBox*>(widget()); }

QString AccessibleListe::text(QAccessible::Text quoi) const {
    const QString element = Liste()->currentText();
    if (quoi == QAccessible::Value) return element;
    // Other kinds of text, such as the description, are Qt's.
    if (quoi != QAccessible::Name) return QAccessibleWidget::text(quoi);
    const QString nom = Liste()->accessibleName();
    if (nom.isEmpty()) return element;
    if (element.isEmpty()) return nom;
    return nom + QStringLiteral(" : ") + element;
}

QAccessible::State AccessibleListe::state() const {
    QAccessible::State etat = QAccessibleWidget::state();
    etat.expandable = true;
    // Expanded follows the popup's visibility, read at each question rather than tracked.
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
    // Both actions toggle, so a second call closes the popup the first opened; any other action
    // goes to Qt.
    if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::doAction(action);
    if (Liste()->view()->isVisible()) {
        Liste()->hidePopup();
    } else {
        Liste()->showPopup();
    }
}

QStringList AccessibleListe::keyBindingsForAction(const QString& action) const {
    if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::keyBindingsForAction(action);
    // Down is given for both actions, written in the platform's own notation.
    return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
}

void AnnonceElementCourant(QComboBox& liste) {
    // NameChanged is sent because the name that text() returns includes the current item.
    QAccessibleEvent evenement(&liste, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&evenement);
}

}  // namespace plateforme
