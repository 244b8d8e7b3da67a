#include "panneaux/texte_copiable.h"

#include <QLineEdit>

QLineEdit* TexteCopiable(QWidget* parent, const QString& nom, const QString& bulle) {
    auto* champ = new QLineEdit(parent);
    champ->setReadOnly(true);
    champ->setAccessibleName(nom);
    champ->setToolTip(bulle);
    return champ;
}
