#include "panneaux/panneau_lectures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "panneaux/editeur_lectures.h"
#include "panneaux/modele_lectures.h"
#include "plateforme/evenements.h"
#include "vues/table_accessible.h"

namespace {

// The widest texts a reading can have: a negative 80-bit real with the 21 digits its shortest
// decimal may need and a four-digit negative exponent, the lowest 64-bit integer, the class
// names of the patterns the real field refuses.
const QString TextesLesPlusLarges[] = {QStringLiteral("-8,88888888888888888888E-4888"),
                                       QStringLiteral("-9223372036854775808"), QStringLiteral("(non normalisé)"),
                                       QStringLiteral("(NaN signalant)")};
// A negative Q31 with its 31 exact decimals, wider still; no type of the window reads its row,
// which is therefore never bold.
const QString TexteMaigreLePlusLarge = QStringLiteral("-0,8888888888888888888888888888888");

// Room around a cell's text: the item's margins and the focus frame.
constexpr int Marge = 14;

// A table as high as its headers and rows: the panel's layout, which wraps the line above it to
// the panel's width, gives it that height.
class TableDesLectures : public QTableView {
public:
    QSize sizeHint() const override {
        const QHeaderView& colonnes = *horizontalHeader();
        return {QTableView::sizeHint().width(), std::max(colonnes.minimumHeight(), colonnes.sizeHint().height()) +
                                                    verticalHeader()->length() + 2 * frameWidth()};
    }
};

// The table's accessible is ours before it has a parent (see RendAccessibleSansBascule).
QTableView* TableNommee(QWidget* parent) {
    auto* table = new TableDesLectures;
    RendAccessibleSansBascule(*table);
    table->setObjectName(QStringLiteral("Tv_Lectures"));
    table->setParent(parent);
    return table;
}

}  // namespace

PanneauLectures::PanneauLectures(QWidget* parent)
    : QFrame(parent), modele_(new ModeleLectures(this)), ordre_(new QLabel(this)), table_(TableNommee(this)),
      editeur_(new EditeurLectures(this)) {
    setObjectName(QStringLiteral("Lectures"));
    setAccessibleName(QStringLiteral("Toutes les lectures"));
    // Never narrower than its columns, unless the screen is (sizeHint); in a dock it may be wider.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    // The window's "Intel" and "Motorola" order its views of the bytes; here the same words name
    // the order in which the bytes are read.
    ordre_->setObjectName(QStringLiteral("Lb_OrdreDesLectures"));
    ordre_->setText(QStringLiteral(
        "Ce tableau lit les octets dans leur ordre en mémoire, l'octet 1 à la plus petite adresse, quel que soit "
        "l'ordre que montre la fenêtre."));
    ordre_->setWordWrap(true);
    // Its lines follow the panel's width, and it adds nothing to the least height the panel asks
    // of the frame, which decides whether the form scrolls on a low screen: only the table's.
    ordre_->setMinimumHeight(1);
    ordre_->setContentsMargins(2, 0, 2, 4);
    ordre_->setAccessibleName(ordre_->text());
    ordre_->setToolTip(QStringLiteral(
        "Intel et Motorola ne changent dans la fenêtre que l'ordre où l'hexadécimal et les boîtes binaires "
        "montrent les octets ; chaque colonne de ce tableau lit les mêmes octets en mémoire dans l'ordre qu'elle nomme"));
    ordre_->setAccessibleDescription(ordre_->toolTip());

    // Not the panel's name, which the menu item that opens it also bears.
    table_->setAccessibleName(QStringLiteral("Tableau des lectures"));
    table_->setAccessibleDescription(
        QStringLiteral("Les octets de la valeur lus sous chaque type, dans les deux ordres des octets"));
    table_->setToolTip(QStringLiteral(
        "Les octets de la valeur lus sous chaque type ; double-clic ou Entrée sur le type d'une ligne : la fenêtre "
        "passe à ce type ; sur une valeur, ou une frappe : taper une valeur de ce type"));
    table_->setModel(modele_);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // F2 is the window's key for the anatomy panel: it edits nothing here.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    table_->setItemDelegate(editeur_);
    editeur_->OnEcrit = [this](const QModelIndex& cellule, const QString& texte) { return Ecrit(cellule, texte); };
    table_->setWordWrap(false);
    table_->setCornerButtonEnabled(false);
    // Tab leaves the table as it leaves any control; the arrows move between its cells.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table_->verticalHeader()->setHighlightSections(false);

    auto* copier = new QAction(QStringLiteral("&Copier"), table_);
    copier->setShortcut(QKeySequence::Copy);
    copier->setShortcutContext(Qt::WidgetShortcut);
    connect(copier, &QAction::triggered, this, [this] { CopieLaCellule(); });
    table_->addAction(copier);
    // Popped up rather than run in a loop of its own, as a field's menu is: whatever the user
    // does next (a key, a click elsewhere) reaches the window and closes it.
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        auto* menu = new QMenu(table_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addActions(table_->actions());
        menu->popup(table_->viewport()->mapToGlobal(position));
    });

    connect(table_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) { Choisit(index); });
    table_->installEventFilter(this);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(ordre_);
    disposition->addWidget(table_);
    AjusteLesColonnes();
}

void PanneauLectures::Montre(const core::Etat& e) {
    ++montres_;
    modele_->Montre(e);
}

// A reading cell opens its editor instead, which the view does for a double-click itself.
void PanneauLectures::Choisit(const QModelIndex& index) {
    if (!index.isValid() || ModeleLectures::EstUneLecture(index.column())) return;
    const std::uint8_t code = modele_->TypeDeLaLigne(index.row());
    if (code == 0 || !OnChoisitType) return;
    plateforme::evenements::Declenche(nullptr, [this, code] { OnChoisitType(code); });
}

bool PanneauLectures::Ecrit(const QModelIndex& cellule, const QString& texte) {
    if (!OnEcritLecture) return false;
    const unsigned avant = montres_;
    plateforme::evenements::Declenche(nullptr, [&] {
        OnEcritLecture(cellule.row(), ModeleLectures::OrdreDeLaColonne(cellule.column()), texte.toStdString());
    });
    return montres_ != avant;
}

void PanneauLectures::CopieLaCellule() const {
    const QModelIndex index = table_->currentIndex();
    if (!index.isValid() || !table_->selectionModel()->isSelected(index)) return;
    QGuiApplication::clipboard()->setText(index.data(Qt::DisplayRole).toString());
}

// Enter is the keyboard's double-click; taken here, it does not reach the window.
bool PanneauLectures::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == table_ && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            const QModelIndex cellule = table_->currentIndex();
            if (ModeleLectures::EstUneLecture(cellule.column())) table_->edit(cellule);
            else Choisit(cellule);
            return true;
        }
    }
    return QFrame::eventFilter(objet, evenement);
}

// The key that opened a cell's editor was handed to the editor, and Qt's view lets it go on to
// the window all the same: it stops here.
void PanneauLectures::keyPressEvent(QKeyEvent* evenement) {
    if (table_->viewport()->isAncestorOf(QApplication::focusWidget())) return;
    QFrame::keyPressEvent(evenement);
}

// In a panel too low for both, the line above the table gives way to it: a header and two rows
// of readings say more than the line, which the headers' tooltips repeat.
void PanneauLectures::resizeEvent(QResizeEvent* evenement) {
    QFrame::resizeEvent(evenement);
    const int table = table_->horizontalHeader()->height() + 2 * table_->verticalHeader()->defaultSectionSize() +
                      2 * table_->frameWidth();
    ordre_->setVisible(height() >= ordre_->heightForWidth(width()) + table);
}

void PanneauLectures::changeEvent(QEvent* evenement) {
    QFrame::changeEvent(evenement);
    if (evenement->type() == QEvent::FontChange || evenement->type() == QEvent::StyleChange) AjusteLesColonnes();
}

// Columns as wide as their widest possible text, in bold where its row can be marked, so that the panel keeps one width
// whatever the value, and no text is ever cut.
void PanneauLectures::AjusteLesColonnes() {
    QFont gras = table_->font();
    gras.setBold(true);
    const QFontMetrics mesure(gras);
    const auto largeur = [&mesure](const QString& texte) { return mesure.horizontalAdvance(texte) + Marge; };

    int type = largeur(QStringLiteral("Type"));
    for (int ligne = 0; ligne < modele_->rowCount(); ++ligne)
        type = std::max(type, largeur(modele_->index(ligne, ModeleLectures::ColonneType).data().toString()));
    int valeur = 0;
    for (const int colonne : {ModeleLectures::ColonneIntel, ModeleLectures::ColonneMotorola})
        valeur = std::max(valeur, largeur(modele_->headerData(colonne, Qt::Horizontal, Qt::DisplayRole).toString()));
    for (const QString& texte : TextesLesPlusLarges) valeur = std::max(valeur, largeur(texte));
    valeur = std::max(valeur, QFontMetrics(table_->font()).horizontalAdvance(TexteMaigreLePlusLarge) + Marge);

    table_->setColumnWidth(ModeleLectures::ColonneType, type);
    table_->setColumnWidth(ModeleLectures::ColonneTaille, largeur(QStringLiteral("Taille")));
    table_->setColumnWidth(ModeleLectures::ColonneIntel, valeur);
    table_->setColumnWidth(ModeleLectures::ColonneMotorola, valeur);
    table_->verticalHeader()->setDefaultSectionSize(mesure.height() + Marge / 2);
    table_->verticalHeader()->setMinimumWidth(largeur(QStringLiteral("▶")));
    updateGeometry();
}

// The table places its headers at the larger of their hint and their minimum. Room is kept for a
// vertical scroll bar: in a panel shorter than its rows, the bar takes no column's room. On a
// screen narrower than the columns, the panel is as wide as the screen and the table scrolls
// across, so that the window still fits on it. The line above the table wraps to that width.
QSize PanneauLectures::sizeHint() const {
    const QHeaderView& lignes = *table_->verticalHeader();
    const int cadre = 2 * table_->frameWidth();
    const int barre = table_->verticalScrollBar()->sizeHint().width();
    const int largeur = std::max(lignes.minimumWidth(), lignes.sizeHint().width()) +
                        table_->horizontalHeader()->length() + cadre + barre;
    const int permise = std::min(largeur, screen()->availableGeometry().width());
    // The line counted even while it gives way: this is the room the panel would like.
    return {permise, ordre_->heightForWidth(permise) + table_->sizeHint().height()};
}
