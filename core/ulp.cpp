// The weight of the significand's last bit at the value, as a power of two.
#include "core/anatomie.h"
#include "core/codage_reel.h"

namespace core {

std::string Ulp(const Etat& e) {
    const std::optional<ValeurBinaire> v = ValeurFinie(e);
    // The 6-byte real has no denormals: its zero is no step of any grid.
    if (!v || (e.TypeCourant == Reel && v->significande == 0)) return {};
    return "2^" + std::to_string(v->exposant);
}

}  // namespace core
