/*
 * Turns the calculation's operations, rounding directions, flags and undefined results into the
 * French words the panel shows, and computes nothing. Names are read from tables indexed by the
 * enums' values, so NomsOperations and NomsArrondis must follow the order of Operation and
 * Arrondi. The static_assert checks only the length of the first table.
 */
#include "core/calcul_textes.h"

namespace core {

namespace {

// In the order of Operation.
constexpr std::string_view NomsOperations[] = {
    "addition",          "soustraction",          "multiplication",
    "division",          "reste",                 "racine carrée",
    "division non signée", "division signée",     "reste non signé",
    "reste signé",       "et",                    "ou",
    "ou exclusif",       "non",                   "décalage à gauche",
    "décalage à droite logique", "décalage à droite arithmétique", "rotation à gauche",
    "rotation à droite",
};
// RotationDroite is taken as the last Operation. Adding an operation without its name then fails
// to compile.
constexpr int NombreOperations = static_cast<int>(Operation::RotationDroite) + 1;
static_assert(std::size(NomsOperations) == NombreOperations);

constexpr std::string_view NomsArrondis[] = {"au plus proche", "vers zéro", "vers +∞", "vers −∞"};

// For example, ("Inexact", true) gives "Inexact : oui".
std::string Ligne(std::string_view nom, bool leve) { return std::string(nom) + (leve ? " : oui" : " : non"); }

}  // namespace

// Asks TypeOffre about each code from 0 upward, so the list keeps the order of Operation.
std::vector<Operation> OperationsOffertes(const Etat& a) {
    std::vector<Operation> offertes;
    for (int i = 0; i < NombreOperations; ++i) {
        if (TypeOffre(a, static_cast<Operation>(i))) offertes.push_back(static_cast<Operation>(i));
    }
    return offertes;
}

// op must be one of Operation's values, since the index is not checked.
std::string_view NomOperation(Operation op) { return NomsOperations[static_cast<int>(op)]; }

std::string_view NomArrondi(Arrondi arrondi) { return NomsArrondis[static_cast<int>(arrondi)]; }

std::array<std::string, 6> TextesDrapeaux(const Drapeaux& d) {
    return {Ligne("Inexact", d.inexact),           Ligne("Dépassement", d.depassement),
            Ligne("Sous-dépassement", d.sousDepassement), Ligne("Invalide", d.invalide),
            Ligne("Division par zéro", d.divisionParZero), Ligne("Retenue", d.retenue)};
}

// The tests run in a fixed order, so a result that is both undefined and unsupported reads as
// unsupported, and a 6-byte 1/0 reads as a division by zero.
std::string RaisonIndefinie(const Etat& a, Operation op, const ResultatCalcul& resultat) {
    if (resultat.defini) return {};
    if (!TypeOffre(a, op)) return "opération que ce type n'offre pas";
    if (resultat.drapeaux.divisionParZero) return "division par zéro";
    // Only the 6-byte real, which has no infinity, leaves an overflow undefined.
    if (resultat.drapeaux.depassement) return "hors de l'intervalle du réel de " + TexteTaille(a);
    // This covers what sets only invalide, such as a 6-byte 0/0 or the square root of a negative.
    return "opération invalide";
}

}  // namespace core
