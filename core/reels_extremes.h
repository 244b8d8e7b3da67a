#pragma once
// The lowest and the highest finite value of the current real type, written into bytes 1..n.
// Both are the largest finite encoding, the lowest with its sign bit set; as bytes, byte 1
// first (the largest double is FF FF FF FF FF FF EF 7F, its negative ends in FF).
// Under an integer type nothing is written: those have their own extremes (etat.h).
#include "core/etat.h"

namespace core {

void MiniReel(Etat&);
void MaxiReel(Etat&);

}  // namespace core
