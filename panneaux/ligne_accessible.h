#pragma once
// What screen readers see of a panel's one-line field (TexteCopiable, ChampSaisie): its text,
// caret and selection read through the text interface; editable, with the editable text
// interface, exactly while the field takes typing, and read-only otherwise. Qt 6.4 announces
// every line edit as editable, a read-only one included.
//
// Installed by the fields' constructors; it knows nothing of what the panel does with the text.
class QAccessibleInterface;
class QObject;
class QString;

QAccessibleInterface* FabriqueLigneAccessible(const QString& classe, QObject* objet);
