#pragma once
// A framed, captioned container for radio buttons; not a tab stop itself. Its accelerator gives
// the focus to its checked radio button (which is therefore not clicked again).
#include <QGroupBox>

#include "plateforme/controle.h"

namespace plateforme {

class TGroupBox : public QGroupBox, public TWinControl {
public:
    TGroupBox(TWinControl& Parent, const QString& Name);

    QString Caption() const { return title(); }
    void SetCaption(const QString& Value);

protected:
    bool event(QEvent* event) override;
};

}  // namespace plateforme
