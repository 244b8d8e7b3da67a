#pragma once
// What a screen reader finds in a table of the panels: Qt's own accessible table,
// rebuilt on Qt's public interfaces, with its children in Qt's order (the corner, the column
// headers, then each row's header and cells), so that the view's focus and selection events name
// the right child. It differs in one way: Qt gives every cell a "Toggle" action that selects or
// deselects it, which says nothing of the cell; here a cell offers no action. The arrows move
// the selection; what Enter or a typed key does is the view's.
//
// Each cell reads the model's accessible roles as Qt's does; it changes nothing in the view or
// the model.
#include <QAccessibleWidget>
#include <unordered_map>

class QTableView;

class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(QTableView* vue);
    ~TableAccessible() override;

    QAccessible::Role role() const override { return QAccessible::Table; }
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* enfant) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int columnCount() const override;
    int rowCount() const override;
    QAccessibleInterface* cellAt(int ligne, int colonne) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int colonne) const override;
    QString rowDescription(int ligne) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // One cell at a time is selected, never a whole row or column.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* evenement) override;

private:
    QTableView* Vue() const;
    // The child at (ligne, colonne) of the grid of children, -1 standing for the headers.
    QAccessibleInterface* Enfant(int ligne, int colonne) const;
    void Oublie();

    // The children made so far, kept as Qt keeps its own: registered, by child index.
    mutable std::unordered_map<int, QAccessible::Id> enfants_;
};

// Makes the accessible of this table ours rather than Qt's. Called before the table has a parent,
// so that the first accessible ever asked of it, which Qt keeps, is ours.
void RendAccessibleSansBascule(QTableView& table);
