/*
 * Describes each floating format that numbers are written into and rounds exact rationals into
 * them. Each FormatFlottant pairs a FormatCodage with whether its plafond is an infinity, its
 * quiet NaN and a byte writer. The IEEE small formats come from a template over FormatIeee, E4M3
 * is built by hand, and the window's real types are built once in a static table.
 * CodageLePlusProche rounds with ArrondiExact, bounded by PlusGrand's value, then turns the result
 * into a Codage.
 */
#include "core/formats_flottants.h"

#include <array>

#include "core/arrondi_exact.h"
#include "core/fp8.h"
#include "core/ieee.h"
#include "core/plus_courte.h"

namespace core {

namespace {

template <const FormatIeee& Format>
void EcritMot(Etat& e, const Codage& c) {
    EcritPetitBoutiste(e, Format.taille, ComposeIeee({c.negatif, c.exposant, c.fraction}, Format));
}

// IEEE's quiet NaN: the top fraction bit under the infinity's exponent; the 80-bit format's too.
constexpr Codage NanSilencieux(const FormatCodage& f) {
    // Half precision, with 10 fraction bits, gets fraction 0x200 under its all-ones exponent.
    return {false, f.plafond.exposant, std::uint64_t{1} << (f.bitsFraction - 1)};
}

template <const FormatIeee& Format>
constexpr FormatFlottant FormatFlottantIeee() {
    constexpr FormatCodage codage = FormatCodageIeee(Format);
    return {codage, true, NanSilencieux(codage), EcritMot<Format>};
}

}  // namespace

Codage FormatFlottant::PlusGrand() const {
    if (!infinis) return codage.plafond;
    // One exponent below the infinity, with every fraction bit set: for E5M2, exponent 30 and
    // fraction 3 give 1.75 × 2^15 = 57344.
    return {false, codage.plafond.exposant - 1, (std::uint64_t{1} << codage.bitsFraction) - 1};
}

constinit const FormatFlottant FormatFlottantDemi = FormatFlottantIeee<FormatDemi>();
constinit const FormatFlottant FormatFlottantBfloat16 = FormatFlottantIeee<FormatBfloat16>();
// E4M3 gives the infinity's encodings to numbers: only the all-ones pattern is a NaN.
constinit const FormatFlottant FormatFlottantE4M3{
    FormatE4M3, false, Codage{false, ChampsE4M3.ExposantMax(), ChampsE4M3.MasqueFraction()}, EcritMot<ChampsE4M3>};
constinit const FormatFlottant FormatFlottantE5M2 = FormatFlottantIeee<FormatE5M2>();

const FormatFlottant& FormatFlottantDuType(std::uint8_t code) {
    // The 6-byte real has neither infinity nor NaN; the others have IEEE's.
    static const std::array<FormatFlottant, 4> Formats = [] {
        std::array<FormatFlottant, 4> formats{};
        // Built on first call; the table holds one entry per code from ReelSimple to ReelEtendu,
        // indexed from ReelSimple.
        for (std::uint8_t type = ReelSimple; type <= ReelEtendu; ++type) {
            const FormatCodage& codage = FormatDe(Etat{{}, type});
            const bool ieee = type != Reel;
            formats[type - ReelSimple] = {codage, ieee, ieee ? std::optional(NanSilencieux(codage)) : std::nullopt,
                                          EcritCodage};
        }
        return formats;
    }();
    return Formats[code - ReelSimple];
}

std::optional<Codage> CodageLePlusProche(bool negatif, mpq_srcptr grandeur, const FormatFlottant& f) {
    const std::optional<ValeurBinaire> v =
        ArrondiExact(negatif, grandeur, FormatBinaireDe(f.codage), ValeurDuCodage(f.PlusGrand(), f.codage));
    // ArrondiExact yields nothing when the rounded magnitude passes PlusGrand's value.
    if (!v) return std::nullopt;
    return CodageDeLaValeur(*v, f.codage);
}

}  // namespace core
