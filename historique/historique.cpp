#include "historique/historique.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include "historique/changement.h"
#include "historique/modele_historique.h"
#include "porte/forme.h"

namespace {
QString Texte(const std::string& utf8) { return QString::fromStdString(utf8); }

QAction* Action(QWidget& fenetre, const QString& texte, const QKeySequence& touche) {
    auto* action = new QAction(texte, &fenetre);
    action->setShortcut(touche);
    action->setEnabled(false);
    // The key works whether or not the menu is open, from a field too: Ctrl+Alt is no key of a field's.
    fenetre.addAction(action);
    return action;
}
}  // namespace

Historique::Historique(porte::Forme& forme, QWidget& fenetre)
    : QObject(&fenetre),
      forme_(forme),
      modele_(new ModeleHistorique(pile_, [this](int entree) { return ValeurDeLEntree(entree); })),
      annuler_(Action(fenetre, QStringLiteral("&Annuler la valeur"),
                      QKeySequence(Qt::ControlModifier | Qt::AltModifier | Qt::Key_Z))),
      retablir_(Action(fenetre, QStringLiteral("&Rétablir la valeur"),
                       QKeySequence(Qt::ControlModifier | Qt::AltModifier | Qt::Key_Y))) {
    pile_.setUndoLimit(Limite);
    connect(annuler_, &QAction::triggered, this, [this] { Annule(); });
    connect(retablir_, &QAction::triggered, this, [this] { Retablit(); });
    // Whatever takes the focus, the field being typed into has been left.
    connect(qApp, &QApplication::focusChanged, this, [this] { saisie_.clear(); });
    connect(&pile_, &QUndoStack::indexChanged, this, [this] {
        MetAJourLesActions();
        modele_->Suit();
    });
    MetAJourLesActions();
}

Historique::~Historique() {
    // The stack, cleared as it goes, tells nobody: its listeners may be gone already.
    pile_.disconnect();
    delete modele_;
}

void Historique::Explique(const std::string& ligne, const std::string& champ) {
    if (retour_) return;
    ligne_ = ligne;
    champ_ = champ;
    // Any other action ends the typing, whether or not it changes the value.
    if (champ != saisie_) saisie_.clear();
}

void Historique::ValeurMontree(const core::Etat& valeur) {
    const bool change = montree_ && !retour_ && *montree_ != valeur;
    if (change) {
        const auto frappe = champ_.empty()          ? Changement::Frappe::Aucune
                            : champ_ == saisie_     ? Changement::Frappe::Suite
                                                    : Changement::Frappe::Premiere;
        pile_.push(new Changement([this](const core::Etat& v) { vise_ = v; }, *montree_, valeur,
                                  Texte(core::CauseDuChangement(ligne_, champ_)), frappe));
        saisie_ = champ_;
    }
    montree_ = valeur;
    // A line belongs to the one action it explains.
    ligne_.clear();
    champ_.clear();
}

void Historique::Annule() {
    Va([this] {
        const std::string cause = pile_.undoText().toStdString();
        pile_.undo();
        return core::LigneDuRetour(core::Retour::Annuler, cause);
    });
}

void Historique::Retablit() {
    Va([this] {
        const std::string cause = pile_.redoText().toStdString();
        pile_.redo();
        return core::LigneDuRetour(core::Retour::Retablir, cause);
    });
}

void Historique::RevientA(int entree) {
    Va([this, entree] {
        pile_.setIndex(entree);
        return core::LigneDuRetour(core::Retour::RevenirA, modele_->Cause(entree).toStdString());
    });
}

core::Etat Historique::ValeurDeLEntree(int entree) const {
    if (entree > 0) return static_cast<const Changement*>(pile_.command(entree - 1))->Apres();
    if (pile_.count() > 0) return static_cast<const Changement*>(pile_.command(0))->Avant();
    return montree_.value_or(core::Etat{});
}

void Historique::Va(const std::function<std::string()>& mouvement) {
    // A return asked while another is being told (from an error box the form shows) is not taken.
    if (retour_ || !forme_.LitLaSaisie()) return;
    saisie_.clear();
    vise_.reset();
    const std::string ligne = mouvement();
    if (!vise_) return;
    const core::Etat valeur = *vise_;
    retour_ = true;
    forme_.Adopte(valeur);
    retour_ = false;
    montree_ = valeur;
    if (OnAnnonce) OnAnnonce(ligne);
}

void Historique::MetAJourLesActions() {
    const auto decrit = [](QAction& action, bool possible, core::Retour sens, const QString& cause) {
        action.setEnabled(possible);
        const QString annonce = possible ? Texte(core::AnnonceDuRetour(sens, cause.toStdString())) : QString();
        action.setStatusTip(annonce);
        action.setToolTip(possible ? annonce : action.text().remove(u'&'));
    };
    decrit(*annuler_, pile_.canUndo(), core::Retour::Annuler, pile_.undoText());
    decrit(*retablir_, pile_.canRedo(), core::Retour::Retablir, pile_.redoText());
}
