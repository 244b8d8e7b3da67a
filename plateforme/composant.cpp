/*
 * Records a component's widget, owner and name, and appends it to its owner's components.
 */
#include "plateforme/composant.h"

#include "plateforme/forme.h"

namespace plateforme {

TComponent::TComponent(QWidget& widget, TForm* owner, const QString& name)
    : widget_(widget), owner_(owner), name_(name) {
    widget.setObjectName(name);
    if (owner) owner->components_.push_back(this);
}

}  // namespace plateforme
