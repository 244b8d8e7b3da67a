#include "core/valeurs_remarquables.h"

namespace core {

std::vector<ValeurRemarquable> ValeursRemarquables(std::uint8_t) { return {}; }

}  // namespace core
