#pragma once
// What the window module keeps for the whole run, beside the window itself.
#include <QString>
#include <string>

#include "core/core.h"
#include "porte/forme.h"

// The ten bytes and the type under which the window shows them.
extern core::Etat Donnee;
// The real field's text when it last received the focus; put back when a typed text is not
// a number.
extern QString ReelSauve;
// The text the refresh last wrote into the real field. Fifteen digits do not always read back
// to the same bytes (a double 1/3 would lose its last bit, the largest double would overflow),
// so a text the user has not changed is never read.
extern QString ReelAffiche;
// Who hears what the form tells (the value shown, the line explaining the last action): the
// frame around it, or nobody.
extern porte::Ecouteur* Entourage;

// The core speaks UTF-8, the controls QString.
inline QString Texte(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string Utf8(const QString& texte) { return texte.toStdString(); }
