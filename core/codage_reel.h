#pragma once
// The four real formats seen alike by the anatomy: a sign, a biased exponent field and a
// fraction below an integer bit that a nonzero exponent field implies. Internal to the core.
//
// Each value with a place on the number line has one canonical Codage, so the 80-bit
// pseudo-denormal 00 00 00 00 00 00 00 80 00 00 (1.0 × 2^-16382) is exponent 1, fraction 0,
// the same as the smallest normal, and the 6-byte zero is exponent 0, fraction 0, positive,
// whatever its other bits. Within one sign the magnitudes then follow the order of
// (exposant, fraction): the largest 80-bit denormal (0, 2^63 - 1) is just below (1, 0).
#include <cstdint>
#include <optional>

#include "core/etat.h"
#include "core/ieee.h"

namespace core {

struct Codage {
    bool negatif = false;
    std::uint32_t exposant = 0;
    std::uint64_t fraction = 0;
};

struct FormatCodage {
    int bitsFraction;
    int biais;
    Codage plusPetit;  // the smallest nonzero magnitude
    Codage plafond;    // the magnitude that has no larger one: the infinity, or the largest 6-byte value
};

// For a real type only.
const FormatCodage& FormatDe(const Etat&);

// An IEEE format seen alike, the 16-bit ones of the readings included.
constexpr FormatCodage FormatCodageIeee(const FormatIeee& f) {
    return {f.bitsFraction, f.Biais(), {false, 0, 1}, {false, f.ExposantMax(), 0}};
}

// For Zero, Denormal, Normal, PseudoDenormal and Infini; nothing for the other classes
// and for integer types.
std::optional<Codage> CodageDe(const Etat&);

// Into bytes 1..n of the current real type, the 80-bit integer bit set from the exponent;
// a 6-byte exponent 0, whatever the sign and fraction, as six zero bytes.
void EcritCodage(Etat&, const Codage&);

// (-1)^negatif × significande × 2^exposant, the last bit of the significand weighing
// 2^exposant: 1 is 2^23 × 2^-23 as a single. The exponent field 0 has the weight of
// field 1, so the IEEE and 80-bit denormals continue the normals.
struct ValeurBinaire {
    bool negatif;
    std::uint64_t significande;
    int exposant;
};

// For Zero, Denormal, Normal and PseudoDenormal; nothing otherwise.
std::optional<ValeurBinaire> ValeurFinie(const Etat&);

// The value of a canonical Codage of f below its infinity.
ValeurBinaire ValeurDuCodage(const Codage&, const FormatCodage&);
// Back: for a zero, denormal or normal value of f as ArrondiExact gives it (a significand below
// 2^(bitsFraction + 1), at the smallest exponent unless its top bit is set).
Codage CodageDeLaValeur(const ValeurBinaire&, const FormatCodage&);

// The top bit of byte n: the sign of every real format, NaNs and infinities included.
bool BitDeSigne(const Etat&);

}  // namespace core
