#pragma once
// A drop-down list whose items can only be picked (no text entry).
//
// ItemIndex is the index of the selected item from 0, or -1 while none is selected, which is
// the state after SetItems. SetItemIndex runs no event, whether or not the index changes.
// OnChange runs once each time the user changes the selection (mouse pick in the opened list,
// arrow keys, a typed letter, list open or closed), when ItemIndex already holds the new index.
// The mouse wheel changes nothing and takes no focus while the list does not have the focus;
// over the focused list it steps the selection as the arrow keys do.
// A screen reader hears the name it was given followed by its current item, and is told of every
// change of the item, the program's own included (see AccessibleListe).
#include <QComboBox>
#include <QStringList>

#include "plateforme/controle.h"

namespace plateforme {

class TComboBox : public QComboBox, public TWinControl {
public:
    TComboBox(TWinControl& Parent, const QString& Name);

    QStringList Items() const;
    void SetItems(const QStringList& Value);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int Value);

    TNotifyEvent OnChange;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace plateforme
