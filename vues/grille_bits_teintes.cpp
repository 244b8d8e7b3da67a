#include "vues/grille_bits_teintes.h"

#include <QStringView>
#include <array>

namespace {

// Pale fills under near-black digits for a light window, deep fills under near-white digits for
// a dark one. The line under a name is drawn on the window itself, so it takes the other set's
// fill, which stands out there.
struct Couleurs {
    QStringView nom;
    QColor clair;
    QColor sombre;
};

constexpr QColor TexteClair(0x1A, 0x1A, 0x1A);
constexpr QColor TexteSombre(0xF2, 0xF2, 0xF2);
constexpr Couleurs Gris{u"", QColor(0xDA, 0xDA, 0xDA), QColor(0x4A, 0x4A, 0x4A)};
constexpr std::array<Couleurs, 5> ParChamp{{
    {u"signe", QColor(0xF6, 0xB8, 0xB8), QColor(0x8E, 0x2F, 0x2F)},
    {u"exposant", QColor(0xBD, 0xE5, 0xB3), QColor(0x2E, 0x6A, 0x2E)},
    {u"mantisse", QColor(0xB9, 0xD4, 0xF3), QColor(0x2C, 0x4F, 0x7C)},
    {u"valeur", QColor(0xB9, 0xD4, 0xF3), QColor(0x2C, 0x4F, 0x7C)},
    {u"bit entier", QColor(0xF4, 0xD5, 0x8C), QColor(0x74, 0x56, 0x0F)},
}};

}  // namespace

Teinte TeinteDuChamp(const QString& nom, const QPalette& palette) {
    const Couleurs* couleurs = &Gris;
    for (const Couleurs& champ : ParChamp) {
        if (champ.nom == nom) couleurs = &champ;
    }
    if (palette.color(QPalette::Window).lightness() >= 128) {
        return {couleurs->clair, TexteClair, couleurs->sombre};
    }
    return {couleurs->sombre, TexteSombre, couleurs->clair};
}
