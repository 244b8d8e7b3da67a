#pragma once
// The program's own window, created through the application object as the program entry does,
// driven as a user would and read back by control name.
//
// Rows of a table are lists of user actions followed by the views expected. A view is named by
// its control and, after a dot, what is read of it:
//   "Ed_Hexa"            the text (caption of a label or button, item shown by the list)
//   "Ed_Hexa.SelStart"   the caret, as the program reads it
//   ".Selection" ".Enabled" ".Visible" ".Checked" ".ItemIndex"
//   "focus"              the name of the control that has the focus
//   "erreurs"            the error texts reported since the row began, as the error box would
//                        show them, joined by " | " (checked empty when a row does not name it)
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "Un_Main/fenetre.h"
#include "tests/plateforme/boite_erreur.h"

class CadreFenetre;

namespace essai {

using Action = std::function<void()>;
using Actions = QList<Action>;
using Vues = QList<QPair<QString, QString>>;

Action Tape(const QString& texte);  // typed on the focused control, key by key
Action Touche(Qt::Key cle, Qt::KeyboardModifiers modificateurs = {});
Action Alt(Qt::Key lettre);         // an accelerator
Action Clic(const QString& nom);    // mouse press and release in the middle of the control
Action Colle(const QString& texte); // through the clipboard and Ctrl+V
// The type list's items, as Choisit takes them.
inline const QString Entier = QStringLiteral("entier");
inline const QString EntierLong = QStringLiteral("entier long");
inline const QString Simple = QStringLiteral("réel simple précision");
inline const QString Reel6 = QStringLiteral("réel");
inline const QString Double = QStringLiteral("réel double");
inline const QString Etendu = QStringLiteral("réel étendu");
// The type list's item as a mouse pick makes it: the focus to the list, then the item chosen.
Action Pique(int article);
// The focus to the type list (Alt+T), then the arrow keys until the item is shown.
Action Choisit(const QString& article);
// Bytes written through the hexadecimal field, highest address first, then Tab to box 01.
Actions Hexa(const QString& chiffres);

// Creates the window as the program does, with Qt's French texts, shows it and waits until it
// is active; errors are then collected instead of shown in a box. The window goes when the
// application does. The program's settings are read from and written to a temporary folder of
// the test's own, never the user's: empty at start, unless the test wrote FichierDesReglages.
[[nodiscard]] bool DemarreLaFenetre();
// The program's settings file in that folder, which QSettings("Octets", "Octets") reaches
// from the first call on.
QString FichierDesReglages();
// The main window around the form, once started.
CadreFenetre& Cadre();
// Back to the start-up state (type 1, zero bytes, Motorola, focus in the type list), decimal
// separator ",", no error collected.
[[nodiscard]] bool RemetAuDepart();

void Joue(const Actions& actions);
QString Vue(const QString& cle);
// Every view that differs from the row, as "Ed_Hexa «00» au lieu de «01»", one per line.
QString Ecarts(const Vues& attendues, bool erreursIncluses = true);

// xdotool's keys ("alt+n", "F1") pressed and released in turn on the X server the test runs in
// (DISPLAY): real input, not Qt events made by the test. False when xdotool failed.
[[nodiscard]] bool Presse(const QStringList& touches);

// Errors go to the real error box again (true) or to the collected list (false).
void BoiteErreurReelle(bool reelle);

}  // namespace essai

Q_DECLARE_METATYPE(essai::Actions)
Q_DECLARE_METATYPE(essai::Vues)
