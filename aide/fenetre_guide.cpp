/*
 * Builds the guide window: a text browser filling a margin-free layout, loaded from the built-in
 * page and sized from the browser's own font. Escape is bound through an action limited to this
 * window. `Montre` brings the window forward and puts the focus in the text, so that link
 * navigation works at once.
 */
#include "aide/fenetre_guide.h"

#include <QAction>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QUrl Guide(QStringLiteral("qrc:/guide/guide.html"));
}  // namespace

// `Qt::Window` makes it a top-level window while the owner, as parent, still owns and destroys it;
// the browser is parented to the window.
FenetreGuide::FenetreGuide(QWidget& proprietaire) : QWidget(&proprietaire, Qt::Window), texte_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("Fenetre_Guide"));
    setWindowTitle(QStringLiteral("Guide d'Octets"));
    setAccessibleName(QStringLiteral("Guide d'Octets"));
    texte_->setObjectName(QStringLiteral("Texte_Guide"));
    texte_->setAccessibleName(QStringLiteral("Texte du guide"));
    texte_->setToolTip(QStringLiteral("Tab et Maj+Tab passent d'un lien à l'autre, Entrée suit le lien ; Échap ferme le guide"));
    // Every link of the guide leads within it.
    texte_->setOpenLinks(true);
    // External links are refused, so no link leaves the guide for another program; every other
    // link loads in the browser itself.
    texte_->setOpenExternalLinks(false);
    texte_->setSource(Guide);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(texte_);
    // About eighty characters a line and forty lines, in the guide's font.
    const QFontMetrics mesure = texte_->fontMetrics();
    // For example, a 7-pixel average width and 17-pixel lines give 560 × 680.
    resize(80 * mesure.averageCharWidth(), 40 * mesure.lineSpacing());

    auto* ferme = new QAction(QStringLiteral("Fermer le guide"), this);
    ferme->setShortcut(QKeySequence(Qt::Key_Escape));
    // Escape fires only while the focus is inside this window, so it never closes the guide from
    // the main window.
    ferme->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(ferme, &QAction::triggered, this, &QWidget::close);
    addAction(ferme);
}

void FenetreGuide::Montre() {
    show();
    raise();
    activateWindow();
    // With the focus in the text, Tab moves between links straight away.
    texte_->setFocus(Qt::OtherFocusReason);
}
