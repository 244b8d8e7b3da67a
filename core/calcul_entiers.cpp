#include "core/calcul_familles.h"

namespace core {

ResultatCalcul CalculeEntier(const Etat& a, Operation, const Etat&) { return {false, a, {}}; }

}  // namespace core
