#pragma once
// A window: fixed client size, a title bar with system menu, minimise and close buttons (no
// maximise), centred in the primary screen's available area when first shown. It owns its
// components in the order they were created; the program's OnCreate runs once they are all
// built (see TApplication::CreateForm).
//
// The form may be set into a larger top-level window of the program's own (a menu bar above,
// panels beside it) and stays its client area: its caption, icon, showing and closing are then
// the top-level window's.
#include <QIcon>
#include <QWidget>
#include <initializer_list>
#include <vector>

#include "plateforme/controle.h"

namespace plateforme {

class TForm : public QWidget, public TWinControl {
public:
    explicit TForm(const QString& Name);

    QString Caption() const { return window()->windowTitle(); }
    void SetCaption(const QString& Value);
    void SetClientSize(int Width, int Height);
    void SetIcon(const QIcon& Value) { window()->setWindowIcon(Value); }
    // The tab sequence, first to last (by default, the order of creation); Tab and Shift+Tab
    // follow it both ways, wrapping around and passing over controls that cannot take the focus.
    void SetTabOrder(std::initializer_list<TWinControl*> Sequence);

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int Index) const { return components_.at(Index); }

    // Shows the window, centred in the primary screen's available area the first time, and
    // activates it. When it becomes active the focus goes to the first control of the tab
    // sequence that can take it.
    void Show();
    void Close() { window()->close(); }

    TNotifyEvent OnCreate;

private:
    friend class TComponent;
    std::vector<TComponent*> components_;
    bool dejaMontree_ = false;
};

}  // namespace plateforme
