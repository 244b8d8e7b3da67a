#pragma once
// A text label. With a focus control, its accelerator (the letter after "&") gives that control
// the focus, and does nothing (the letter is not typed either) while the control is disabled or
// hidden.
#include <QLabel>

#include "plateforme/controle.h"

namespace plateforme {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public QLabel, public TControl {
public:
    TLabel(TWinControl& Parent, const QString& Name);

    QString Caption() const { return text(); }
    void SetCaption(const QString& Value);
    void SetAlignment(TAlignment Value);
    // With AutoSize the width follows the caption; without it the width stays as set.
    void SetAutoSize(bool Value);
    void SetFocusControl(TWinControl* Value);

protected:
    bool event(QEvent* event) override;

private:
    bool autoSize_ = false;
    TWinControl* focusControl_ = nullptr;
};

}  // namespace plateforme
