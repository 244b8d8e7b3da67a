#include "historique/panneau_historique.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "historique/historique.h"
#include "historique/modele_historique.h"
#include "vues/table_accessible.h"

namespace {
// The table's accessible is ours before it has a parent (see RendAccessibleSansBascule).
QTableView* TableSansBascule(QWidget* parent) {
    auto* table = new QTableView;
    RendAccessibleSansBascule(*table);
    table->setParent(parent);
    return table;
}
}  // namespace

PanneauHistorique::PanneauHistorique(Historique& historique, QWidget* parent)
    : QFrame(parent), historique_(historique), table_(TableSansBascule(this)) {
    setObjectName(QStringLiteral("Historique"));
    setAccessibleName(QStringLiteral("Historique"));

    table_->setObjectName(QStringLiteral("Tv_Historique"));
    // Not the panel's name, which the menu item that opens it also bears.
    table_->setAccessibleName(QStringLiteral("Historique des valeurs"));
    table_->setAccessibleDescription(QStringLiteral(
        "Les valeurs prises, de la plus ancienne à la plus récente, avec ce qui a fait chacune ; la valeur "
        "actuelle est marquée ▶"));
    table_->setToolTip(QStringLiteral(
        "Les valeurs prises, la plus récente en bas, avec ce qui a fait chacune ; Entrée ou un double-clic "
        "revient à la valeur de la ligne ; Ctrl+Alt+Z annule, Ctrl+Alt+Y rétablit"));
    table_->setModel(&historique_.Modele());
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setCornerButtonEnabled(false);
    // Tab leaves the table as it leaves any control; the arrows move between its rows.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setSectionResizeMode(ModeleHistorique::ColonneCause, QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setColumnWidth(ModeleHistorique::ColonneCause, table_->fontMetrics().horizontalAdvance(QString(28, u'0')));

    // Enter, or a double-click (a single click where the desktop activates items so).
    connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { Choisit(index); });
    connect(&historique_.Pile(), &QUndoStack::indexChanged, this, [this] { MontreLaCourante(); });

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(table_);
    MontreLaCourante();
}

void PanneauHistorique::Choisit(const QModelIndex& index) {
    if (index.isValid()) historique_.RevientA(index.row());
}

void PanneauHistorique::MontreLaCourante() {
    const QModelIndex courante = historique_.Modele().index(historique_.Pile().index(), 0);
    table_->setCurrentIndex(courante);
    table_->scrollTo(courante);
}
