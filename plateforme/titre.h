#pragma once
// The application's title, derived from the program file's full path: the name after the last
// "/", cut before its first ".", every character after the first in lower case.
//   "/opt/DATA.EXE" -> "Data"      "data.exe" -> "data"      "/usr/bin/octets" -> "octets"
#include <QString>

namespace plateforme {

QString TitreDuProgramme(const QString& CheminDuProgramme);

}  // namespace plateforme
