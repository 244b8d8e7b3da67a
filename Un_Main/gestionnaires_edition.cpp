#include "Un_Main/gestionnaires_edition.h"

#include <functional>

#include "Un_Main/affichage.h"
#include "Un_Main/etat_fenetre.h"
#include "Un_Main/fenetre.h"
#include "core/liste_types.h"
#include "plateforme/evenements.h"

namespace {
// The window's handlers of leaving and of entering a field, called directly as the Enter key's
// handlers call them; the decimal fields have none, being read at every keystroke.
void Quitte(TEdit& champ) {
    TFrm_Main& f = *Frm_Main;
    if (&champ == f.Ed_Reel) {
        f.Ed_ReelExit(&champ);
    } else if (&champ == f.Ed_Hexa) {
        f.Ed_HexaExit(&champ);
    } else if (core::NumeroBoiteBinaire(Utf8(champ.Name())) != 0) {
        f.Ed_BinaireExit(&champ);
    }
}

void Entre(TEdit& champ) {
    TFrm_Main& f = *Frm_Main;
    if (&champ == f.Ed_Reel) {
        f.Ed_ReelEnter(&champ);
    } else if (&champ == f.Ed_Hexa) {
        f.Ed_HexaEnter(&champ);
    }
}

// Around a command: the field being typed into left first (reading its pending edit or not), and
// entered again once every view is refreshed, with the caret at the end. An error on the way (an
// overflow in the pending edit, a value without a real text) still enters the field again before
// it goes on to the error box.
void AutourDuChamp(bool litLaSaisie, const std::function<void()>& commande) {
    // The field being typed into, also when Qt has left the focus on the menu bar after Escape
    // closed a menu: its pending edit is the user's all the same.
    TEdit* champ = TEdit::ChampEntre();
    const auto entreANouveau = [champ] {
        if (!champ) return;
        Entre(*champ);
        champ->SetSelStart(static_cast<int>(champ->Text().size()));
    };
    try {
        if (champ && litLaSaisie) Quitte(*champ);
        commande();
    } catch (...) {
        entreANouveau();
        throw;
    }
    entreANouveau();
}

// See gestionnaires_edition.h.
void Commande(const std::function<core::Issue(const core::Etat&)>& action, bool litLaSaisie) {
    AutourDuChamp(litLaSaisie, [&action] {
        Applique(action(Donnee));
        AfficheValeur();
    });
}
}  // namespace

void ColleDesOctets(std::string_view texte) {
    plateforme::evenements::Declenche(Frm_Main, [texte] {
        const core::Issue collage = core::Collage(Donnee, texte);
        // A refused paste raises before the focused field is left, so what is being typed stays.
        // Otherwise no pending edit is read first, so the value it was worked out on is the one
        // it replaces.
        if (collage.erreur) Applique(collage);
        Commande([&collage](const core::Etat&) { return collage; }, false);
    });
}

void ChangeLeSigne() {
    plateforme::evenements::Declenche(Frm_Main, [] {
        Commande(core::ChangementDeSigne, true);
    });
}

void AdopteLaValeur(const core::Etat& valeur) {
    plateforme::evenements::Declenche(Frm_Main, [&valeur] {
        Commande(
            [&valeur](const core::Etat& e) {
                // The list shows the value's type, as choosing it there would.
                Frm_Main->CB_Type->SetItemIndex(core::ArticleDuType(valeur.TypeCourant));
                return core::Adoption(e, valeur);
            },
            false);
    });
}

bool LitLaSaisieEnCours() {
    return plateforme::evenements::Declenche(Frm_Main, [] { AutourDuChamp(true, [] {}); });
}

// Up and Down, alone or from the keypad, step the value to its neighbours; every other key is
// the field's own.
void TFrm_Main::Ed_NombreKeyDown(TObject*, int& Key, Qt::KeyboardModifiers Shift) {
    if ((Shift & ~Qt::KeypadModifier) != Qt::NoModifier || (Key != Qt::Key_Up && Key != Qt::Key_Down)) return;
    const bool suivant = Key == Qt::Key_Up;
    Key = 0;
    Commande([suivant](const core::Etat& e) { return core::Pas(e, suivant); }, true);
}
