#include "panneaux/editeur_lectures.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "panneaux/modele_lectures.h"

namespace {
// The editor knows its cell, which the view does not tell the delegate's key handling.
class EditeurDeCellule : public QLineEdit {
public:
    EditeurDeCellule(QWidget* parent, const QModelIndex& index) : QLineEdit(parent), cellule(index) {}
    const QPersistentModelIndex cellule;
};
}  // namespace

QWidget* EditeurLectures::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* editeur = new EditeurDeCellule(parent, index);
    editeur->setFrame(false);
    const QString type = index.siblingAtColumn(ModeleLectures::ColonneType).data().toString();
    const QString ordre = index.model()->headerData(index.column(), Qt::Horizontal).toString();
    editeur->setAccessibleName(QStringLiteral("Nouvelle valeur en %1, ordre %2").arg(type, ordre));
    editeur->setToolTip(QStringLiteral("Entrée : écrire cette valeur dans les octets, dans cet ordre ; Échap : annuler"));
    return editeur;
}

void EditeurLectures::setEditorData(QWidget* editeur, const QModelIndex& index) const {
    auto& champ = static_cast<QLineEdit&>(*editeur);
    if (!champ.isModified()) champ.setText(index.data(Qt::EditRole).toString());
}

// Enter and Escape are the editor's alone. An error box or a menu takes the focus for a while:
// the editor is not left for that.
bool EditeurLectures::eventFilter(QObject* objet, QEvent* evenement) {
    auto* editeur = dynamic_cast<EditeurDeCellule*>(objet);
    if (!editeur) return QStyledItemDelegate::eventFilter(objet, evenement);
    switch (evenement->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto& touche = static_cast<QKeyEvent&>(*evenement);
        const bool entree = touche.key() == Qt::Key_Return || touche.key() == Qt::Key_Enter;
        if (!entree && touche.key() != Qt::Key_Escape) return false;
        touche.accept();
        if (evenement->type() == QEvent::ShortcutOverride) return true;
        // Nothing typed, nothing to write: the cell's text may be a class name no reader takes.
        const QPointer<EditeurDeCellule> encore(editeur);
        const bool ecrit = !entree || !editeur->isModified() || (OnEcrit && OnEcrit(editeur->cellule, editeur->text()));
        if (ecrit && encore) emit closeEditor(editeur, entree ? NoHint : RevertModelCache);
        return true;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason raison = static_cast<QFocusEvent&>(*evenement).reason();
        if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) emit closeEditor(editeur, RevertModelCache);
        return false;
    }
    default: return false;
    }
}
