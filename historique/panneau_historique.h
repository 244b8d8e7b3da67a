#pragma once
// The panel "Historique": the values the window has shown, oldest first, with what made each
// (ModeleHistorique). Choosing a row, by Enter or a double-click, goes back (or forth) to that
// value through the history; the arrows only move among the rows, so that reading the list
// changes nothing. The row of the value shown is current and in sight after every change.
//
// The panel is the frame named "Historique"; its table is "Tv_Historique". It never changes the
// value itself: it asks the history.
#include <QFrame>

class Historique;
class QTableView;

class PanneauHistorique : public QFrame {
public:
    PanneauHistorique(Historique& historique, QWidget* parent = nullptr);

    QTableView& Table() const { return *table_; }

private:
    void Choisit(const QModelIndex& index);
    void MontreLaCourante();

    Historique& historique_;
    QTableView* table_;
};
