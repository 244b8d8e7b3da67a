#include "core/historique.h"

#include "core/entiers.h"
#include "core/lectures.h"

namespace core {

namespace {
constexpr std::string_view DebutDeCitation = "« ";
constexpr std::string_view FinDeCitation = " »";
}  // namespace

std::string CauseDuChangement(std::string_view ligne) {
    if (ligne.empty()) return "Valeur changée";
    std::size_t i = 0;
    while (i < ligne.size()) {
        if (ligne.substr(i).starts_with(DebutDeCitation)) {
            // A quotation is read past whole, whatever it holds; the empty one, "« »", has one space.
            const std::size_t fin = ligne.find(FinDeCitation, i + DebutDeCitation.size() - 1);
            if (fin == std::string_view::npos) break;
            i = fin + FinDeCitation.size();
        } else if (ligne.substr(i).starts_with(" : ") || ligne.substr(i).starts_with(" ; ")) {
            return std::string(ligne.substr(0, i));
        } else {
            ++i;
        }
    }
    return std::string(ligne);
}

std::string TexteDeLaValeur(const Etat& valeur) {
    if (!EstEntier(valeur) && !EstReel(valeur)) return {};
    return std::string(NomDuType[valeur.TypeCourant]) + " : " +
           (EstEntier(valeur) ? DecimalNonSigne(valeur) : TexteDuReel(valeur));
}

namespace {
// Before and once done, in the order of Retour.
constexpr std::string_view Annonces[] = {"Annuler : ", "Rétablir : ", "Revenir à : "};
constexpr std::string_view Lignes[] = {"Annulé : ", "Rétabli : ", "Retour à : "};
}  // namespace

std::string AnnonceDuRetour(Retour sens, std::string_view cause) {
    return std::string(Annonces[static_cast<int>(sens)]).append(cause);
}

std::string LigneDuRetour(Retour sens, std::string_view cause) {
    return std::string(Lignes[static_cast<int>(sens)]).append(cause);
}

}  // namespace core
