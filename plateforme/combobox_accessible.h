#pragma once
// What a screen reader sees of a TComboBox. On Linux Qt names every drop-down list after its
// current item and drops the name it was given, so "Type" would be heard as "entier court". Ours
// bears the name it was given, as GTK's lists do, and falls back on its current item without one;
// the current item is also its value. The rest is as Qt has it: the opened list is its only child,
// and its "showMenu" and "press" actions open or close it.
#include <QAccessibleWidget>

namespace plateforme {

class TComboBox;

class AccessibleListe : public QAccessibleWidget {
public:
    explicit AccessibleListe(TComboBox* liste);

    QString text(QAccessible::Text quoi) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* enfant) const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    TComboBox* Liste() const;
};

// Qt's factory for TComboBox, installed by every list (Qt keeps one copy).
QAccessibleInterface* FabriqueAccessibleListe(const QString& classe, QObject* objet);

}  // namespace plateforme
