#pragma once
// The anatomy of the value under the current type: which bits form which field, the class
// of the pattern, the exact value the bits hold, its hexadecimal floating form, the weight
// of its last bit, and its neighbours.
//
// Bits are numbered in the n × 8-bit value, from 8n - 1 (top bit of byte n) down to 0
// (lowest bit of byte 1), whatever the byte order shown. Every one of the 2^80 patterns of
// every type gets a class, fields and texts; nothing here throws. A type code outside 1..7
// gives no field, empty texts and no neighbour, and the class Entier.
#include <cstdint>
#include <string>
#include <vector>

#include "core/etat.h"

namespace core {

enum class Classe {
    Entier,
    Zero,
    Denormal,
    Normal,
    Infini,
    NaNSilencieux,
    NaNSignalant,
    PseudoDenormal,  // 80-bit, exponent 0 with the integer bit: 1.f × 2^-16382
    NonNormal,       // 80-bit, exponent 1..32766 without the integer bit
    PseudoNaN,       // 80-bit, exponent 32767 without the integer bit, fraction not 0
    PseudoInfini,    // 80-bit, exponent 32767 without the integer bit, fraction 0
};

// Integer types: Entier. The 6-byte real: Zero when its exponent byte is 0, whatever its
// other bits, else Normal. IEEE and 80-bit: by exponent, integer bit and fraction; a NaN
// is quiet when the top fraction bit (bit 62 in the 80-bit format) is 1.
Classe ClasseDe(const Etat&);

// "entier", "zéro", "dénormalisé", "normalisé", "infini", "NaN silencieux", "NaN signalant",
// "pseudo-dénormalisé", "non normalisé", "pseudo-NaN", "pseudo-infini" (UTF-8).
std::string NomClasse(Classe);

// What a field's bits stand for, whatever the format: code compares kinds, never names.
enum class SorteDeChamp {
    Signe,
    Exposant,
    BitEntier,  // 80-bit only: the stored leading bit of the significand
    Mantisse,   // the stored fraction bits
    Valeur,     // an integer's bits below its sign
};

// A field as the bits haut..bas of the value, and those bits read as an unsigned integer. Its
// name follows its kind: "signe", "exposant", "bit entier", "mantisse", "valeur" (UTF-8).
struct Champ {
    SorteDeChamp sorte;
    std::string nom;
    int haut;
    int bas;
    std::uint64_t valeur;
};

// Highest field first:
//   single      signe [31], exposant [30..23], mantisse [22..0]
//   6-byte      signe [47], mantisse [46..8], exposant [7..0]   (its exponent is byte 1)
//   double      signe [63], exposant [62..52], mantisse [51..0]
//   80-bit      signe [79], exposant [78..64], bit entier [63], mantisse [62..0]
//   integers    signe [8n - 1], valeur [8n - 2..0]
std::vector<Champ> Champs(const Etat&);

// Every digit of the value, with SeparateurDecimal, no exponent, no trailing zero after
// the separator and no separator for an integer: "0,1000000000000000055511151231257827021181583404541015625"
// for the double 0.1, "-2,5", "-0" for a negative zero, "0" for the 6-byte real's zero
// whatever its other bits. Only for Zero, Denormal, Normal and PseudoDenormal; empty
// otherwise. The longest, 80-bit values with exponent 0 or 1 and an odd significand,
// have 16,445 digits after the separator.
std::string ValeurExacte(const Etat&);

// A C hexadecimal floating literal, normalised for every finite nonzero value, denormals
// included: "0x1.8p+0" for 1.5, "-0x1p-1074" for the smallest negative double denormal,
// "0x1p-16445" for the smallest 80-bit denormal. The fraction bits follow the leading 1,
// padded on the right to whole hex digits, trailing zero digits dropped; the point is C's.
// "0x0p+0", "-0x0p+0" (the 6-byte real's zero is always "0x0p+0"), "inf", "-inf", "nan",
// "-nan"; empty for NonNormal, PseudoNaN, PseudoInfini and integer types.
std::string HexaFlottant(const Etat&);

// The weight of the significand's last bit at this value, "2^k": "2^-52" for the double 1,
// "2^-1074" for a double denormal or zero, "2^-63" for the 80-bit 1, "2^-39" for the 6-byte
// real 1. Empty for the 6-byte real's zero, infinities, NaNs, NonNormal, PseudoNaN,
// PseudoInfini and integer types.
std::string Ulp(const Etat&);

// The next value toward +infinity (Suivant) or -infinity (Precedent) under the current
// type, written into bytes 1..n; true when there is one, and false leaves every byte as
// it was. Bytes n + 1..10 are never touched.
//   integers    ±1 modulo 2^(8n)
//   IEEE        nextUp and nextDown: both zeros step to the smallest denormal of the
//               direction's sign, the smallest denormals step in to the zero of their own
//               sign, the largest finite values out to the infinities; none from +infinity
//               up, -infinity down or any NaN
//   80-bit      the same over the canonical values, a pseudo-denormal taken as its value;
//               what is written is always canonical. None from NonNormal, PseudoNaN and
//               PseudoInfini
//   6-byte      finite values only: zero (whatever its bits) steps to ±2^-128, ±2^-128 in to
//               six zero bytes, the largest values have none outward
bool Suivant(Etat&);
bool Precedent(Etat&);

}  // namespace core
