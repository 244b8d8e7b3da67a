#pragma once
// A one-line text of a panel that the user can select and copy but not change, named for screen
// readers and explained under the mouse. It only shows what the panel writes into it.
//
// Qt 6.4 tells screen readers that every line edit is editable, a read-only one included: this
// one is known to them as a text that is not, whose characters, caret and selection they read.
#include <QLineEdit>

class TexteCopiable : public QLineEdit {
public:
    TexteCopiable(QWidget* parent, const QString& nom, const QString& bulle);

    // Where the caret stands in the field, which screen readers measure characters from.
    QRect PlaceDuCaret() const { return cursorRect(); }
};
