/*
 * Builds the error box text from a message.
 */
#include "plateforme/erreurs.h"

namespace plateforme {

QString TexteDeLaBoiteErreur(const QString& Message) {
    // Code units at or below '.', like '!' (33), add nothing.
    if (!Message.isEmpty() && Message.back() > u'.') return Message + u'.';
    return Message;
}

}  // namespace plateforme
