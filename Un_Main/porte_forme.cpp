/*
 * Carries the door's requests to the form. Reads return the form module's value `Donnee` and its
 * chosen byte order directly. Changes either run through `Agit`, which hands the current value to
 * a core function and applies its result, or go to the form's own module functions. The one
 * listener is kept in `Entourage` and told of the value as soon as it is set.
 */
#include "Un_Main/porte_forme.h"

#include "Un_Main/affichage.h"
#include "Un_Main/etat_fenetre.h"
#include "Un_Main/fenetre.h"
#include "Un_Main/gestionnaires_edition.h"
#include "core/liste_types.h"
#include "plateforme/evenements.h"

namespace {
// Carries out the core's action on the value, then refreshes, under the layer's guard: an error
// on the way (a value without a real text) goes to the error box like any handler's.
template <typename Action>
void Agit(Action action) {
    // Runs on the global form `Frm_Main`. The value is applied before `AfficheValeur` so that the
    // refresh shows the new value rather than the old one.
    plateforme::evenements::Declenche(Frm_Main, [&] {
        Applique(action(Donnee));
        AfficheValeur();
    });
}
}  // namespace

QWidget& PorteDeLaForme::Widget() { return fenetre_; }

void PorteDeLaForme::Ecoute(porte::Ecouteur* ecouteur) {
    Entourage = ecouteur;
    // A new listener hears the current value and order at once, so it starts in step with the
    // form. A null listener only clears the slot and is told nothing.
    if (Entourage) Entourage->ValeurMontree(Donnee, OrdreChoisi());
}

const core::Etat& PorteDeLaForme::Valeur() const { return Donnee; }

core::OrdreOctets PorteDeLaForme::Ordre() const { return OrdreChoisi(); }

void PorteDeLaForme::ChoisitType(std::uint8_t code) {
    // Setting the combo's index is followed by an explicit call to `CB_TypeChange`, so the form's
    // own type handler runs as it does for the user's choice.
    plateforme::evenements::Declenche(&fenetre_, [this, code] {
        fenetre_.CB_Type->SetItemIndex(core::ArticleDuType(code));
        fenetre_.CB_TypeChange(fenetre_.CB_Type);
    });
}

void PorteDeLaForme::Pas(bool suivant) {
    // The neighbour is computed from the value as it stands when the guard runs, not when the
    // request was made.
    Agit([suivant](const core::Etat& e) { return core::Pas(e, suivant); });
}

void PorteDeLaForme::BasculeBit(int bit) {
    Agit([bit](const core::Etat& e) { return core::Bascule(e, bit); });
}

std::string PorteDeLaForme::Copie(core::FormatCopie format) const {
    return core::Copie(Donnee, format, OrdreChoisi());
}

// Paste, sign change, adoption and reading the field go straight to the form module's handlers,
// which do their own refresh.
void PorteDeLaForme::Colle(std::string_view texte) { ColleDesOctets(texte); }

void PorteDeLaForme::ChangeSigne() { ChangeLeSigne(); }

void PorteDeLaForme::Adopte(const core::Etat& valeur) { AdopteLaValeur(valeur); }

bool PorteDeLaForme::LitLaSaisie() { return LitLaSaisieEnCours(); }

void PorteDeLaForme::LitHexaFlottant(std::string_view texte) {
    // The lambda keeps only a view of the text, not a copy, so the caller's text must stay alive
    // for the whole call.
    Agit([texte](const core::Etat& e) { return core::SaisieHexaFlottant(e, texte); });
}

void PorteDeLaForme::EcritLecture(int ligne, core::OrdreOctets ordre, std::string_view texte) {
    Agit([=](const core::Etat& e) { return core::SaisieLecture(e, ligne, ordre, texte); });
}

void PorteDeLaForme::ChoisitValeurRemarquable(std::size_t rang) {
    Agit([rang](const core::Etat& e) { return core::ChoixValeurRemarquable(e, rang); });
}
