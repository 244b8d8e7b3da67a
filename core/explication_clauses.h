#pragma once
// What the status lines of readings and of buttons share. Internal to the core.
#include <string>

#include "core/etat.h"

namespace core {

// "; NaN signalant : pas de texte réel" when the value the action left has no text in the real
// field (the refresh then reports the error); empty otherwise.
std::string SansTexteReel(const Etat& apres);

}  // namespace core
