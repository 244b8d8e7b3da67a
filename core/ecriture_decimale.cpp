/*
 * Lays a Decimal's digits out as text without rounding, choosing between positional and exponent
 * form from p, the position of its first digit.
 */
#include "core/ecriture_decimale.h"

#include "core/separateur.h"

namespace core {

namespace {

constexpr long PositionPositionnelleMin = -3;
constexpr long PositionPositionnelleMax = 15;

}  // namespace

std::string EcritureDecimale(const Decimal& d) {
    const long k = static_cast<long>(d.chiffres.size());
    // For chiffres "125" and exposant -1, k = 3 and p = 2, so the positional branch writes "12"
    // and then ",5".
    const long p = d.exposant + k;
    std::string s = d.negatif ? "-" : "";
    if (d.chiffres == "0") return s + "0";
    if (p > PositionPositionnelleMax || p < PositionPositionnelleMin) {
        s += d.chiffres[0];
        if (k > 1) s += SeparateurDecimal + d.chiffres.substr(1);
        s += 'E' + std::to_string(p - 1);
    } else if (p >= 1) {
        s += d.chiffres.substr(0, p);
        s.append(p > k ? p - k : 0, '0');
        if (k > p) s += SeparateurDecimal + d.chiffres.substr(p);
    } else {
        // For chiffres "1" and exposant -4, p = -3, giving "0," then three zeros then "1", that is
        // "0,0001".
        s += std::string("0") + SeparateurDecimal;
        s.append(-p, '0');
        s += d.chiffres;
    }
    return s;
}

}  // namespace core
