#pragma once
// The roots of the layer: every object the window's handlers receive as Sender is a TObject,
// every named part of a window a TComponent. Texts cross this layer as QString.
#include <QString>
#include <QtCore/qnamespace.h>
#include <functional>

class QWidget;

namespace plateforme {

class TObject {
public:
    virtual ~TObject() = default;
};

class TForm;

// Handlers receive the object that raised the event. OnKeyPress receives the typed character
// (a UTF-16 code unit; Enter is 13) by reference: a handler may replace it, and 0 drops the key.
// OnKeyDown receives every key pressed, typing or not, as its Qt key code (Qt::Key_Up) with the
// modifiers held, before the control acts on it: a handler that sets it to 0 takes the key.
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char16_t& Key)>;
using TKeyEvent = std::function<void(TObject* Sender, int& Key, Qt::KeyboardModifiers Shift)>;

// A named part of a window. Its name is also the Qt objectName of its widget, so tests and
// accessibility see the names the program uses. A component lives as long as its Qt parent.
class TComponent : public TObject {
public:
    // Kept beside the objectName so that reading it copies nothing: the refresh looks up its
    // boxes by name among all the window's components.
    const QString& Name() const { return name_; }
    // The window that owns this component (nullptr for a window itself).
    TForm* Owner() const { return owner_; }
    // The Qt widget that this component is.
    QWidget& Widget() const { return widget_; }

protected:
    // Registers the component with its owner, after the owner's earlier components.
    TComponent(QWidget& widget, TForm* owner, const QString& name);

private:
    QWidget& widget_;
    TForm* owner_;
    const QString name_;
};

}  // namespace plateforme
