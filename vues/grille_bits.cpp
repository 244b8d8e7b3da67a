#include "vues/grille_bits.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "vues/grille_bits_accessible.h"

namespace {

const QString Zero = QStringLiteral("0");
const QString Un = QStringLiteral("1");

// A field of one bit in a row has room for one letter: "s" for the sign, "i" for the integer bit.
QString Abrege(core::SorteDeChamp sorte, const QString& nom) {
    return sorte == core::SorteDeChamp::BitEntier ? QStringLiteral("i") : nom.left(1);
}

// The whole name when it fits over the field's cells, else cut with an ellipsis; a cut that
// would keep fewer than three letters reads worse than the short form, which is used instead.
QString NomAjuste(core::SorteDeChamp sorte, const QString& nom, int largeur, const QFontMetrics& mesures) {
    const QString coupe = mesures.elidedText(nom, Qt::ElideRight, largeur);
    return coupe == nom || coupe.size() > 3 ? coupe : Abrege(sorte, nom);
}

QString LigneDeLegende(const core::Champ& champ, const QString& nom) {
    if (champ.haut == champ.bas) return QStringLiteral("%1 (bit %2)").arg(nom).arg(champ.haut);
    return QStringLiteral("%1 (bits %2 à %3)").arg(nom).arg(champ.haut).arg(champ.bas);
}

}  // namespace

GrilleBits::GrilleBits(QWidget* parent) : QWidget(parent) {
    QAccessible::installFactory(FabriqueAccessibleGrille);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Bits de la valeur"));
    setToolTip(
        QStringLiteral("Cliquer sur un bit ou appuyer sur Espace l'inverse ; "
                       "les flèches, Origine et Fin choisissent le bit."));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    champDuBit_.fill(SansChamp);
    Dispose();
}

void GrilleBits::Montre(const core::Octets& octets, int n, const std::vector<core::Champ>& champs) {
    n = std::clamp(n, 0, static_cast<int>(octets.size()));
    const bool memeTaille = n == n_;
    const bool memesChamps = MemesChamps(champs);
    if (memeTaille && memesChamps &&
        std::equal(octets.begin(), octets.begin() + n, octets_.begin())) {
        return;
    }
    const core::Octets anciens = octets_;
    octets_ = octets;
    n_ = n;
    if (!memesChamps) PrendLesChamps(champs);
    if (!memeTaille) {
        courant_ = std::max(NombreDeBits() - 1, 0);
        RemplaceLesCellules(*this);
        if (hasFocus()) AnnonceLeBitCourant(*this);
    }
    if (memeTaille && memesChamps) {
        RepeintLesBitsChanges(anciens);
        return;
    }
    if (memeTaille && QAccessible::isActive()) {
        for (int bit = 0; bit < NombreDeBits(); ++bit) {
            if (BitChange(anciens, bit)) {
                AnnonceLaValeur(*this, bit);
            } else {
                AnnonceLeNom(*this, bit);
            }
        }
    }
    // New fields move the names, the legend and perhaps the grid's size: all of it is painted.
    Dispose();
    update();
}

bool GrilleBits::BitChange(const core::Octets& anciens, int bit) const {
    const std::size_t octet = static_cast<std::size_t>(bit / 8);
    return ((octets_[octet] ^ anciens[octet]) >> (bit % 8) & 1) != 0;
}

// Under the same fields only the digits of the flipped bits differ: their cells alone are
// painted again, as a keystroke changes a few bits of a value that is shown on every refresh.
void GrilleBits::RepeintLesBitsChanges(const core::Octets& anciens) {
    for (int bit = 0; bit < NombreDeBits(); ++bit) {
        if (!BitChange(anciens, bit)) continue;
        AnnonceLaValeur(*this, bit);
        update(RectangleDuBit(bit));
    }
}

bool GrilleBits::MemesChamps(const std::vector<core::Champ>& champs) const {
    return std::equal(champs.begin(), champs.end(), champs_.begin(), champs_.end(),
                      [](const core::Champ& a, const core::Champ& b) {
                          return a.haut == b.haut && a.bas == b.bas && a.sorte == b.sorte;
                      });
}

void GrilleBits::PrendLesChamps(const std::vector<core::Champ>& champs) {
    champs_ = champs;
    noms_.clear();
    legende_.clear();
    champDuBit_.fill(SansChamp);
    for (std::size_t i = 0; i < champs_.size(); ++i) {
        const core::Champ& champ = champs_[i];
        noms_.push_back(QString::fromStdString(champ.nom));
        legende_.append(LigneDeLegende(champ, noms_.back()));
        for (int bit = std::max(champ.bas, 0); bit <= std::min(champ.haut, BitsMax - 1); ++bit) {
            champDuBit_[static_cast<std::size_t>(bit)] = static_cast<int>(i);
        }
    }
}

void GrilleBits::Dispose() {
    int largeurDeLegende = 0;
    for (const QString& ligne : legende_) {
        largeurDeLegende = std::max(largeurDeLegende, fontMetrics().horizontalAdvance(ligne));
    }
    disposition_ =
        DispositionGrille(n_, static_cast<int>(legende_.size()), largeurDeLegende, fontMetrics());
    updateGeometry();
}

QString GrilleBits::TexteDuBit(int bit, QStringView separateur) const {
    QString texte = QStringLiteral("bit ") + QString::number(bit);
    const int champ = champDuBit_[static_cast<std::size_t>(bit)];
    if (champ != SansChamp) texte.append(separateur).append(noms_[static_cast<std::size_t>(champ)]);
    return texte.append(separateur).append(Bit(bit) ? Un : Zero);
}

void GrilleBits::ChoisitBit(int bit) {
    if (bit < 0 || bit >= NombreDeBits() || bit == courant_) return;
    update(RectangleDuBit(courant_));
    courant_ = bit;
    update(RectangleDuBit(courant_));
    if (hasFocus()) AnnonceLeBitCourant(*this);
}

QSize GrilleBits::sizeHint() const { return disposition_.Taille(); }

QSize GrilleBits::minimumSizeHint() const { return disposition_.Taille(); }

bool GrilleBits::event(QEvent* evenement) {
    if (evenement->type() == QEvent::ToolTip) {
        const auto* aide = static_cast<QHelpEvent*>(evenement);
        const int bit = BitEn(aide->pos());
        // Off the cells, the widget's own tooltip says what the cells do.
        if (bit >= 0) {
            QToolTip::showText(aide->globalPos(), TexteDuBit(bit, u" — "), this,
                               RectangleDuBit(bit));
            return true;
        }
    }
    return QWidget::event(evenement);
}

void GrilleBits::changeEvent(QEvent* evenement) {
    if (evenement->type() == QEvent::FontChange || evenement->type() == QEvent::StyleChange) {
        Dispose();
    }
    QWidget::changeEvent(evenement);
}

void GrilleBits::mousePressEvent(QMouseEvent* evenement) {
    const int bit = BitEn(evenement->position().toPoint());
    if (evenement->button() != Qt::LeftButton || bit < 0) {
        QWidget::mousePressEvent(evenement);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    ChoisitBit(bit);
    emit BasculeDemandee(bit);
}

void GrilleBits::keyPressEvent(QKeyEvent* evenement) {
    if (NombreDeBits() == 0 || (evenement->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(evenement);
        return;
    }
    // Left goes toward the higher bits, as they are drawn on the left; ChoisitBit ignores a move
    // off the grid, so the cells do not wrap around.
    switch (evenement->key()) {
    case Qt::Key_Left: ChoisitBit(courant_ + 1); break;
    case Qt::Key_Right: ChoisitBit(courant_ - 1); break;
    case Qt::Key_Up: ChoisitBit(courant_ + disposition_.BitsParLigne()); break;
    case Qt::Key_Down: ChoisitBit(courant_ - disposition_.BitsParLigne()); break;
    case Qt::Key_Home: ChoisitBit(NombreDeBits() - 1); break;
    case Qt::Key_End: ChoisitBit(0); break;
    case Qt::Key_Space: emit BasculeDemandee(courant_); break;
    default: QWidget::keyPressEvent(evenement);
    }
}

void GrilleBits::focusInEvent(QFocusEvent* evenement) {
    QWidget::focusInEvent(evenement);
    // Qt tells screen readers that the grid has the focus only after this handler returns; the
    // current cell is told after it, from the event loop, so that the cell is what they read.
    const auto annonce = [this] {
        if (hasFocus()) AnnonceLeBitCourant(*this);
    };
    QMetaObject::invokeMethod(this, annonce, Qt::QueuedConnection);
}

const Teinte& GrilleBits::TeinteDuBit(int bit, const Teintes& teintes, const Teinte& gris) const {
    const int champ = champDuBit_[static_cast<std::size_t>(bit)];
    return champ == SansChamp ? gris : teintes[champ];
}

// Only the parts that meet the region asked for are drawn: a changed bit asks for its cell
// alone, and drawing the names, numbers and legend again would cost more than the cell.
void GrilleBits::paintEvent(QPaintEvent* evenement) {
    const QRegion& zone = evenement->region();
    QPainter peintre(this);
    Teintes teintes;
    for (const core::Champ& champ : champs_) teintes.append(TeinteDuChamp(champ.sorte, palette()));
    DessineCellules(peintre, zone, teintes, TeinteDuChamp(std::nullopt, palette()));
    DessineNomsEtNumeros(peintre, zone, teintes);
    DessineLegende(peintre, zone, teintes);
}

void GrilleBits::DessineCellules(QPainter& peintre, const QRegion& zone, const Teintes& teintes,
                                 const Teinte& gris) const {
    // The ones in bold, so that they stand out from the zeros without colour.
    QFont gras = font();
    gras.setBold(true);
    for (int bit = 0; bit < NombreDeBits(); ++bit) {
        if (!zone.intersects(RectangleDuBit(bit))) continue;
        const QRect cellule = RectangleDuBit(bit).adjusted(0, 0, -1, -1);
        const Teinte& teinte = TeinteDuBit(bit, teintes, gris);
        peintre.fillRect(cellule, teinte.fond);
        peintre.setPen(teinte.texte);
        peintre.setFont(Bit(bit) ? gras : font());
        peintre.drawText(cellule, Qt::AlignCenter, Bit(bit) ? Un : Zero);
    }
    if (hasFocus() && NombreDeBits() > 0 && zone.intersects(RectangleDuBit(courant_))) {
        // The window's text colour stands out on the pale fills and on the deep ones alike.
        QPen cadre(palette().color(QPalette::WindowText), 2);
        cadre.setJoinStyle(Qt::MiterJoin);
        peintre.setPen(cadre);
        peintre.setBrush(Qt::NoBrush);
        peintre.drawRect(QRectF(RectangleDuBit(courant_)).adjusted(1, 1, -2, -2));
    }
}

void GrilleBits::DessineNomsEtNumeros(QPainter& peintre, const QRegion& zone,
                                      const Teintes& teintes) const {
    peintre.setFont(font());
    for (int ligne = 0; ligne < disposition_.Lignes(); ++ligne) {
        const int haut = disposition_.HautDeLigne(ligne);
        const int bas = disposition_.BasDeLigne(ligne);
        for (std::size_t i = 0; i < champs_.size(); ++i) {
            const int debut = std::min(champs_[i].haut, haut);
            const int fin = std::max(champs_[i].bas, bas);
            if (debut < fin) continue;
            const QRect bande = disposition_.AuDessus(debut, fin);
            if (!zone.intersects(bande)) continue;
            peintre.fillRect(QRect(bande.left() + 1, bande.bottom() - 1, bande.width() - 2, 2),
                             teintes[static_cast<qsizetype>(i)].trait);
            peintre.setPen(palette().color(QPalette::WindowText));
            peintre.drawText(bande.adjusted(0, 0, 0, -3), Qt::AlignCenter,
                             NomAjuste(champs_[i].sorte, noms_[i], bande.width(), fontMetrics()));
        }
        peintre.setPen(palette().color(QPalette::WindowText));
        for (int octet = bas / 8; octet <= haut / 8; ++octet) {
            for (const int bit : {8 * octet + 7, 8 * octet}) {
                const QRect numero = disposition_.AuDessous(bit);
                if (zone.intersects(numero))
                    peintre.drawText(numero, Qt::AlignCenter, QString::number(bit));
            }
        }
    }
}

void GrilleBits::DessineLegende(QPainter& peintre, const QRegion& zone,
                                const Teintes& teintes) const {
    for (qsizetype rang = 0; rang < legende_.size(); ++rang) {
        const int ligne = static_cast<int>(rang);
        const QRect echantillon = disposition_.Echantillon(ligne);
        const QRect texte = disposition_.TexteDeLegende(ligne);
        if (!zone.intersects(echantillon.united(texte))) continue;
        peintre.fillRect(echantillon, teintes[rang].fond);
        peintre.setPen(teintes[rang].trait);
        peintre.drawRect(echantillon.adjusted(0, 0, -1, -1));
        peintre.setPen(palette().color(QPalette::WindowText));
        peintre.drawText(texte, Qt::AlignLeft | Qt::AlignVCenter, legende_[rang]);
    }
}
