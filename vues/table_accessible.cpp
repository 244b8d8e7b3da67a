/*
 * Builds the accessible table and its cells on Qt's public interfaces. Children are made lazily by
 * Enfant, registered in Qt's cache and kept by child index, (ligne + 1) * (columnCount() + 1) +
 * colonne + 1. Oublie deletes them all when the table goes or rows or columns change. Each cell
 * reads the view and model afresh on every call. The factory gives a TableAccessible only for
 * views marked by RendAccessibleSansBascule.
 */
#include "vues/table_accessible.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>

namespace {

// A cell, a column's or a row's header, or the corner over the row headers (ligne and colonne
// -1), read live from the view and its model.
class CaseAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // QPointer lets a cell that outlives its view report itself invalid instead of touching a
    // deleted view.
    CaseAccessible(QTableView* vue, int ligne, int colonne) : vue_(vue), ligne_(ligne), colonne_(colonne) {}

    // -1 always passes the bounds, so headers and the corner stay valid while the model exists; a
    // cell past a removed row or column becomes invalid.
    bool isValid() const override {
        return vue_ && vue_->model() && ligne_ < vue_->model()->rowCount() && colonne_ < vue_->model()->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return vue_ ? vue_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(vue_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    // The corner (-1, -1) fails the row header test and reads as a column header.
    QAccessible::Role role() const override {
        if (EstUneCellule()) return QAccessible::Cell;
        return colonne_ < 0 && ligne_ >= 0 ? QAccessible::RowHeader : QAccessible::ColumnHeader;
    }

    QString text(QAccessible::Text quoi) const override {
        if (!isValid() || (quoi != QAccessible::Name && quoi != QAccessible::Description)) return {};
        // The name falls back to the displayed text when the accessible text is empty; the
        // description has no fallback.
        const int accessible = quoi == QAccessible::Name ? Qt::AccessibleTextRole : Qt::AccessibleDescriptionRole;
        const QString texte = Donnee(accessible);
        return texte.isEmpty() && quoi == QAccessible::Name ? Donnee(Qt::DisplayRole) : texte;
    }

    QRect rect() const override {
        if (!isValid()) return {};
        if (EstUneCellule()) {
            // visualRect is in viewport coordinates, hence the mapping to global.
            const QRect r = vue_->visualRect(Index());
            return QRect(vue_->viewport()->mapToGlobal(r.topLeft()), r.size());
        }
        const QHeaderView* entete = colonne_ < 0 ? vue_->verticalHeader() : vue_->horizontalHeader();
        // The corner has no section of its own and no place.
        if (colonne_ < 0 && ligne_ < 0) return {};
        const int section = colonne_ < 0 ? ligne_ : colonne_;
        const int debut = entete->sectionViewportPosition(section);
        const QRect r = entete->orientation() == Qt::Horizontal ? QRect(debut, 0, entete->sectionSize(section), entete->height())
                                                                : QRect(0, debut, entete->width(), entete->sectionSize(section));
        return QRect(entete->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    // Headers and the corner get an empty state; only cells are selectable or focusable.
    QAccessible::State state() const override {
        QAccessible::State etat;
        if (!isValid() || !EstUneCellule()) return etat;
        const QModelIndex index = Index();
        etat.selectable = true;
        etat.focusable = true;
        etat.selected = isSelected();
        etat.focused = vue_->hasFocus() && vue_->currentIndex() == index;
        etat.editable = index.flags().testFlag(Qt::ItemIsEditable);
        // A cell scrolled out of the viewport is both offscreen and invisible.
        etat.offscreen = !vue_->viewport()->rect().intersects(vue_->visualRect(index));
        etat.invisible = etat.offscreen;
        return etat;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only real cells expose the table cell interface, not headers.
        return type == QAccessible::TableCellInterface && EstUneCellule() ? static_cast<QAccessibleTableCellInterface*>(this)
                                                                          : nullptr;
    }

    bool isSelected() const override {
        return isValid() && vue_->selectionModel() && vue_->selectionModel()->isSelected(Index());
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    int columnIndex() const override { return colonne_; }
    int rowIndex() const override { return ligne_; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        if (!isValid()) return {};
        // Child colonne + 1 lies in the first row of children, which holds the column headers.
        return {Table().child(colonne_ + 1)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        if (!isValid()) return {};
        // The first child of each row of children is that row's header: with 3 columns, row 2's
        // header is child 3 * 4 = 12.
        return {Table().child((ligne_ + 1) * (vue_->model()->columnCount() + 1))};
    }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool EstUneCellule() const { return ligne_ >= 0 && colonne_ >= 0; }
    QModelIndex Index() const { return vue_->model()->index(ligne_, colonne_, vue_->rootIndex()); }
    QAccessibleInterface& Table() const { return *parent(); }

    QString Donnee(int role) const {
        if (EstUneCellule()) return Index().data(role).toString();
        if (colonne_ >= 0) return vue_->model()->headerData(colonne_, Qt::Horizontal, role).toString();
        if (ligne_ >= 0) return vue_->model()->headerData(ligne_, Qt::Vertical, role).toString();
        return {};
    }

    QPointer<QTableView> vue_;
    int ligne_;
    int colonne_;
};

}  // namespace

TableAccessible::TableAccessible(QTableView* vue) : QAccessibleWidget(vue, QAccessible::Table) {}

TableAccessible::~TableAccessible() { Oublie(); }

QTableView* TableAccessible::Vue() const { return static_cast<QTableView*>(widget()); }

int TableAccessible::columnCount() const { return Vue()->model() ? Vue()->model()->columnCount() : 0; }

int TableAccessible::rowCount() const { return Vue()->model() ? Vue()->model()->rowCount() : 0; }

// One extra row and column for the headers: 2 rows of 3 columns give 3 * 4 = 12 children; with no
// model only the corner is left.
int TableAccessible::childCount() const { return (rowCount() + 1) * (columnCount() + 1); }

QAccessibleInterface* TableAccessible::Enfant(int ligne, int colonne) const {
    if (ligne < -1 || colonne < -1 || ligne >= rowCount() || colonne >= columnCount()) return nullptr;
    // With 3 columns, cell (0, 0) is child 1 * 4 + 0 + 1 = 5 and the corner is child 0.
    const int index = (ligne + 1) * (columnCount() + 1) + colonne + 1;
    const auto connu = enfants_.find(index);
    if (connu != enfants_.end()) return QAccessible::accessibleInterface(connu->second);
    auto* enfant = new CaseAccessible(Vue(), ligne, colonne);
    // Registered so Qt's cache holds the cell; enfants_ keeps only its Id, and later calls fetch
    // it back through that Id.
    enfants_[index] = QAccessible::registerAccessibleInterface(enfant);
    return enfant;
}

QAccessibleInterface* TableAccessible::child(int index) const {
    const int largeur = columnCount() + 1;
    if (index < 0 || index >= childCount()) return nullptr;
    // Inverse of Enfant's index: child 5 with a width of 4 gives (1 - 1, 1 - 1) = (0, 0).
    return Enfant(index / largeur - 1, index % largeur - 1);
}

int TableAccessible::indexOfChild(const QAccessibleInterface* enfant) const {
    // Searches only the children made so far; any other interface gets -1.
    for (const auto& [index, id] : enfants_) {
        if (QAccessible::accessibleInterface(id) == enfant) return index;
    }
    return -1;
}

QAccessibleInterface* TableAccessible::cellAt(int ligne, int colonne) const {
    // Headers cannot be reached this way.
    return ligne >= 0 && colonne >= 0 ? Enfant(ligne, colonne) : nullptr;
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    const QPoint point = Vue()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = Vue()->indexAt(point);
    // The viewport test drops points outside the viewport, such as over a header or a scroll bar.
    return index.isValid() && Vue()->viewport()->rect().contains(point) ? Enfant(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* TableAccessible::focusChild() const {
    const QModelIndex courant = Vue()->currentIndex();
    // No focus child while another widget holds the focus, even if the view has a current index.
    return Vue()->hasFocus() && courant.isValid() ? Enfant(courant.row(), courant.column()) : nullptr;
}

int TableAccessible::selectedCellCount() const {
    // Without a selection model nothing counts as selected.
    return Vue()->selectionModel() ? static_cast<int>(Vue()->selectionModel()->selectedIndexes().size()) : 0;
}

QList<QAccessibleInterface*> TableAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cellules;
    if (!Vue()->selectionModel()) return cellules;
    // Each selected index makes or fetches its cell interface.
    for (const QModelIndex& index : Vue()->selectionModel()->selectedIndexes()) cellules << Enfant(index.row(), index.column());
    return cellules;
}

// What the column reads in full where its header says more than its title, else its title.
QString TableAccessible::columnDescription(int colonne) const {
    if (!Vue()->model()) return {};
    const QString description = Vue()->model()->headerData(colonne, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString();
    return description.isEmpty() ? Vue()->model()->headerData(colonne, Qt::Horizontal, Qt::DisplayRole).toString()
                                 : description;
}

QString TableAccessible::rowDescription(int ligne) const {
    // Read from the vertical header's accessible text only, with no fallback to its displayed
    // text.
    return Vue()->model() ? Vue()->model()->headerData(ligne, Qt::Vertical, Qt::AccessibleTextRole).toString() : QString();
}

// A cell reads its text when asked: only rows or columns added or taken away move the children.
void TableAccessible::modelChange(QAccessibleTableModelChangeEvent* evenement) {
    // Child indices depend on the column count, so adding or removing a column shifts every index,
    // and all cells are dropped together.
    if (evenement->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) Oublie();
}

void TableAccessible::Oublie() {
    // Deleting through Qt also takes the cell out of its cache; the map is then cleared so later
    // requests make fresh cells.
    for (const auto& [index, id] : enfants_) QAccessible::deleteAccessibleInterface(id);
    enfants_.clear();
}

void* TableAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    // Any other interface type is left to the base class.
    return QAccessibleWidget::interface_cast(type);
}

namespace {

// The mark of the tables made accessible here, read by the factory.
constexpr char SansBascule[] = "octets_table_sans_bascule";

QAccessibleInterface* FabriqueTable(const QString& classe, QObject* objet) {
    // Returning nullptr for any other class or an unmarked view leaves the object to other
    // factories.
    if (classe != QLatin1String("QTableView") || !objet->property(SansBascule).toBool()) return nullptr;
    return new TableAccessible(static_cast<QTableView*>(objet));
}

}  // namespace

// Both steps are needed before anything asks for the table's accessible, since the factory reads
// the mark then.
void RendAccessibleSansBascule(QTableView& table) {
    QAccessible::installFactory(FabriqueTable);  // Qt keeps one copy
    table.setProperty(SansBascule, true);
}
