#pragma once
// The shortest decimal of a binary value, for any binary format whose significands hold at most
// 64 bits: the window's four real types, and the half precision and bfloat16 of the readings.
// It computes with exact integers and never rounds; it neither reads bytes beyond one IEEE word
// nor writes text. Internal to the core.
#include <cstdint>
#include <optional>

#include "core/calcul.h"
#include "core/codage_reel.h"
#include "core/ieee.h"

namespace core {

// What the search needs of a format: the reals that read back to one of its values follow
// from these three.
struct FormatBinaire {
    int precision;       // significand bits, the leading one included: 24 for the single
    int exposantMin;     // the weight of the last bit at the bottom of the range: 2^-149 for the single
    bool sansDenormaux;  // the smallest normal is the smallest magnitude, and the format reads
                         // anything below it as zero: the 6-byte real
};

FormatBinaire FormatBinaireDe(const FormatCodage&);

// The decimal PlusCourte gives, for v a zero, denormal or normal value of f (its significand
// below 2^precision, its exponent at least exposantMin, and at exposantMin unless the
// significand has all its bits). A zero is "0" with v's sign.
Decimal PlusCourteBinaire(const ValeurBinaire& v, const FormatBinaire& f);

// The same for one IEEE word of format f; nothing for its infinities and NaNs.
std::optional<Decimal> PlusCourteIeee(std::uint64_t mot, const FormatIeee& f);

}  // namespace core
