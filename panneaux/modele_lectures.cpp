#include "panneaux/modele_lectures.h"

#include <QFont>

#include "core/lectures.h"

namespace {

const QString Marque = QStringLiteral("▶");

const std::array<QString, ModeleLectures::NombreDeColonnes> Entetes{
    QStringLiteral("Type"), QStringLiteral("Taille"), QStringLiteral("Intel"), QStringLiteral("Motorola")};

const std::array<QString, ModeleLectures::NombreDeColonnes> BullesDesEntetes{
    QStringLiteral("Le type sous lequel les octets 1 à n sont lus, quel que soit le type choisi dans la fenêtre"),
    QStringLiteral("Le nombre n d'octets lus, à partir de l'octet 1"),
    QStringLiteral("Octet 1 le moins significatif : la valeur telle que la fenêtre la range en mémoire"),
    QStringLiteral("Octet 1 le plus significatif : les mêmes octets lus dans l'ordre inverse")};

const QString BulleChoisissable =
    QStringLiteral("Double-clic ou Entrée : afficher la valeur sous ce type dans la fenêtre ; Ctrl+C : copier le texte");
const QString BulleSansType =
    QStringLiteral("Ce type n'est pas dans la liste de la fenêtre ; Ctrl+C : copier le texte");

bool MemeEtat(const core::Etat& a, const core::Etat& b) {
    return a.Valeur == b.Valeur && a.TypeCourant == b.TypeCourant;
}

}  // namespace

ModeleLectures::ModeleLectures(QObject* parent) : QAbstractTableModel(parent) { Lit(); }

void ModeleLectures::Montre(const core::Etat& e) {
    if (MemeEtat(e, montre_)) return;
    const bool memesOctets = e.Valeur == montre_.Valeur;
    montre_ = e;
    if (!memesOctets) Lit();
    // With the same bytes only the mark moves: the bold of the cells and the headers' "▶".
    emit dataChanged(index(0, 0), index(rowCount() - 1, NombreDeColonnes - 1),
                     memesOctets ? QList<int>{Qt::FontRole} : QList<int>{});
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void ModeleLectures::Lit() {
    const std::vector<core::Lecture> lectures = core::Lectures(montre_);
    lignes_.resize(lectures.size());
    for (std::size_t rang = 0; rang < lectures.size(); ++rang) {
        const core::Lecture& l = lectures[rang];
        Ligne& ligne = lignes_[rang];
        ligne.textes = {QString::fromStdString(l.nom), QString::number(l.taille), QString::fromStdString(l.intel), QString::fromStdString(l.motorola)};
        ligne.accessible = ligne.textes[ColonneType] + QStringLiteral(", ") + QString::fromStdString(core::TexteOctets(l.taille)) +
                           QStringLiteral(", Intel : ") + ligne.textes[ColonneIntel] + QStringLiteral(", Motorola : ") +
                           ligne.textes[ColonneMotorola];
    }
}

std::uint8_t ModeleLectures::TypeDeLaLigne(int ligne) const {
    return ligne >= 0 ? core::TypeDeLecture(static_cast<std::size_t>(ligne)) : 0;
}

bool ModeleLectures::EstMarquee(int ligne) const {
    return TypeDeLaLigne(ligne) != 0 && TypeDeLaLigne(ligne) == montre_.TypeCourant;
}

int ModeleLectures::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
}

int ModeleLectures::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : NombreDeColonnes; }

QVariant ModeleLectures::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= NombreDeColonnes) return {};
    return DonneeDeCellule(index.row(), index.column(), role);
}

QVariant ModeleLectures::DonneeDeCellule(int rang, int colonne, int role) const {
    const Ligne& ligne = lignes_[static_cast<std::size_t>(rang)];
    switch (role) {
    case Qt::DisplayRole: return ligne.textes[static_cast<std::size_t>(colonne)];
    case Qt::AccessibleTextRole: return ligne.accessible;
    case Qt::AccessibleDescriptionRole:
        return Entetes[static_cast<std::size_t>(colonne)] + QStringLiteral(" : ") +
               ligne.textes[static_cast<std::size_t>(colonne)];
    case Qt::ToolTipRole: return TypeDeLaLigne(rang) != 0 ? BulleChoisissable : BulleSansType;
    case Qt::FontRole: {
        if (!EstMarquee(rang)) return {};
        QFont gras;  // bold alone, the rest of the view's font kept
        gras.setBold(true);
        return gras;
    }
    case Qt::TextAlignmentRole:
        return colonne == ColonneType ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant ModeleLectures::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= NombreDeColonnes) return {};
        if (role == Qt::DisplayRole) return Entetes[static_cast<std::size_t>(section)];
        if (role == Qt::ToolTipRole) return BullesDesEntetes[static_cast<std::size_t>(section)];
        return {};
    }
    const bool marquee = EstMarquee(section);
    switch (role) {
    case Qt::DisplayRole: return marquee ? Marque : QString();
    case Qt::AccessibleTextRole: return marquee ? QStringLiteral("type courant") : QString();
    case Qt::ToolTipRole: return marquee ? QStringLiteral("Le type choisi dans la fenêtre") : QVariant();
    default: return {};
    }
}

Qt::ItemFlags ModeleLectures::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
