#include "core/reels.h"

#include <algorithm>

#include "core/etendu.h"
#include "core/ieee.h"
#include "core/reel6.h"

namespace core {

char SeparateurDecimal = '.';

namespace {

Reel6 OctetsReel6(const Etat& e) {
    Reel6 b;
    std::copy_n(e.Valeur.begin(), b.size(), b.begin());
    return b;
}

}  // namespace

std::string ReelEnTexte(const Etat& e) {
    switch (e.TypeCourant) {
    case ReelSimple: return EtenduEnTexte(IeeeVersEtendu(LitPetitBoutiste(e, FormatSimple.taille), FormatSimple));
    case Reel: return EtenduEnTexte(Reel6VersEtendu(OctetsReel6(e)));
    case ReelDouble: return EtenduEnTexte(IeeeVersEtendu(LitPetitBoutiste(e, FormatDouble.taille), FormatDouble));
    case ReelEtendu: return EtenduEnTexte(e.Valeur);
    default: return {};
    }
}

void LitReel(Etat& e, std::string_view texte) {
    if (!EstReel(e)) return;
    // Both the point and the comma stand for the separator, so that the text the program
    // shows reads back under any locale and a user may type either.
    std::string lu(texte);
    std::replace_if(lu.begin(), lu.end(), [](char c) { return c == '.' || c == ','; }, SeparateurDecimal);
    const Etendu x = LitEtendu(lu);

    // Each conversion completes before the first byte is written, so an error leaves them all.
    switch (e.TypeCourant) {
    case ReelSimple: EcritPetitBoutiste(e, FormatSimple.taille, EtenduVersIeee(x, FormatSimple)); break;
    case Reel: {
        const Reel6 b = EtenduVersReel6(x);
        std::copy(b.begin(), b.end(), e.Valeur.begin());
        break;
    }
    case ReelDouble: EcritPetitBoutiste(e, FormatDouble.taille, EtenduVersIeee(x, FormatDouble)); break;
    case ReelEtendu: e.Valeur = x; break;
    }
}

}  // namespace core
