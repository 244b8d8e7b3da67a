/*
 * Reads and writes the four real formats as one Codage of sign, exponent field and fraction, and
 * turns a Codage into an exact binary value and back. CodageDe and EcritCodage branch on the type
 * code to the IEEE, 6-byte and 80-bit field layouts. FormatDe gives each format's fraction width,
 * bias, smallest magnitude and ceiling from a table indexed by type code. ValeurFinie chains
 * CodageDe and ValeurDuCodage, and CodageDeLaValeur goes back for finite values.
 */
#include "core/codage_reel.h"

#include <algorithm>
#include <array>

#include "core/anatomie.h"
#include "core/etendu.h"
#include "core/ieee.h"
#include "core/reel6.h"

namespace core {

namespace {

// By real type code, ReelSimple first. The 6-byte real has no denormals, so its smallest
// magnitude is 2^-128 (exponent 1, fraction 0), and no infinity above its largest value.
constexpr std::array<FormatCodage, 4> Formats{
    FormatCodageIeee(FormatSimple),
    FormatCodage{BitsFractionReel6, BiaisReel6, {false, 1, 0}, {false, ExposantMaxReel6, MasqueFractionReel6}},
    FormatCodageIeee(FormatDouble),
    FormatCodage{BitsFractionEtendu, BiaisEtendu, {false, 0, 1}, {false, ExposantMaxEtendu, 0}},
};


// Reads f.taille bytes with byte 1 least significant and keeps the three fields exactly as stored.
Codage CodageIeee(const Etat& e, const FormatIeee& f) {
    const ChampsIeee c = DecomposeIeee(LitPetitBoutiste(e, f.taille), f);
    return {c.negatif, c.exposant, c.fraction};
}

void EcritIeee(Etat& e, const Codage& c, const FormatIeee& f) {
    EcritPetitBoutiste(e, f.taille, ComposeIeee({c.negatif, c.exposant, c.fraction}, f));
}

}  // namespace

const FormatCodage& FormatDe(const Etat& e) { return Formats[e.TypeCourant - ReelSimple]; }

// Other classes, including every NaN and the 80-bit patterns with no IEEE counterpart, return
// nothing before any bytes are decoded.
std::optional<Codage> CodageDe(const Etat& e) {
    switch (ClasseDe(e)) {
    case Classe::Zero:
    case Classe::Denormal:
    case Classe::Normal:
    case Classe::PseudoDenormal:
    case Classe::Infini: break;
    default: return std::nullopt;
    }
    switch (e.TypeCourant) {
    case ReelSimple: return CodageIeee(e, FormatSimple);
    case ReelDouble: return CodageIeee(e, FormatDouble);
    case Reel: {
        const ChampsReel6 c = DecomposeReel6(OctetsReel6(e));
        // A 6-byte exponent field of 0 is zero whatever its sign and fraction bits, so it becomes
        // the canonical positive zero.
        if (c.exposant == 0) return Codage{};
        return Codage{c.negatif, c.exposant, c.fraction};
    }
    default: {
        const ChampsEtendu c = DecomposeEtendu(e.Valeur);
        // Only the pseudo-denormal has its integer bit under exponent 0: it weighs as much
        // there as under exponent 1.
        const bool bitEntier = (c.significande & BitEntierEtendu) != 0;
        // The integer bit is dropped from the fraction. For example, 00 00 00 00 00 00 00 80 00 00
        // gives exponent 1 and fraction 0, while a true denormal, whose integer bit is clear,
        // keeps exponent 0.
        return Codage{c.negatif, c.exposant == 0 && bitEntier ? 1u : c.exposant,
                      c.significande & MasqueFractionEtendu};
    }
    }
}

// A type code outside the four real ones writes nothing.
void EcritCodage(Etat& e, const Codage& c) {
    switch (e.TypeCourant) {
    case ReelSimple: EcritIeee(e, c, FormatSimple); break;
    case ReelDouble: EcritIeee(e, c, FormatDouble); break;
    case Reel: {
        const Reel6 b = c.exposant == 0 ? Reel6{}
                                        : ComposeReel6({c.negatif, static_cast<std::uint8_t>(c.exposant), c.fraction});
        std::copy(b.begin(), b.end(), e.Valeur.begin());
        break;
    }
    // The integer bit follows the exponent. The plafond (ExposantMax, 0) becomes the infinity
    // pattern, and exponent 0 gives a zero or denormal, never a pseudo-denormal.
    case ReelEtendu:
        e.Valeur = ComposeEtendu({c.negatif, static_cast<std::uint16_t>(c.exposant),
                                  (c.exposant != 0 ? BitEntierEtendu : 0) | c.fraction});
        break;
    }
}

// An infinity has a Codage but no finite value.
std::optional<ValeurBinaire> ValeurFinie(const Etat& e) {
    const std::optional<Codage> c = CodageDe(e);
    if (!c || ClasseDe(e) == Classe::Infini) return std::nullopt;
    return ValeurDuCodage(*c, FormatDe(e));
}

// Single 1.0 has field 127 and fraction 0, giving 2^23 × 2^(127-127-23) = 1. A denormal's field 0
// counts as 1, so fraction 1 gives 1 × 2^(1-127-23) = 2^-149.
ValeurBinaire ValeurDuCodage(const Codage& c, const FormatCodage& f) {
    const std::uint64_t bitImplicite = c.exposant != 0 ? std::uint64_t{1} << f.bitsFraction : 0;
    const int exposant = static_cast<int>(std::max(c.exposant, 1u)) - f.biais - f.bitsFraction;
    return {c.negatif, bitImplicite | c.fraction, exposant};
}

// A significand below the implicit bit is a denormal or zero, with field 0. Otherwise, 2^23 at
// exponent -23 gives field -23+127+23 = 127 with fraction 0.
Codage CodageDeLaValeur(const ValeurBinaire& v, const FormatCodage& f) {
    const std::uint64_t bitImplicite = std::uint64_t{1} << f.bitsFraction;
    if (v.significande < bitImplicite) return {v.negatif, 0, v.significande};
    return {v.negatif, static_cast<std::uint32_t>(v.exposant + f.biais + f.bitsFraction), v.significande - bitImplicite};
}

// Byte n is the most significant in every real format. A type of size 0 gives false.
bool BitDeSigne(const Etat& e) {
    const int n = Taille(e);
    return n > 0 && (e.Valeur[n - 1] & 0x80) != 0;
}

}  // namespace core
