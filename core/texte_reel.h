#pragma once
// A real text cut by the real reader's grammar, and the exact number it stands for. Internal
// to the core. It reads and never rounds: the 80-bit reader (etendu.h) rounds what it cuts,
// and the status line compares the value kept with the exact one.
//
//   "-12,5E3"   negatif, entiers "12", fraction "5", exposant 3: exactly -12500
//   " ,E"       entiers "", fraction "", exposant 0: exactly 0
//   "1E-4999"   exposant -4999: exactly 10^-4999, which the 80-bit reader reads as zero
#include <optional>
#include <string_view>

#include <gmp.h>

namespace core {

// Locale: SeparateurDecimal alone; PointOuVirgule: "." and "," as well.
enum class Separateurs { Locale, PointOuVirgule };

// Borne500: the real field's exponent, whose digits stop once it reaches 500, so that a longer
// one leaves digits the grammar refuses ("1E5000"). Entier: every digit, the exponent held at
// the number of digits plus 5000, beyond which the value lies above 10^5000 or below 10^-5000
// whatever its digits: outside every real format, which such an exponent still says.
enum class Exposant { Borne500, Entier };

struct TexteReel {
    bool negatif = false;
    std::string_view entiers;   // the digits before the separator
    std::string_view fraction;  // the digits after it
    long exposant = 0;          // below 5000, or the number of digits plus 5000, in magnitude
};

// [blanks] [+|-] digits [separator digits] [E [+|-] digits] [blanks], as LitEtendu
// describes it; nothing when the text does not follow it.
std::optional<TexteReel> DecoupeTexteReel(std::string_view texte, Separateurs, Exposant = Exposant::Borne500);

// (-1)^negatif × (entiers fraction) × 10^(exposant - fraction's length) into q, canonical.
// Its cost grows with the number of digits alone, since the exponent is bounded by them.
void ValeurDuTexte(mpq_ptr q, const TexteReel&);

}  // namespace core
