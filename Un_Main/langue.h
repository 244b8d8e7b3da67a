#pragma once
// The program is French whatever the user's locale; only the decimal separator follows it.
#include <QLocale>

// The locale's decimal point when it is one ASCII character, else ".": the core writes and reads
// its texts with a one-byte separator. fr_FR gives ",", en_US ".", and ar_EG, whose point is
// U+066B, ".".
char SeparateurDe(const QLocale& langue);
// That of the user's regional settings.
char SeparateurDuSysteme();

// Qt's own texts (the fields' context menu, the error box's button) in French, from Qt's
// translations installed with Qt. Returns whether they were found.
bool TraduitQtEnFrancais();
