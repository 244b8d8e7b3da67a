#include "plancher_panneau.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "vues/grille_bits.h"
#include "vues/texte_long.h"

// A plain widget of the view's own class at its place, whose text a refresh writes.
template <typename Vue>
Vue* PlancherDePanneau::CopieLeTexte(const Vue& vue) {
    auto* copie = new Vue(&fenetre_);
    copie->setGeometry(vue.geometry());
    copies_.push_back({[&vue] { return vue.text(); }, [copie](const QString& texte) { copie->setText(texte); }});
    return copie;
}

PlancherDePanneau::PlancherDePanneau(const QWidget& panneau) {
    fenetre_.setFont(panneau.font());
    fenetre_.setFixedSize(panneau.size());
    for (QWidget* vue : panneau.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!vue->isVisible()) continue;
        if (const auto* grille = qobject_cast<const GrilleBits*>(vue)) {
            CopieLaGrille(*grille);
        } else if (const auto* table = qobject_cast<const QTableView*>(vue)) {
            CopieLaTable(*table);
        } else if (const auto* etiquette = qobject_cast<const QLabel*>(vue)) {
            // A label whose text can be selected lays it out as a document: a cost of its own.
            CopieLeTexte(*etiquette)->setTextInteractionFlags(etiquette->textInteractionFlags());
        } else if (const auto* champ = qobject_cast<const QLineEdit*>(vue)) {
            CopieLeTexte(*champ)->setReadOnly(champ->isReadOnly());
        } else if (const auto* texte = dynamic_cast<const TexteLong*>(vue)) {
            // The long text's own view is already the plainest that shows it.
            auto* copie = new TexteLong(&fenetre_);
            copie->setGeometry(texte->geometry());
            copies_.push_back({[texte] { return texte->Texte(); },
                               [copie](const QString& lu) { copie->MontreTexte(lu); }});
        } else if (const auto* bouton = qobject_cast<const QPushButton*>(vue)) {
            // A button's text stays; what a refresh writes is whether it can be pressed.
            auto* copie = new QPushButton(bouton->text(), &fenetre_);
            copie->setGeometry(bouton->geometry());
            copies_.push_back({[bouton] { return bouton->isEnabled() ? QStringLiteral("1") : QString(); },
                               [copie](const QString& texte) { copie->setEnabled(!texte.isEmpty()); }});
        } else {
            inconnu_ = QString::fromLatin1(vue->metaObject()->className());
        }
    }
}

// A label a byte, over the byte's eight cells, showing its digits top bit first.
void PlancherDePanneau::CopieLaGrille(const GrilleBits& grille) {
    for (int octet = 0; octet < grille.NombreDeBits() / 8; ++octet) {
        const QRect cellules =
            grille.RectangleDuBit(8 * octet + 7).united(grille.RectangleDuBit(8 * octet));
        auto* copie = new QLabel(&fenetre_);
        copie->setGeometry(cellules.translated(grille.pos()));
        copies_.push_back({[&grille, octet] {
                               QString chiffres;
                               for (int bit = 8 * octet + 7; bit >= 8 * octet; --bit)
                                   chiffres += grille.Bit(bit) ? u'1' : u'0';
                               return chiffres;
                           },
                           [copie](const QString& texte) { copie->setText(texte); }});
    }
}

// The same rows and columns, widths, heights and fonts; one item a cell, whose text a refresh
// writes. An item given its own text again tells its view nothing.
void PlancherDePanneau::CopieLaTable(const QTableView& table) {
    const QAbstractItemModel& modele = *table.model();
    auto* copie = new QTableWidget(modele.rowCount(), modele.columnCount(), &fenetre_);
    copie->setGeometry(table.geometry());
    copie->setWordWrap(false);
    copie->verticalHeader()->setDefaultSectionSize(table.verticalHeader()->defaultSectionSize());
    copie->verticalHeader()->setMinimumWidth(table.verticalHeader()->minimumWidth());
    for (int colonne = 0; colonne < modele.columnCount(); ++colonne) {
        copie->setHorizontalHeaderItem(
            colonne, new QTableWidgetItem(modele.headerData(colonne, Qt::Horizontal).toString()));
        copie->setColumnWidth(colonne, table.columnWidth(colonne));
    }
    for (int ligne = 0; ligne < modele.rowCount(); ++ligne) {
        copie->setVerticalHeaderItem(
            ligne, new QTableWidgetItem(modele.headerData(ligne, Qt::Vertical).toString()));
        for (int colonne = 0; colonne < modele.columnCount(); ++colonne) {
            const QModelIndex index = modele.index(ligne, colonne);
            auto* cellule = new QTableWidgetItem;
            cellule->setData(Qt::FontRole, index.data(Qt::FontRole));
            cellule->setData(Qt::TextAlignmentRole, index.data(Qt::TextAlignmentRole));
            copie->setItem(ligne, colonne, cellule);
            copies_.push_back({[index] { return index.data().toString(); },
                               [cellule](const QString& texte) { cellule->setText(texte); }});
        }
    }
}

std::vector<QString> PlancherDePanneau::Textes() const {
    std::vector<QString> textes;
    for (const Copie& copie : copies_) textes.push_back(copie.lit());
    return textes;
}

void PlancherDePanneau::Ecrit(const std::vector<QString>& textes) {
    for (std::size_t i = 0; i < copies_.size(); ++i) copies_[i].ecrit(textes[i]);
}

bool PlancherDePanneau::Montre() {
    fenetre_.show();
    return QTest::qWaitForWindowExposed(&fenetre_);
}
