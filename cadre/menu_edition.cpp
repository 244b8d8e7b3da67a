/*
 * Builds the "Édition" menu on the bar and hands it back. Each "Copier comme" entry asks the form
 * for its value in one format and puts that text on the clipboard. The "Valeurs remarquables"
 * submenu is filled anew from the current type just before the menu opens, and its entries call
 * back into the form by index. The paste and sign actions are also added to the window, so their
 * keys work while the menu is closed. The lambdas hold `forme` by reference, so the form must
 * outlive the menu.
 */
#include "cadre/menu_edition.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "core/valeurs_remarquables.h"
#include "porte/forme.h"

namespace {

// "Valeurs remarquables": the current type's named values, listed anew each time "Édition" opens,
// so that they always are the type's; the submenu is disabled under an integer type, which has
// none. Each entry's tooltip shows the bytes it writes.
void AjouteValeursRemarquables(QMenu& edition, porte::Forme& forme) {
    QMenu* remarquables = edition.addMenu(QStringLiteral("&Valeurs remarquables"));
    remarquables->setToolTipsVisible(true);
    remarquables->menuAction()->setToolTip(QStringLiteral(
        "Écrit dans la valeur un nombre nommé du type réel choisi : zéros, extrêmes, infinis, NaN, pi, e, 0,1"));
    // Each fill clears the old entries first, so opening the menu again after a type change never
    // leaves the previous type's values behind.
    const auto remplit = [remarquables, &forme] {
        remarquables->clear();
        const std::uint8_t type = forme.Valeur().TypeCourant;
        const std::vector<core::ValeurRemarquable> valeurs = core::ValeursRemarquables(type);
        remarquables->menuAction()->setEnabled(!valeurs.empty());
        for (std::size_t rang = 0; rang < valeurs.size(); ++rang) {
            QAction* choix = remarquables->addAction(QString::fromStdString(valeurs[rang].nom),
                                                     [&forme, rang] { forme.ChoisitValeurRemarquable(rang); });
            // The tooltip shows the entry's bytes in Intel order under the current type, whatever
            // byte order the form is showing.
            const core::Etat valeur{valeurs[rang].octets, type};
            choix->setToolTip(QStringLiteral("Octets en mémoire : ") +
                              QString::fromStdString(core::Copie(valeur, core::FormatCopie::OctetsEnMemoire,
                                                                 core::OrdreOctets::Intel)));
        }
    };
    // Filled once now, so the submenu's enabled state is right before "Édition" is first opened.
    remplit();
    // The submenu is the connection's context, so the refill stops once the submenu is destroyed.
    QObject::connect(&edition, &QMenu::aboutToShow, remarquables, remplit);
}

}  // namespace

QMenu& AjouteMenuEdition(QMenuBar& barre, QWidget& fenetre, porte::Forme& forme) {
    QMenu* edition = barre.addMenu(QStringLiteral("É&dition"));

    QMenu* copie = edition->addMenu(QStringLiteral("&Copier comme"));
    const struct {
        QString texte;
        core::FormatCopie format;
    } formats[] = {
        {QStringLiteral("&Octets en mémoire"), core::FormatCopie::OctetsEnMemoire},
        {QStringLiteral("&Tableau C"), core::FormatCopie::TableauC},
        {QStringLiteral("&Littéral C"), core::FormatCopie::LitteralC},
        {QStringLiteral("&Python"), core::FormatCopie::Python},
        {QStringLiteral("Toutes les &vues"), core::FormatCopie::ToutesLesVues},
    };
    for (const auto& [texte, format] : formats) {
        // The init-capture copies the enum into each action, so every entry keeps its own format
        // once the loop and its array are gone.
        copie->addAction(texte, [&forme, format = format] {
            QGuiApplication::clipboard()->setText(QString::fromStdString(forme.Copie(format)));
        });
    }

    AjouteValeursRemarquables(*edition, forme);

    QAction* colle = edition->addAction(QStringLiteral("C&oller des octets"), [&forme] {
        // The clipboard text goes to the form as UTF-8; reading bytes out of it is left to the
        // form.
        forme.Colle(QGuiApplication::clipboard()->text().toStdString());
    });
    colle->setShortcut(QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_V));
    QAction* signe = edition->addAction(QStringLiteral("Changer le &signe"), [&forme] { forme.ChangeSigne(); });
    // The keypad's minus arrives with KeypadModifier and would not match the first sequence alone.
    signe->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_Minus),
                         QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)});
    // The keys work whether or not the menu is open.
    fenetre.addAction(colle);
    fenetre.addAction(signe);
    return *edition;
}
