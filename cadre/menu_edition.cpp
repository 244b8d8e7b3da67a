#include "cadre/menu_edition.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include "porte/forme.h"

void AjouteMenuEdition(QMenuBar& barre, QWidget& fenetre, porte::Forme& forme) {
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
        copie->addAction(texte, [&forme, format = format] {
            QGuiApplication::clipboard()->setText(QString::fromStdString(forme.Copie(format)));
        });
    }

    QAction* colle = edition->addAction(QStringLiteral("C&oller des octets"), [&forme] {
        forme.Colle(QGuiApplication::clipboard()->text().toStdString());
    });
    colle->setShortcut(QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_V));
    QAction* signe = edition->addAction(QStringLiteral("Changer le &signe"), [&forme] { forme.ChangeSigne(); });
    signe->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_Minus),
                         QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)});
    // The keys work whether or not the menu is open.
    fenetre.addAction(colle);
    fenetre.addAction(signe);
}
