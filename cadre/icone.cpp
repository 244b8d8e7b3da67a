#include "cadre/icone.h"

#include <QPainter>
#include <QPixmap>

namespace {
constexpr QColor Fond(0x1F, 0x3B, 0x5C);
constexpr QColor Allume(0xFF, 0xC8, 0x57);
constexpr QColor Eteint(0x8F, 0xB3, 0xD9);
// The bits 1011 0101, as two rows of four cells: ones filled, zeros hollow.
constexpr int Bits[2][4] = {{1, 0, 1, 1}, {0, 1, 0, 1}};

// The sizes the icon theme installs, from the build (OCTETS_TAILLES_ICONE).
constexpr int Tailles[] = {OCTETS_TAILLES_ICONE};

// Drawn on a grid of 32 by 32 units (octets.svg uses the same coordinates): a dark rounded
// tile, the bits' cells, and below them two byte blocks.
void DessineIcone(QPainter& p, int cote) {
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(cote / 32.0, cote / 32.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Fond);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    for (int ligne = 0; ligne < 2; ++ligne) {
        for (int colonne = 0; colonne < 4; ++colonne) {
            const QRectF cellule(3 + 7 * colonne, 5 + 7 * ligne, 5, 5);
            if (Bits[ligne][colonne]) {
                p.setPen(Qt::NoPen);
                p.setBrush(Allume);
                p.drawRect(cellule);
            } else {
                p.setPen(QPen(Eteint, 1));
                p.setBrush(Qt::NoBrush);
                p.drawRect(cellule.adjusted(0.5, 0.5, -0.5, -0.5));
            }
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Eteint);
    p.drawRoundedRect(QRectF(3, 20, 12, 8), 1.5, 1.5);
    p.setBrush(Allume);
    p.drawRoundedRect(QRectF(17, 20, 12, 8), 1.5, 1.5);
}

// At 16 pixels the design's 2.5-pixel cells would smear: this one is drawn on whole pixels
// (octets-16.svg is the same). The tile fills the square but for a pixel step at each corner;
// the cells are 3 pixels wide, 1 apart and 2 between the middle ones, a zero being a ring round
// one dark pixel; the byte blocks, 3 pixels high, sit under the cells' halves (# the tile,
// o amber, - blue, . transparent):
//   ..############..
//   .##############.
//   ooo#---##ooo#ooo
//   ooo#-#-##ooo#ooo
//   ooo#---##ooo#ooo
//   ################
//   ---#ooo##---#ooo
//   -#-#ooo##-#-#ooo
//   ---#ooo##---#ooo
//   ################
//   ################
//   -------##ooooooo
//   -------##ooooooo
//   -------##ooooooo
//   .##############.
//   ..############..
void DessineIcone16(QPainter& p) {
    p.fillRect(2, 0, 12, 16, Fond);
    p.fillRect(1, 1, 14, 14, Fond);
    p.fillRect(0, 2, 16, 12, Fond);
    constexpr int Colonnes[4] = {0, 4, 9, 13};
    for (int ligne = 0; ligne < 2; ++ligne) {
        for (int colonne = 0; colonne < 4; ++colonne) {
            const int x = Colonnes[colonne];
            const int y = 2 + 4 * ligne;
            p.fillRect(x, y, 3, 3, Bits[ligne][colonne] ? Allume : Eteint);
            if (!Bits[ligne][colonne]) p.fillRect(x + 1, y + 1, 1, 1, Fond);
        }
    }
    p.fillRect(0, 11, 7, 3, Eteint);
    p.fillRect(9, 11, 7, 3, Allume);
}

QPixmap Dessin(int cote) {
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter p(&image);
    if (cote == 16) {
        DessineIcone16(p);
    } else {
        DessineIcone(p, cote);
    }
    return image;
}
}  // namespace

QIcon IconeOctets() {
    QIcon icone;
    for (int cote : Tailles) icone.addPixmap(Dessin(cote));
    return icone;
}
