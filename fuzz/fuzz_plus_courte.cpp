// The shortest decimal of any bytes of the four real types, against its definition: it lies
// among the reals that read back to the value, no decimal with fewer digits does, and none on
// its digits is nearer (tests/core/definition_plus_courte.h checks it with exact rationals).
// The patterns without a value have none.
//
// Input: the real type in bits 0-1 (single, 6-byte, double, extended), then the ten bytes of
// the value.
#include <string>

#include "fuzz/propriete.h"
#include "tests/core/definition_plus_courte.h"

using namespace core;

namespace {

constexpr std::size_t Entete = 1 + 10;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const fuzz::Entree entree(donnees, taille);
    if (!entree.Suffit(Entete)) return 0;
    Etat e;
    e.TypeCourant = static_cast<std::uint8_t>(ReelSimple + (entree.Octet(0) & 3));
    e.Valeur = entree.Valeur(1);

    if (!ValeurFinie(e)) {
        fuzz::Exige(!PlusCourte(e), "aucun décimal pour les infinis, les NaN et les non normalisés");
        return 0;
    }
    const std::string ecart = definition_plus_courte::EcartALaDefinition(e);
    fuzz::Exige(ecart.empty(), ecart.c_str());
    return 0;
}
