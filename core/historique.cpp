#include "core/historique.h"

#include "core/citation.h"
#include "core/entiers.h"
#include "core/lectures.h"

namespace core {

namespace {
// The program's own quotations (a remarkable value's name) and the empty text's "« »" hold
// no isolate; they hold no " »" either.
constexpr std::string_view DebutDeNom = "« ";
constexpr std::string_view FinDeNom = " »";
}  // namespace

std::string CauseDuChangement(std::string_view ligne) {
    if (ligne.empty()) return "Valeur changée";
    std::size_t i = 0;
    while (i < ligne.size()) {
        const std::string_view reste = ligne.substr(i);
        if (reste.starts_with(OuvertureDeCitation) || reste.starts_with(DebutDeNom)) {
            // A quotation is read past whole, whatever it holds: no user text holds a PDI.
            const bool citation = reste.starts_with(OuvertureDeCitation);
            const std::string_view fin = citation ? FermetureDeCitation : FinDeNom;
            const std::size_t f = ligne.find(fin, i + (citation ? OuvertureDeCitation.size() : DebutDeNom.size() - 1));
            if (f == std::string_view::npos) break;
            i = f + fin.size();
        } else if (reste.starts_with(" : ") || reste.starts_with(" ; ")) {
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
