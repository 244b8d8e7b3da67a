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

// Where the quotation that starts at byte i of the line ends, past its " »"; npos when none
// starts there or it never ends. A user's quotation is read past whole, whatever it holds: no
// typed text holds a PDI.
std::size_t FinDeLaCitation(std::string_view ligne, std::size_t i) {
    const std::string_view reste = ligne.substr(i);
    const bool citation = reste.starts_with(OuvertureDeCitation);
    if (!citation && !reste.starts_with(DebutDeNom)) return std::string_view::npos;
    const std::string_view fin = citation ? FermetureDeCitation : FinDeNom;
    // The empty text's "« »" has one space: its end starts where its opening does.
    const std::size_t f = ligne.find(fin, i + (citation ? OuvertureDeCitation.size() : DebutDeNom.size() - 1));
    return f == std::string_view::npos ? f : f + fin.size();
}
}  // namespace

std::string CauseDuChangement(std::string_view ligne) {
    if (ligne.empty()) return "Valeur changée";
    std::size_t i = 0;
    while (i < ligne.size()) {
        const std::string_view reste = ligne.substr(i);
        if (reste.starts_with(DebutDeNom)) {
            i = FinDeLaCitation(ligne, i);
            if (i == std::string_view::npos) break;
        } else if (reste.starts_with(" : ") || reste.starts_with(" ; ")) {
            return std::string(ligne.substr(0, i));
        } else {
            ++i;
        }
    }
    return std::string(ligne);
}

std::string CauseDuChangement(std::string_view ligne, std::string_view champ) {
    if (champ.empty()) return CauseDuChangement(ligne);
    constexpr std::string_view Vide = " (vide)";
    const std::size_t fin = FinDeLaCitation(ligne, 0);
    if (fin == std::string_view::npos) return CauseDuChangement(ligne).append(" dans ").append(champ);
    std::string cause(ligne.substr(0, fin));
    // The empty text's quotation says so after its guillemets.
    if (ligne.substr(fin).starts_with(Vide)) cause += Vide;
    return cause.append(" dans ").append(champ);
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
