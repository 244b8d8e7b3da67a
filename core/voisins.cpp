// The next value up or down under the current type.
//
// Within one sign a real magnitude is the pair (exposant, fraction) in canonical form, and
// the next larger one adds 1 to the fraction with its carry into the exponent: the largest
// double FF FF FF FF FF FF EF 7F becomes 00 00 00 00 00 00 F0 7F, the infinity. Toward the
// zero each format stops at its smallest nonzero magnitude, whose neighbour is the zero of
// its own sign (the 6-byte real writes its only zero); from a zero both ways lead to that
// smallest magnitude, with the sign of the direction.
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
    if (c.negatif != versPlus) {
        if (MemeGrandeur(c, f.plafond)) return std::nullopt;
        return Agrandi(c, f);
    }
    if (MemeGrandeur(c, f.plusPetit)) return Codage{c.negatif, 0, 0};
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
