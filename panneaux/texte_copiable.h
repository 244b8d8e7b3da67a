#pragma once
// A one-line text of a panel that the user can select and copy but not change, named for screen
// readers and explained under the mouse. It only shows what the panel writes into it.
#include <QString>

class QLineEdit;
class QWidget;

QLineEdit* TexteCopiable(QWidget* parent, const QString& nom, const QString& bulle);
