#include "Un_Main/gestionnaires_anatomie.h"

#include "Un_Main/affichage.h"
#include "Un_Main/etat_fenetre.h"
#include "Un_Main/fenetre.h"
#include "Un_Main/panneau_anatomie.h"
#include "Un_Main/panneau_lectures.h"
#include "plateforme/evenements.h"

namespace {
// Stores what change does to the value, then refreshes, under the layer's guard.
template <typename Changement>
void Applique(Changement change) {
    plateforme::evenements::Declenche(Frm_Main, [&] {
        change(Donnee);
        AfficheValeur();
    });
}
}  // namespace

void RelieAnatomie(PanneauAnatomie& panneau) {
    panneau.OnBascule = [](int bit) { Applique([bit](core::Etat& e) { core::BasculeBit(e, bit); }); };
    panneau.OnPrecedent = [] { Applique(core::Precedent); };
    panneau.OnSuivant = [] { Applique(core::Suivant); };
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
