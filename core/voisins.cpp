// The next value up or down under the current type.
//
// Within one sign a real magnitude is the pair (exposant, fraction) in canonical form, and
// the next larger one adds 1 to the fraction with its carry into the exponent: the largest
// double FF FF FF FF FF FF EF 7F becomes 00 00 00 00 00 00 F0 7F, the infinity, and the
// next smaller one borrows the other way. Below the smallest nonzero magnitude lies the
// zero of its sign: the IEEE and 80-bit (0, 1) reduces to (0, 0), and the 6-byte (1, 0)
// to exponent 0, which it writes as its only zero. From a zero both ways lead to the
// smallest nonzero magnitude, with the sign of the direction.
#include <optional>

#include "core/anatomie.h"
#include "core/codage_reel.h"

namespace core {

namespace {

bool MemeGrandeur(const Codage& a, const Codage& b) { return a.exposant == b.exposant && a.fraction == b.fraction; }

Codage Agrandi(Codage c, const FormatCodage& f) {
    const std::uint64_t masque = (std::uint64_t{1} << f.bitsFraction) - 1;
    if (c.fraction == masque) {
        c.fraction = 0;
        ++c.exposant;
    } else {
        ++c.fraction;
    }
    return c;
}

Codage Reduit(Codage c, const FormatCodage& f) {
    if (c.fraction == 0) {
        c.fraction = (std::uint64_t{1} << f.bitsFraction) - 1;
        --c.exposant;
    } else {
        --c.fraction;
    }
    return c;
}

std::optional<Codage> Voisin(const Codage& c, const FormatCodage& f, bool versPlus) {
    if (MemeGrandeur(c, Codage{})) return Codage{!versPlus, f.plusPetit.exposant, f.plusPetit.fraction};
    if (c.negatif != versPlus) {  // away from the zero
        if (MemeGrandeur(c, f.plafond)) return std::nullopt;
        return Agrandi(c, f);
    }
    return Reduit(c, f);
}

bool Pas(Etat& e, bool versPlus) {
    if (EstEntier(e)) {
        // Only bytes 1..n are written back, so the sum wraps modulo 2^(8n).
        const int n = Taille(e);
        EcritPetitBoutiste(e, n, LitPetitBoutiste(e, n) + (versPlus ? 1 : ~std::uint64_t{0}));
        return true;
    }
    const std::optional<Codage> c = CodageDe(e);
    if (!c) return false;
    const std::optional<Codage> voisin = Voisin(*c, FormatDe(e), versPlus);
    if (!voisin) return false;
    EcritCodage(e, *voisin);
    return true;
}

}  // namespace

bool Suivant(Etat& e) { return Pas(e, true); }

bool Precedent(Etat& e) { return Pas(e, false); }

}  // namespace core
