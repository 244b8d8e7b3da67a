#include "plateforme/combobox.h"

#include <QSignalBlocker>
#include <QWheelEvent>

#include "plateforme/combobox_accessible.h"
#include "plateforme/evenements.h"

namespace plateforme {

TComboBox::TComboBox(TWinControl& Parent, const QString& Name)
    : QComboBox(&Parent.Widget()), TWinControl(*this, Parent, Name) {
    // Qt gives a list the focus on a wheel turn over it before the turn reaches it, so the
    // field that had the focus would be left (and read) by a gesture meant for scrolling.
    setFocusPolicy(Qt::StrongFocus);
    // The program's own writes are silenced (SetItems, SetItemIndex): what remains is the user.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        AnnonceElementCourant(*this);
        if (index >= 0) evenements::Declenche(this, OnChange);
    });
}

QStringList TComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i) items.append(itemText(i));
    return items;
}

void TComboBox::SetItems(const QStringList& Value) {
    {
        const QSignalBlocker silence(this);
        clear();
        addItems(Value);
        // Qt selects the first item it is given.
        setCurrentIndex(-1);
    }
    AnnonceElementCourant(*this);
}

void TComboBox::SetItemIndex(int Value) {
    if (Value == currentIndex()) return;
    {
        const QSignalBlocker silence(this);
        setCurrentIndex(Value);
    }
    AnnonceElementCourant(*this);
}

void TComboBox::wheelEvent(QWheelEvent* event) {
    // Without the focus the turn is not the list's: it changes nothing.
    if (hasFocus()) {
        QComboBox::wheelEvent(event);
    } else {
        event->ignore();
    }
}

}  // namespace plateforme
