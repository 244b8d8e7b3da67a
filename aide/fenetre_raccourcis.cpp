/*
 * Builds a top-level window holding a three-column tree: key, letters through the menus, and
 * command. `Montre` rebuilds the tree from scratch on every call: one bold heading row per group,
 * with that group's rows beneath it. It then expands everything, selects the first heading and
 * takes the focus. Escape closes the window through an action bound only within it.
 */
#include "aide/fenetre_raccourcis.h"

#include <QAction>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

FenetreRaccourcis::FenetreRaccourcis(QWidget& proprietaire)
    : QWidget(&proprietaire, Qt::Window), arbre_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("Fenetre_Raccourcis"));
    setWindowTitle(QStringLiteral("Raccourcis clavier"));
    setAccessibleName(QStringLiteral("Raccourcis clavier"));
    arbre_->setObjectName(QStringLiteral("Liste_Raccourcis"));
    arbre_->setAccessibleName(QStringLiteral("Touches du programme"));
    arbre_->setToolTip(QStringLiteral(
        "Chaque touche du programme et ce qu'elle fait ; les flèches parcourent la liste, Échap la ferme"));
    arbre_->setHeaderLabels({QStringLiteral("Touche"), QStringLiteral("Par le menu"), QStringLiteral("Commande")});
    // No expand decoration is shown, since every group is always expanded.
    arbre_->setRootIsDecorated(false);
    arbre_->setUniformRowHeights(true);
    arbre_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(arbre_);
    const QFontMetrics mesure = fontMetrics();
    // Ninety average characters by thirty-six lines, measured on the window's font rather than the
    // tree's.
    resize(90 * mesure.averageCharWidth(), 36 * mesure.lineSpacing());

    auto* ferme = new QAction(QStringLiteral("Fermer la liste des raccourcis"), this);
    ferme->setShortcut(QKeySequence(Qt::Key_Escape));
    ferme->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(ferme, &QAction::triggered, this, &QWidget::close);
    addAction(ferme);
}

void FenetreRaccourcis::Montre(const ListeDesRaccourcis& liste) {
    // Clearing first keeps repeated showings from piling up rows.
    arbre_->clear();
    const auto section = [this](const QString& titre, const QList<Raccourci>& lignes) {
        auto* tete = new QTreeWidgetItem(arbre_, {titre});
        // The heading's title spans all three columns.
        tete->setFirstColumnSpanned(true);
        QFont gras = tete->font(0);
        gras.setBold(true);
        tete->setFont(0, gras);
        // Rows are parented to their heading, so the tree owns and frees them. A group with no
        // rows still gets its heading.
        for (const Raccourci& ligne : lignes) new QTreeWidgetItem(tete, {ligne.touche, ligne.parLeMenu, ligne.commande});
    };
    section(QStringLiteral("Menus et commandes"), liste.menus);
    section(QStringLiteral("Fenêtre"), liste.fenetre);
    section(QStringLiteral("Touches Alt de la fenêtre"), liste.formulaire);
    QList<Raccourci> sansTouche;
    // Each button name becomes a row with only the command column filled.
    for (const QString& bouton : liste.sansTouche) sansTouche << Raccourci{QString(), QString(), bouton};
    section(QStringLiteral("Boutons sans touche Alt (Tab y mène)"), sansTouche);
    section(QStringLiteral("Dans les champs et les fenêtres d'aide"), liste.horsCommande);
    arbre_->expandAll();
    // The first top-level item is always the "Menus et commandes" heading, since it is added
    // first.
    arbre_->setCurrentItem(arbre_->topLevelItem(0));

    show();
    raise();
    activateWindow();
    arbre_->setFocus(Qt::OtherFocusReason);
}
