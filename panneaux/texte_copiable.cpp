#include "panneaux/texte_copiable.h"

#include <QAccessibleWidget>

namespace {
class TexteCopiableAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TexteCopiableAccessible(TexteCopiable* texte) : QAccessibleWidget(texte, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType sorte) override {
        if (sorte == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(sorte);
    }
    QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.readOnly = true;
        etat.selectableText = true;
        return etat;
    }
    QString text(QAccessible::Text quoi) const override {
        if (quoi == QAccessible::Value) return Champ().text();
        return QAccessibleWidget::text(quoi);
    }

    QString text(int debut, int fin) const override { return Champ().text().mid(debut, fin - debut); }
    int characterCount() const override { return static_cast<int>(Champ().text().size()); }
    int cursorPosition() const override { return Champ().cursorPosition(); }
    void setCursorPosition(int position) override { Champ().setCursorPosition(position); }
    int selectionCount() const override { return Champ().hasSelectedText() ? 1 : 0; }
    void selection(int rang, int* debut, int* fin) const override {
        *debut = *fin = 0;
        if (rang != 0 || !Champ().hasSelectedText()) return;
        *debut = Champ().selectionStart();
        *fin = Champ().selectionEnd();
    }
    void addSelection(int debut, int fin) override { Champ().setSelection(debut, fin - debut); }
    void setSelection(int, int debut, int fin) override { Champ().setSelection(debut, fin - debut); }
    void removeSelection(int) override { Champ().deselect(); }
    void scrollToSubstring(int debut, int) override { Champ().setCursorPosition(debut); }
    QString attributes(int, int* debut, int* fin) const override {
        *debut = 0;
        *fin = characterCount();
        return {};
    }
    // Where a character lies on the screen, measured from the caret's place, which holds the
    // text's scrolling.
    QRect characterRect(int position) const override {
        const TexteCopiable& champ = Champ();
        const QFontMetrics mesure = champ.fontMetrics();
        const QRect caret = champ.PlaceDuCaret();
        const int x = caret.center().x() - mesure.horizontalAdvance(champ.text().left(champ.cursorPosition())) +
                      mesure.horizontalAdvance(champ.text().left(position));
        const QRect place(x, caret.y(), mesure.horizontalAdvance(champ.text().mid(position, 1)), caret.height());
        return QRect(champ.mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Champ().cursorPositionAt(Champ().mapFromGlobal(point));
    }

private:
    TexteCopiable& Champ() const { return *static_cast<TexteCopiable*>(widget()); }
};

QAccessibleInterface* FabriqueAccessible(const QString&, QObject* objet) {
    if (auto* texte = dynamic_cast<TexteCopiable*>(objet)) return new TexteCopiableAccessible(texte);
    return nullptr;
}
}  // namespace

TexteCopiable::TexteCopiable(QWidget* parent, const QString& nom, const QString& bulle) : QLineEdit(parent) {
    QAccessible::installFactory(FabriqueAccessible);
    setReadOnly(true);
    setAccessibleName(nom);
    setToolTip(bulle);
}
