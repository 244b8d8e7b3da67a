#include "core/operande.h"

#include "core/entiers.h"
#include "core/lectures.h"

namespace core {

Issue LitOperande(const Etat& avant, std::string_view texte) {
    return EstReel(avant) ? SaisieReelle(avant, texte) : SaisieDecimale(avant, ChampDecimal::NonSigne, texte);
}

std::string TexteOperande(const Etat& e) { return EstReel(e) ? TexteDuReel(e) : DecimalNonSigne(e); }

}  // namespace core
