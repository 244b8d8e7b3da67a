/*
 * Computes an operation on A, the window's value, and B, a value typed in the panel, and shows the
 * result in each form the type has. Montre takes A and the byte order; on the first call or a
 * change of type, it refills the operations, switches the rows between integer and real forms, and
 * rereads B's text under the new type. Every input change ends in Recalcule, which skips the work
 * when the whole Calcul equals calcule_. Otherwise it computes, fills the fields through
 * MontreLeResultat and, under a real type, the gap in ulps and the exact result. Results leave the
 * panel only through OnAdopte.
 */
#include "panneaux/panneau_calcul.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "panneaux/texte_copiable.h"
#include "vues/texte_long.h"
#include "core/core.h"

namespace {
// The size is passed explicitly, so the view need not end in a null character.
QString Texte(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Plain text, so the core's explanations and flag lines are never taken as rich text.
QLabel* Ligne(QWidget* parent, const QString& bulle) {
    auto* ligne = new QLabel(parent);
    ligne->setTextFormat(Qt::PlainText);
    ligne->setToolTip(bulle);
    return ligne;
}

// The accessible name is set apart from the text, which may carry an & mnemonic or an arrow; with
// auto-default off, the button does not become the default button when it takes focus.
QPushButton* Bouton(QWidget* parent, const QString& texte, const QString& nom, const QString& bulle) {
    auto* bouton = new QPushButton(texte, parent);
    bouton->setAccessibleName(nom);
    bouton->setToolTip(bulle);
    bouton->setAutoDefault(false);
    return bouton;
}
}  // namespace

PanneauCalcul::PanneauCalcul(QWidget* parent)
    : QFrame(parent),
      a_(new TexteCopiable(this, QStringLiteral("Valeur A"), QStringLiteral("A, la valeur de la fenêtre"))),
      champB_(new QLineEdit(this)),
      lectureB_(Ligne(this, QStringLiteral("Ce que la lecture de B a donné, ou pourquoi elle l'a refusé"))),
      operations_(new QComboBox(this)),
      arrondis_(new QComboBox(this)),
      indefini_(Ligne(this, QStringLiteral("Pourquoi l'opération n'a pas de résultat dans ce type"))),
      hexa_(new TexteCopiable(this, QStringLiteral("Résultat en hexadécimal"),
                          QStringLiteral("Les octets du résultat, dans l'ordre des octets de la fenêtre"))),
      nonSigne_(new TexteCopiable(this, QStringLiteral("Résultat non signé"),
                              QStringLiteral("Le résultat lu comme entier non signé"))),
      signe_(new TexteCopiable(this, QStringLiteral("Résultat signé"),
                           QStringLiteral("Le résultat lu comme entier signé en complément à deux"))),
      reel_(new TexteCopiable(this, QStringLiteral("Résultat réel"), QStringLiteral("Le résultat arrondi, comme le champ réel l'écrit"))),
      ecart_(new TexteCopiable(this, QStringLiteral("Écart en ulps"),
                           QStringLiteral("Le résultat moins le résultat exact, puis cet écart en unités du dernier bit du résultat, à trois chiffres significatifs"))),
      titreExact_(new QLabel(this)),
      exact_(new TexteLong(this)),
      utiliser_(Bouton(this, QStringLiteral("Utilis&er le résultat"), QStringLiteral("Utiliser le résultat"),
                       QStringLiteral("Le résultat devient la valeur de la fenêtre (Alt+E)"))),
      bDeA_(Bouton(this, QStringLiteral("B ← A"), QStringLiteral("B prend la valeur de A"),
                   QStringLiteral("Copie la valeur de la fenêtre dans B"))),
      echanger_(Bouton(this, QStringLiteral("É&changer A et B"), QStringLiteral("Échanger A et B"),
                       QStringLiteral("B devient la valeur de la fenêtre, et A passe dans B (Alt+C)"))),
      entree_(new QFormLayout),
      formulaire_(new QFormLayout) {
    setObjectName(QStringLiteral("Calcul"));
    setAccessibleName(QStringLiteral("Calcul"));
    setFrameShape(QFrame::StyledPanel);

    champB_->setObjectName(QStringLiteral("Ed_B"));
    champB_->setAccessibleName(QStringLiteral("Valeur B"));
    champB_->setToolTip(QStringLiteral(
        "B, lu comme la fenêtre lit une valeur de son type ; sous un type entier, 0x ou $ pour l'hexadécimal (Alt+V)"));
    // Lifts QLineEdit's default limit of 32767 characters, so a long B is not cut.
    champB_->setMaxLength(std::numeric_limits<int>::max());
    // B starts as "0", which the first Montre reads, because calcule_ is still empty then.
    champB_->setText(QStringLiteral("0"));
    lectureB_->setAccessibleName(QStringLiteral("Lecture de B"));
    lectureB_->setWordWrap(true);
    operations_->setAccessibleName(QStringLiteral("Opération"));
    operations_->setToolTip(QStringLiteral("L'opération que la machine fait sur A et B dans ce type (Alt+O)"));
    arrondis_->setAccessibleName(QStringLiteral("Sens de l'arrondi"));
    arrondis_->setToolTip(QStringLiteral("Vers où le résultat d'une opération réelle est arrondi (Alt+L)"));
    // The order of the items follows core::Arrondis, because Recalcule uses the combo's index
    // directly as an index into that list.
    for (core::Arrondi arrondi : core::Arrondis) arrondis_->addItem(Texte(core::NomArrondi(arrondi)));
    indefini_->setAccessibleName(QStringLiteral("Résultat indéfini"));
    indefini_->setWordWrap(true);
    exact_->setAccessibleName(QStringLiteral("Résultat exact"));
    exact_->setToolTip(QStringLiteral(
        "Le résultat sans arrondi : tous ses chiffres, ou les 40 premiers suivis de « … » pour une division ou une racine ; double clic ou Ctrl+A pour tout sélectionner, Ctrl+C pour copier"));
    titreExact_->setBuddy(exact_);
    titreExact_->setToolTip(exact_->toolTip());

    auto* colonne = new QVBoxLayout(this);
    entree_->addRow(QStringLiteral("A :"), a_);
    auto* etiquetteB = new QLabel(QStringLiteral("&Valeur de B :"), this);
    etiquetteB->setBuddy(champB_);
    entree_->addRow(etiquetteB, champB_);
    // A row spanning both columns, without a caption.
    entree_->addRow(lectureB_);
    auto* etiquetteOperation = new QLabel(QStringLiteral("&Opération :"), this);
    etiquetteOperation->setBuddy(operations_);
    entree_->addRow(etiquetteOperation, operations_);
    auto* etiquetteArrondi = new QLabel(QStringLiteral("Sens de &l'arrondi :"), this);
    etiquetteArrondi->setBuddy(arrondis_);
    entree_->addRow(etiquetteArrondi, arrondis_);
    colonne->addLayout(entree_);
    colonne->addWidget(indefini_);
    formulaire_->addRow(QStringLiteral("Hexadécimal :"), hexa_);
    formulaire_->addRow(QStringLiteral("Non signé :"), nonSigne_);
    formulaire_->addRow(QStringLiteral("Signé :"), signe_);
    formulaire_->addRow(QStringLiteral("Réel :"), reel_);
    formulaire_->addRow(QStringLiteral("Écart :"), ecart_);
    // A caption tells what its field shows, under the mouse as well.
    for (QWidget* champ : std::initializer_list<QWidget*>{a_, champB_, operations_, arrondis_}) {
        entree_->labelForField(champ)->setToolTip(champ->toolTip());
    }
    for (QLineEdit* champ : {hexa_, nonSigne_, signe_, reel_, ecart_}) formulaire_->labelForField(champ)->setToolTip(champ->toolTip());
    colonne->addLayout(formulaire_);
    colonne->addWidget(titreExact_);
    colonne->addWidget(exact_);
    // The flags two by two, each a line that says whether it is raised.
    auto* grille = new QGridLayout;
    for (std::size_t i = 0; i < drapeaux_.size(); ++i) {
        // i / 2 and i % 2 place the flags two by row: flags 0 and 1 on row 0, flags 2 and 3 on row
        // 1.
        drapeaux_[i] = Ligne(this, QStringLiteral("Ce drapeau dit si l'opération l'a levé"));
        grille->addWidget(drapeaux_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    colonne->addLayout(grille);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(utiliser_);
    boutons->addWidget(bDeA_);
    boutons->addWidget(echanger_);
    colonne->addLayout(boutons);
    colonne->addStretch();

    // Only what the user does is read: the panel's own writes into B are values already.
    connect(champB_, &QLineEdit::textEdited, this, [this] { LitB(); });
    connect(operations_, &QComboBox::currentIndexChanged, this, [this] { Recalcule(); });
    connect(arrondis_, &QComboBox::currentIndexChanged, this, [this] { Recalcule(); });
    connect(utiliser_, &QPushButton::clicked, this, [this] {
        // Checked here as well, not only through the button's enabled state.
        if (OnAdopte && resultat_.defini) OnAdopte(resultat_.valeur);
    });
    connect(bDeA_, &QPushButton::clicked, this, [this] { BPrendA(); });
    connect(echanger_, &QPushButton::clicked, this, [this] { Echange(); });
}

void PanneauCalcul::Montre(const core::Etat& a, core::OrdreOctets ordre) {
    // !calcule_ makes the first call take the type branch even when A's type equals that of the
    // default valeurA_.
    const bool autreType = a.TypeCourant != valeurA_.TypeCourant || !calcule_;
    valeurA_ = a;
    ordre_ = ordre;
    // A's text is rewritten on every call; the rest waits for Recalcule.
    a_->setText(Texte(core::TexteOperande(a)));
    if (autreType) {
        RemplitLesOperations();
        const bool reel = core::EstReel(a);
        formulaire_->setRowVisible(nonSigne_, !reel);
        formulaire_->setRowVisible(signe_, !reel);
        formulaire_->setRowVisible(reel_, reel);
        formulaire_->setRowVisible(ecart_, reel);
        entree_->setRowVisible(arrondis_, reel);
        titreExact_->setVisible(reel);
        exact_->setVisible(reel);
        // B's text means another value under another type.
        valeurB_.TypeCourant = a.TypeCourant;
        LitB();
    }
    // After a successful LitB, this second call finds the same Calcul and returns; after a
    // refusal, it is the one that computes.
    Recalcule();
}

// The operations of the type; the one chosen stays chosen where the type offers it too.
void PanneauCalcul::RemplitLesOperations() {
    // The choice is kept by operation code, not by position, since each type lists its own
    // operations.
    const QVariant choisie = operations_->currentData();
    // Keeps currentIndexChanged from running Recalcule on a half-filled list; Montre recalculates
    // afterwards.
    const QSignalBlocker silence(operations_);
    operations_->clear();
    for (core::Operation op : core::OperationsOffertes(valeurA_)) {
        operations_->addItem(Texte(core::NomOperation(op)), static_cast<int>(op));
    }
    // findData gives -1 when the type does not offer the old operation, which selects the first
    // one.
    operations_->setCurrentIndex(std::max(0, operations_->findData(choisie)));
}

// A text the reader refuses leaves B, and the result shown, as they were.
void PanneauCalcul::LitB() {
    const core::Issue lecture = core::LitOperande(valeurB_, champB_->text().toStdString());
    // The explanation is shown whether the text was accepted or refused.
    lectureB_->setText(QString::fromStdString(lecture.explication));
    if (lecture.erreur) return;
    valeurB_ = lecture.etat;
    Recalcule();
}

bool PanneauCalcul::Meme(const Calcul& x, const Calcul& y) {
    // The separator is compared as well, because the result's texts depend on it.
    return x.a == y.a && x.b == y.b && x.ordre == y.ordre && x.operation == y.operation &&
           x.arrondi == y.arrondi && x.separateur == y.separateur;
}

void PanneauCalcul::Recalcule() {
    // With no operation listed, nothing is computed and the previous result stays shown.
    if (operations_->currentIndex() < 0) return;
    // The rounding index is kept under an integer type too, where its row is hidden.
    const Calcul calcul{valeurA_, valeurB_, ordre_, operations_->currentData().toInt(), arrondis_->currentIndex(),
                        core::SeparateurDecimal};
    if (calcule_ && Meme(*calcule_, calcul)) return;
    // Stored before MontreLeResultat, which reads calcule_->operation.
    calcule_ = calcul;
    const auto op = static_cast<core::Operation>(calcul.operation);
    MontreLeResultat(core::Calcule(valeurA_, op, valeurB_, core::Arrondis[calcul.arrondi]));
    // Under an integer type, the gap and the exact result are left as they were; their rows are
    // hidden.
    if (core::EstReel(valeurA_)) {
        // Reads resultat_, which MontreLeResultat set just above.
        ecart_->setText(QString::fromStdString(core::EcartDuResultat(valeurA_, op, valeurB_, resultat_)));
        const std::string exact = core::ChiffresDuResultatExact(valeurA_, op, valeurB_);
        titreExact_->setText(exact.empty() ? QStringLiteral("Résultat exact : sans objet")
                                           : QStringLiteral("Résultat exact :"));
        exact_->MontreTexte(QString::fromStdString(exact));
    }
}

void PanneauCalcul::MontreLeResultat(const core::ResultatCalcul& resultat) {
    resultat_ = resultat;
    const core::Etat& r = resultat.valeur;
    // Dereferences calcule_, so this is only called from Recalcule, after calcule_ is set.
    const std::string raison = core::RaisonIndefinie(valeurA_, static_cast<core::Operation>(calcule_->operation), resultat);
    indefini_->setText(raison.empty() ? QString() : QStringLiteral("Résultat indéfini : ") + QString::fromStdString(raison));
    indefini_->setVisible(!raison.empty());
    const auto ecrit = [&resultat](QLineEdit& champ, const std::string& texte) {
        // An undefined result empties the fields instead of leaving the previous result in them.
        champ.setText(resultat.defini ? QString::fromStdString(texte) : QString());
    };
    ecrit(*hexa_, core::HexaAffichage(r, ordre_));
    ecrit(*nonSigne_, core::DecimalNonSigne(r));
    ecrit(*signe_, core::DecimalSigne(r));
    // The real field stays empty for a result that is not real.
    ecrit(*reel_, core::EstReel(r) ? core::TexteDuReel(r) : std::string());
    const std::array<std::string, 6> lignes = core::TextesDrapeaux(resultat.drapeaux);
    // lignes holds six texts, so drapeaux_ must hold no more than six.
    for (std::size_t i = 0; i < drapeaux_.size(); ++i) drapeaux_[i]->setText(QString::fromStdString(lignes[i]));
    utiliser_->setEnabled(resultat.defini);
}

void PanneauCalcul::BPrendA() {
    valeurB_ = valeurA_;
    // valeurB_ is set directly, without reading the text, so the reading's explanation is cleared.
    champB_->setText(a_->text());
    lectureB_->clear();
    Recalcule();
}

// B, in A's bytes beyond the type, goes to the window; A takes B's place.
void PanneauCalcul::Echange() {
    core::Etat nouveau = valeurA_;
    // Only the width of A's type is copied from B; with a 4-byte type in ten bytes, bytes 0..3
    // come from B and bytes 4..9 stay A's.
    std::copy_n(valeurB_.Valeur.begin(), core::Taille(valeurA_), nouveau.Valeur.begin());
    // nouveau was built before this overwrites valeurB_; B takes the old A before OnAdopte's
    // handler shows the new A.
    BPrendA();
    if (OnAdopte) OnAdopte(nouveau);
}
