#include "vues/grille_bits_teintes.h"

namespace {

// Pale fills under near-black digits for a light window, deep fills under near-white digits for
// a dark one. The line under a name is drawn on the window itself, so it takes the other set's
// fill, which stands out there.
struct Couleurs {
    QColor clair;
    QColor sombre;
};

constexpr QColor TexteClair(0x1A, 0x1A, 0x1A);
constexpr QColor TexteSombre(0xF2, 0xF2, 0xF2);
constexpr Couleurs Gris{QColor(0xDA, 0xDA, 0xDA), QColor(0x4A, 0x4A, 0x4A)};

constexpr Couleurs CouleursDe(core::SorteDeChamp sorte) {
    switch (sorte) {
    case core::SorteDeChamp::Signe: return {QColor(0xF6, 0xB8, 0xB8), QColor(0x8E, 0x2F, 0x2F)};
    case core::SorteDeChamp::Exposant: return {QColor(0xBD, 0xE5, 0xB3), QColor(0x2E, 0x6A, 0x2E)};
    case core::SorteDeChamp::BitEntier: return {QColor(0xF4, 0xD5, 0x8C), QColor(0x74, 0x56, 0x0F)};
    case core::SorteDeChamp::Mantisse:
    case core::SorteDeChamp::Valeur: return {QColor(0xB9, 0xD4, 0xF3), QColor(0x2C, 0x4F, 0x7C)};
    }
    return Gris;
}

}  // namespace

Teinte TeinteDuChamp(std::optional<core::SorteDeChamp> sorte, const QPalette& palette) {
    const Couleurs couleurs = sorte ? CouleursDe(*sorte) : Gris;
    if (palette.color(QPalette::Window).lightness() >= 128) {
        return {couleurs.clair, TexteClair, couleurs.sombre};
    }
    return {couleurs.sombre, TexteSombre, couleurs.clair};
}
