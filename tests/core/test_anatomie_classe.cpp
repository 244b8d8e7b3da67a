// The class of every kind of pattern of every type, the class names, and the fields the
// bits form, from bytes written by hand (byte 1 first; the bytes beyond n hold A5).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/core.h"
#include "tests/core/reels_outils.h"

// Found by argument lookup from the comparisons of vectors of fields.
namespace core {

// Two fields are equal only when all five members match: kind, name, high bit, low bit and value.
// A table row therefore fails if any one of them differs, including a bit range that is off by
// one.
bool operator==(const Champ& a, const Champ& b) {
    return a.sorte == b.sorte && a.nom == b.nom && a.haut == b.haut && a.bas == b.bas && a.valeur == b.valeur;
}

// Prints the kind as its integer, then the name, the bit range from high to low, and the value in
// hex. std::dec at the end puts the stream back to decimal, so numbers gtest writes after this
// field are not left in hex.
std::ostream& operator<<(std::ostream& os, const Champ& c) {
    return os << static_cast<int>(c.sorte) << " " << c.nom << " [" << c.haut << ".." << c.bas << "] " << std::hex << c.valeur << std::dec;
}

}  // namespace core

namespace {

using namespace core;
using enum SorteDeChamp;
using octets_test::PrintTo;
using reels_outils::EtatDepuisHexa;

// One row of the class table. The bytes are hex text, byte 1 first, parsed by EtatDepuisHexa under
// the type code. classe is what ClasseDe must return for them.
struct CasClasse {
    const char* nom;
    std::uint8_t type;
    const char* octets;
    Classe classe;
};

class ClasseDeTable : public testing::TestWithParam<CasClasse> {};

// Builds the state from the row's bytes and classifies it. On failure the message adds NomClasse
// of the class actually found, so a mismatch reads by name and not only as an enum number.
TEST_P(ClasseDeTable, ClasseDesOctets) {
    const CasClasse& c = GetParam();
    const Classe classe = ClasseDe(EtatDepuisHexa(c.type, c.octets));
    EXPECT_EQ(classe, c.classe) << NomClasse(classe);
}

// The rows sit on either side of each class boundary. Take the single "FF FF BF FF", the word
// FFBFFFFF: the exponent is all ones and only fraction bit 22 is clear, so it is signalling, while
// "FF FF FF FF" has bit 22 set and is quiet. The 6-byte real is zero whenever byte 1 is zero,
// whatever the other bits hold. In the 80-bit format, exponent 1 with the integer bit clear
// ("00..00 00 01 00") is non-normal. The last three rows give the bytes of the single infinity to
// integer types and to codes 0 and 8, and all of them expect Entier.
const CasClasse Classes[] = {
    {"simple_zero", ReelSimple, "00 00 00 00", Classe::Zero},
    {"simple_moins_zero", ReelSimple, "00 00 00 80", Classe::Zero},
    {"simple_plus_petit_denormal", ReelSimple, "01 00 00 00", Classe::Denormal},
    {"simple_plus_grand_denormal", ReelSimple, "FF FF 7F 80", Classe::Denormal},  // negative
    {"simple_plus_petit_normal", ReelSimple, "00 00 80 00", Classe::Normal},
    {"simple_un", ReelSimple, "00 00 80 3F", Classe::Normal},
    {"simple_plus_grand", ReelSimple, "FF FF 7F 7F", Classe::Normal},
    {"simple_infini", ReelSimple, "00 00 80 7F", Classe::Infini},
    {"simple_moins_infini", ReelSimple, "00 00 80 FF", Classe::Infini},
    {"simple_nan_silencieux", ReelSimple, "00 00 C0 7F", Classe::NaNSilencieux},
    {"simple_nan_signalant", ReelSimple, "01 00 80 7F", Classe::NaNSignalant},
    {"simple_nan_signalant_plein", ReelSimple, "FF FF BF FF", Classe::NaNSignalant},  // fraction bit 22 alone clear
    {"simple_tout_a_un", ReelSimple, "FF FF FF FF", Classe::NaNSilencieux},

    {"double_moins_zero", ReelDouble, "00 00 00 00 00 00 00 80", Classe::Zero},
    {"double_plus_petit_denormal", ReelDouble, "01 00 00 00 00 00 00 00", Classe::Denormal},
    {"double_plus_grand_denormal", ReelDouble, "FF FF FF FF FF FF 0F 00", Classe::Denormal},
    {"double_plus_petit_normal", ReelDouble, "00 00 00 00 00 00 10 00", Classe::Normal},
    {"double_plus_grand", ReelDouble, "FF FF FF FF FF FF EF FF", Classe::Normal},  // negative
    {"double_infini", ReelDouble, "00 00 00 00 00 00 F0 7F", Classe::Infini},
    {"double_nan_silencieux", ReelDouble, "00 00 00 00 00 00 F8 FF", Classe::NaNSilencieux},
    {"double_nan_signalant", ReelDouble, "00 00 00 00 00 00 F4 7F", Classe::NaNSignalant},

    {"reel6_zero", Reel, "00 00 00 00 00 00", Classe::Zero},
    {"reel6_zero_bruit", Reel, "00 12 34 56 78 9A", Classe::Zero},  // sign bit and fraction set
    {"reel6_plus_petit", Reel, "01 00 00 00 00 00", Classe::Normal},
    {"reel6_un", Reel, "81 00 00 00 00 00", Classe::Normal},
    {"reel6_tout_a_un", Reel, "FF FF FF FF FF FF", Classe::Normal},

    {"etendu_zero", ReelEtendu, "00 00 00 00 00 00 00 00 00 00", Classe::Zero},
    {"etendu_moins_zero", ReelEtendu, "00 00 00 00 00 00 00 00 00 80", Classe::Zero},
    {"etendu_plus_petit_denormal", ReelEtendu, "01 00 00 00 00 00 00 00 00 00", Classe::Denormal},
    {"etendu_plus_grand_denormal", ReelEtendu, "FF FF FF FF FF FF FF 7F 00 00", Classe::Denormal},
    {"etendu_pseudo_denormal", ReelEtendu, "00 00 00 00 00 00 00 80 00 00", Classe::PseudoDenormal},
    {"etendu_pseudo_denormal_plein", ReelEtendu, "FF FF FF FF FF FF FF FF 00 80", Classe::PseudoDenormal},
    {"etendu_plus_petit_normal", ReelEtendu, "00 00 00 00 00 00 00 80 01 00", Classe::Normal},
    {"etendu_un", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", Classe::Normal},
    {"etendu_plus_grand", ReelEtendu, "FF FF FF FF FF FF FF FF FE 7F", Classe::Normal},
    {"etendu_non_normal", ReelEtendu, "00 00 00 00 00 00 00 40 FF 3F", Classe::NonNormal},
    {"etendu_non_normal_nul", ReelEtendu, "00 00 00 00 00 00 00 00 01 00", Classe::NonNormal},
    {"etendu_non_normal_haut", ReelEtendu, "FF FF FF FF FF FF FF 7F FE FF", Classe::NonNormal},
    {"etendu_infini", ReelEtendu, "00 00 00 00 00 00 00 80 FF 7F", Classe::Infini},
    {"etendu_moins_infini", ReelEtendu, "00 00 00 00 00 00 00 80 FF FF", Classe::Infini},
    {"etendu_nan_silencieux", ReelEtendu, "00 00 00 00 00 00 00 C0 FF 7F", Classe::NaNSilencieux},
    {"etendu_indefini", ReelEtendu, "00 00 00 00 00 00 00 C0 FF FF", Classe::NaNSilencieux},
    {"etendu_nan_signalant", ReelEtendu, "01 00 00 00 00 00 00 80 FF 7F", Classe::NaNSignalant},
    {"etendu_nan_signalant_plein", ReelEtendu, "FF FF FF FF FF FF FF BF FF FF", Classe::NaNSignalant},
    {"etendu_pseudo_infini", ReelEtendu, "00 00 00 00 00 00 00 00 FF 7F", Classe::PseudoInfini},
    {"etendu_moins_pseudo_infini", ReelEtendu, "00 00 00 00 00 00 00 00 FF FF", Classe::PseudoInfini},
    {"etendu_pseudo_nan", ReelEtendu, "01 00 00 00 00 00 00 00 FF 7F", Classe::PseudoNaN},
    {"etendu_pseudo_nan_bit_62", ReelEtendu, "00 00 00 00 00 00 00 40 FF 7F", Classe::PseudoNaN},
    {"etendu_tout_a_un", ReelEtendu, "FF FF FF FF FF FF FF FF FF FF", Classe::NaNSilencieux},

    {"entier_court", EntierCourt, "80", Classe::Entier},
    {"entier", Entier, "00 00", Classe::Entier},
    {"entier_long", EntierLong, "00 00 80 7F", Classe::Entier},  // the bytes of the single infinity
    {"type_0", 0, "00 00 80 7F", Classe::Entier},
    {"type_8", 8, "00 00 80 7F", Classe::Entier},
};

// gtest only accepts instance names made of letters, digits and underscores, which is why every
// nom in the table is spelled that way.
INSTANTIATE_TEST_SUITE_P(Formats, ClasseDeTable, testing::ValuesIn(Classes),
                         octets_test::NomDeLaLigne);

TEST(NomClasse, UnNomParClasse) {
    // The accented letters are written as escapes of their UTF-8 bytes. The expected text is then
    // the same bytes whatever source encoding the compiler assumes.
    const std::pair<Classe, const char*> noms[] = {
        {Classe::Entier, "entier"},
        {Classe::Zero, "z\xC3\xA9ro"},
        {Classe::Denormal, "d\xC3\xA9normalis\xC3\xA9"},
        {Classe::Normal, "normalis\xC3\xA9"},
        {Classe::Infini, "infini"},
        {Classe::NaNSilencieux, "NaN silencieux"},
        {Classe::NaNSignalant, "NaN signalant"},
        {Classe::PseudoDenormal, "pseudo-d\xC3\xA9normalis\xC3\xA9"},
        {Classe::NonNormal, "non normalis\xC3\xA9"},
        {Classe::PseudoNaN, "pseudo-NaN"},
        {Classe::PseudoInfini, "pseudo-infini"},
    };
    // Checks each of the eleven classes listed above against its display name, one pair at a time.
    for (auto [classe, nom] : noms) EXPECT_EQ(NomClasse(classe), nom);
}

// One row of the field table: a type, the bytes, and the fields Champs must return, highest bits
// first.
struct CasChamps {
    const char* nom;
    std::uint8_t type;
    const char* octets;
    std::vector<Champ> champs;
};

class ChampsTable : public testing::TestWithParam<CasChamps> {};

// The whole vector is compared at once, so the number of fields, their order and every member of
// each field must all match.
TEST_P(ChampsTable, ChampsDesOctets) {
    const CasChamps& c = GetParam();
    EXPECT_EQ(Champs(EtatDepuisHexa(c.type, c.octets)), c.champs);
}

// Here is how the rows are worked out. For the 6-byte "7D CD CC CC CC 4C", byte 1 (0x7D) is the
// exponent. The top byte 4C has its sign bit clear, and bytes 6 to 2 read as 4C CC CC CC CD give
// the fraction 0x4CCCCCCCCD in bits 46..8. For the integer "34 92", the word is 9234: the sign is
// 1 and the other 15 bits give 0x1234. For the 80-bit "FF..7F 01 80", the top word 8001 gives sign
// 1 and exponent 1, and byte 8 (7F) leaves the integer bit 0. Types 0 and 8 have no fields.
const CasChamps ChampsAttendus[] = {
    // pi: the word 40 49 0F DB is 0 | 1000 0000 | 100 1001 0000 1111 1101 1011.
    {"simple_pi", ReelSimple, "DB 0F 49 40",
     {{Signe, "signe", 31, 31, 0}, {Exposant, "exposant", 30, 23, 0x80}, {Mantisse, "mantisse", 22, 0, 0x490FDB}}},
    {"simple_moins_nan", ReelSimple, "01 00 C0 FF",
     {{Signe, "signe", 31, 31, 1}, {Exposant, "exposant", 30, 23, 0xFF}, {Mantisse, "mantisse", 22, 0, 0x400001}}},
    // The 6-byte real's exponent is byte 1, the lowest bits; the fraction sits above it.
    {"reel6_dixieme", Reel, "7D CD CC CC CC 4C",
     {{Signe, "signe", 47, 47, 0}, {Mantisse, "mantisse", 46, 8, 0x4CCCCCCCCD}, {Exposant, "exposant", 7, 0, 0x7D}}},
    {"reel6_tout_a_un", Reel, "FF FF FF FF FF FF",
     {{Signe, "signe", 47, 47, 1}, {Mantisse, "mantisse", 46, 8, 0x7FFFFFFFFF}, {Exposant, "exposant", 7, 0, 0xFF}}},
    {"double_pi", ReelDouble, "18 2D 44 54 FB 21 09 40",
     {{Signe, "signe", 63, 63, 0},
      {Exposant, "exposant", 62, 52, 0x400},
      {Mantisse, "mantisse", 51, 0, 0x921FB54442D18}}},
    {"etendu_un", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F",
     {{Signe, "signe", 79, 79, 0},
      {Exposant, "exposant", 78, 64, 0x3FFF},
      {BitEntier, "bit entier", 63, 63, 1},
      {Mantisse, "mantisse", 62, 0, 0}}},
    {"etendu_non_normal", ReelEtendu, "FF FF FF FF FF FF FF 7F 01 80",
     {{Signe, "signe", 79, 79, 1},
      {Exposant, "exposant", 78, 64, 1},
      {BitEntier, "bit entier", 63, 63, 0},
      {Mantisse, "mantisse", 62, 0, 0x7FFFFFFFFFFFFFFF}}},
    {"entier_court", EntierCourt, "80", {{Signe, "signe", 7, 7, 1}, {Valeur, "valeur", 6, 0, 0}}},
    {"entier", Entier, "34 92", {{Signe, "signe", 15, 15, 1}, {Valeur, "valeur", 14, 0, 0x1234}}},
    {"entier_long", EntierLong, "FF FF FF 7F", {{Signe, "signe", 31, 31, 0}, {Valeur, "valeur", 30, 0, 0x7FFFFFFF}}},
    {"type_0", 0, "FF FF FF 7F", {}},
    {"type_8", 8, "FF FF FF 7F", {}},
};

INSTANTIATE_TEST_SUITE_P(Formats, ChampsTable, testing::ValuesIn(ChampsAttendus),
                         octets_test::NomDeLaLigne);

// The kinds of every type's fields, highest first, by type code; what the grid's colours and the
// anatomy's texts go by.
TEST(SortesDeChamps, ParType) {
    // The array is indexed by type code, 0 to 8. Rows 0 and 8 expect no fields at all: 0 has no
    // type and 8 lies past the last one listed.
    const std::vector<SorteDeChamp> attendues[] = {
        {},                                      // 0: no type
        {Signe, Valeur},                         // entier court
        {Signe, Valeur},                         // entier
        {Signe, Valeur},                         // entier long
        {Signe, Exposant, Mantisse},             // réel simple précision
        {Signe, Mantisse, Exposant},             // réel: its exponent is byte 1
        {Signe, Exposant, Mantisse},             // réel double
        {Signe, Exposant, BitEntier, Mantisse},  // réel étendu: the integer bit is stored
        {},                                      // 8: no type
    };
    // Walks all nine codes. The loop variable stays small, so comparing it with std::size is
    // enough to end the loop.
    for (std::uint8_t type = 0; type < std::size(attendues); ++type) {
        std::vector<SorteDeChamp> sortes;
        // Each state is built from the single byte "00". The kinds of a type's fields come from
        // the type alone, so the byte values do not matter, and only the kinds are kept for the
        // comparison.
        for (const Champ& c : Champs(EtatDepuisHexa(type, "00"))) sortes.push_back(c.sorte);
        // int(type) makes the uint8_t print as a number and not as a character.
        EXPECT_EQ(sortes, attendues[type]) << "type " << int(type);
    }
}

}  // namespace
