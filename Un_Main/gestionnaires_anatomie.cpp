#include "Un_Main/gestionnaires_anatomie.h"

#include "Un_Main/affichage.h"
#include "Un_Main/etat_fenetre.h"
#include "Un_Main/fenetre.h"
#include "Un_Main/panneau_anatomie.h"
#include "Un_Main/panneau_lectures.h"
#include "plateforme/evenements.h"

namespace {
// Shows the line of what change is about to do, stores it, then refreshes, under the layer's
// guard.
template <typename Explication, typename Changement>
void Applique(Explication explique, Changement change) {
    plateforme::evenements::Declenche(Frm_Main, [&] {
        Explique(explique(Donnee));
        change(Donnee);
        AfficheValeur();
    });
}

void Pas(bool suivant) {
    Applique([suivant](const core::Etat& e) { return core::ExpliquePas(e, suivant); },
             suivant ? core::Suivant : core::Precedent);
}
}  // namespace

void RelieAnatomie(PanneauAnatomie& panneau) {
    panneau.OnBascule = [](int bit) {
        Applique([bit](const core::Etat& e) { return core::ExpliqueBascule(e, bit); },
                 [bit](core::Etat& e) { core::BasculeBit(e, bit); });
    };
    panneau.OnPrecedent = [] { Pas(false); };
    panneau.OnSuivant = [] { Pas(true); };
}

void RelieLectures(PanneauLectures& panneau) {
    panneau.OnChoisitType = [](std::uint8_t code) {
        // The list's item for each type code: the integers follow their heading, the reals
        // theirs.
        const int article = code <= core::EntierLong ? code : code + 1;
        Frm_Main->CB_Type->SetItemIndex(article);
        Frm_Main->CB_TypeChange(Frm_Main->CB_Type);
    };
}
