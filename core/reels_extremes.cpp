#include "core/reels_extremes.h"

#include <algorithm>

namespace core {

namespace {
// The largest finite value of each real type, byte 1 first; its last byte carries the sign.
// Single and double: exponent one below all ones, significand all ones. The 6-byte real has
// no infinity, so its exponent byte (byte 1) is all ones, and its sign sits in byte 6. The
// 80-bit format stores the integer bit, so its significand is all ones too.
Octets PlusGrandFini(std::uint8_t type) {
    switch (type) {
    case ReelSimple: return {0xFF, 0xFF, 0x7F, 0x7F};
    case Reel: return {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    case ReelDouble: return {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0x7F};
    case ReelEtendu: return {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F};
    default: return {};
    }
}

void EcritExtreme(Etat& e, bool negatif) {
    if (!EstReel(e)) return;
    const int n = Taille(e);
    const Octets extreme = PlusGrandFini(e.TypeCourant);
    std::copy_n(extreme.begin(), n, e.Valeur.begin());
    if (negatif) e.Valeur[n - 1] |= 0x80;
}
}  // namespace

void MiniReel(Etat& e) { EcritExtreme(e, true); }
void MaxiReel(Etat& e) { EcritExtreme(e, false); }

}  // namespace core
