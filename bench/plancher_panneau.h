#pragma once
// The floor of a panel: plain Qt widgets at the places and sizes, and in the font, of what a
// panel shows, in a shown window of their own, written with the texts the panel shows. It is
// what Qt itself costs to show those texts, beside which a panel's refresh is judged.
//
// Each label, field and button of the panel gets a plain one of its class, as selectable or
// read-only as the panel's own, and the long text a view of its own class; each byte of the bit grid a label of its eight digits over that byte's
// cells; the readings table a QTableWidget of the same rows, columns and fonts. A widget of another kind, shown, cannot be copied: Inconnu()
// names it. The floor only reads the panel when asked for its texts; it never changes it.
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class GrilleBits;
class QTableView;

class PlancherDePanneau {
public:
    // Copies the widgets the panel shows now, and their places; the floor is not shown yet.
    explicit PlancherDePanneau(const QWidget& panneau);

    // What the panel shows now, one text a plain widget, for Ecrit.
    std::vector<QString> Textes() const;
    // Writes texts read by Textes into the plain widgets, as a refresh would write them.
    void Ecrit(const std::vector<QString>& textes);

    // Shows the floor's window; false when it was not exposed.
    bool Montre();
    // The class of a shown widget of the panel that has no plain copy; empty when there is none.
    const QString& Inconnu() const { return inconnu_; }

private:
    struct Copie {
        std::function<QString()> lit;                 // from the panel
        std::function<void(const QString&)> ecrit;  // into the plain widget
    };

    template <typename Vue>
    Vue* CopieLeTexte(const Vue& vue);
    void CopieLaGrille(const GrilleBits& grille);
    void CopieLaTable(const QTableView& table);

    QWidget fenetre_;
    std::vector<Copie> copies_;
    QString inconnu_;
};
