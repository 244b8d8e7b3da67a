#include "core/operande.h"

#include <algorithm>
#include <optional>

#include "core/calcul.h"
#include "core/ecriture_decimale.h"
#include "core/entiers.h"
#include "core/erreurs.h"
#include "core/lectures.h"
#include "core/reels.h"

namespace core {

Issue LitOperande(const Etat& avant, std::string_view texte) {
    return EstReel(avant) ? SaisieReelle(avant, texte) : SaisieDecimale(avant, ChampDecimal::NonSigne, texte);
}

std::string TexteOperande(const Etat& e) {
    if (!EstReel(e)) return DecimalNonSigne(e);
    // The field's reader gathers digits beyond the 19th in 64 bits, so the few 80-bit values
    // whose shortest decimal needs 20 or 21 digits may not read back through it.
    if (const std::optional<Decimal> courte = PlusCourte(e)) {
        const std::string texte = EcritureDecimale(*courte);
        Etat relu = e;
        try {
            LitReel(relu, texte);
        } catch (const EConvertError&) {
        } catch (const EOverflow&) {
        }
        if (std::equal(relu.Valeur.begin(), relu.Valeur.begin() + Taille(e), e.Valeur.begin())) return texte;
    }
    return TexteDuReel(e);
}

}  // namespace core
