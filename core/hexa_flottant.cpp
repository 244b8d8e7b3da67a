// The C hexadecimal floating literal of a value, always normalised.
//
// With m × 2^q (m an integer, its top bit the leading 1), the value is 1.f × 2^(q + w - 1),
// w being m's width and f its w - 1 lower bits. Those bits are written left-aligned, padded
// on the right to whole hex digits: the 80-bit 1.5 has 63 of them, written as 16 digits
// 8000000000000000 before the trailing zeros go. A denormal is the same m, only narrower.
#include <bit>
#include <cstdio>

#include "core/anatomie.h"
#include "core/codage_reel.h"

namespace core {

namespace {

std::string Normalise(std::uint64_t m, int q) {
    if (m == 0) return "0x0p+0";
    const int bits = std::bit_width(m) - 1;
    const int chiffres = (bits + 3) / 4;
    std::uint64_t fraction = (m & ((std::uint64_t{1} << bits) - 1)) << (4 * chiffres - bits);
    int gardes = chiffres;
    while (gardes > 0 && (fraction & 0xF) == 0) {
        fraction >>= 4;
        --gardes;
    }
    char texte[32];
    if (gardes == 0)
        std::snprintf(texte, sizeof texte, "0x1p%+d", q + bits);
    else
        std::snprintf(texte, sizeof texte, "0x1.%0*llxp%+d", gardes, static_cast<unsigned long long>(fraction),
                      q + bits);
    return texte;
}

}  // namespace

std::string HexaFlottant(const Etat& e) {
    const std::string signe = BitDeSigne(e) ? "-" : "";
    switch (ClasseDe(e)) {
    case Classe::Infini: return signe + "inf";
    case Classe::NaNSilencieux:
    case Classe::NaNSignalant: return signe + "nan";
    default: break;
    }
    const std::optional<ValeurBinaire> v = ValeurFinie(e);
    if (!v) return {};
    return (v->negatif ? "-" : "") + Normalise(v->significande, v->exposant);
}

}  // namespace core
