#pragma once
// The values people name, for each real type of the window: its zeros, its extremes, one and the
// step above it, its infinities and NaNs, the constants pi and e and the decimal 0,1 at their
// nearest, and for the 80-bit format the patterns only it has. It only gives bytes; choosing
// one is the window's action like any other change.
#include <cstdint>
#include <string>
#include <vector>

#include "core/etat.h"

namespace core {

// `octets` holds the value in bytes 1..n of its type and zeros after; `nom` is a fixed French
// text, "0,1" whatever the decimal separator.
struct ValeurRemarquable { std::string nom; Octets octets; };

// In the order the "Valeurs remarquables" menu shows them; empty for the integer types and any
// other code.
std::vector<ValeurRemarquable> ValeursRemarquables(std::uint8_t type);

}  // namespace core
