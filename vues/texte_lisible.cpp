/*
 * Implements the read-only text interface on top of three hooks a subclass supplies: Texte,
 * Selectionne and Selection. Each query reads them afresh, and each request to select or move the
 * caret goes through Selectionne.
 */
#include "vues/texte_lisible.h"

#include <tuple>

TexteLisible::TexteLisible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

void* TexteLisible::interface_cast(QAccessible::InterfaceType sorte) {
    if (sorte == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(sorte);
}

QAccessible::State TexteLisible::state() const {
    QAccessible::State etat = QAccessibleWidget::state();
    // Read-only and not editable whatever the base class reports.
    etat.readOnly = true;
    etat.editable = false;
    etat.selectableText = true;
    return etat;
}

QString TexteLisible::text(QAccessible::Text quoi) const {
    if (quoi == QAccessible::Value) return Texte();
    return QAccessibleWidget::text(quoi);
}

// fin is exclusive: (2, 5) returns three characters.
QString TexteLisible::text(int debut, int fin) const { return Texte().mid(debut, fin - debut); }

int TexteLisible::characterCount() const { return static_cast<int>(Texte().size()); }

int TexteLisible::selectionCount() const {
    const auto [debut, fin] = Selection();
    // An empty range counts as no selection, so there is at most one.
    return debut == fin ? 0 : 1;
}

void TexteLisible::selection(int rang, int* debut, int* fin) const {
    *debut = *fin = 0;
    if (rang == 0 && selectionCount() == 1) std::tie(*debut, *fin) = Selection();
}

void TexteLisible::addSelection(int debut, int fin) { Selectionne(debut, fin); }

void TexteLisible::setSelection(int, int debut, int fin) { Selectionne(debut, fin); }

// Collapses the selection onto the caret, which stays where it was.
void TexteLisible::removeSelection(int) { Selectionne(cursorPosition(), cursorPosition()); }

void TexteLisible::setCursorPosition(int position) { Selectionne(position, position); }

QString TexteLisible::attributes(int, int* debut, int* fin) const {
    *debut = 0;
    *fin = characterCount();
    return {};
}
