#pragma once
// Calcule's two families, each in its own file: the integers, which wrap, and the reals, which
// round. Internal to the core; both take an operation the family offers and a's type valid.
#include "core/calcul.h"

namespace core {

ResultatCalcul CalculeEntier(const Etat& a, Operation op, const Etat& b);
ResultatCalcul CalculeReel(const Etat& a, Operation op, const Etat& b, Arrondi arrondi);

}  // namespace core
