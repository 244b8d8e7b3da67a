/*
 * Cuts the name from the path, lower-casing every character after the first.
 */
#include "plateforme/titre.h"

namespace plateforme {

QString TitreDuProgramme(const QString& CheminDuProgramme) {
    const QString nom = CheminDuProgramme.section(u'/', -1).section(u'.', 0, 0);
    return nom.left(1) + nom.mid(1).toLower();
}

}  // namespace plateforme
