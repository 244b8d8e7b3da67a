#pragma once
// A read-only view of one long line of text, such as the exact value of an 80-bit number (up to
// 11 514 digits). A text field would shape and lay out every character each time the value
// changes, milliseconds for such a text; this view cuts the text into lines as wide as itself
// and draws only the lines in sight, so that showing a new text costs its copy and nothing more.
//
// The text scrolls (wheel, scroll bar, arrows, Page Up/Down, Home/End), is selected with the
// mouse (a double click or Ctrl+A selects it all) and is copied whole, without the cuts (Ctrl+C
// or the context menu). A screen reader reads it as one text, through the text interface, the
// cuts left out.
#include <QAbstractScrollArea>
#include <utility>

class TexteLong : public QAbstractScrollArea {
public:
    explicit TexteLong(QWidget* parent);

    void MontreTexte(const QString& texte);
    const QString& Texte() const { return texte_; }
    QString TexteSelectionne() const;
    void SelectionneTout();
    // From ancre to curseur, in either order, each held within the text; the caret stands at
    // curseur.
    void Selectionne(int ancre, int curseur);
    // The selected characters [debut, fin), debut == fin without a selection.
    std::pair<int, int> Selection() const;
    int Curseur() const { return curseur_; }
    // Scrolls the least that brings the line of that character into sight.
    void MontreLaPosition(int position);
    // Where a character is drawn in the viewport, scrolling included.
    QRect PlaceDuCaractere(int position) const;
    // The character boundary nearest to a point of the viewport.
    int PositionEn(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    int LignesVisibles() const;
    int NombreDeLignes() const;
    QString Ligne(int ligne) const;
    // Recuts the text to the view's width and sets the scroll bar's range.
    void Redecoupe();
    void Copie() const;
    bool ASelection() const { return ancre_ != curseur_; }

    QString texte_;
    // The selection runs between these two character boundaries, in either order.
    int ancre_ = 0;
    int curseur_ = 0;
    int parLigne_ = 1;
};
