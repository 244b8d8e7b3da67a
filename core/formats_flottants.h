#pragma once
// The binary floating formats that the readers write numbers into: the window's four real types
// and the small formats of the readings, each with the infinities and NaNs it has, and an exact
// rational written into one of them, rounded once. Internal to the core; it reads no text.
//
//   FP8 E4M3   S EEEE MMM, bias 7, with denormals and no infinity: S 1111 111 are its only NaNs,
//              so 0 1111 110, 448, is its largest value
//   FP8 E5M2   S EEEEE MM, bias 15, with IEEE's denormals, infinities and NaNs: 57344 the largest
#include <cstdint>
#include <optional>

#include <gmp.h>

#include "core/codage_reel.h"

namespace core {

struct FormatFlottant {
    FormatCodage codage;
    bool infinis;               // codage.plafond is its infinity; otherwise its largest value
    std::optional<Codage> nan;  // the quiet NaN of sign 0 and payload 0, when the format has NaNs
    // A canonical Codage into bytes 1..n as the format's little-endian image; for a window's
    // type, of an Etat of that type.
    void (*ecrit)(Etat&, const Codage&);

    // The largest finite magnitude.
    Codage PlusGrand() const;
};

// For a real type code only.
const FormatFlottant& FormatFlottantDuType(std::uint8_t code);

extern const FormatFlottant FormatFlottantDemi;
extern const FormatFlottant FormatFlottantBfloat16;
extern const FormatFlottant FormatFlottantE4M3;
extern const FormatFlottant FormatFlottantE5M2;

// (-1)^negatif × grandeur (grandeur >= 0) rounded to f by ArrondiExact; nothing when the rounded
// magnitude exceeds f's largest value.
std::optional<Codage> CodageLePlusProche(bool negatif, mpq_srcptr grandeur, const FormatFlottant& f);

}  // namespace core
