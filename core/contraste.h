#pragma once
// The contrast of a text with what lies under it, as the accessibility guidelines (WCAG 2) measure
// it: the relative luminance of an sRGB colour, and the ratio (L1 + 0.05) / (L2 + 0.05) of the
// lighter to the darker, from 1 (the same colour) to 21 (black on white). Text needs 4.5.
//
// It knows a colour as three 8-bit channels and nothing of any toolkit; it never chooses the
// colours of a view, only says how far apart two are and how little to move them to be read.
#include <cstdint>

namespace core {

struct Rvb {
    std::uint8_t rouge, vert, bleu;
    friend bool operator==(const Rvb&, const Rvb&) = default;
};

// The least contrast a text needs against its background.
inline constexpr double ContrasteDuTexte = 4.5;

// 0 for black, 1 for white: each channel taken back to linear light, weighted by how bright the
// eye finds it (0.2126 red, 0.7152 green, 0.0722 blue).
double LuminanceRelative(Rvb couleur);

// The same whichever colour is the text: #777777 on white gives 4.48.
double Contraste(Rvb premier, Rvb second);

// A text and its background as close to these as the contrast `minimum` allows: the text moved
// toward black or white, away from its background, by the least step of 1/255 that is enough;
// where even black or white is not enough, the background moved the other way too. A pair that
// already has the contrast comes back as it was.
struct Paire {
    Rvb texte;
    Rvb fond;
    friend bool operator==(const Paire&, const Paire&) = default;
};
Paire PaireLisible(Paire paire, double minimum = ContrasteDuTexte);

}  // namespace core
