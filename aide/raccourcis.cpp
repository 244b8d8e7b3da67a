/*
 * Builds the list by walking the window. First come the menu bar's visible menus, read recursively
 * while each visited action is recorded. Next are the window's own actions that were not seen in a
 * menu and have a key. Then come the form's descendants whose caption carries an Alt letter,
 * sorted by position, followed by the push buttons without one. Last is the fixed table of
 * non-command keys. The helpers strip or extract "&" letters and write keys in the desktop's
 * native text.
 */
#include "aide/raccourcis.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <algorithm>
#include <array>

namespace {

// Listed in this order in the last group.
const std::array<ToucheHorsCommande, 6> HorsCommande{{
    {QKeySequence(Qt::Key_Up), "Dans Non signé, Signé et Réel : la valeur voisine au-dessus"},
    {QKeySequence(Qt::Key_Down), "Dans Non signé, Signé et Réel : la valeur voisine au-dessous"},
    {QKeySequence(Qt::Key_Enter), "Dans Réel, Hexadécimal et une case binaire : lit le champ sans le quitter"},
    {QKeySequence(Qt::Key_Tab), "Passe au contrôle suivant, avec Maj au précédent ; quitter un champ le lit"},
    {QKeySequence(Qt::ControlModifier | Qt::Key_Z), "Dans un champ : annule son texte, pas la valeur"},
    {QKeySequence(Qt::Key_Escape), "Ferme le guide, la liste des raccourcis ou une explication"},
}};

QString SansLettre(QString texte) {
    // "&&" is an ampersand written; a single "&" marks the letter.
    texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // For example, "C&opier && coller" becomes "C&opier \x01 coller", then "Copier \x01 coller",
    // then "Copier & coller".
    texte.remove(u'&');
    texte.replace(u'\x01', u'&');
    return texte.trimmed();
}

QString Touches(const QList<QKeySequence>& touches) {
    QStringList textes;
    for (const QKeySequence& touche : touches) textes << TexteDeTouche(touche);
    // An action with no key gives an empty string.
    return textes.join(QStringLiteral(" ou "));
}

// The letter after "&", as a key: "D" for "É&dition".
QString Lettre(const QString& texte) {
    const QKeySequence alt = QKeySequence::mnemonic(texte);
    if (alt.isEmpty()) return {};
    // Only the key is kept, dropping the Alt modifier that `mnemonic` returns.
    return TexteDeTouche(QKeySequence(alt[0].key()));
}

// A menu's entries, and those of its submenus after each submenu's own.
void LitLeMenu(const QMenu& menu, const QString& chemin, const QString& lettres, QList<Raccourci>& lignes,
               QSet<const QAction*>& vues) {
    for (QAction* action : menu.actions()) {
        // Separators and hidden actions are skipped before being marked seen. A hidden action the
        // window also holds with a key therefore appears among the window's commands.
        if (action->isSeparator() || !action->isVisible()) continue;
        vues.insert(action);
        const QString commande = chemin + QStringLiteral(" › ") + SansLettre(action->text());
        const QString lettre = Lettre(action->text());
        // The letters chain down the menus: menu "Alt+D" and entry letter "O" give "Alt+D, O"; an
        // entry of its submenu with "C" gives "Alt+D, O, C".
        const QString parLeMenu = lettre.isEmpty() ? QString() : lettres + QStringLiteral(", ") + lettre;
        // An entry with neither a key nor a letter is left out, yet its submenu is still read
        // below.
        if (!action->shortcuts().isEmpty() || !parLeMenu.isEmpty()) {
            lignes << Raccourci{Touches(action->shortcuts()), parLeMenu, commande};
        }
        if (const QMenu* sousMenu = action->menu()) LitLeMenu(*sousMenu, commande, parLeMenu, lignes, vues);
    }
}

QString Legende(const QWidget& controle) {
    // A button is tried first; labels and group boxes give their caption or title.
    if (auto* bouton = qobject_cast<const QAbstractButton*>(&controle)) return bouton->text();
    if (auto* etiquette = qobject_cast<const QLabel*>(&controle)) return etiquette->text();
    if (auto* groupe = qobject_cast<const QGroupBox*>(&controle)) return groupe->title();
    return {};
}

QString CeQueFaitLaLettre(const QWidget& controle) {
    QString nom = SansLettre(Legende(controle));
    // For example, "&Valeur :" becomes "Valeur :", then "Valeur" once the colon is chopped and the
    // text trimmed.
    if (nom.endsWith(u':')) nom = nom.chopped(1).trimmed();
    // A button's letter presses it; a label's or group's letter moves the focus.
    if (qobject_cast<const QAbstractButton*>(&controle)) return QStringLiteral("Bouton « %1 »").arg(nom);
    return QStringLiteral("Va à « %1 »").arg(nom);
}

// Top to bottom, then left to right, in the form's coordinates.
bool Avant(const QWidget& formulaire, const QWidget* a, const QWidget* b) {
    const QPoint pa = a->mapTo(&formulaire, QPoint(0, 0));
    const QPoint pb = b->mapTo(&formulaire, QPoint(0, 0));
    // Rows are compared on y first, then on x. Equal positions compare false both ways, which
    // `std::sort` requires.
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
}

}  // namespace

std::span<const ToucheHorsCommande> TouchesHorsCommande() { return HorsCommande; }

QString TexteDeTouche(const QKeySequence& touche) { return touche.toString(QKeySequence::NativeText); }

ListeDesRaccourcis RaccourcisDe(const QMainWindow& fenetre, const QWidget& formulaire) {
    ListeDesRaccourcis liste;
    QSet<const QAction*> vues;
    for (QAction* entree : fenetre.menuBar()->actions()) {
        const QMenu* menu = entree->menu();
        // Entries without a menu, and hidden ones, are not listed.
        if (!menu || !entree->isVisible()) continue;
        const QString nom = SansLettre(entree->text());
        const QString lettre = Lettre(entree->text());
        const QString alt = lettre.isEmpty() ? QString() : QStringLiteral("Alt+") + lettre;
        // The menu itself is a row, with its Alt letter in the key column.
        liste.menus << Raccourci{alt, QString(), QStringLiteral("Menu ") + nom};
        LitLeMenu(*menu, nom, alt, liste.menus, vues);
    }
    for (QAction* action : fenetre.actions()) {
        // Actions already listed through a menu are not repeated here.
        if (!vues.contains(action) && !action->shortcuts().isEmpty()) {
            liste.fenetre << Raccourci{Touches(action->shortcuts()), QString(), SansLettre(action->text())};
        }
    }

    QList<QWidget*> aLettre;
    // `findChildren` searches all descendants, not only direct children.
    for (QWidget* controle : formulaire.findChildren<QWidget*>()) {
        if (!QKeySequence::mnemonic(Legende(*controle)).isEmpty()) {
            aLettre << controle;
        } else if (auto* bouton = qobject_cast<QPushButton*>(controle)) {
            // The accessible name, when set, is preferred to the caption.
            liste.sansTouche << (bouton->accessibleName().isEmpty() ? SansLettre(bouton->text()) : bouton->accessibleName());
        }
    }
    std::sort(aLettre.begin(), aLettre.end(),
              [&formulaire](const QWidget* a, const QWidget* b) { return Avant(formulaire, a, b); });
    for (const QWidget* controle : aLettre) {
        // The Alt letter is written as a full key, for example "Alt+V".
        liste.formulaire << Raccourci{TexteDeTouche(QKeySequence::mnemonic(Legende(*controle))), QString(),
                                      CeQueFaitLaLettre(*controle)};
    }

    for (const ToucheHorsCommande& touche : HorsCommande) {
        // The table's texts are UTF-8, hence `fromUtf8`.
        liste.horsCommande << Raccourci{TexteDeTouche(touche.touche), QString(), QString::fromUtf8(touche.effet)};
    }
    return liste;
}
