/*
 * A scroll area that keeps the focused control in view. Every application-wide focus change inside
 * its content scrolls that control fully into sight, and its size hint asks for the whole content
 * plus a vertical scroll bar.
 */
#include "cadre/zone_defilante.h"

#include <QApplication>
#include <QScrollBar>

namespace {
void MontreLeFocus(QScrollArea& zone, QWidget* focus) {
    // Every instance hears every focus change, so focus outside this area's own content is
    // ignored.
    if (!focus || !zone.widget() || !zone.widget()->isAncestorOf(focus)) return;
    constexpr int marge = 8;
    const QRect place(focus->mapTo(zone.widget(), QPoint(0, 0)), focus->size());
    // A margin of half the size plus 8 around the centre covers the control and 8 pixels more. For
    // example, a 100×20 field at (10,40) gives centre (60,50) and margins 58 and 18.
    zone.ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + marge,
                       place.height() / 2 + marge);
}
}  // namespace

ZoneDefilante::ZoneDefilante(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focus) { MontreLeFocus(*this, focus); });
}

QSize ZoneDefilante::sizeHint() const {
    if (!widget()) return QScrollArea::sizeHint();
    // A resizable content asks for its hint, never below its minimum hint; otherwise it keeps its
    // current size. The scroll bar's width is added even when the bar is hidden.
    const QSize contenu = widgetResizable() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) : widget()->size();
    return contenu + QSize(verticalScrollBar()->sizeHint().width(), 0);
}
