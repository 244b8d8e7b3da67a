#pragma once
// Arithmetic on the value as the machine does it: one operation on two values of the current
// type, rounded in one of IEEE's four directions, with the flags it raises; and the shortest
// decimal that reads back to a real value. It computes and never shows: the texts are the
// panels' business.
//
// Integers (w = 8n bits) wrap modulo 2^w; `retenue` says the unsigned result did not fit,
// `depassement` the signed one. Single, double and the 80-bit format follow IEEE 754 with
// every exception masked, as x86's SSE unit (single, double) and its x87 unit at 64-bit
// precision compute them; a NaN result is the first NaN operand made quiet, or the default
// NaN (sign set, quiet bit set, payload 0) for an invalid operation. The 6-byte real has no
// infinity and no NaN: where IEEE would give one, the result is undefined.
#include <optional>
#include <string>

#include "core/etat.h"

namespace core {

enum class Arrondi { AuPlusProche, VersZero, VersPlusInfini, VersMoinsInfini };

enum class Operation {
    Addition, Soustraction, Multiplication,                    // every type
    Division, Reste, RacineCarree,                             // reals
    DivisionNonSignee, DivisionSignee, ResteNonSigne, ResteSigne,
    Et, Ou, OuExclusif, Non,
    DecalageGauche, DecalageDroiteLogique, DecalageDroiteArithmetique,
    RotationGauche, RotationDroite,                            // integers
};

struct Drapeaux {
    bool inexact = false;
    bool depassement = false;
    bool sousDepassement = false;
    bool invalide = false;
    bool divisionParZero = false;
    bool retenue = false;
    bool operator==(const Drapeaux&) const = default;
};

struct ResultatCalcul {
    bool defini = false;  // false leaves `valeur` equal to a
    Etat valeur;          // a's type; bytes 1..n the result, bytes n+1..10 a's
    Drapeaux drapeaux;
};

// Whether a's type offers the operation: + − × to every type, ÷, remainder and √ to the reals,
// the others to the integers.
bool TypeOffre(const Etat& a, Operation op);

// a op b, both read under a's type (b's own type is ignored, and so is b for RacineCarree and
// Non). An operation the type does not offer is undefined and raises no flag. Integers ignore
// the rounding direction; shifts count by b's bytes 1..n read unsigned. Never throws.
ResultatCalcul Calcule(const Etat& a, Operation op, const Etat& b, Arrondi arrondi);

// value = (-1)^negatif × chiffres × 10^exposant; chiffres has no leading or trailing zero, and
// zero is "0" with exposant 0.
struct Decimal {
    bool negatif = false;
    std::string chiffres;
    int exposant = 0;
    bool operator==(const Decimal&) const = default;
};

// The shortest decimal that the current real type reads back (to nearest, ties to even) to
// this value; of those, the nearest to it, and of two as near, the one whose last digit is
// even. Double 0.1 gives {false, "1", -1}; double 2^-1074 {false, "5", -324}. Defined for
// zeros, denormals, normals and pseudo-denormals of the four real types; nullopt otherwise.
std::optional<Decimal> PlusCourte(const Etat&);

}  // namespace core
