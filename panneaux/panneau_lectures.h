#pragma once
// The panel "Toutes les lectures": the window's ten bytes read as every type of 1 to 10 bytes at
// once, in both byte orders, in a table (see ModeleLectures), beside the window. It never changes
// the value: choosing a row asks the owner for that type through OnChoisitType, a reading typed
// asks it to write that reading through OnEcritLecture, and the owner shows the new state with
// Montre.
//
// A line above the table, "Lb_OrdreDesLectures", says that it reads the bytes in their order in
// memory, whatever order the window shows them in; in a panel too low for both, it gives way to
// the table.
//
// The panel is the frame named "Lectures"; its table, "Tv_Lectures", selects one cell at a time,
// which the arrows move; Tab and Shift+Tab leave it as they leave any control. Double-click or
// Enter on a row's type or size chooses its type; on an "Intel" or "Motorola" cell they open its
// editor, as a printable key does with that character (see EditeurLectures). Ctrl+C (or the
// context menu's "Copier") copies the selected cell's text.
#include <QFrame>
#include <cstdint>
#include <functional>
#include <string>

#include "core/etat.h"

class EditeurLectures;
class QLabel;
class QTableView;
class ModeleLectures;

class PanneauLectures : public QFrame {
public:
    explicit PanneauLectures(QWidget* parent = nullptr);

    // Shows the readings of e with its type's rows marked. Nothing is read again when e is what
    // is shown under the same decimal separator, so the window may call it on every refresh.
    void Montre(const core::Etat& e);

    // A row of one of the seven types of the window's list was chosen: its type code, 1 to 7.
    // The 8-, 16- and 32-bit integer rows, signed or not, give 1, 2 and 3; the 64-bit integers,
    // fixed point, the 8-bit floats, half precision and bfloat16 choose nothing. Run as a handler of the platform: an exception
    // goes to the application's error box, never into Qt.
    std::function<void(std::uint8_t code)> OnChoisitType;
    // A reading typed into row `ligne` (core::Lectures' order), in that byte order (UTF-8), to be
    // written into the value. A text taken is shown with Montre before the handler returns; a
    // text refused is not, and stays in the editor. Run as a handler of the platform, as above.
    std::function<void(int ligne, core::OrdreOctets ordre, const std::string& texte)> OnEcritLecture;

    const ModeleLectures& Modele() const { return *modele_; }
    QTableView& Table() const { return *table_; }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;

private:
    void Choisit(const QModelIndex& index);
    bool Ecrit(const QModelIndex& cellule, const QString& texte);
    void CopieLaCellule() const;
    void AjusteLesColonnes();

    ModeleLectures* modele_;
    QLabel* ordre_;  // says that the table reads the bytes in memory order
    QTableView* table_;
    EditeurLectures* editeur_;
    // Counts the values shown, so that a write knows whether its value was shown.
    unsigned montres_ = 0;
};
