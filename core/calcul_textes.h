#pragma once
// The words of the calculation, as the calculation panel shows them (UTF-8): the operations a
// type offers and their names, the four rounding directions, the flags as lines a screen reader
// reads whole, and why a result is undefined. It names and never computes: the results are
// Calcule's (calcul.h).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/calcul.h"

namespace core {

// The operations a's type offers, in the order of Operation: the six of the reals, the sixteen
// of the integers; none for a code outside 1..7.
std::vector<Operation> OperationsOffertes(const Etat& a);

// "addition", "division non signée", "décalage à droite arithmétique"…
std::string_view NomOperation(Operation);

// The four directions in the order of Arrondi, and their names: "au plus proche", "vers zéro",
// "vers +∞", "vers −∞" (with the minus sign U+2212).
inline constexpr std::array<Arrondi, 4> Arrondis{Arrondi::AuPlusProche, Arrondi::VersZero, Arrondi::VersPlusInfini,
                                                  Arrondi::VersMoinsInfini};
std::string_view NomArrondi(Arrondi);

// One line a flag, in the order of Drapeaux: "Inexact : oui", "Dépassement : non",
// "Sous-dépassement", "Invalide", "Division par zéro", "Retenue". The answer is in the words, so
// that nothing rests on a colour.
std::array<std::string, 6> TextesDrapeaux(const Drapeaux&);

// Why Calcule left the result undefined: "division par zéro", "hors de l'intervalle du réel de
// 6 octets" (a result beyond the 6-byte real's largest value), "opération invalide" (what IEEE
// would make a NaN), "opération que ce type n'offre pas"; empty for a defined result.
std::string RaisonIndefinie(const Etat& a, Operation op, const ResultatCalcul& resultat);

}  // namespace core
