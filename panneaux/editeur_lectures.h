#pragma once
// How a value cell of "Toutes les lectures" is typed into: a one-line editor named for screen
// readers by its row and byte order, opened on the cell's text, or on the character typed, which
// replaces it. Enter hands the text typed to OnEcrit and closes the editor when it was taken; a
// text refused stays in the editor to be corrected. Escape, or leaving the editor, closes it and
// writes nothing. A refresh of the cell never overwrites what the user typed.
//
// It reads no text and changes no model: OnEcrit does what the text says.
#include <QStyledItemDelegate>
#include <functional>

class EditeurLectures : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text typed for this cell: true when it was taken.
    std::function<bool(const QModelIndex& cellule, const QString& texte)> OnEcrit;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editeur, const QModelIndex& index) const override;
    // The model is written through OnEcrit alone.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};
