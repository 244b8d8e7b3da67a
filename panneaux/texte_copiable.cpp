/*
 * Sets up a read-only line edit, first installing the line accessible factory, then giving it a
 * name and tooltip.
 */
#include "panneaux/texte_copiable.h"

#include <QAccessible>

#include "panneaux/ligne_accessible.h"

TexteCopiable::TexteCopiable(QWidget* parent, const QString& nom, const QString& bulle) : QLineEdit(parent) {
    QAccessible::installFactory(FabriqueLigneAccessible);
    setReadOnly(true);
    setAccessibleName(nom);
    setToolTip(bulle);
}
