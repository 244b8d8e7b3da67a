#include "core/reels.h"

#include <algorithm>
#include <bit>

#include "core/etendu.h"
#include "core/ieee.h"
#include "core/reel6.h"

namespace core {

char SeparateurDecimal = '.';

// Each format fills its type's bytes exactly, and the widest type the whole value.
static_assert(TailleType[ReelSimple] == FormatSimple.taille);
static_assert(TailleType[ReelDouble] == FormatDouble.taille);
static_assert(TailleType[Reel] == std::tuple_size_v<Reel6>);
static_assert(TailleType[ReelEtendu] == std::tuple_size_v<Etendu>);
static_assert(TailleType[ReelEtendu] == std::tuple_size_v<Octets>);
// Sign, exponent and fraction fill the IEEE words; the 6-byte real is its exponent byte, 39
// fraction bits and the sign; the extended format a sign, 15 exponent bits and 64 significand
// bits.
static_assert(1 + FormatSimple.bitsExposant + FormatSimple.bitsFraction == 8 * FormatSimple.taille);
static_assert(1 + FormatDouble.bitsExposant + FormatDouble.bitsFraction == 8 * FormatDouble.taille);
static_assert(8 + BitsFractionReel6 + 1 == 8 * std::tuple_size_v<Reel6>);
static_assert(std::bit_width(ExposantMaxEtendu) + 64 + 1 == 8 * std::tuple_size_v<Etendu>);
static_assert(BitEntierEtendu == std::uint64_t{1} << 63);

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
    const Etendu x = LitEtenduPointOuVirgule(texte);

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
