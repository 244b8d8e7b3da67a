#pragma once
// The calculation's second operand, B, as the user types it: read under the current type by the
// window's own reader for that type, and written back as the window writes a value. It reads and
// writes B alone; the calculation is Calcule's (calcul.h).
//
//   type          text           B                          line
//   entier court  "300"          2C                         « 300 » lu : 300 ; gardé modulo 256 : 44
//   entier long   "0xFFFFFFFF"   FF FF FF FF                « 0xFFFFFFFF » lu en hexadécimal : 4294967295
//   entier court  "-1"           FF                         « -1 » lu : -1 ; gardé modulo 256 : 255
//   réel double   "abc"          refused, B as it was       « abc » n'est pas un nombre réel : valeur inchangée
#include <string>
#include <string_view>

#include "core/etat.h"
#include "core/explication.h"

namespace core {

// The text read into avant's bytes under avant's type: the unsigned decimal field's lenient
// reader under an integer type (which also takes "0x" and "$" hexadecimal and a "-" sign), the
// real field's reader under a real one, which may refuse the text; the line says what was read,
// or why it was refused. Never throws.
Issue LitOperande(const Etat& avant, std::string_view texte);

// The value as a text that the operand's reader reads back to it: its unsigned decimal, or the
// shortest decimal of a real value in the real field's style ("0,30000000000000004" for the
// double 0,1 + 0,2, where the field's fifteen digits would read back as 0,3); the field's own
// text where no decimal reads back (infinities, NaNs, the rare 80-bit value whose shortest
// decimal the field's reader rounds otherwise).
std::string TexteOperande(const Etat&);

}  // namespace core
