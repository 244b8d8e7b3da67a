#pragma once
// What a screen reader sees of the program's drop-down lists. On Linux Qt names every list after
// its current item and drops the name it was given, so "Type" would be heard as "entier court"
// with nothing to say what it chooses. Ours bears both, "Type : entier court", as a sighted user
// reads the caption and the list together; without a name of its own it is its current item, and
// without a current item its name alone. The current item is also its value. The rest is as Qt
// has it: the opened list is its only child, and its "showMenu" and "press" actions open or close
// it. Lists whose items can be typed into are left to Qt.
//
// Qt makes a widget's accessible once, at the first question, which may come while the widget is
// still being built: the application installs the factory as it starts, before any list exists,
// and after QApplication's own for Qt's widgets, so that it is asked first.
#include <QAccessibleWidget>

class QComboBox;

namespace plateforme {

class AccessibleListe : public QAccessibleWidget {
public:
    explicit AccessibleListe(QComboBox* liste);

    QString text(QAccessible::Text quoi) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* enfant) const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    QComboBox* Liste() const;
};

QAccessibleInterface* FabriqueAccessibleListe(const QString& classe, QObject* objet);

// Tells screen readers that the list's name changed with its current item.
void AnnonceElementCourant(QComboBox& liste);

}  // namespace plateforme
