/*
 * Turns the core's readings of a value into a four-column table and tells the view only what
 * changed. Montre compares the new state with montre_ and the separator with separateur_. When the
 * bytes or the separator differ, it rereads every row through Lit and hands them to
 * PrendLesTextes, which signals each row's span of changed columns. A change of type alone goes to
 * DeplaceLaMarque, which signals the font and vertical header of the rows that gain or lose the
 * mark. data, headerData and flags only read lignes_ and montre_.
 */
#include "panneaux/modele_lectures.h"

#include <QFont>
#include <algorithm>

#include "core/lectures.h"
#include "core/separateur.h"

namespace {

// Shown in the vertical header of a marked row, and nowhere else.
const QString Marque = QStringLiteral("▶");

// The two reading columns name their order with the word that says which end comes first.
const std::array<QString, ModeleLectures::NombreDeColonnes> Entetes{
    QStringLiteral("Type"), QStringLiteral("Taille"), QStringLiteral("Intel (petit-boutiste)"),
    QStringLiteral("Motorola (gros-boutiste)")};

// Tooltips for the Type and Taille headers only, indexed by columns 0 and 1; the reading columns
// build theirs with CeQueLitLaColonne.
const std::array<QString, 2> BullesDesEntetes{
    QStringLiteral("Le type sous lequel les octets 1 à n sont lus, quel que soit le type choisi dans la fenêtre"),
    QStringLiteral("Le nombre n d'octets lus, à partir de l'octet 1")};

// "octets 1..8 lus en Intel (petit-boutiste)": what a reading column reads, n bytes from byte 1.
QString CeQueLitLaColonne(int colonne, const QString& n) {
    // n is compared as text: n "8" for the Intel column gives "octets 1..8 lus en Intel
    // (petit-boutiste)", while the headers pass "n" and get "octets 1..n lus".
    const QString octets = n == u'1' ? QStringLiteral("octet 1 lu") : QStringLiteral("octets 1..%1 lus").arg(n);
    return octets + QStringLiteral(" en ") + Entetes[static_cast<std::size_t>(colonne)];
}

const QString BulleChoisissable =
    QStringLiteral("Double-clic ou Entrée : afficher la valeur sous ce type dans la fenêtre ; Ctrl+C : copier le texte");
const QString BulleSansType =
    QStringLiteral("Ce type n'est pas dans la liste de la fenêtre ; Ctrl+C : copier le texte");
const QString BulleEditable = QStringLiteral(
    "Double-clic, Entrée ou une frappe : taper une valeur de ce type, que Entrée écrit dans les octets dans cet "
    "ordre et Échap annule ; Ctrl+C : copier le texte");

}  // namespace

// lignes_ is read from the default montre_, so the table has its rows before the first Montre;
// separateur_ records the separator those texts were read with.
ModeleLectures::ModeleLectures(QObject* parent)
    : QAbstractTableModel(parent), lignes_(Lit(montre_)), separateur_(core::SeparateurDecimal) {}

void ModeleLectures::Montre(const core::Etat& e) {
    // The separator is read with the value: the reals' texts change with it.
    const bool memesTextes = e.Valeur == montre_.Valeur && core::SeparateurDecimal == separateur_;
    // Same texts and same type: the view has nothing to learn.
    if (memesTextes && e.TypeCourant == montre_.TypeCourant) return;
    // The old type is kept before montre_ is overwritten, because DeplaceLaMarque needs both the
    // old and the new type to find the rows concerned.
    const std::uint8_t ancienType = montre_.TypeCourant;
    montre_ = e;
    separateur_ = core::SeparateurDecimal;
    // PrendLesTextes indexes lignes_ by the rank of each new row, so Lit must give as many rows as
    // it gave before; the row count never changes and no rows are inserted or removed.
    if (!memesTextes) PrendLesTextes(Lit(montre_));
    if (e.TypeCourant != ancienType) DeplaceLaMarque(ancienType);
}

std::vector<ModeleLectures::Ligne> ModeleLectures::Lit(const core::Etat& e) {
    const std::vector<core::Lecture> lectures = core::Lectures(e);
    std::vector<Ligne> lignes(lectures.size());
    for (std::size_t rang = 0; rang < lectures.size(); ++rang) {
        const core::Lecture& l = lectures[rang];
        Ligne& ligne = lignes[rang];
        // The order of the texts must follow the Colonne enum: name, size, Intel, Motorola.
        ligne.textes = {QString::fromStdString(l.nom), QString::number(l.taille), QString::fromStdString(l.intel), QString::fromStdString(l.motorola)};
    }
    return lignes;
}

// The core reads the same rows whatever the bytes, so only texts change: each row tells the
// view the span of its cells whose text changed, and the view repaints those cells alone. A
// screen reader hears the row's new text from those cells; the others read it when asked.
void ModeleLectures::PrendLesTextes(std::vector<Ligne>&& lues) {
    for (std::size_t rang = 0; rang < lues.size(); ++rang) {
        const auto& avant = lignes_[rang].textes;
        const auto& apres = lues[rang].textes;
        // premiere starts past the last column and derniere before the first, so derniere stays -1
        // when nothing differs; if only Intel and Motorola changed, the span is 2..3 and the type
        // and size cells are not repainted.
        int premiere = NombreDeColonnes;
        int derniere = -1;
        for (std::size_t colonne = 0; colonne < avant.size(); ++colonne) {
            if (avant[colonne] == apres[colonne]) continue;
            premiere = std::min(premiere, static_cast<int>(colonne));
            derniere = static_cast<int>(colonne);
        }
        // Moved only after the comparison, since avant refers into lignes_[rang].
        lignes_[rang] = std::move(lues[rang]);
        const int ligne = static_cast<int>(rang);
        // No roles are named, so the view takes every role of the span as changed.
        if (derniere >= 0) emit dataChanged(index(ligne, premiere), index(ligne, derniere));
    }
}

// Only the rows that gain or lose the mark change: their bold and their header's "▶".
void ModeleLectures::DeplaceLaMarque(std::uint8_t ancienType) {
    for (int ligne = 0; ligne < rowCount(); ++ligne) {
        const std::uint8_t type = TypeDeLaLigne(ligne);
        // Rows of type 0 can never be marked; with an old type 3 and a new type 5, only the rows
        // of types 3 and 5 are signalled.
        if (type == 0 || (type != ancienType && type != montre_.TypeCourant)) continue;
        // Only the font changes across the row; its texts stay as they were.
        emit dataChanged(index(ligne, 0), index(ligne, NombreDeColonnes - 1), {Qt::FontRole});
        emit headerDataChanged(Qt::Vertical, ligne, ligne);
    }
}

std::uint8_t ModeleLectures::TypeDeLaLigne(int ligne) const {
    // A negative row has no type; any other is passed to core::TypeDeLecture as a rank.
    return ligne >= 0 ? core::TypeDeLecture(static_cast<std::size_t>(ligne)) : 0;
}

bool ModeleLectures::EstMarquee(int ligne) const {
    // A row of type 0 is never marked.
    return TypeDeLaLigne(ligne) != 0 && TypeDeLaLigne(ligne) == montre_.TypeCourant;
}

int ModeleLectures::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
}

int ModeleLectures::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : NombreDeColonnes; }

QVariant ModeleLectures::data(const QModelIndex& index, int role) const {
    // The bounds are checked here because DonneeDeCellule indexes lignes_ and textes without
    // checks.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= NombreDeColonnes) return {};
    return DonneeDeCellule(index.row(), index.column(), role);
}

QVariant ModeleLectures::DonneeDeCellule(int rang, int colonne, int role) const {
    const Ligne& ligne = lignes_[static_cast<std::size_t>(rang)];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    // The edit role gives the shown text, so an editor opens on the current reading.
    case Qt::AccessibleTextRole: return ligne.textes[static_cast<std::size_t>(colonne)];
    case Qt::AccessibleDescriptionRole:
        // The description uses the row's own size text, so a row of 8 bytes says "octets 1..8 lus
        // en …".
        return EstUneLecture(colonne) ? CeQueLitLaColonne(colonne, ligne.textes[ColonneTaille]) : QVariant();
    case Qt::ToolTipRole:
        if (EstUneLecture(colonne)) return BulleEditable;
        // Type and size cells offer the double-click only on rows that have a window type; rows
        // whose type is 0 get the tooltip without it.
        return TypeDeLaLigne(rang) != 0 ? BulleChoisissable : BulleSansType;
    case Qt::FontRole: {
        if (!EstMarquee(rang)) return {};
        QFont gras;  // bold alone, the rest of the view's font kept
        gras.setBold(true);
        return gras;
    }
    case Qt::TextAlignmentRole:
        // The Type column keeps the view's default alignment; numbers are right-aligned.
        return colonne == ColonneType ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant ModeleLectures::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= NombreDeColonnes) return {};
        if (role == Qt::DisplayRole) return Entetes[static_cast<std::size_t>(section)];
        // Horizontal headers answer only the display, tooltip and description roles.
        if (role != Qt::ToolTipRole && role != Qt::AccessibleDescriptionRole) return {};
        // Reading columns give the same text as both tooltip and description, with "n" standing in
        // for the size.
        if (EstUneLecture(section)) return CeQueLitLaColonne(section, QStringLiteral("n"));
        // Type and Taille have a tooltip but no description.
        return role == Qt::ToolTipRole ? QVariant(BullesDesEntetes[static_cast<std::size_t>(section)]) : QVariant();
    }
    if (section < 0 || section >= rowCount()) return {};
    const bool marquee = EstMarquee(section);
    switch (role) {
    // An unmarked row's header shows an empty text.
    case Qt::DisplayRole: return marquee ? Marque : QString();
    // The row's type, which the cells do not repeat, and once whether it is the window's.
    case Qt::AccessibleTextRole: {
        const QString& type = lignes_[static_cast<std::size_t>(section)].textes[ColonneType];
        return marquee ? type + QStringLiteral(", type courant") : type;
    }
    case Qt::ToolTipRole: return marquee ? QStringLiteral("Le type choisi dans la fenêtre") : QVariant();
    default: return {};
    }
}

bool ModeleLectures::EstUneLecture(int colonne) { return colonne == ColonneIntel || colonne == ColonneMotorola; }

core::OrdreOctets ModeleLectures::OrdreDeLaColonne(int colonne) {
    // Any column but Intel gives Motorola, the non-reading columns included.
    return colonne == ColonneIntel ? core::OrdreOctets::Intel : core::OrdreOctets::Motorola;
}

Qt::ItemFlags ModeleLectures::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags cellule = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the reading cells can be edited; every cell can be selected.
    return EstUneLecture(index.column()) ? cellule | Qt::ItemIsEditable : cellule;
}
