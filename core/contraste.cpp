#include "core/contraste.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// sRGB's transfer function undone: a short line near black, a 2.4 power above it.
double Lineaire(std::uint8_t canal) {
    const double c = canal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

constexpr Rvb Noir{0, 0, 0};
constexpr Rvb Blanc{255, 255, 255};

// `pas` 255ths of the way from `depuis` to `vers`, each channel rounded to the nearest.
Rvb Melange(Rvb depuis, Rvb vers, int pas) {
    const auto canal = [pas](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * pas / 255.0));
    };
    return {canal(depuis.rouge, vers.rouge), canal(depuis.vert, vers.vert), canal(depuis.bleu, vers.bleu)};
}

// The least step toward `vers` that gives `mobile` the contrast with `fixe`, or `vers` itself.
// The contrast only grows along the way, since `vers` lies beyond `mobile` from `fixe`, so the
// step is found by halving: eight tries instead of up to 255, each taking six powers, which the
// window pays at start for every pair its style gets wrong (white on Fusion's selection, already
// as far as it goes, took all 255).
Rvb Ecarte(Rvb mobile, Rvb vers, Rvb fixe, double minimum) {
    int assez = 255;  // `vers` itself, enough or as far as it goes
    int insuffisant = -1;
    while (assez - insuffisant > 1) {
        const int milieu = (assez + insuffisant) / 2;
        if (Contraste(Melange(mobile, vers, milieu), fixe) >= minimum) {
            assez = milieu;
        } else {
            insuffisant = milieu;
        }
    }
    return Melange(mobile, vers, assez);
}

}  // namespace

double LuminanceRelative(Rvb c) {
    return 0.2126 * Lineaire(c.rouge) + 0.7152 * Lineaire(c.vert) + 0.0722 * Lineaire(c.bleu);
}

double Contraste(Rvb premier, Rvb second) {
    const double a = LuminanceRelative(premier);
    const double b = LuminanceRelative(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Paire PaireLisible(Paire paire, double minimum) {
    if (Contraste(paire.texte, paire.fond) >= minimum) return paire;
    // A text as light as its background or lighter goes toward white, the background toward black.
    const bool clair = LuminanceRelative(paire.texte) >= LuminanceRelative(paire.fond);
    paire.texte = Ecarte(paire.texte, clair ? Blanc : Noir, paire.fond, minimum);
    paire.fond = Ecarte(paire.fond, clair ? Noir : Blanc, paire.texte, minimum);
    return paire;
}

}  // namespace core
