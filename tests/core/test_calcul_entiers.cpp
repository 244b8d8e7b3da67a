// Integer arithmetic as an integer unit computes it: results modulo 2^w, the carry and the signed
// overflow, divisions by zero refused, shifts and rotations by any count. Expected bytes were
// worked out by hand from the unsigned and two's complement readings given in each row's name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "tests/core/octets_test.h"

namespace {

using core::Drapeaux;
using core::Operation;
using octets_test::EtatAvec;
using octets_test::EtatMarque;
using octets_test::PrintTo;

// Short names for the three integer type codes; the rows give them 1, 2 and 4 bytes.
constexpr std::uint8_t Court = core::EntierCourt, Moyen = core::Entier, Long = core::EntierLong;

struct Ligne {
    const char* nom;
    std::uint8_t type;
    std::vector<std::uint8_t> a;
    Operation op;
    std::vector<std::uint8_t> b;  // b's bytes 1.., the rest b's own marker
    // False for division by zero and for operations the integer types do not offer; the expected
    // result is then a's bytes unchanged.
    bool defini;
    std::vector<std::uint8_t> resultat;  // bytes 1..n; the rest must be a's
    // Compared as a whole, so any flag set beyond those listed fails the row.
    Drapeaux drapeaux;
};

// Multiplication example: 0xFE × 3 reads as 254 × 3 = 762 = 0x2FA unsigned, keeping FA with the
// carry set because it exceeds 255; read signed, it is -2 × 3 = -6, which fits, so there is no
// overflow. Division example: -32768 / 3 truncates to -10922 = 0xD556, written low byte first as
// 56 D5. Rotation example: 33 modulo 32 is 1.
const Ligne Lignes[] = {
    // Addition and subtraction: the carry is the unsigned reading's, the overflow the signed one's.
    {"255 + 1 = 0 avec retenue", Court, {0xFF}, Operation::Addition, {0x01}, true, {0x00}, {.retenue = true}},
    {"127 + 1 = -128 avec dépassement", Court, {0x7F}, Operation::Addition, {0x01}, true, {0x80}, {.depassement = true}},
    {"-128 + -128 = 0 avec les deux", Court, {0x80}, Operation::Addition, {0x80}, true, {0x00},
     {.depassement = true, .retenue = true}},
    {"0 - 1 = 255 avec emprunt", Court, {0x00}, Operation::Soustraction, {0x01}, true, {0xFF}, {.retenue = true}},
    {"-128 - 1 = 127 avec dépassement", Court, {0x80}, Operation::Soustraction, {0x01}, true, {0x7F},
     {.depassement = true}},
    {"5 - 5 = 0 sans drapeau", Court, {0x05}, Operation::Soustraction, {0x05}, true, {0x00}, {}},
    {"65535 + 1 = 0 sur 16 bits", Moyen, {0xFF, 0xFF}, Operation::Addition, {0x01, 0x00}, true, {0x00, 0x00},
     {.retenue = true}},
    {"32767 + 1 sur 16 bits", Moyen, {0xFF, 0x7F}, Operation::Addition, {0x01, 0x00}, true, {0x00, 0x80},
     {.depassement = true}},
    {"2147483647 + 1 sur 32 bits", Long, {0xFF, 0xFF, 0xFF, 0x7F}, Operation::Addition, {0x01, 0, 0, 0}, true,
     {0x00, 0x00, 0x00, 0x80}, {.depassement = true}},
    // Multiplication.
    {"16 × 16 = 256 ne tient ni en non signé ni en signé", Court, {0x10}, Operation::Multiplication, {0x10}, true,
     {0x00}, {.depassement = true, .retenue = true}},
    {"255 × 255 : -1 × -1 = 1 tient en signé", Court, {0xFF}, Operation::Multiplication, {0xFF}, true, {0x01},
     {.retenue = true}},
    {"-128 × -1 = 128 ne tient pas en signé", Court, {0x80}, Operation::Multiplication, {0xFF}, true, {0x80},
     {.depassement = true, .retenue = true}},
    {"-2 × 3 = -6 en signé, 762 en non signé", Court, {0xFE}, Operation::Multiplication, {0x03}, true, {0xFA},
     {.retenue = true}},
    {"4294967295² sur 32 bits", Long, {0xFF, 0xFF, 0xFF, 0xFF}, Operation::Multiplication, {0xFF, 0xFF, 0xFF, 0xFF},
     true, {0x01, 0x00, 0x00, 0x00}, {.retenue = true}},
    {"65536 × 65536 sur 32 bits", Long, {0x00, 0x00, 0x01, 0x00}, Operation::Multiplication, {0x00, 0x00, 0x01, 0x00},
     true, {0x00, 0x00, 0x00, 0x00}, {.depassement = true, .retenue = true}},
    // Divisions and remainders.
    {"255 / 2 = 127 en non signé", Court, {0xFF}, Operation::DivisionNonSignee, {0x02}, true, {0x7F}, {}},
    {"255 mod 2 = 1 en non signé", Court, {0xFF}, Operation::ResteNonSigne, {0x02}, true, {0x01}, {}},
    {"-7 / 2 = -3 vers zéro", Court, {0xF9}, Operation::DivisionSignee, {0x02}, true, {0xFD}, {}},
    {"-7 mod 2 = -1 du signe du dividende", Court, {0xF9}, Operation::ResteSigne, {0x02}, true, {0xFF}, {}},
    {"7 mod -2 = 1 du signe du dividende", Court, {0x07}, Operation::ResteSigne, {0xFE}, true, {0x01}, {}},
    {"-128 / -1 = -128 avec dépassement", Court, {0x80}, Operation::DivisionSignee, {0xFF}, true, {0x80},
     {.depassement = true}},
    {"-128 mod -1 = 0 sans drapeau", Court, {0x80}, Operation::ResteSigne, {0xFF}, true, {0x00}, {}},
    {"-2147483648 / -1 sur 32 bits", Long, {0, 0, 0, 0x80}, Operation::DivisionSignee, {0xFF, 0xFF, 0xFF, 0xFF}, true,
     {0, 0, 0, 0x80}, {.depassement = true}},
    {"-32768 / 3 = -10922 sur 16 bits", Moyen, {0x00, 0x80}, Operation::DivisionSignee, {0x03, 0x00}, true,
     {0x56, 0xD5}, {}},
    {"division non signée par zéro", Court, {0x07}, Operation::DivisionNonSignee, {0x00}, false, {0x07},
     {.divisionParZero = true}},
    {"division signée par zéro", Moyen, {0x07, 0x00}, Operation::DivisionSignee, {0x00, 0x00}, false, {0x07, 0x00},
     {.divisionParZero = true}},
    {"reste non signé par zéro", Long, {1, 2, 3, 4}, Operation::ResteNonSigne, {0, 0, 0, 0}, false, {1, 2, 3, 4},
     {.divisionParZero = true}},
    {"reste signé par zéro", Court, {0x80}, Operation::ResteSigne, {0x00}, false, {0x80}, {.divisionParZero = true}},
    // Bit by bit: no flag, whatever the bits.
    {"F0 et 3C", Court, {0xF0}, Operation::Et, {0x3C}, true, {0x30}, {}},
    {"F0 ou 3C", Court, {0xF0}, Operation::Ou, {0x3C}, true, {0xFC}, {}},
    {"F0 ou exclusif 3C", Court, {0xF0}, Operation::OuExclusif, {0x3C}, true, {0xCC}, {}},
    {"non F0 sans regarder b", Court, {0xF0}, Operation::Non, {0x3C}, true, {0x0F}, {}},
    {"non 0000 sur 16 bits", Moyen, {0x00, 0x00}, Operation::Non, {0x12, 0x34}, true, {0xFF, 0xFF}, {}},
    // Shifts by the unsigned reading of b, rotations by that count modulo w.
    {"81 décalé à gauche de 1 perd son bit haut sans drapeau", Court, {0x81}, Operation::DecalageGauche, {0x01}, true,
     {0x02}, {}},
    {"81 décalé à gauche de 8 : 0", Court, {0x81}, Operation::DecalageGauche, {0x08}, true, {0x00}, {}},
    {"81 décalé à gauche de 255 : 0", Court, {0x81}, Operation::DecalageGauche, {0xFF}, true, {0x00}, {}},
    {"81 décalé à gauche de 0 : lui-même", Court, {0x81}, Operation::DecalageGauche, {0x00}, true, {0x81}, {}},
    {"81 décalé à droite logique de 1", Court, {0x81}, Operation::DecalageDroiteLogique, {0x01}, true, {0x40}, {}},
    {"81 décalé à droite logique de 8 : 0", Court, {0x81}, Operation::DecalageDroiteLogique, {0x08}, true, {0x00}, {}},
    {"81 décalé à droite arithmétique de 1", Court, {0x81}, Operation::DecalageDroiteArithmetique, {0x01}, true,
     {0xC0}, {}},
    {"81 décalé à droite arithmétique de 7", Court, {0x81}, Operation::DecalageDroiteArithmetique, {0x07}, true,
     {0xFF}, {}},
    {"81 décalé à droite arithmétique de 200 : tout signe", Court, {0x81}, Operation::DecalageDroiteArithmetique,
     {0xC8}, true, {0xFF}, {}},
    {"41 décalé à droite arithmétique de 200 : 0", Court, {0x41}, Operation::DecalageDroiteArithmetique, {0xC8}, true,
     {0x00}, {}},
    {"8000 décalé à droite arithmétique de 16", Moyen, {0x00, 0x80}, Operation::DecalageDroiteArithmetique,
     {0x10, 0x00}, true, {0xFF, 0xFF}, {}},
    {"0001 décalé à gauche de 256 (0100) : 0", Moyen, {0x01, 0x00}, Operation::DecalageGauche, {0x00, 0x01}, true,
     {0x00, 0x00}, {}},
    {"0001 décalé à gauche de 15", Moyen, {0x01, 0x00}, Operation::DecalageGauche, {0x0F, 0x00}, true, {0x00, 0x80},
     {}},
    {"81 tourné à gauche de 1", Court, {0x81}, Operation::RotationGauche, {0x01}, true, {0x03}, {}},
    {"81 tourné à gauche de 9 comme de 1", Court, {0x81}, Operation::RotationGauche, {0x09}, true, {0x03}, {}},
    {"81 tourné à gauche de 8 : lui-même", Court, {0x81}, Operation::RotationGauche, {0x08}, true, {0x81}, {}},
    {"81 tourné à droite de 1", Court, {0x81}, Operation::RotationDroite, {0x01}, true, {0xC0}, {}},
    {"00000001 tourné à droite de 33", Long, {0x01, 0, 0, 0}, Operation::RotationDroite, {0x21, 0, 0, 0}, true,
     {0, 0, 0, 0x80}, {}},
    {"12345678 tourné à gauche de 4", Long, {0x78, 0x56, 0x34, 0x12}, Operation::RotationGauche, {0x04, 0, 0, 0},
     true, {0x81, 0x67, 0x45, 0x23}, {}},
    // Operations the integers do not offer.
    {"division réelle sur un entier", Court, {0x07}, Operation::Division, {0x02}, false, {0x07}, {}},
    {"reste réel sur un entier", Moyen, {0x07, 0x00}, Operation::Reste, {0x02, 0x00}, false, {0x07, 0x00}, {}},
    {"racine carrée d'un entier", Long, {0x04, 0, 0, 0}, Operation::RacineCarree, {}, false, {0x04, 0, 0, 0}, {}},
};

class CalculEntier : public testing::TestWithParam<Ligne> {};

TEST_P(CalculEntier, DonneLeResultatModuloEtSesDrapeaux) {
    const Ligne& l = GetParam();
    const core::Etat a = EtatMarque(l.type, l.a);
    // b under another type, with other bytes beyond n: only its bytes 1..n under a's type count.
    const core::Etat b = EtatAvec(core::ReelEtendu, l.b, 0x5A);
    // Each row runs under two rounding modes: integer results and flags must not depend on
    // rounding.
    for (const core::Arrondi arrondi : {core::Arrondi::AuPlusProche, core::Arrondi::VersMoinsInfini}) {
        const core::ResultatCalcul r = core::Calcule(a, l.op, b, arrondi);
        EXPECT_EQ(r.defini, l.defini);
        // The expected bytes go through EtatMarque in the same way as a, so bytes beyond n must
        // come back exactly as a had them.
        EXPECT_EQ(r.valeur.Valeur, EtatMarque(l.type, l.resultat).Valeur);
        EXPECT_EQ(r.valeur.TypeCourant, l.type);
        EXPECT_EQ(r.drapeaux, l.drapeaux);
    }
}

// Each row's nom becomes the test name through NomDePhrase.
INSTANTIATE_TEST_SUITE_P(Table, CalculEntier, testing::ValuesIn(Lignes), octets_test::NomDePhrase);

// 1.0 as a single real: integer-only operations on it are undefined, keep the operand's bytes and
// raise no flag, not even divisionParZero.
TEST(CalculHorsDesTypes, LesOperationsEntieresNeSAppliquentPasAuxReels) {
    const core::Etat un = EtatAvec(core::ReelSimple, {0x00, 0x00, 0x80, 0x3F});
    for (const Operation op : {Operation::Et, Operation::DivisionSignee, Operation::DecalageGauche, Operation::Non}) {
        const core::ResultatCalcul r = core::Calcule(un, op, un, core::Arrondi::AuPlusProche);
        EXPECT_FALSE(r.defini);
        EXPECT_EQ(r.valeur.Valeur, un.Valeur);
        EXPECT_EQ(r.drapeaux, Drapeaux{});
    }
}

// Type code 0 is not a known type, so even an addition is undefined and leaves the bytes and flags
// as they were.
TEST(CalculHorsDesTypes, UnCodeDeTypeInconnuNeCalculeRien) {
    const core::Etat inconnu = EtatAvec(0, {0x01});
    const core::ResultatCalcul r = core::Calcule(inconnu, Operation::Addition, inconnu, core::Arrondi::AuPlusProche);
    EXPECT_FALSE(r.defini);
    EXPECT_EQ(r.valeur.Valeur, inconnu.Valeur);
    EXPECT_EQ(r.drapeaux, Drapeaux{});
}

// Every pair of 8-bit operands against the processor's own arithmetic on wider integers: the
// carry out of the unsigned sum and the overflow of the signed one, for addition and subtraction.
TEST(CalculEntierExhaustif, AdditionEtSoustractionSur8Bits) {
    // All 65536 operand pairs are checked against host int arithmetic, which cannot overflow at
    // this width.
    for (int x = 0; x < 256; ++x) {
        for (int y = 0; y < 256; ++y) {
            // The casts give the two's complement readings of the same bytes, for example 0xFF as
            // -1.
            const auto sx = static_cast<std::int8_t>(x), sy = static_cast<std::int8_t>(y);
            const core::Etat a = EtatAvec(Court, {static_cast<std::uint8_t>(x)});
            const core::Etat b = EtatAvec(Court, {static_cast<std::uint8_t>(y)});
            const auto somme = core::Calcule(a, Operation::Addition, b, core::Arrondi::AuPlusProche);
            // The expected byte is the low 8 bits of the exact sum, the result modulo 256.
            ASSERT_EQ(somme.valeur.Valeur[0], static_cast<std::uint8_t>(x + y));
            // The carry is set exactly when the unsigned sum no longer fits 8 bits, for example
            // 255 + 1.
            ASSERT_EQ(somme.drapeaux.retenue, x + y > 255) << x << " + " << y;
            // The overflow is set exactly when the exact signed sum leaves -128..127, for example
            // 127 + 1 = 128.
            ASSERT_EQ(somme.drapeaux.depassement, sx + sy < -128 || sx + sy > 127) << x << " + " << y;
            const auto difference = core::Calcule(a, Operation::Soustraction, b, core::Arrondi::AuPlusProche);
            ASSERT_EQ(difference.valeur.Valeur[0], static_cast<std::uint8_t>(x - y));
            // For subtraction the carry is a borrow: 0 - 1 gives 0xFF with the flag set, since x <
            // y.
            ASSERT_EQ(difference.drapeaux.retenue, x < y) << x << " - " << y;
            ASSERT_EQ(difference.drapeaux.depassement, sx - sy < -128 || sx - sy > 127) << x << " - " << y;
        }
    }
}

}  // namespace
