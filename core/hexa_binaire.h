#pragma once
// The two byte views: the hexadecimal field and the ten binary boxes.
//
// The hexadecimal text has two forms. The display form lists the bytes in display order
// (the byte-order setting, like the boxes); the edit form, which the field holds while
// the user edits it, always lists the highest-address byte first, and the reader always
// takes the first group as the highest-address byte. Example, "entier long" with bytes
// 1..4 = 78 56 34 12: display form "12 34 56 78" (Motorola) or "78 56 34 12" (Intel),
// edit form "12 34 56 78" under both.
//
// The readers never fail: they drop every character that does not belong, read an
// empty result as 0, keep the last digits of a text that is too long and fill a short
// one with zeros on the left.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/etat.h"

namespace core {

std::string PrefixeZero(unsigned k);                 // "0" below 10, else ""
std::string InsereEspaces(std::string_view s, int g); // "ABCDE", 2 -> "AB CD E"
std::string EnHexa(std::int32_t v, int d);           // magnitude, upper case, at least d digits, by twos
std::string EnBinaire(std::int32_t v, int d);        // magnitude, at least d digits, by fours
std::int32_t DeBinaire(std::string_view);            // "1x0y1" -> 5; 32-bit, wraps
std::string BinaireOctet(std::uint8_t b);            // 200 -> "1100 1000"

std::string HexaAffichage(const Etat&, OrdreOctets);
std::string HexaSaisie(const Etat&);

// The text as one number of 2n hexadecimal digits, most significant first: the first
// pair goes to byte n, whatever the byte order.
void LitHexa(Etat&, std::string_view);
// The last eight binary digits of t into the byte that box k shows (k = 1..n).
void LitBinaire(Etat&, std::string_view t, int k, OrdreOctets);

// "Ed_Binaire01" .. "Ed_Binaire10", and back: the last two characters of a box's name.
std::string NomBoiteBinaire(int k);
int NumeroBoiteBinaire(std::string_view nom);

}  // namespace core
