// The floor for Octets's start-up: a main window with, as its central widget, a client area of
// the same size with the same 35 controls, of the same kinds, with the same texts and places and
// as the start leaves them, under the same menu bar and over the same empty status line, built
// from plain Qt widgets with nothing behind them and no icon of its own. What Octets costs above
// this window is its own.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QWidget>
#include <map>
#include <utility>

#include "Un_Main/plan_fenetre.h"
#include "core/liste_types.h"

namespace {
QString Texte(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QWidget* Construit(QWidget& parent, const plan::Controle& plan) {
    using enum plan::Sorte;
    const QString texte = Texte(plan.texte);
    QWidget* controle = nullptr;
    switch (plan.sorte) {
    case EtiquetteDeChamp:
    case Etiquette: controle = new QLabel(texte, &parent); break;
    case Liste: {
        auto* liste = new QComboBox(&parent);
        for (const core::ArticleDeType& article : core::ListeDesTypes) liste->addItem(Texte(article.texte));
        liste->setCurrentText(texte);
        controle = liste;
        break;
    }
    case Champ: controle = new QLineEdit(texte, &parent); break;
    case Bouton: controle = new QPushButton(texte, &parent); break;
    case Groupe: controle = new QGroupBox(texte, &parent); break;
    case Radio: {
        auto* radio = new QRadioButton(texte, &parent);
        radio->setChecked(plan.nom == "Rb_Motorola");
        controle = radio;
        break;
    }
    }
    controle->setGeometry(plan.gauche, plan.haut, plan.largeur, plan.hauteur);
    controle->setEnabled(plan.Actif());
    controle->setVisible(plan.Visible());
    return controle;
}

// The menus as Octets has them at start: their entries, checkable ones and function keys, with
// nothing connected.
void AjouteMenus(QMenuBar& barre) {
    QMenu* edition = barre.addMenu(QStringLiteral("É&dition"));
    QMenu* copie = edition->addMenu(QStringLiteral("&Copier comme"));
    for (const char* format : {"&Octets en mémoire", "&Tableau C", "&Littéral C", "&Python", "Toutes les &vues"}) {
        copie->addAction(QString::fromUtf8(format));
    }
    edition->addAction(QStringLiteral("C&oller des octets"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+V")));
    edition->addAction(QStringLiteral("Changer le &signe"))
        ->setShortcuts({QKeySequence(QStringLiteral("Ctrl+-")), QKeySequence(QStringLiteral("Ctrl+Num+-"))});
    QMenu* affichage = barre.addMenu(QStringLiteral("&Affichage"));
    for (const auto& [texte, touche] : {std::pair{"&Anatomie du nombre", Qt::Key_F2},
                                        std::pair{"Toutes les &lectures", Qt::Key_F3}}) {
        QAction* action = affichage->addAction(QString::fromUtf8(texte));
        action->setCheckable(true);
        action->setShortcut(touche);
    }
    affichage->addSeparator();
    affichage->addAction(QStringLiteral("&Disposition par défaut"));
    barre.addMenu(QStringLiteral("A&ide"))->addAction(QStringLiteral("À &propos d'Octets"));
}
}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow cadre;
    cadre.setWindowTitle(Texte(plan::Titre));
    AjouteMenus(*cadre.menuBar());
    auto* fenetre = new QWidget(&cadre);
    fenetre->setFixedSize(plan::LargeurClient, plan::HauteurClient);
    cadre.setCentralWidget(fenetre);
    auto* ligne = new QStatusBar(&cadre);
    ligne->setSizeGripEnabled(false);
    ligne->addWidget(new QLabel(ligne), 1);
    cadre.setStatusBar(ligne);
    // Exactly as large as what it holds, as Octets is with its panels closed.
    cadre.layout()->setSizeConstraint(QLayout::SetFixedSize);
    std::map<std::string_view, QWidget*> groupes;
    for (const plan::Controle& controle : plan::Controles) {
        QWidget& parent = controle.parent.empty() ? *fenetre : *groupes.at(controle.parent);
        QWidget* construit = Construit(parent, controle);
        if (controle.sorte == plan::Sorte::Groupe) groupes[controle.nom] = construit;
    }
    cadre.show();
    return application.exec();
}
