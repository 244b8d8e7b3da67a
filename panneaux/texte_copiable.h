#pragma once
// A one-line text of a panel that the user can select and copy but not change, named for screen
// readers and explained under the mouse. It only shows what the panel writes into it.
//
// Screen readers know it as a text that is not editable, whose characters, caret and selection
// they read (see ligne_accessible.h).
#include <QLineEdit>

class TexteCopiable : public QLineEdit {
public:
    TexteCopiable(QWidget* parent, const QString& nom, const QString& bulle);
};
