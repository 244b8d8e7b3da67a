/*
 * Gives screen readers a view of the bit grid. The factory that the grid installs makes an
 * AccessibleGrille for a GrilleBits, which shows one check-box child per bit in reading order.
 * Each child is created on first request and registered with Qt by id. Cells keep only the grid
 * and a rank, and read their name, state and rectangle from the grid whenever they are asked. When
 * the bit count changes, the grid calls RemplaceLesCellules, which deletes the registered cells
 * and reports a reorder. The Annonce functions send name, state or focus events for one cell and
 * do nothing while no accessibility client is active.
 */
#include "vues/grille_bits_accessible.h"

#include "vues/grille_bits.h"

namespace {

// One cell, known by its rank in reading order; everything it says is read from the grid when
// asked, so a cell never holds a stale value or name.
class CelluleAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CelluleAccessible(GrilleBits* grille, int rang) : grille_(grille), rang_(rang) {}

    const GrilleBits* Grille() const { return grille_; }
    int Rang() const { return rang_; }

    // A cell made before n shrank stops being valid. For example, rank 20 becomes invalid once n
    // goes from 4 to 2 bytes (16 bits).
    bool isValid() const override { return rang_ < grille_->NombreDeBits(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent()->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grille_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text quoi) const override {
        // Only the name is given, and it holds the bit number, the field name and the value, as in
        // "bit 63, signe, 1".
        return quoi == QAccessible::Name ? grille_->TexteDuBit(Bit(), u", ") : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect cellule = grille_->RectangleDuBit(Bit());
        return QRect(grille_->mapToGlobal(cellule.topLeft()), cellule.size());
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override {
        QAccessible::State etat;
        etat.checkable = true;
        etat.checked = grille_->Bit(Bit());
        etat.focusable = true;
        // Matches the focus frame the grid paints: the grid must have focus and this cell must be
        // the current one.
        etat.focused = grille_->hasFocus() && grille_->BitCourant() == Bit();
        etat.invisible = !grille_->isVisible();
        etat.disabled = !grille_->isEnabled();
        return etat;
    }

    void* interface_cast(QAccessible::InterfaceType sorte) override {
        return sorte == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }
    QStringList actionNames() const override { return {toggleAction(), setFocusAction()}; }
    void doAction(const QString& action) override {
        if (action == toggleAction()) {
            // The value changes only once the owner answers the signal by calling Montre.
            emit grille_->BasculeDemandee(Bit());
        } else if (action == setFocusAction()) {
            // The focus is set first because ChoisitBit announces the current bit only while the
            // grid has focus.
            grille_->setFocus(Qt::OtherFocusReason);
            grille_->ChoisitBit(Bit());
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // With n = 2, rank 0 is bit 15 and rank 15 is bit 0.
    int Bit() const { return grille_->BitDuRang(rang_); }

    // The grid outlives its cells: its interface deletes them as it goes.
    GrilleBits* grille_;
    int rang_;
};

void AnnonceLaCellule(GrilleBits& grille, int bit, QAccessibleEvent&& evenement) {
    // Clients know cells by child index, which is the rank. Bit 0 of a 2-byte value is therefore
    // child 15.
    evenement.setChild(grille.RangDuBit(bit));
    QAccessible::updateAccessibility(&evenement);
}

}  // namespace

AccessibleGrille::AccessibleGrille(GrilleBits* grille)
    : QAccessibleWidget(grille, QAccessible::Grouping) {}

AccessibleGrille::~AccessibleGrille() { OublieLesCellules(); }

GrilleBits* AccessibleGrille::Grille() const { return static_cast<GrilleBits*>(widget()); }

int AccessibleGrille::childCount() const { return Grille()->NombreDeBits(); }

QAccessibleInterface* AccessibleGrille::child(int rang) const {
    if (rang < 0 || rang >= childCount()) return nullptr;
    // New entries start at 0, which marks a cell not yet registered.
    cellules_.resize(static_cast<std::size_t>(childCount()));
    QAccessible::Id& id = cellules_[static_cast<std::size_t>(rang)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new CelluleAccessible(Grille(), rang));
    return QAccessible::accessibleInterface(id);
}

int AccessibleGrille::indexOfChild(const QAccessibleInterface* enfant) const {
    const auto* cellule = dynamic_cast<const CelluleAccessible*>(enfant);
    // Returns -1 for a cell of another grid or one left past the current bit count.
    return cellule && cellule->Grille() == Grille() && cellule->isValid() ? cellule->Rang() : -1;
}

QAccessibleInterface* AccessibleGrille::childAt(int x, int y) const {
    // The screen point is mapped into the grid's coordinates before it is looked up.
    const int bit = Grille()->BitEn(Grille()->mapFromGlobal(QPoint(x, y)));
    return bit < 0 ? nullptr : child(Grille()->RangDuBit(bit));
}

QAccessibleInterface* AccessibleGrille::focusChild() const {
    if (!Grille()->hasFocus() || childCount() == 0) return nullptr;
    return child(Grille()->RangDuBit(Grille()->BitCourant()));
}

void AccessibleGrille::OublieLesCellules() {
    for (const QAccessible::Id id : cellules_) {
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    cellules_.clear();
}

QAccessibleInterface* FabriqueAccessibleGrille(const QString& classe, QObject* objet) {
    auto* grille = qobject_cast<GrilleBits*>(objet);
    // Applies only to an object whose class name is GrilleBits itself, not a subclass.
    return classe == QLatin1StringView(GrilleBits::staticMetaObject.className()) && grille
               ? new AccessibleGrille(grille)
               : nullptr;
}

void RemplaceLesCellules(GrilleBits& grille) {
    // Another factory may have made the grid's interface; then it has no cells of ours to forget.
    if (auto* interface =
            dynamic_cast<AccessibleGrille*>(QAccessible::queryAccessibleInterface(&grille))) {
        interface->OublieLesCellules();
    }
    if (QAccessible::isActive()) {
        // A reorder makes clients drop the old children and ask for childCount and child again.
        QAccessibleEvent evenement(&grille, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&evenement);
    }
}

void AnnonceLaValeur(GrilleBits& grille, int bit) {
    if (!QAccessible::isActive()) return;
    // The name first: it holds the value too, and is read again when the state is told.
    AnnonceLeNom(grille, bit);
    QAccessible::State coche;
    // The event names only which state flag changed. Clients then read the new value from the
    // cell's state().
    coche.checked = true;
    AnnonceLaCellule(grille, bit, QAccessibleStateChangeEvent(&grille, coche));
}

void AnnonceLeNom(GrilleBits& grille, int bit) {
    if (QAccessible::isActive())
        AnnonceLaCellule(grille, bit, QAccessibleEvent(&grille, QAccessible::NameChanged));
}

void AnnonceLeBitCourant(GrilleBits& grille) {
    if (QAccessible::isActive())
        AnnonceLaCellule(grille, grille.BitCourant(),
                         QAccessibleEvent(&grille, QAccessible::Focus));
}
