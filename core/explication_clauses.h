#pragma once
// What the status lines of readings and of buttons share, and the calculation's texts with them.
// Internal to the core.
#include <string>

#include "core/ecart.h"
#include "core/etat.h"

namespace core {

// "; NaN signalant : pas de texte réel" when the value the action left has no text in the real
// field (the refresh then reports the error); empty otherwise.
std::string SansTexteReel(const Etat& apres);

// A value's distance from an exact number, signed, then in ulps: "+5,55E-18 (0,4 ulp)",
// "-1,11E-16 (-0,5 ulp)", "0 (0 ulp)".
std::string TexteDeLEcart(const Ecart& ecart);

}  // namespace core
