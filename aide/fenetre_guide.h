#pragma once
// "Guide d'Octets": the French guide built into the program (:/guide/guide.html), read in a
// window of its own beside the main one, never modal. Its owner builds it only when the user
// first asks for it, so that nothing of the guide is built or read at start-up. Tab and
// Shift+Tab go from link to link, Enter follows one, a link to a section scrolls to it; Escape
// closes the window. It neither keeps its place (its owner does, with the owner's settings) nor
// knows anything of the program but the window it is handed as its owner.
#include <QWidget>

class QTextBrowser;

class FenetreGuide : public QWidget {
public:
    // A window of its own that stays with its owner: minimised, closed and destroyed with it.
    explicit FenetreGuide(QWidget& proprietaire);

    // Shown, raised and made the active window, where the reader left it.
    void Montre();

    QTextBrowser& Texte() const { return *texte_; }

private:
    QTextBrowser* texte_;
};
