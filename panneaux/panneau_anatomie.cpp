#include "panneaux/panneau_anatomie.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "panneaux/champ_saisie.h"
#include "panneaux/texte_copiable.h"
#include "plateforme/evenements.h"
#include "vues/grille_bits.h"
#include "vues/texte_long.h"
#include "core/core.h"

namespace {
// A label whose text says what it is ("Classe : normalisé"). The text is also its name for
// screen readers: Qt gives them a label's text through its name alone, which a name of its own
// would hide. Tests know it by its object name.
QLabel* Etiquette(QWidget* parent, const QString& nom, const QString& bulle) {
    auto* etiquette = new QLabel(parent);
    etiquette->setObjectName(nom);
    etiquette->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    etiquette->setToolTip(bulle);
    return etiquette;
}

// A label held at a size asks for no layout when its text changes (see PanneauAnatomie::event).
bool EstTenue(const QLabel& etiquette) { return etiquette.minimumSize() == etiquette.maximumSize(); }

void Lache(QLabel& etiquette) {
    etiquette.setMinimumSize(0, 0);
    etiquette.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// A text of another number of lines needs another height: the label is let go to be measured.
void Ecrit(QLabel& etiquette, const QString& texte) {
    if (texte.count(u'\n') != etiquette.text().count(u'\n')) Lache(etiquette);
    etiquette.setText(texte);
}

// A step button is enabled when the step has somewhere to go, tried on a copy, and says where:
// "Valeur suivante : 1,0000000000000002".
void PrepareLePas(QPushButton& bouton, const QString& quoi, const core::Etat& e, bool (*pas)(core::Etat&)) {
    core::Etat voisine = e;
    const bool possible = pas(voisine);
    bouton.setEnabled(possible);
    const QString nom = possible ? quoi + QStringLiteral(" : ") + QString::fromStdString(core::TexteDuVoisin(voisine)) : quoi;
    if (bouton.accessibleName() != nom) bouton.setAccessibleName(nom);
}
}  // namespace

PanneauAnatomie::PanneauAnatomie(QWidget* parent)
    : QFrame(parent),
      grille_(new GrilleBits(this)),
      classe_(Etiquette(this, QStringLiteral("Classe"), QStringLiteral("Ce que le motif de bits représente dans ce type"))),
      champs_(Etiquette(this, QStringLiteral("Champs"), QStringLiteral("La valeur de chaque champ ; l'exposant avec et sans son biais"))),
      titreExacte_(new QLabel(this)),
      exacte_(new TexteLong(this)),
      plusCourte_(new TexteCopiable(this, QStringLiteral("Écriture la plus courte"),
                                QStringLiteral("Le décimal le plus court qui se relit en cette valeur ; "
                                               "de plusieurs, le plus proche d'elle"))),
      hexaFlottant_(new ChampSaisie(this, QStringLiteral("Hexadécimal flottant"),
                                    QStringLiteral("La valeur comme littéral hexadécimal du C ; un autre littéral, "
                                                   "« inf » ou « nan », tapé ici est lu par Entrée ou en quittant "
                                                   "le champ, Échap rend la valeur montrée"))),
      ulp_(new TexteCopiable(this, QStringLiteral("Ulp"),
                         QStringLiteral("Le poids du dernier bit de la mantisse à cette valeur"))),
      precedent_(new QPushButton(QStringLiteral("◀ Précédent"), this)),
      suivant_(new QPushButton(QStringLiteral("Suivant ▶"), this)),
      formulaire_(new QFormLayout) {
    setObjectName(QStringLiteral("Anatomie"));
    setAccessibleName(QStringLiteral("Anatomie du nombre"));
    setFrameShape(QFrame::StyledPanel);

    exacte_->setAccessibleName(QStringLiteral("Valeur exacte"));
    exacte_->setToolTip(QStringLiteral("Tous les chiffres de la valeur que les bits représentent ; double clic ou Ctrl+A pour tout sélectionner, Ctrl+C pour copier"));
    titreExacte_->setBuddy(exacte_);
    titreExacte_->setToolTip(exacte_->toolTip());

    // Their names say where they go, and change with the value (PrepareLePas).
    precedent_->setObjectName(QStringLiteral("Precedent"));
    suivant_->setObjectName(QStringLiteral("Suivant"));
    precedent_->setToolTip(QStringLiteral("La valeur représentable juste en dessous, vers moins l'infini"));
    suivant_->setToolTip(QStringLiteral("La valeur représentable juste au-dessus, vers plus l'infini"));
    for (QPushButton* bouton : {precedent_, suivant_}) bouton->setAutoDefault(false);

    connect(grille_, &GrilleBits::BasculeDemandee, this, [this](int bit) {
        if (OnBascule) OnBascule(bit);
    });
    connect(precedent_, &QPushButton::clicked, this, [this] {
        if (OnPrecedent) OnPrecedent();
    });
    connect(suivant_, &QPushButton::clicked, this, [this] {
        if (OnSuivant) OnSuivant();
    });
    hexaFlottant_->OnLit = [this](const QString& texte) {
        if (!OnHexaFlottant) return false;
        const unsigned avant = montres_;
        plateforme::evenements::Declenche(nullptr, [&] { OnHexaFlottant(texte.toStdString()); });
        return montres_ != avant;
    };

    // Its title is shown by whatever holds it.
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(grille_);
    colonne->addWidget(classe_);
    colonne->addWidget(champs_);
    colonne->addWidget(titreExacte_);
    colonne->addWidget(exacte_);
    formulaire_->addRow(QStringLiteral("Écriture la plus courte :"), plusCourte_);
    formulaire_->addRow(QStringLiteral("Hexadécimal flottant :"), hexaFlottant_);
    formulaire_->addRow(QStringLiteral("Ulp :"), ulp_);
    // A caption tells what its field shows, under the mouse as well. It sits level with its
    // field's line: the form gives a caption that can grow its row's whole height, where its text
    // is centred as the field centres its one line, whatever height the style gives the field.
    for (QLineEdit* champ : std::initializer_list<QLineEdit*>{plusCourte_, hexaFlottant_, ulp_}) {
        QWidget* legende = formulaire_->labelForField(champ);
        legende->setToolTip(champ->toolTip());
        legende->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    }
    colonne->addLayout(formulaire_);
    auto* pas = new QHBoxLayout;
    pas->addWidget(precedent_);
    pas->addWidget(suivant_);
    colonne->addLayout(pas);
    // The spare height goes here alone, not to the rows of growing captions.
    colonne->addStretch(1);
    setFixedWidth(qMax(grille_->sizeHint().width() + 24, 340));
}

void PanneauAnatomie::Montre(const core::Etat& e) {
    ++montres_;
    if (dejaMontre_ && e.Valeur == montre_.Valeur && e.TypeCourant == montre_.TypeCourant &&
        core::SeparateurDecimal == separateur_) {
        return;
    }
    dejaMontre_ = true;
    montre_ = e;
    separateur_ = core::SeparateurDecimal;

    grille_->Montre(e.Valeur, core::Taille(e), core::Champs(e));
    Ecrit(*classe_, QStringLiteral("Classe : ") + QString::fromStdString(core::NomClasse(core::ClasseDe(e))));
    QStringList lignes;
    for (const std::string& ligne : core::DescriptionChamps(e)) lignes << QString::fromStdString(ligne);
    const std::string poids = core::PoidsDuBitDeSigne(e);
    if (!poids.empty()) lignes << QString::fromStdString(poids);
    Ecrit(*champs_, lignes.join(u'\n'));

    const bool reel = core::EstReel(e);
    const std::string exacte = core::ValeurExacte(e);
    const int chiffres = core::ChiffresSignificatifs(exacte);
    Ecrit(*titreExacte_, exacte.empty()
                              ? QStringLiteral("Valeur exacte : sans objet")
                              : QStringLiteral("Valeur exacte (%1 chiffre%2 significatif%2) :")
                                    .arg(chiffres)
                                    .arg(chiffres > 1 ? QStringLiteral("s") : QString()));
    exacte_->MontreTexte(QString::fromStdString(exacte));
    // An integer has no exact value, hexadecimal float or ulp to show; an infinity or a NaN no
    // decimal that reads back to it.
    titreExacte_->setVisible(reel);
    exacte_->setVisible(reel);
    const std::string plusCourte = core::EcriturePlusCourte(e);
    formulaire_->setRowVisible(plusCourte_, !plusCourte.empty());
    plusCourte_->setText(QString::fromStdString(plusCourte));
    // An edit in progress goes before its row is hidden: the focus leaving it then reads nothing.
    hexaFlottant_->Montre(QString::fromStdString(core::HexaFlottant(e)), reel);
    formulaire_->setRowVisible(hexaFlottant_, reel);
    formulaire_->setRowVisible(ulp_, reel);
    ulp_->setText(QString::fromStdString(core::Ulp(e)));
    PrepareLePas(*precedent_, QStringLiteral("Valeur précédente"), e, core::Precedent);
    PrepareLePas(*suivant_, QStringLiteral("Valeur suivante"), e, core::Suivant);
}

// A label whose text can be selected lays its text out as a document to measure it, and each
// text written asks the panel for a new layout, which measures it again: under one type, where
// every label keeps its number of lines and the panel its width, that layout changes nothing and
// cost half of a keystroke. Once laid out, the labels are held at their size until their number
// of lines, the font or the style changes. The layout has placed them before the panel hears the
// request.
bool PanneauAnatomie::event(QEvent* evenement) {
    if (evenement->type() == QEvent::LayoutRequest) {
        for (QLabel* etiquette : {classe_, champs_, titreExacte_}) {
            if (etiquette->isVisible() && !EstTenue(*etiquette)) etiquette->setFixedSize(etiquette->size());
        }
    }
    return QFrame::event(evenement);
}

void PanneauAnatomie::changeEvent(QEvent* evenement) {
    if (evenement->type() == QEvent::FontChange || evenement->type() == QEvent::StyleChange) {
        for (QLabel* etiquette : {classe_, champs_, titreExacte_}) Lache(*etiquette);
    }
    QFrame::changeEvent(evenement);
}
