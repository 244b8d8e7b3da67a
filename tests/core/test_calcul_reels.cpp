// Real arithmetic at each format's edges, written by hand as bytes (byte 1 first): denormal
// boundaries, overflow in each direction, signed zeros, NaN operands and the default NaN, the
// 80-bit encodings without their integer bit, and the 6-byte real's undefined cases. Every row
// also checks that bytes n+1..10 stay a's and that b's bytes beyond n, and b's type, count for
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/core.h"
#include "tests/core/octets_test.h"
#include "tests/core/reels_outils.h"

namespace {

using core::Arrondi;
using core::Drapeaux;
using core::Operation;
using octets_test::PrintTo;
using reels_outils::EtatDepuisHexa;
using reels_outils::Hexa;

// Short aliases keep each table row on one or two lines: the four real formats, with R6 for the
// 6-byte real, whose bytes have no processor counterpart.
constexpr std::uint8_t S = core::ReelSimple, R6 = core::Reel, D = core::ReelDouble, E = core::ReelEtendu;
// The four rounding directions as the rows name them: Pres is to nearest with ties to even, Zero
// toward zero, Haut toward +infinity, Bas toward -infinity.
constexpr Arrondi Pres = Arrondi::AuPlusProche, Zero = Arrondi::VersZero, Haut = Arrondi::VersPlusInfini,
                  Bas = Arrondi::VersMoinsInfini;
// Rem is the IEEE remainder, x - y n with n the integer nearest x / y and ties to even, so its
// result can be negative. Rac ignores b, and rows for it pass any b or an empty one.
constexpr Operation Add = Operation::Addition, Sub = Operation::Soustraction, Mul = Operation::Multiplication,
                    Div = Operation::Division, Rem = Operation::Reste, Rac = Operation::RacineCarree;

// The flag sets the rows share. Each is compared as a whole set, so a row with {} asserts that no
// flag at all is raised.
constexpr Drapeaux Inexact{.inexact = true};
constexpr Drapeaux Invalide{.invalide = true};
// Underflow is only raised here together with inexact: an exact tiny result, such as 2^-149 × 1,
// raises nothing.
constexpr Drapeaux SousDepassement{.inexact = true, .sousDepassement = true};
// The 6-byte real's overflow rows do not use this set: they give {.depassement = true} alone,
// because no value is produced there and so inexact is not raised.
constexpr Drapeaux Depassement{.inexact = true, .depassement = true};

// One hand-written case: the operation on a and b in one direction, with the expected definedness,
// bytes and flags.
struct Ligne {
    // The phrase that names the test instance and appears in its failure report.
    const char* nom;
    // The format of a and of the result. b is always read under another type, so this field alone
    // decides how both operands are interpreted.
    std::uint8_t type;
    // Bytes 1..n of a in hex, byte 1 first, with two digits per byte separated by single spaces.
    const char* a;
    // The operation to apply, one of the six aliases above.
    Operation op;
    // Bytes of b in the same form as a. The empty string is used for square roots, where b is
    // never read.
    const char* b;
    Arrondi arrondi;
    // Set to false only in 6-byte real rows: overflow, division by zero, 0 / 0, a remainder by
    // zero and the root of a negative number have no value in that format.
    bool defini;
    const char* resultat;  // bytes 1..n; a's when undefined
    // Compared with == against the flags Calcule returns, so one flag too many or too few fails
    // the row.
    Drapeaux drapeaux;
};

const Ligne Lignes[] = {
    // Single: 1 is 00 00 80 3F, 2 is 00 00 00 40, the smallest denormal 2^-149 is 01 00 00 00, the
    // smallest normal 2^-126 is 00 00 80 00, the largest finite value FF FF 7F 7F.
    {"simple 1 + 1", S, "00 00 80 3F", Add, "00 00 80 3F", Pres, true, "00 00 00 40", {}},
    {"simple 2^-149 / 2 : égalité vers le zéro pair", S, "01 00 00 00", Div, "00 00 00 40", Pres, true,
     "00 00 00 00", SousDepassement},
    {"simple 2^-149 / 2 vers +inf : 2^-149", S, "01 00 00 00", Div, "00 00 00 40", Haut, true, "01 00 00 00",
     SousDepassement},
    {"simple -2^-149 / 2 : -0", S, "01 00 00 80", Div, "00 00 00 40", Pres, true, "00 00 00 80", SousDepassement},
    {"simple -2^-149 / 2 vers -inf : -2^-149", S, "01 00 00 80", Div, "00 00 00 40", Bas, true, "01 00 00 80",
     SousDepassement},
    {"simple 3 × 2^-149 / 2 : 1,5 unité vers 2", S, "03 00 00 00", Div, "00 00 00 40", Pres, true, "02 00 00 00",
     SousDepassement},
    {"simple plus grand dénormal + 2^-149 = plus petit normal, exact", S, "FF FF 7F 00", Add, "01 00 00 00", Pres,
     true, "00 00 80 00", {}},
    {"simple 2^-125 / 2 : normal exact", S, "00 00 00 01", Div, "00 00 00 40", Pres, true, "00 00 80 00", {}},
    {"simple 3 × 2^-149 / 4 : 0,75 unité vers 2^-149", S, "03 00 00 00", Div, "00 00 80 40",
     Pres, true, "01 00 00 00", SousDepassement},
    // (2^-63 + 2^-86)(2^-63 - 2^-86) = 2^-126 - 2^-172: 2^-126 once rounded to 24 bits to nearest, so
    // not tiny; toward zero it stays below 2^-126 and is tiny.
    {"simple 2^-126 - 2^-172 : arrondi à 2^-126, pas minuscule", S, "01 00 00 20", Mul, "FE FF FF 1F", Pres, true,
     "00 00 80 00", Inexact},
    {"simple 2^-126 - 2^-172 vers zéro : minuscule", S, "01 00 00 20", Mul, "FE FF FF 1F", Zero, true,
     "FF FF 7F 00", SousDepassement},
    {"simple 2^-126 (1 - 2^-24) : exact sur 24 bits, donc minuscule", S, "00 00 80 00", Mul, "FF FF 7F 3F", Pres,
     true, "00 00 80 00", SousDepassement},
    {"simple 2^-149 × 0,5 vers zéro : +0", S, "01 00 00 00", Mul, "00 00 00 3F", Zero, true, "00 00 00 00",
     SousDepassement},
    {"simple 2^-149 dénormal exact × 1 : sans drapeau", S, "01 00 00 00", Mul, "00 00 80 3F", Pres, true,
     "01 00 00 00", {}},
    {"simple plus grand × 2 : infini", S, "FF FF 7F 7F", Mul, "00 00 00 40", Pres, true, "00 00 80 7F", Depassement},
    {"simple plus grand × 2 vers zéro : plus grand", S, "FF FF 7F 7F", Mul, "00 00 00 40", Zero, true,
     "FF FF 7F 7F", Depassement},
    {"simple plus grand × 2 vers -inf : plus grand", S, "FF FF 7F 7F", Mul, "00 00 00 40", Bas, true, "FF FF 7F 7F",
     Depassement},
    {"simple plus grand × 2 vers +inf : infini", S, "FF FF 7F 7F", Mul, "00 00 00 40", Haut, true, "00 00 80 7F",
     Depassement},
    {"simple -plus grand × 2 vers +inf : -plus grand", S, "FF FF 7F FF", Mul, "00 00 00 40", Haut, true,
     "FF FF 7F FF", Depassement},
    {"simple -plus grand × 2 vers -inf : -infini", S, "FF FF 7F FF", Mul, "00 00 00 40", Bas, true, "00 00 80 FF",
     Depassement},
    {"simple plus grand + 2^103 : égalité vers le pair, l'infini", S, "FF FF 7F 7F", Add, "00 00 00 73", Pres, true,
     "00 00 80 7F", Depassement},
    {"simple plus grand + 2^103 vers zéro : plus grand sans dépassement", S, "FF FF 7F 7F", Add, "00 00 00 73", Zero,
     true, "FF FF 7F 7F", Inexact},
    {"simple 1 - 1 : +0", S, "00 00 80 3F", Sub, "00 00 80 3F", Pres, true, "00 00 00 00", {}},
    {"simple 1 - 1 vers +inf : +0", S, "00 00 80 3F", Sub, "00 00 80 3F", Haut, true, "00 00 00 00", {}},
    {"simple 1 - 1 vers -inf : -0", S, "00 00 80 3F", Sub, "00 00 80 3F", Bas, true, "00 00 00 80", {}},
    {"simple -0 + -0 : -0", S, "00 00 00 80", Add, "00 00 00 80", Pres, true, "00 00 00 80", {}},
    {"simple -0 × 5 : -0", S, "00 00 00 80", Mul, "00 00 A0 40", Pres, true, "00 00 00 80", {}},
    {"simple 0 / -3 : -0", S, "00 00 00 00", Div, "00 00 40 C0", Pres, true, "00 00 00 80", {}},
    {"simple -infini × -2 : +infini sans drapeau", S, "00 00 80 FF", Mul, "00 00 00 C0", Pres, true, "00 00 80 7F",
     {}},
    {"simple racine de 4", S, "00 00 80 40", Rac, "00 00 C0 7F", Pres, true, "00 00 00 40", {}},
    {"simple racine de 2 vers +inf", S, "00 00 00 40", Rac, "00 00 00 00", Haut, true, "F4 04 B5 3F", Inexact},
    {"simple racine de 2 vers zéro", S, "00 00 00 40", Rac, "00 00 00 00", Zero, true, "F3 04 B5 3F", Inexact},
    {"simple racine de -0 : -0", S, "00 00 00 80", Rac, "00 00 00 00", Pres, true, "00 00 00 80", {}},
    {"simple racine de +infini", S, "00 00 80 7F", Rac, "00 00 00 00", Pres, true, "00 00 80 7F", {}},
    {"simple racine de -1 : NaN par défaut", S, "00 00 80 BF", Rac, "00 00 00 00", Pres, true, "00 00 C0 FF",
     Invalide},
    {"simple racine de -infini : NaN par défaut", S, "00 00 80 FF", Rac, "00 00 00 00", Pres, true, "00 00 C0 FF",
     Invalide},
    {"simple racine de 4 sans regarder un b signalant", S, "00 00 80 40", Rac, "01 00 80 7F", Pres, true,
     "00 00 00 40", {}},
    {"simple 5 reste 2 : quotient 2,5 vers le pair 2", S, "00 00 A0 40", Rem, "00 00 00 40", Pres, true,
     "00 00 80 3F", {}},
    {"simple 7 reste 2 : quotient 3,5 vers 4", S, "00 00 E0 40", Rem, "00 00 00 40", Haut, true, "00 00 80 BF", {}},
    {"simple -4 reste 2 : -0 du signe de a", S, "00 00 80 C0", Rem, "00 00 00 40", Pres, true, "00 00 00 80", {}},
    {"simple 3 reste infini : 3", S, "00 00 40 40", Rem, "00 00 80 7F", Pres, true, "00 00 40 40", {}},
    {"simple reste de l'infini", S, "00 00 80 7F", Rem, "00 00 00 40", Pres, true, "00 00 C0 FF", Invalide},
    {"simple reste par 0", S, "00 00 40 40", Rem, "00 00 00 00", Pres, true, "00 00 C0 FF", Invalide},
    {"simple 1 reste 2^-149 : 0 exact", S, "00 00 80 3F", Rem, "01 00 00 00", Pres, true, "00 00 00 00", {}},
    {"simple infini - infini", S, "00 00 80 7F", Sub, "00 00 80 7F", Pres, true, "00 00 C0 FF", Invalide},
    {"simple infini + -infini", S, "00 00 80 7F", Add, "00 00 80 FF", Pres, true, "00 00 C0 FF", Invalide},
    {"simple 0 × infini", S, "00 00 00 00", Mul, "00 00 80 7F", Pres, true, "00 00 C0 FF", Invalide},
    {"simple 0 / 0", S, "00 00 00 80", Div, "00 00 00 00", Pres, true, "00 00 C0 FF", Invalide},
    {"simple infini / infini", S, "00 00 80 FF", Div, "00 00 80 7F", Pres, true, "00 00 C0 FF", Invalide},
    {"simple 1 / -0 : -infini", S, "00 00 80 3F", Div, "00 00 00 80", Pres, true, "00 00 80 FF",
     {.divisionParZero = true}},
    {"simple -2^-149 / 0 : -infini", S, "01 00 00 80", Div, "00 00 00 00", Zero, true, "00 00 80 FF",
     {.divisionParZero = true}},
    {"simple infini / 0 : infini sans drapeau", S, "00 00 80 7F", Div, "00 00 00 00", Pres, true, "00 00 80 7F", {}},
    {"simple 1 / infini : 0", S, "00 00 80 3F", Div, "00 00 80 FF", Pres, true, "00 00 00 80", {}},
    // NaN operands: the first made quiet, its sign and payload kept; invalid only for a signalling one.
    {"simple NaN silencieux + 1", S, "01 00 C0 7F", Add, "00 00 80 3F", Pres, true, "01 00 C0 7F", {}},
    {"simple NaN signalant + 1 : rendu silencieux", S, "01 00 80 7F", Add, "00 00 80 3F", Pres, true, "01 00 C0 7F",
     Invalide},
    {"simple 1 - NaN signalant négatif de b", S, "00 00 80 3F", Sub, "05 00 80 FF", Pres, true, "05 00 C0 FF",
     Invalide},
    {"simple NaN silencieux de a avant le signalant de b", S, "02 00 C0 7F", Mul, "01 00 80 FF", Pres, true,
     "02 00 C0 7F", Invalide},
    {"simple NaN signalant de a avant le silencieux de b", S, "03 00 80 FF", Div, "07 00 C0 7F", Pres, true,
     "03 00 C0 FF", Invalide},
    {"simple infini - NaN : le NaN sans drapeau", S, "00 00 80 7F", Sub, "00 00 C0 7F", Pres, true, "00 00 C0 7F",
     {}},
    {"simple reste de NaN par 0 : le NaN", S, "09 00 C0 7F", Rem, "00 00 00 00", Pres, true, "09 00 C0 7F", {}},
    {"simple racine d'un NaN signalant", S, "00 10 A0 FF", Rac, "00 00 80 3F", Pres, true, "00 10 E0 FF", Invalide},

    // Double: 1 is 00 00 00 00 00 00 F0 3F.
    {"double 1 / 3", D, "00 00 00 00 00 00 F0 3F", Div, "00 00 00 00 00 00 08 40", Pres, true,
     "55 55 55 55 55 55 D5 3F", Inexact},
    {"double 1 / 3 vers +inf", D, "00 00 00 00 00 00 F0 3F", Div, "00 00 00 00 00 00 08 40", Haut, true,
     "56 55 55 55 55 55 D5 3F", Inexact},
    {"double 2^-1074 / 2 : 0", D, "01 00 00 00 00 00 00 00", Div, "00 00 00 00 00 00 00 40", Pres, true,
     "00 00 00 00 00 00 00 00", SousDepassement},
    {"double 2^-1074 × 0,75 : 2^-1074", D, "01 00 00 00 00 00 00 00", Mul, "00 00 00 00 00 00 E8 3F", Pres, true,
     "01 00 00 00 00 00 00 00", SousDepassement},
    {"double plus grand + plus grand vers -inf", D, "FF FF FF FF FF FF EF 7F", Add, "FF FF FF FF FF FF EF 7F", Bas,
     true, "FF FF FF FF FF FF EF 7F", Depassement},
    {"double plus grand + plus grand", D, "FF FF FF FF FF FF EF 7F", Add, "FF FF FF FF FF FF EF 7F", Pres, true,
     "00 00 00 00 00 00 F0 7F", Depassement},
    {"double 0 × -infini", D, "00 00 00 00 00 00 00 00", Mul, "00 00 00 00 00 00 F0 FF", Pres, true,
     "00 00 00 00 00 00 F8 FF", Invalide},
    {"double NaN signalant + 1", D, "01 00 00 00 00 00 F0 7F", Add, "00 00 00 00 00 00 F0 3F", Pres, true,
     "01 00 00 00 00 00 F8 7F", Invalide},
    {"double 1 - 1 vers -inf : -0", D, "00 00 00 00 00 00 F0 3F", Sub, "00 00 00 00 00 00 F0 3F", Bas, true,
     "00 00 00 00 00 00 00 80", {}},

    // 80-bit: 1 is 00 00 00 00 00 00 00 80 FF 3F; the default NaN FFFF C000000000000000.
    {"étendu 1 + 1", E, "00 00 00 00 00 00 00 80 FF 3F", Add, "00 00 00 00 00 00 00 80 FF 3F", Pres, true,
     "00 00 00 00 00 00 00 80 00 40", {}},
    {"étendu 1 / 3", E, "00 00 00 00 00 00 00 80 FF 3F", Div, "00 00 00 00 00 00 00 C0 00 40", Pres, true,
     "AB AA AA AA AA AA AA AA FD 3F", Inexact},
    {"étendu 1 / 3 vers zéro", E, "00 00 00 00 00 00 00 80 FF 3F", Div, "00 00 00 00 00 00 00 C0 00 40", Zero, true,
     "AA AA AA AA AA AA AA AA FD 3F", Inexact},
    {"étendu 2^-16445 / 2 : 0", E, "01 00 00 00 00 00 00 00 00 00", Div, "00 00 00 00 00 00 00 80 00 40", Pres, true,
     "00 00 00 00 00 00 00 00 00 00", SousDepassement},
    {"étendu 2^-16445 / 2 vers +inf", E, "01 00 00 00 00 00 00 00 00 00", Div, "00 00 00 00 00 00 00 80 00 40", Haut,
     true, "01 00 00 00 00 00 00 00 00 00", SousDepassement},
    {"étendu plus grand dénormal + 2^-16445 = plus petit normal", E, "FF FF FF FF FF FF FF 7F 00 00", Add,
     "01 00 00 00 00 00 00 00 00 00", Pres, true, "00 00 00 00 00 00 00 80 01 00", {}},
    {"étendu plus grand × 2", E, "FF FF FF FF FF FF FF FF FE 7F", Mul, "00 00 00 00 00 00 00 80 00 40", Pres, true,
     "00 00 00 00 00 00 00 80 FF 7F", Depassement},
    {"étendu plus grand × 2 vers zéro", E, "FF FF FF FF FF FF FF FF FE 7F", Mul, "00 00 00 00 00 00 00 80 00 40", Zero,
     true, "FF FF FF FF FF FF FF FF FE 7F", Depassement},
    {"étendu -plus grand × 2 vers +inf", E, "FF FF FF FF FF FF FF FF FE FF", Mul, "00 00 00 00 00 00 00 80 00 40",
     Haut, true, "FF FF FF FF FF FF FF FF FE FF", Depassement},
    {"étendu 1 - 1 vers -inf : -0", E, "00 00 00 00 00 00 00 80 FF 3F", Sub, "00 00 00 00 00 00 00 80 FF 3F", Bas,
     true, "00 00 00 00 00 00 00 00 00 80", {}},
    {"étendu infini - infini", E, "00 00 00 00 00 00 00 80 FF 7F", Sub, "00 00 00 00 00 00 00 80 FF 7F", Pres, true,
     "00 00 00 00 00 00 00 C0 FF FF", Invalide},
    {"étendu racine de -2^-16445", E, "01 00 00 00 00 00 00 00 00 80", Rac, "", Pres, true,
     "00 00 00 00 00 00 00 C0 FF FF", Invalide},
    {"étendu -1 / 0 : -infini", E, "00 00 00 00 00 00 00 80 FF BF", Div, "00 00 00 00 00 00 00 00 00 00", Pres, true,
     "00 00 00 00 00 00 00 80 FF FF", {.divisionParZero = true}},
    {"étendu NaN signalant + 1 : rendu silencieux", E, "01 00 00 00 00 00 00 80 FF 7F", Add,
     "00 00 00 00 00 00 00 80 FF 3F", Pres, true, "01 00 00 00 00 00 00 C0 FF 7F", Invalide},
    {"étendu deux NaN : celui de a, même de plus petite charge", E, "01 00 00 00 00 00 00 C0 FF 7F", Add,
     "05 00 00 00 00 00 00 E0 FF FF", Pres, true, "01 00 00 00 00 00 00 C0 FF 7F", {}},
    {"étendu non normalisé + 1 : NaN par défaut", E, "00 00 00 00 00 00 00 40 FF 3F", Add,
     "00 00 00 00 00 00 00 80 FF 3F", Pres, true, "00 00 00 00 00 00 00 C0 FF FF", Invalide},
    {"étendu 1 × pseudo-NaN de b", E, "00 00 00 00 00 00 00 80 FF 3F", Mul, "01 00 00 00 00 00 00 00 FF 7F", Pres,
     true, "00 00 00 00 00 00 00 C0 FF FF", Invalide},
    {"étendu pseudo-infini - 1", E, "00 00 00 00 00 00 00 00 FF 7F", Sub, "00 00 00 00 00 00 00 80 FF 3F", Pres, true,
     "00 00 00 00 00 00 00 C0 FF FF", Invalide},
    {"étendu NaN silencieux + non normalisé : NaN par défaut", E, "01 00 00 00 00 00 00 C0 FF 7F", Add,
     "00 00 00 00 00 00 00 40 FF 3F", Pres, true, "00 00 00 00 00 00 00 C0 FF FF", Invalide},
    {"étendu racine d'un pseudo-infini", E, "00 00 00 00 00 00 00 00 FF FF", Rac, "", Pres, true,
     "00 00 00 00 00 00 00 C0 FF FF", Invalide},
    {"étendu racine de 1 sans regarder un b non normalisé", E, "00 00 00 00 00 00 00 80 FF 3F", Rac,
     "00 00 00 00 00 00 00 40 FF 3F", Pres, true, "00 00 00 00 00 00 00 80 FF 3F", {}},
    {"étendu pseudo-dénormal + 0 : le plus petit normal", E, "00 00 00 00 00 00 00 80 00 00", Add,
     "00 00 00 00 00 00 00 00 00 00", Pres, true, "00 00 00 00 00 00 00 80 01 00", {}},
    {"étendu pseudo-dénormal × -1", E, "01 00 00 00 00 00 00 80 00 00", Mul, "00 00 00 00 00 00 00 80 FF BF", Pres,
     true, "01 00 00 00 00 00 00 80 01 80", {}},
    {"étendu pseudo-dénormal / 2 : dénormal exact", E, "02 00 00 00 00 00 00 80 00 00", Div,
     "00 00 00 00 00 00 00 80 00 40", Pres, true, "01 00 00 00 00 00 00 40 00 00", {}},

    // 6-byte real: 1 is 81 00 00 00 00 00; no infinity, NaN or denormal.
    {"réel 1 + 1", R6, "81 00 00 00 00 00", Add, "81 00 00 00 00 00", Pres, true, "82 00 00 00 00 00", {}},
    {"réel 1 / 3", R6, "81 00 00 00 00 00", Div, "82 00 00 00 00 40", Pres, true, "7F AB AA AA AA 2A", Inexact},
    {"réel 1 / 3 vers zéro", R6, "81 00 00 00 00 00", Div, "82 00 00 00 00 40", Zero, true, "7F AA AA AA AA 2A",
     Inexact},
    {"réel 1 + 2^-40 : égalité vers le pair, 1", R6, "81 00 00 00 00 00", Add, "59 00 00 00 00 00", Pres, true,
     "81 00 00 00 00 00", Inexact},
    {"réel 1 + 2^-40 vers +inf", R6, "81 00 00 00 00 00", Add, "59 00 00 00 00 00", Haut, true,
     "81 01 00 00 00 00", Inexact},
    {"réel -1 - 2^-40 vers -inf", R6, "81 00 00 00 00 80", Sub, "59 00 00 00 00 00", Bas, true,
     "81 01 00 00 00 80", Inexact},
    {"réel 1 - 1 vers -inf : six octets nuls", R6, "81 00 00 00 00 00", Sub, "81 00 00 00 00 00", Bas, true,
     "00 00 00 00 00 00", {}},
    {"réel zéro bruité + 1", R6, "00 12 34 56 78 9A", Add, "81 00 00 00 00 00", Pres, true, "81 00 00 00 00 00", {}},
    {"réel zéro négatif × -1 : six octets nuls", R6, "00 00 00 00 00 80", Mul, "81 00 00 00 00 80", Pres, true,
     "00 00 00 00 00 00", {}},
    {"réel racine d'un zéro négatif", R6, "00 00 00 00 00 80", Rac, "", Pres, true, "00 00 00 00 00 00", {}},
    {"réel 2^-128 / 2 : zéro", R6, "01 00 00 00 00 00", Div, "82 00 00 00 00 00", Pres, true, "00 00 00 00 00 00",
     SousDepassement},
    {"réel -2^-128 / 2 vers -inf : zéro", R6, "01 00 00 00 00 80", Div, "82 00 00 00 00 00", Bas, true,
     "00 00 00 00 00 00", SousDepassement},
    {"réel 2^-128 × 1 : exact", R6, "01 00 00 00 00 00", Mul, "81 00 00 00 00 00", Pres, true, "01 00 00 00 00 00",
     {}},
    {"réel plus grand × 2 : pas de valeur", R6, "FF FF FF FF FF 7F", Mul, "82 00 00 00 00 00", Pres, false,
     "FF FF FF FF FF 7F", {.depassement = true}},
    {"réel plus grand × 2 vers zéro : pas de valeur non plus", R6, "FF FF FF FF FF 7F", Mul, "82 00 00 00 00 00", Zero,
     false, "FF FF FF FF FF 7F", {.depassement = true}},
    {"réel plus grand + 2^86 : égalité vers 2^127", R6, "FF FF FF FF FF 7F", Add, "D7 00 00 00 00 00", Pres, false,
     "FF FF FF FF FF 7F", {.depassement = true}},
    {"réel plus grand + 2^86 vers zéro : plus grand", R6, "FF FF FF FF FF 7F", Add, "D7 00 00 00 00 00", Zero, true,
     "FF FF FF FF FF 7F", Inexact},
    {"réel -plus grand - 2^86 vers +inf : -plus grand", R6, "FF FF FF FF FF FF", Sub, "D7 00 00 00 00 00", Haut, true,
     "FF FF FF FF FF FF", Inexact},
    {"réel 1 / 0 : pas de valeur", R6, "81 00 00 00 00 00", Div, "00 00 00 00 00 80", Pres, false,
     "81 00 00 00 00 00", {.divisionParZero = true}},
    {"réel 0 / 0 : pas de valeur", R6, "00 00 00 00 00 00", Div, "00 FF FF FF FF FF", Pres, false,
     "00 00 00 00 00 00", Invalide},
    {"réel reste par 0 : pas de valeur", R6, "83 00 00 00 00 20", Rem, "00 00 00 00 00 00", Pres, false,
     "83 00 00 00 00 20", Invalide},
    {"réel racine de -1 : pas de valeur", R6, "81 00 00 00 00 80", Rac, "", Pres, false, "81 00 00 00 00 80",
     Invalide},
    {"réel 5 reste 2", R6, "83 00 00 00 00 20", Rem, "82 00 00 00 00 00", Pres, true, "81 00 00 00 00 00", {}},
    {"réel -4 reste 2 : six octets nuls", R6, "83 00 00 00 00 80", Rem, "82 00 00 00 00 00", Pres, true,
     "00 00 00 00 00 00", {}},
    {"réel racine de 4", R6, "83 00 00 00 00 00", Rac, "", Pres, true, "82 00 00 00 00 00", {}},
};

// Parametrized on a whole Ligne, so each instance carries its own row and there is no state shared
// between rows.
class CalculReel : public testing::TestWithParam<Ligne> {};

// Builds both operands from the row, calls Calcule once, and checks definedness, bytes 1..n, the
// bytes beyond n, the type and the flags.
TEST_P(CalculReel, DonneLeResultatArrondiEtSesDrapeaux) {
    // Every later step reads only this row.
    const Ligne& l = GetParam();
    // a takes the row's type, which is also the type the result must carry.
    const core::Etat a = EtatDepuisHexa(l.type, l.a);
    // b under another type, with other bytes beyond n: only its bytes 1..n under a's type count.
    core::Etat b = EtatDepuisHexa(core::Entier, l.b);
    // (strlen + 1) / 3 is the number of bytes the hex string holds: "00 00 80 3F" has 11
    // characters, giving 4, and a 6-byte string has 17, giving 6. Every later byte becomes 0x5A,
    // so a result that read b beyond n would differ. For an empty b the count is (0 + 1) / 3 = 0,
    // so all of b is 0x5A.
    std::fill(b.Valeur.begin() + (std::strlen(l.b) + 1) / 3, b.Valeur.end(), 0x5A);

    // The direction is passed with each call, so no state carries from one row to the next.
    const core::ResultatCalcul r = core::Calcule(a, l.op, b, l.arrondi);
    // EXPECT rather than ASSERT, so one run reports every mismatching field of the row and not
    // just the first.
    EXPECT_EQ(r.defini, l.defini);
    // Only the first Taille(a) bytes are turned back into hex. The comparison is string equality,
    // so a row's resultat must be spelled exactly as Hexa writes bytes, the form used throughout
    // the table.
    EXPECT_EQ(Hexa(r.valeur, core::Taille(a)), l.resultat);
    // The bytes beyond n are checked apart from the hex comparison, which covers bytes 1..n only.
    EXPECT_TRUE(octets_test::HorsTailleMarques(r.valeur));
    // The result keeps a's type even though b was built as an Entier.
    EXPECT_EQ(r.valeur.TypeCourant, l.type);
    // Drapeaux compares all five flags at once, including divisionParZero and invalide.
    EXPECT_EQ(r.drapeaux, l.drapeaux);
}

// Every row of Lignes becomes one instance named through octets_test::NomDePhrase, so adding a
// case means adding one row and nothing more.
INSTANTIATE_TEST_SUITE_P(Table, CalculReel, testing::ValuesIn(Lignes), octets_test::NomDePhrase);

// Division, remainder and square root on an integer type must produce no value, leave the operand
// as it was and raise no flag.
TEST(CalculReel, LesOperationsReellesNeSAppliquentPasAuxEntiers) {
    // The value 2 written byte 1 first. The same state serves as both operands, so any type or
    // width mismatch between a and b plays no part.
    const core::Etat deux = octets_test::EtatAvec(core::EntierLong, {2, 0, 0, 0});
    // Only these three operations are checked for integers; addition, subtraction and
    // multiplication are not exercised here.
    for (const Operation op : {Operation::Division, Operation::Reste, Operation::RacineCarree}) {
        // The direction is arbitrary, since no rounding can take place when no result is defined.
        const core::ResultatCalcul r = core::Calcule(deux, op, deux, Pres);
        EXPECT_FALSE(r.defini);
        // The whole Valeur array is compared, not just the integer's width, so the bytes beyond n
        // must also come back unchanged.
        EXPECT_EQ(r.valeur.Valeur, deux.Valeur);
        // An undefined integer operation raises nothing, unlike the 6-byte real's undefined cases,
        // which raise invalid, overflow or division by zero.
        EXPECT_EQ(r.drapeaux, Drapeaux{});
    }
}

}  // namespace
