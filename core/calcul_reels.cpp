#include "core/calcul_familles.h"

namespace core {

ResultatCalcul CalculeReel(const Etat& a, Operation, const Etat&, Arrondi) { return {false, a, {}}; }

}  // namespace core
