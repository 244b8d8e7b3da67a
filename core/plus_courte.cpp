#include "core/calcul.h"

namespace core {

std::optional<Decimal> PlusCourte(const Etat&) { return std::nullopt; }

}  // namespace core
