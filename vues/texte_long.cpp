/*
 * A read-only scroll view of one long string, cut into lines of parLigne_ characters each, so line
 * n holds characters from n * parLigne_. Redecoupe sets that length from the viewport's width and
 * font, and the vertical scroll bar counts lines. Painting, hit testing, character rectangles and
 * scrolling all use the same cut. The mouse moves an anchor and a caret; keys copy, select all or
 * scroll. Screen readers reach it through TexteLongAccessible, which the constructor installs.
 */
#include "vues/texte_long.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "vues/texte_lisible.h"

namespace {
// Space between the frame and the text, as a text field leaves it.
constexpr int Marge = 4;
// A view of four lines: the digits of most values in sight, the longest a scroll away.
constexpr int LignesMontrees = 4;

// The view as a screen reader knows it: a static text that reads as one line, the cuts left out.
class TexteLongAccessible : public TexteLisible {
public:
    explicit TexteLongAccessible(TexteLong* vue) : TexteLisible(vue, QAccessible::StaticText) {}

    int cursorPosition() const override { return Vue().Curseur(); }
    // Only the first character's line is brought into view; the end is not used.
    void scrollToSubstring(int debut, int) override { Vue().MontreLaPosition(debut); }
    QRect characterRect(int position) const override {
        const QRect place = Vue().PlaceDuCaractere(position);
        // The place is in viewport coordinates; screen readers want global ones.
        return QRect(Vue().viewport()->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Vue().PositionEn(Vue().viewport()->mapFromGlobal(point));
    }

protected:
    QString Texte() const override { return Vue().Texte(); }
    void Selectionne(int ancre, int curseur) override { Vue().Selectionne(ancre, curseur); }
    std::pair<int, int> Selection() const override { return Vue().Selection(); }

private:
    TexteLong& Vue() const { return *static_cast<TexteLong*>(widget()); }
};

QAccessibleInterface* FabriqueAccessible(const QString&, QObject* objet) {
    // dynamic_cast so subclasses of the view get the interface as well; anything else is left to
    // other factories.
    if (auto* vue = dynamic_cast<TexteLong*>(objet)) return new TexteLongAccessible(vue);
    return nullptr;
}
}  // namespace

TexteLong::TexteLong(QWidget* parent) : QAbstractScrollArea(parent) {
    // Installed by each view; Qt keeps one copy.
    QAccessible::installFactory(FabriqueAccessible);
    setFocusPolicy(Qt::StrongFocus);
    // Lines are cut to the width, so there is never anything to scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
}

void TexteLong::MontreTexte(const QString& texte) {
    // The same text keeps its selection and scroll position.
    if (texte == texte_) return;
    texte_ = texte;
    ancre_ = curseur_ = 0;
    // A new length changes the line count and with it the scroll bar's range.
    Redecoupe();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    // The event is only built while an assistive tool listens.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent evenement(this, texte_);
        QAccessible::updateAccessibility(&evenement);
    }
}

QString TexteLong::TexteSelectionne() const {
    // Anchor 7 and caret 3 give mid(3, 4), characters 3 to 6.
    return texte_.mid(std::min(ancre_, curseur_), std::abs(curseur_ - ancre_));
}

void TexteLong::SelectionneTout() { Selectionne(0, static_cast<int>(texte_.size())); }

void TexteLong::Selectionne(int ancre, int curseur) {
    const int taille = static_cast<int>(texte_.size());
    // Out-of-range ends are clamped: (-2, 50) on 10 characters becomes (0, 10). The view does not
    // scroll.
    ancre_ = std::clamp(ancre, 0, taille);
    curseur_ = std::clamp(curseur, 0, taille);
    viewport()->update();
}

std::pair<int, int> TexteLong::Selection() const { return std::minmax(ancre_, curseur_); }

void TexteLong::MontreLaPosition(int position) {
    const int ligne = position / parLigne_;
    QScrollBar& barre = *verticalScrollBar();
    if (ligne < barre.value()) barre.setValue(ligne);
    if (ligne >= barre.value() + LignesVisibles()) barre.setValue(ligne - LignesVisibles() + 1);
}

QRect TexteLong::PlaceDuCaractere(int position) const {
    const QFontMetrics mesure = fontMetrics();
    const int ligne = position / parLigne_;
    const QString texte = Ligne(ligne);
    const int colonne = position - ligne * parLigne_;
    // Measured within its line from the first visible line, so a scrolled-off character gets a
    // rectangle outside the viewport; the end of the text has zero width.
    return {Marge + mesure.horizontalAdvance(texte.left(colonne)),
            Marge + (ligne - verticalScrollBar()->value()) * mesure.lineSpacing(),
            mesure.horizontalAdvance(texte.mid(colonne, 1)), mesure.lineSpacing()};
}

QSize TexteLong::sizeHint() const {
    const int cadre = 2 * frameWidth();
    // About 24 average characters wide and LignesMontrees lines high, plus margins and frame.
    return {fontMetrics().averageCharWidth() * 24 + 2 * Marge + cadre,
            fontMetrics().lineSpacing() * LignesMontrees + 2 * Marge + cadre};
}

int TexteLong::LignesVisibles() const {
    // Only whole lines count, and at least one, so a short viewport still scrolls by one.
    return std::max(1, (viewport()->height() - 2 * Marge) / fontMetrics().lineSpacing());
}

int TexteLong::NombreDeLignes() const {
    // Rounded up: 26 characters at 25 a line make 2 lines; an empty text has none.
    return static_cast<int>((texte_.size() + parLigne_ - 1) / parLigne_);
}

QString TexteLong::Ligne(int ligne) const {
    // The product is taken in qsizetype; the last line may be shorter.
    return texte_.mid(static_cast<qsizetype>(ligne) * parLigne_, parLigne_);
}

void TexteLong::Redecoupe() {
    // As many characters as the widest of the number's own fit, so no line runs past the edge.
    // Advances are fractional: a line of whole-pixel advances would be a few pixels too long.
    const QFontMetricsF mesure(font());
    // Starting at 1 keeps the divisor at least one pixel.
    qreal large = 1;
    for (QChar c : QStringLiteral("0123456789,.-")) large = std::max(large, mesure.horizontalAdvance(c));
    // A 200-pixel viewport with advances up to 7.5 gives 192 / 7.5 = 25.6, so 25 characters.
    parLigne_ = std::max(1, static_cast<int>((viewport()->width() - 2 * Marge) / large));
    QScrollBar& barre = *verticalScrollBar();
    // The range stops where the last page is full: 10 lines with 4 visible give 0 to 6.
    barre.setRange(0, std::max(0, NombreDeLignes() - LignesVisibles()));
    barre.setPageStep(LignesVisibles());
}

void TexteLong::paintEvent(QPaintEvent*) {
    QPainter peintre(viewport());
    const QFontMetrics mesure = fontMetrics();
    const int debut = std::min(ancre_, curseur_);
    const int fin = std::max(ancre_, curseur_);
    const int premiere = verticalScrollBar()->value();
    // One more line than fit, so a partly shown line at the bottom is still drawn.
    const int derniere = std::min(NombreDeLignes(), premiere + LignesVisibles() + 1);
    for (int ligne = premiere; ligne < derniere; ++ligne) {
        const int y = Marge + (ligne - premiere) * mesure.lineSpacing();
        const QString texte = Ligne(ligne);
        peintre.setPen(palette().color(QPalette::Text));
        peintre.drawText(Marge, y + mesure.ascent(), texte);
        // The selected part of the line, drawn over in the selection's colours.
        const int ici = ligne * parLigne_;
        const int de = std::clamp(debut - ici, 0, static_cast<int>(texte.size()));
        const int a = std::clamp(fin - ici, 0, static_cast<int>(texte.size()));
        if (de == a) continue;
        const int x = Marge + mesure.horizontalAdvance(texte.left(de));
        const QString choisi = texte.mid(de, a - de);
        peintre.fillRect(x, y, mesure.horizontalAdvance(choisi), mesure.lineSpacing(),
                         palette().brush(QPalette::Highlight));
        peintre.setPen(palette().color(QPalette::HighlightedText));
        peintre.drawText(x, y + mesure.ascent(), choisi);
    }
}

void TexteLong::resizeEvent(QResizeEvent* evenement) {
    QAbstractScrollArea::resizeEvent(evenement);
    // A new width changes the line length and the scroll range.
    Redecoupe();
}

void TexteLong::changeEvent(QEvent* evenement) {
    QAbstractScrollArea::changeEvent(evenement);
    if (evenement->type() == QEvent::FontChange) Redecoupe();
}

int TexteLong::PositionEn(QPoint point) const {
    const QFontMetrics mesure = fontMetrics();
    const int ligne = std::clamp(verticalScrollBar()->value() + (point.y() - Marge) / mesure.lineSpacing(),
                                 0, std::max(0, NombreDeLignes() - 1));
    const QString texte = Ligne(ligne);
    int x = Marge;
    int colonne = 0;
    for (; colonne < texte.size(); ++colonne) {
        const int avance = mesure.horizontalAdvance(texte[colonne]);
        // A point on a character's right half puts the caret after it; past the end it lands at
        // the line's end.
        if (point.x() < x + avance / 2) break;
        x += avance;
    }
    return ligne * parLigne_ + colonne;
}

void TexteLong::mousePressEvent(QMouseEvent* evenement) {
    if (evenement->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(evenement);
    curseur_ = PositionEn(evenement->position().toPoint());
    // Shift keeps the anchor and extends the selection to the click.
    if (!(evenement->modifiers() & Qt::ShiftModifier)) ancre_ = curseur_;
    viewport()->update();
}

void TexteLong::mouseMoveEvent(QMouseEvent* evenement) {
    // Dragging moves only the caret, leaving the anchor where the press set it.
    if (!(evenement->buttons() & Qt::LeftButton)) return;
    curseur_ = PositionEn(evenement->position().toPoint());
    viewport()->update();
}

void TexteLong::mouseDoubleClickEvent(QMouseEvent* evenement) {
    // The text is one number: its word is all of it.
    if (evenement->button() == Qt::LeftButton) SelectionneTout();
}

void TexteLong::keyPressEvent(QKeyEvent* evenement) {
    QScrollBar& barre = *verticalScrollBar();
    if (evenement == QKeySequence::Copy) {
        Copie();
    } else if (evenement == QKeySequence::SelectAll) {
        SelectionneTout();
    } else if (evenement->key() == Qt::Key_Up || evenement->key() == Qt::Key_Down) {
        // The arrows scroll the view by one line; they never move the caret or selection.
        barre.triggerAction(evenement->key() == Qt::Key_Up ? QAbstractSlider::SliderSingleStepSub
                                                           : QAbstractSlider::SliderSingleStepAdd);
    } else if (evenement->key() == Qt::Key_PageUp || evenement->key() == Qt::Key_PageDown) {
        barre.triggerAction(evenement->key() == Qt::Key_PageUp ? QAbstractSlider::SliderPageStepSub
                                                               : QAbstractSlider::SliderPageStepAdd);
    } else if (evenement->key() == Qt::Key_Home || evenement->key() == Qt::Key_End) {
        barre.triggerAction(evenement->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                             : QAbstractSlider::SliderToMaximum);
    } else {
        // Tab, Escape and the window's accelerators go on to the window.
        return evenement->ignore();
    }
}

// Shown and left as a line edit's own menu is, without a loop of its own: whoever holds the
// program's events meanwhile (a test driving it, a timer) goes on.
void TexteLong::contextMenuEvent(QContextMenuEvent* evenement) {
    auto* menu = new QMenu(this);
    // popup does not wait, so the menu deletes itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Copying is offered only while ASelection() holds.
    menu->addAction(QStringLiteral("&Copier"), QKeySequence::Copy, this, &TexteLong::Copie)->setEnabled(ASelection());
    menu->addAction(QStringLiteral("Tout &sélectionner"), QKeySequence::SelectAll, this, &TexteLong::SelectionneTout);
    menu->popup(evenement->globalPos());
}

void TexteLong::Copie() const {
    // Without a selection the clipboard keeps what it had.
    if (ASelection()) QApplication::clipboard()->setText(TexteSelectionne());
}
