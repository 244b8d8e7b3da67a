#include "Un_Main/icone.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace {
// Drawn on a grid of 32 by 32 units (octets.svg uses the same coordinates): a dark rounded
// tile; the bits 1011 0101 as two rows of four cells, ones filled and zeros hollow; below
// them, two byte blocks.
constexpr QColor Fond(0x1F, 0x3B, 0x5C);
constexpr QColor Allume(0xFF, 0xC8, 0x57);
constexpr QColor Eteint(0x8F, 0xB3, 0xD9);
constexpr int Bits[2][4] = {{1, 0, 1, 1}, {0, 1, 0, 1}};

void DessineIcone(QPainter& p, const QRectF& cadre) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(cadre.topLeft());
    p.scale(cadre.width() / 32.0, cadre.height() / 32.0);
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
    p.restore();
}

class MoteurIcone : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        DessineIcone(*painter, rect);
    }
    QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override {
        QPixmap image(taille);
        image.fill(Qt::transparent);
        QPainter p(&image);
        paint(&p, QRect(QPoint(0, 0), taille), mode, etat);
        return image;
    }
    QIconEngine* clone() const override { return new MoteurIcone; }
    // Any size is drawn on demand; 32 by 32 is the size it was designed at.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(32, 32)}; }
};
}  // namespace

QIcon IconeOctets() { return QIcon(new MoteurIcone); }
