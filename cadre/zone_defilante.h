#pragma once
// A scroll area for what the screen cannot hold whole: the form on a small screen, a panel in a
// dock shorter than the panel. It has no frame and is no stop of the tab sequence; it follows the
// keyboard instead: the control that takes the focus is scrolled into sight whole, with a little
// room around it (Qt's own way shows a field's caret alone), so the keyboard never goes to a
// control out of sight.
#include <QScrollArea>

class ZoneDefilante : public QScrollArea {
public:
    explicit ZoneDefilante(QWidget* parent);

    // What it holds whole, and its vertical scroll bar: Qt's own hint stops at a few dozen lines
    // of text, and a window sized by it would cut a panel that the screen could show.
    QSize sizeHint() const override;
};
