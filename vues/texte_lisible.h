#pragma once
// A text the user can read, select and copy but not change, as screen readers know it: named
// by its widget, read-only, its characters, caret and selection read through Qt's text
// interface, so that they hear the text itself and not only the widget's name. The widget says
// what its text is and where its characters lie; this class never changes the text.
#include <QAccessibleWidget>
#include <utility>

class TexteLisible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    TexteLisible(QWidget* widget, QAccessible::Role role);

    void* interface_cast(QAccessible::InterfaceType sorte) override;
    QAccessible::State state() const override;
    // The whole text is also the value.
    QString text(QAccessible::Text quoi) const override;

    QString text(int debut, int fin) const override;
    int characterCount() const override;
    int selectionCount() const override;
    void selection(int rang, int* debut, int* fin) const override;
    void addSelection(int debut, int fin) override;
    void setSelection(int rang, int debut, int fin) override;
    void removeSelection(int rang) override;
    void setCursorPosition(int position) override;
    QString attributes(int, int* debut, int* fin) const override;

protected:
    virtual QString Texte() const = 0;
    // The selection from ancre to curseur, in either order; the caret stands at curseur.
    virtual void Selectionne(int ancre, int curseur) = 0;
    // The selected characters [debut, fin), or debut == fin without a selection.
    virtual std::pair<int, int> Selection() const = 0;
};
