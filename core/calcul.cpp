/*
 * Routes Calcule to the integer or the real family once TypeOffre confirms that a's type offers
 * the operation. A refused operation returns a unchanged with no flag set.
 */
#include "core/calcul.h"

#include "core/calcul_familles.h"

namespace core {
namespace {

// Integers take every operation except the three offered to reals alone.
bool OffreAuxEntiers(Operation op) {
    switch (op) {
        case Operation::Division:
        case Operation::Reste:
        case Operation::RacineCarree: return false;
        default: return true;
    }
}

bool OffreAuxReels(Operation op) {
    switch (op) {
        case Operation::Addition:
        case Operation::Soustraction:
        case Operation::Multiplication:
        case Operation::Division:
        case Operation::Reste:
        case Operation::RacineCarree: return true;
        default: return false;
    }
}

}  // namespace

bool TypeOffre(const Etat& a, Operation op) {
    return (EstEntier(a) && OffreAuxEntiers(op)) || (EstReel(a) && OffreAuxReels(op));
}

ResultatCalcul Calcule(const Etat& a, Operation op, const Etat& b, Arrondi arrondi) {
    if (!TypeOffre(a, op)) return {false, a, {}};
    return EstEntier(a) ? CalculeEntier(a, op, b) : CalculeReel(a, op, b, arrondi);
}

}  // namespace core
