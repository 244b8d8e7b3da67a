/*
 * Gives screen readers an accessible interface for the one-line fields of kind TexteCopiable or
 * ChampSaisie, built by the factory at the end and installed by ChampSaisie's constructor. Reading
 * and selecting come from TexteLisible, which this class feeds with the field's text and
 * selection. It adds caret, character places and editing, and offers the editing interface only
 * while the field is not read-only, as its state says.
 */
#include "panneaux/ligne_accessible.h"

#include <QLineEdit>

#include "panneaux/champ_saisie.h"
#include "panneaux/texte_copiable.h"
#include "vues/texte_lisible.h"

namespace {
class LigneAccessible : public TexteLisible, public QAccessibleEditableTextInterface {
public:
    explicit LigneAccessible(QLineEdit* ligne) : TexteLisible(ligne, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType sorte) override {
        if (sorte == QAccessible::EditableTextInterface) {
            // A read-only field offers no editing interface, in step with state() below, so a
            // reader is never offered an edit the field would refuse.
            return Ligne().isReadOnly() ? nullptr : static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return TexteLisible::interface_cast(sorte);
    }
    QAccessible::State state() const override {
        QAccessible::State etat = TexteLisible::state();
        // Both flags follow isReadOnly, which ChampSaisie::Montre sets from saisissable.
        etat.readOnly = Ligne().isReadOnly();
        etat.editable = !Ligne().isReadOnly();
        return etat;
    }

    int cursorPosition() const override { return Ligne().cursorPosition(); }
    void scrollToSubstring(int debut, int) override { Ligne().setCursorPosition(debut); }
    // Where a character lies on the screen, measured from the caret's place, which holds the
    // text's scrolling.
    QRect characterRect(int position) const override {
        const QLineEdit& ligne = Ligne();
        const QFontMetrics mesure = ligne.fontMetrics();
        const QRect caret = ligne.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Caret centre at 50, caret after "abc" (30 px), position 1 after "a" (10 px): x = 50 - 30
        // + 10 = 30.
        const int x = caret.center().x() - mesure.horizontalAdvance(ligne.text().left(ligne.cursorPosition())) +
                      mesure.horizontalAdvance(ligne.text().left(position));
        const QRect place(x, caret.y(), mesure.horizontalAdvance(ligne.text().mid(position, 1)), caret.height());
        return QRect(ligne.mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Ligne().cursorPositionAt(Ligne().mapFromGlobal(point));
    }

    // As if typed: the field then holds an edit to read.
    void deleteText(int debut, int fin) override { replaceText(debut, fin, QString()); }
    void insertText(int position, const QString& texte) override { replaceText(position, position, texte); }
    void replaceText(int debut, int fin, const QString& texte) override {
        if (Ligne().isReadOnly()) return;
        // The selection from debut of length fin - debut is what insert replaces; debut equal to
        // fin inserts at debut.
        Ligne().setSelection(debut, fin - debut);
        Ligne().insert(texte);
    }

protected:
    QString Texte() const override { return Ligne().text(); }
    void Selectionne(int ancre, int curseur) override { Ligne().setSelection(ancre, curseur - ancre); }
    std::pair<int, int> Selection() const override {
        // No selection: an empty one at the caret.
        if (!Ligne().hasSelectedText()) return {Ligne().cursorPosition(), Ligne().cursorPosition()};
        return {Ligne().selectionStart(), Ligne().selectionEnd()};
    }

private:
    QLineEdit& Ligne() const { return *static_cast<QLineEdit*>(widget()); }
};
}  // namespace

QAccessibleInterface* FabriqueLigneAccessible(const QString&, QObject* objet) {
    // Any other object gets nullptr.
    if (dynamic_cast<TexteCopiable*>(objet) || dynamic_cast<ChampSaisie*>(objet)) {
        return new LigneAccessible(static_cast<QLineEdit*>(objet));
    }
    return nullptr;
}
