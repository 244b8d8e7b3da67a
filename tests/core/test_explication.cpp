// Each action of the window carried out once: the line that tells the user what was done, against
// the readings' rules, and the value and the error it leaves. Every expected line was written by
// hand: the values from the rules' tables and worked examples (modulo 2^8n by hand, the 15-digit
// texts of the real formats from their exact values), the wording as the window's own; every
// value as bytes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/core.h"
#include "tests/citation_isolee.h"
#include "tests/core/reels_outils.h"

namespace {

using namespace core;
using octets_test::PrintTo;
using reels_outils::EtatDepuisHexa;
using reels_outils::SeparateurFixe;

using Action = std::function<Issue(const Etat&)>;

// Each helper binds one core entry point and its input into an Action, so a table row can run it
// on the state built from its bytes. Texts are captured by value, so each row owns its input.
Action NonSigne(std::string texte) {
    return [texte](const Etat& e) { return SaisieDecimale(e, ChampDecimal::NonSigne, texte); };
}
// Works like NonSigne but through the signed field, which the rows show keeping values modulo
// 2^(8n) as signed numbers, e.g. 200 in one byte as -56.
Action Signe(std::string texte) {
    return [texte](const Etat& e) { return SaisieDecimale(e, ChampDecimal::Signe, texte); };
}
// Goes through the real field, which does nothing under an integer type.
Action ReelLu(std::string texte) {
    return [texte](const Etat& e) { return SaisieReelle(e, texte); };
}
// The order defaults to Motorola; for hexadecimal it changes only the wording, since the digits
// are read most significant first either way.
Action Hexa(std::string texte, OrdreOctets ordre = OrdreOctets::Motorola) {
    return [texte, ordre](const Etat& e) { return SaisieHexa(e, ordre, texte); };
}
// boite is the box as the view shows it. Under Motorola, box 1 of a two-byte type is byte 2; under
// Intel it is byte 1. A box past the type's width does nothing.
Action Binaire(int boite, std::string texte, OrdreOctets ordre = OrdreOctets::Motorola) {
    return [boite, texte, ordre](const Etat& e) { return SaisieBinaire(e, ordre, boite, texte); };
}
Action Type(std::uint8_t code) {
    return [code](const Etat& e) { return ChoixDuType(e, code); };
}
// true steps to the next representable value, false to the previous one.
Action Voisin(bool suivant) {
    return [suivant](const Etat& e) { return Pas(e, suivant); };
}
// Bits count from 0 at the low bit of byte 1, and a bit past the type gives an empty line.
Action Bit(int bit) {
    return [bit](const Etat& e) { return Bascule(e, bit); };
}
Action Oppose() {
    return [](const Etat& e) { return ChangementDeSigne(e); };
}
// The state passed in is ignored. Adoption starts from a one-byte zero and takes over the state
// built from type and octets, so the row's own bytes play no part.
Action Adopte(std::uint8_t type, const char* octets) {
    return [type, octets](const Etat&) { return Adoption(EtatDepuisHexa(EntierCourt, "00"), EtatDepuisHexa(type, octets)); };
}
// rang indexes the remarkable-values menu of the current type. A rank past that type's list, or
// any rank under an integer type, gives an empty line.
Action Remarquable(std::size_t rang) {
    return [rang](const Etat& e) { return ChoixValeurRemarquable(e, rang); };
}
// Goes through the paste reader, which the rows show accepting C-style byte lists and bare hex,
// and padding the type's remaining bytes with zeros.
Action Colle(std::string texte) {
    return [texte](const Etat& e) { return Collage(e, texte); };
}

// Shorthand for the rows that switch to Intel order; Motorola is every helper's default.
constexpr auto Intel = OrdreOctets::Intel;

// A row of the explanation tables: the state's type and leading bytes, the action, and the exact
// line expected. An empty line means the action does not apply to that type.
struct Cas {
    const char* nom;
    std::uint8_t type;
    const char* octets;  // bytes 1.. before the action; the others hold the marker
    Action action;
    const char* ligne;
};

// Parameterised over four tables, one instantiation each, all sharing the single LigneDEtat check.
class Explication : public testing::TestWithParam<Cas> {};

TEST_P(Explication, LigneDEtat) {
    const Cas& c = GetParam();
    // The comma separator is fixed because the expected lines write their decimals with a comma.
    SeparateurFixe virgule(',');
    // Only the explanation is checked here; the bytes and errors each action leaves are checked by
    // IssueDesActions.
    EXPECT_EQ(c.action(EtatDepuisHexa(c.type, c.octets)).explication, c.ligne);
}

// Decimal fields: the 32-bit reading everywhere but the unsigned field of "entier long".
const Cas Decimaux[] = {
    {"non_signe_300_garde_modulo_256", EntierCourt, "00", NonSigne("300"), "« " FSI "300" PDI " » lu : 300 ; gardé modulo 256 : 44"},
    {"non_signe_200_rien_de_coupe", EntierCourt, "00", NonSigne("200"), "« " FSI "200" PDI " » lu : 200"},
    {"signe_200_garde_moins_56", EntierCourt, "00", Signe("200"), "« " FSI "200" PDI " » lu : 200 ; gardé modulo 256 : -56"},
    {"non_signe_moins_1", EntierCourt, "00", NonSigne("-1"), "« " FSI "-1" PDI " » lu : -1 ; gardé modulo 256 : 255"},
    {"zeros_en_tete", EntierCourt, "00", NonSigne("007"), "« " FSI "007" PDI " » lu : 7"},
    // 64-bit reading: the sign stays after a stray character, and -12 is kept as 2^32 - 12
    {"long_non_signe_moins_12a", EntierLong, "00 00 00 00", NonSigne("-12a"),
     "« " FSI "-12a" PDI " » lu jusqu'à « " FSI "a" PDI " » : -12 ; gardé modulo 4294967296 : 4294967284"},
    // 32-bit reading: stopping early drops the sign
    {"long_signe_moins_12a", EntierLong, "00 00 00 00", Signe("-12a"), "« " FSI "-12a" PDI " » lu jusqu'à « " FSI "a" PDI " », sans le signe : 12"},
    {"court_non_signe_4294967295_plafond", EntierCourt, "00", NonSigne("4294967295"),
     "« " FSI "4294967295" PDI " » lu sur 9 chiffres (plafond de 32 bits) : 429496729 ; gardé modulo 256 : 153"},
    {"long_signe_4294967295_plafond", EntierLong, "00 00 00 00", Signe("4294967295"),
     "« " FSI "4294967295" PDI " » lu sur 9 chiffres (plafond de 32 bits) : 429496729"},
    {"long_non_signe_plafond_64", EntierLong, "00 00 00 00", NonSigne("18446744073709551615"),
     "« " FSI "18446744073709551615" PDI " » lu sur 19 chiffres (plafond de 64 bits) : 1844674407370955161 ; gardé modulo "
     "4294967296 : 2576980377"},
    {"long_signe_2147483648", EntierLong, "00 00 00 00", Signe("2147483648"),
     "« " FSI "2147483648" PDI " » lu : 2147483648 ; gardé modulo 4294967296 : -2147483648"},
    {"long_signe_moins_2147483649", EntierLong, "00 00 00 00", Signe("-2147483649"),
     "« " FSI "-2147483649" PDI " » lu : -2147483649 ; gardé modulo 4294967296 : 2147483647"},
    {"dollar_FF", EntierCourt, "00", NonSigne("$FF"), "« " FSI "$FF" PDI " » lu en hexadécimal : 255"},
    {"x1F_prefixe_sur_32_bits", EntierCourt, "00", NonSigne("x1F"), "« " FSI "x1F" PDI " » lu en hexadécimal : 31"},
    {"x10_sans_prefixe_sur_64_bits", EntierLong, "00 00 00 00", NonSigne("x10"), "« " FSI "x10" PDI " » lu jusqu'à « " FSI "x" PDI " » : 0"},
    {"moins_dollar_10_sur_64_bits", EntierLong, "00 00 00 00", NonSigne("-$10"),
     "« " FSI "-$10" PDI " » lu en hexadécimal : -16 ; gardé modulo 4294967296 : 4294967280"},
    {"moins_dollar_10_sur_32_bits", Entier, "00 00", Signe("-$10"), "« " FSI "-$10" PDI " » lu jusqu'à « " FSI "$" PDI " » : 0"},
    {"hexa_plafond_32", EntierLong, "00 00 00 00", Signe("$100000000"),
     "« " FSI "$100000000" PDI " » lu en hexadécimal sur 8 chiffres (plafond de 32 bits) : 268435456"},
    {"tiret_seul", EntierCourt, "05", Signe("-"), "« " FSI "-" PDI " » lu : 0 (aucun chiffre)"},
    {"vide", Entier, "34 12", NonSigne(""), "« » (vide) lu : 0 (aucun chiffre)"},
    {"espace_apres", EntierCourt, "00", NonSigne("12 "), "« " FSI "12 " PDI " » lu jusqu'à l'espace : 12"},
    {"tabulation_avant", EntierCourt, "00", NonSigne("\t5"), "« " FSI "␉5" PDI " » lu jusqu'à « " FSI "␉" PDI " » : 0"},
    {"chiffre_accentue_apres", EntierCourt, "00", NonSigne("4é"), "« " FSI "4é" PDI " » lu jusqu'à « " FSI "é" PDI " » : 4"},
    {"sous_un_type_reel_rien", ReelDouble, "00 00 00 00 00 00 00 00", NonSigne("5"), ""},
};
// Worked numbers behind the decimal rows: 300 mod 256 = 44, 200 - 256 = -56 in the signed byte, -1
// + 256 = 255, and 2^32 - 12 = 4294967284. A capped reading keeps the leading 9 or 19 digits, so
// 4294967295 becomes 429496729, and 429496729 - 1677721 × 256 = 153. The 64-bit reading takes -$10
// as -16 but stops at the x of x10. The 32-bit reading takes x1F as 31 but stops at the $ of -$10.
// Under a real type the field is unused, hence the empty line.
INSTANTIATE_TEST_SUITE_P(Decimaux, Explication, testing::ValuesIn(Decimaux), octets_test::NomDeLaLigne);

// The real field: the text read into the 80-bit format, then narrowed to the type.
const Cas Reels[] = {
    {"abc_valeur_inchangee", ReelDouble, "00 00 00 00 00 00 F0 3F", ReelLu("abc"),
     "« " FSI "abc" PDI " » n'est pas un nombre réel : valeur inchangée"},
    {"vide_pas_un_nombre", ReelSimple, "00 00 80 3F", ReelLu(""), "« » (vide) n'est pas un nombre réel : valeur inchangée"},
    {"double_debordement", ReelDouble, "00 00 00 00 00 00 F0 3F", ReelLu("1E309"),
     "Débordement : le plus grand réel double est 1,79769313486232E308"},
    {"simple_debordement", ReelSimple, "00 00 80 3F", ReelLu("1E39"),
     "Débordement : le plus grand réel simple précision est 3,40282346638529E38"},
    {"reel6_debordement", Reel, "81 00 00 00 00 00", ReelLu("1E39"),
     "Débordement : le plus grand réel est 1,70141183460314E38"},
    {"simple_16777217_arrondi", ReelSimple, "00 00 00 00", ReelLu("16777217"),
     "« " FSI "16777217" PDI " » lu : 16777217 ; arrondi au plus proche en réel simple précision : 16777216, écart -1 (-0,5 ulp)"},
    {"simple_dixieme_arrondi", ReelSimple, "00 00 00 00", ReelLu("0,1"),
     "« " FSI "0,1" PDI " » lu : 0,1 ; arrondi au plus proche en réel simple précision : 0,100000001490116, écart +1,49E-9 (0,2 ulp)"},
    {"double_dixieme_quinze_chiffres_pareils", ReelDouble, "00 00 00 00 00 00 00 00", ReelLu("0,1"),
     "« " FSI "0,1" PDI " » lu : 0,1 ; arrondi au plus proche, écart +5,55E-18 (0,4 ulp)"},
    {"simple_point_lu_comme_virgule", ReelSimple, "00 00 00 00", ReelLu("1.5"), "« " FSI "1.5" PDI " » lu : 1,5 ; exact"},
    {"simple_trop_petit_zero", ReelSimple, "00 00 80 3F", ReelLu("1E-50"),
     "« " FSI "1E-50" PDI " » lu : 1E-50 ; arrondi au plus proche en réel simple précision : 0, écart -1E-50 (-7,14E-6 ulp)"},
    {"etendu_1E500", ReelEtendu, "00 00 00 00 00 00 00 00 00 00", ReelLu("1E500"),
     "« " FSI "1E500" PDI " » lu : 1E500 ; arrondi au plus proche, écart -2,47E480 (-0,444 ulp)"},
    {"sous_un_type_entier_rien", EntierLong, "00 00 00 00", ReelLu("1,5"), ""},
};
// Behind the real rows: 16777217 is 2^24 + 1, and singles near 2^24 are 2 apart, so it rounds to
// 16777216, an error of -1 or half an ulp. In single, 0,1 misses by 1,49E-9, which is 0,2 of its
// ulp of 2^-27. 1E-50 rounds to 0, which is -7,14E-6 of the step 2^-149. The double row omits its
// rounded value because 15 digits show 0,1 again. A point is read as a comma. A text that is not a
// number, or that overflows, leaves the value as it was.
INSTANTIATE_TEST_SUITE_P(Reels, Explication, testing::ValuesIn(Reels), octets_test::NomDeLaLigne);

// The hexadecimal field is read highest byte first; the binary box into the byte it shows.
const Cas OctetsEnTexte[] = {
    {"hexa_1a2b3_motorola", EntierLong, "00 00 00 00", Hexa("1a2b3"), "« " FSI "1a2b3" PDI " » lu : 00 01 A2 B3"},
    {"hexa_1a2b3_intel", EntierLong, "00 00 00 00", Hexa("1a2b3", Intel),
     "« " FSI "1a2b3" PDI " » lu, poids fort en tête : 00 01 A2 B3"},
    {"hexa_un_octet_intel", EntierCourt, "00", Hexa("C8", Intel), "« " FSI "C8" PDI " » lu : C8"},
    {"hexa_chiffres_de_trop", EntierCourt, "00", Hexa("12 34 56"),
     "« " FSI "12 34 56" PDI " » lu : 56 ; 4 chiffres de trop, perdus en tête"},
    {"hexa_un_chiffre_de_trop", EntierCourt, "00", Hexa("123"), "« " FSI "123" PDI " » lu : 23 ; 1 chiffre de trop, perdu en tête"},
    {"hexa_vide", Entier, "34 12", Hexa(""), "« » (vide) lu : 00 00 (aucun chiffre)"},
    {"hexa_un_caractere_ignore", EntierCourt, "00", Hexa("$FF"), "« " FSI "$FF" PDI " » lu : FF ; « " FSI "$" PDI " » ignoré"},
    {"hexa_deux_caracteres_ignores", Entier, "00 00", Hexa("$1g2"),
     "« " FSI "$1g2" PDI " » lu : 00 12 ; « " FSI "$" PDI " » et 1 autre caractère ignorés"},
    {"hexa_lettre_accentuee_une_fois", EntierCourt, "00", Hexa("é1"), "« " FSI "é1" PDI " » lu : 01 ; « " FSI "é" PDI " » ignoré"},
    {"hexa_nan_signalant", ReelSimple, "00 00 00 00", Hexa("7F800001"),
     "« " FSI "7F800001" PDI " » lu : 7F 80 00 01 ; NaN signalant : pas de texte réel"},
    {"binaire_boite_1_motorola", Entier, "00 00", Binaire(1, "10 1"), "« " FSI "10 1" PDI " » lu dans l'octet 2 : 0000 0101"},
    {"binaire_boite_1_intel", Entier, "00 00", Binaire(1, "10 1", Intel), "« " FSI "10 1" PDI " » lu dans l'octet 1 : 0000 0101"},
    {"binaire_neuf_chiffres", EntierCourt, "00", Binaire(1, "1111 0000 1"),
     "« " FSI "1111 0000 1" PDI " » lu dans l'octet 1 : 1110 0001 ; 1 chiffre de trop, perdu en tête"},
    {"binaire_sans_chiffre", EntierCourt, "FF", Binaire(1, "2"),
     "« " FSI "2" PDI " » lu dans l'octet 1 : 0000 0000 (aucun chiffre) ; « " FSI "2" PDI " » ignoré"},
    {"binaire_boite_cachee_rien", EntierCourt, "00", Binaire(2, "1"), ""},
    {"collage", EntierLong, "00 00 00 00", Colle("{ 0x00, 0xC0, 0x3F }"),
     "« " FSI "{ 0x00, 0xC0, 0x3F }" PDI " » collé dans les octets 1 à 4 : 00 C0 3F 00"},
    {"collage_d_un_octet", EntierCourt, "00", Colle("7f"), "« " FSI "7f" PDI " » collé dans l'octet 1 : 7F"},
    {"collage_nan_signalant", ReelSimple, "00 00 00 00", Colle("01 00 80 7f"),
     "« " FSI "01 00 80 7f" PDI " » collé dans les octets 1 à 4 : 01 00 80 7F ; NaN signalant : pas de texte réel"},
    {"collage_refuse", EntierLong, "00 00 00 00", Colle("00;00"), "« " FSI "00;00" PDI " » refusé : valeur inchangée"},
    {"collage_hors_des_types_rien", 0, "00", Colle("00"), ""},
};
// Hex digits fill the value from its lowest byte up, so surplus leading digits are lost: six
// digits into one byte keep 56 and drop 4, and 1a2b3 in four bytes is 00 01 A2 B3. Characters that
// are not hex digits are skipped and quoted, the first by name and the rest by count. A binary box
// takes the last eight digits, so nine digits drop one, and a box the type does not show gives an
// empty line. A rejected paste leaves the value unchanged.
INSTANTIATE_TEST_SUITE_P(OctetsEnTexte, Explication, testing::ValuesIn(OctetsEnTexte), octets_test::NomDeLaLigne);

// The type list, the anatomy panel's steps and bits.
const Cas SansTexte[] = {
    {"type_un_octet", Entier, "00", Type(EntierCourt), "Type entier court : octet 1 relu sans conversion"},
    {"type_double", ReelSimple, "00 00 00 00 00 00 00 00", Type(ReelDouble),
     "Type réel double : octets 1 à 8 relus sans conversion"},
    {"type_nan_signalant", EntierLong, "01 00 80 7F", Type(ReelSimple),
     "Type réel simple précision : octets 1 à 4 relus sans conversion ; NaN signalant : pas de texte réel"},
    {"type_non_normalise", ReelDouble, "00 00 00 00 00 00 00 40 FF 3F", Type(ReelEtendu),
     "Type réel étendu : octets 1 à 10 relus sans conversion ; non normalisé : pas de texte réel"},
    // No item chosen in the list: the type stays, and the line says it again.
    {"type_aucun_reste", Entier, "34 12", Type(0), "Type entier : octets 1 à 2 relus sans conversion"},
    {"suivant_double_dixieme", ReelDouble, "9A 99 99 99 99 99 B9 3F", Voisin(true),
     "Suivant : le réel double juste au-dessus de 0,1 (écart 2^-56) : 0,10000000000000002, que 15 chiffres montrent "
     "encore « 0,1 »"},
    // 1 - 2^-53 is 0,99999999999999988898: its 16th digit rounds the 15 up to 1, and sixteen
    // nines are the fewest digits that read back to it
    {"precedent_double_un", ReelDouble, "00 00 00 00 00 00 F0 3F", Voisin(false),
     "Précédent : le réel double juste au-dessous de 1 (écart 2^-53) : 0,9999999999999999, que 15 chiffres montrent "
     "encore « 1 »"},
    // 1 + 2^-63 = 1,000000000000000000108…: 1 + 10^-19 is the one 20-digit decimal within half
    // a step of it
    {"suivant_etendu_un", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", Voisin(true),
     "Suivant : le réel étendu juste au-dessus de 1 (écart 2^-63) : 1,0000000000000000001, que 15 chiffres montrent "
     "encore « 1 »"},
    {"suivant_simple_un", ReelSimple, "00 00 80 3F", Voisin(true),
     "Suivant : le réel simple précision juste au-dessus de 1 (écart 2^-23) : 1,00000011920929"},
    {"suivant_double_zero", ReelDouble, "00 00 00 00 00 00 00 00", Voisin(true),
     "Suivant : le réel double juste au-dessus de 0 (écart 2^-1074) : 4,94065645841247E-324"},
    {"precedent_double_zero", ReelDouble, "00 00 00 00 00 00 00 00", Voisin(false),
     "Précédent : le réel double juste au-dessous de 0 (écart 2^-1074) : -4,94065645841247E-324"},
    {"suivant_plus_grand_double", ReelDouble, "FF FF FF FF FF FF EF 7F", Voisin(true),
     "Suivant : le réel double juste au-dessus de 1,79769313486232E308 : l'infini"},
    {"suivant_moins_infini", ReelDouble, "00 00 00 00 00 00 F0 FF", Voisin(true),
     "Suivant : le réel double juste au-dessus de moins l'infini : -1,79769313486232E308"},
    {"suivant_infini_aucun", ReelDouble, "00 00 00 00 00 00 F0 7F", Voisin(true),
     "Suivant : aucun réel double au-dessus de l'infini"},
    {"nan_sans_voisin", ReelDouble, "00 00 00 00 00 00 F8 7F", Voisin(false), "Précédent : NAN n'a pas de voisin"},
    {"suivant_reel6_zero", Reel, "00 00 00 00 00 00", Voisin(true),
     "Suivant : le réel juste au-dessus de 0 (écart 2^-128) : 2,93873587705572E-39"},
    {"precedent_reel6_plus_petit", Reel, "01 00 00 00 00 00", Voisin(false),
     "Précédent : le réel juste au-dessous de 2,93873587705572E-39 (écart 2^-128) : 0"},
    {"suivant_reel6_plus_grand_aucun", Reel, "FF FF FF FF FF 7F", Voisin(true),
     "Suivant : aucun réel au-dessus de 1,70141183460314E38"},
    {"suivant_entier", EntierCourt, "2C", Voisin(true), "Suivant : 44 + 1 = 45"},
    {"suivant_entier_revient_a_0", EntierCourt, "FF", Voisin(true), "Suivant : 255 + 1 = 0 modulo 256"},
    {"precedent_entier_revient_au_plus_grand", Entier, "00 00", Voisin(false), "Précédent : 0 - 1 = 65535 modulo 65536"},
    {"bit_de_signe", ReelDouble, "00 00 00 00 00 00 F8 3F", Bit(63), "Bit 63 (signe) mis à 1"},
    {"bit_0_entier", EntierCourt, "00", Bit(0), "Bit 0 (valeur) mis à 1"},
    {"bit_0_infini_devient_nan_signalant", ReelSimple, "00 00 80 7F", Bit(0),
     "Bit 0 (mantisse) mis à 1 ; NaN signalant : pas de texte réel"},
    {"bit_entier_efface", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", Bit(63),
     "Bit 63 (bit entier) mis à 0 ; non normalisé : pas de texte réel"},
    {"bit_hors_du_type_rien", EntierCourt, "00", Bit(8), ""},
    {"signe_entier_court", EntierCourt, "05", Oppose(), "Changer le signe : 5 devient -5 (complément à deux modulo 256)"},
    {"signe_plus_petit_entier", Entier, "00 80", Oppose(),
     "Changer le signe : -32768 devient -32768 (complément à deux modulo 65536)"},
    {"signe_simple", ReelSimple, "00 00 C0 3F", Oppose(), "Changer le signe : 1,5 devient -1,5 (bit de signe mis à 1)"},
    {"signe_moins_infini", ReelDouble, "00 00 00 00 00 00 F0 FF", Oppose(),
     "Changer le signe : moins l'infini devient l'infini (bit de signe mis à 0)"},
    {"signe_zero_reel6", Reel, "00 00 00 00 00 00", Oppose(), "Changer le signe : 0 devient 0 (bit de signe mis à 1)"},
    {"signe_nan_signalant", ReelSimple, "01 00 80 7F", Oppose(),
     "Changer le signe : (NaN signalant) devient (NaN signalant) (bit de signe mis à 1) ; NaN signalant : pas de "
     "texte réel"},
    {"signe_hors_des_types_rien", 0, "05", Oppose(), ""},
    {"adopte_entier", EntierCourt, "00", Adopte(EntierCourt, "FF"), "Valeur adoptée en entier court : 255"},
    {"adopte_reel_d_un_autre_type", EntierCourt, "00", Adopte(ReelDouble, "34 33 33 33 33 33 D3 3F"),
     "Valeur adoptée en réel double : 0,3"},
    {"adopte_nan_signalant", EntierCourt, "00", Adopte(ReelSimple, "01 00 80 7F"),
     "Valeur adoptée en réel simple précision : (NaN signalant) ; NaN signalant : pas de texte réel"},
    // Ranks in the order of the "Valeurs remarquables" menu.
    {"remarquable_plus_grand_double", ReelDouble, "00 00 00 00 00 00 F0 3F", Remarquable(7),
     "Valeur remarquable « plus grand fini » : 1,79769313486232E308"},
    {"remarquable_moins_infini", ReelDouble, "00 00 00 00 00 00 F0 3F", Remarquable(9),
     "Valeur remarquable « moins infini » : moins l'infini"},
    {"remarquable_nan_signalant", ReelSimple, "00 00 80 3F", Remarquable(11),
     "Valeur remarquable « NaN signalant » : (NaN signalant) ; NaN signalant : pas de texte réel"},
    {"remarquable_non_normalise", ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F", Remarquable(16),
     "Valeur remarquable « non normalisé » : (non normalisé) ; non normalisé : pas de texte réel"},
    // 0,1 in 40 bits is CCCCCCCCCD × 2^-43 = 0,10000000000002273…
    {"remarquable_dixieme_reel6", Reel, "81 00 00 00 00 00", Remarquable(7),
     "Valeur remarquable « 0,1 » : 0,100000000000023"},
    {"remarquable_hors_de_la_liste_rien", ReelDouble, "00 00 00 00 00 00 F0 3F", Remarquable(15), ""},
    {"remarquable_sous_un_entier_rien", EntierLong, "00 00 00 00", Remarquable(0), ""},
};
// Integer steps wrap modulo 2^(8n): 255 + 1 gives 0 and 0 - 1 gives 65535. The smallest positive
// double, 2^-1074, is also its step from 0. A six-byte real of 01 followed by zeros is that type's
// smallest, with 0 below it. Setting bit 0 of single infinity 7F800000 gives 7F800001, a
// signalling NaN. Clearing bit 63 of extended 1 leaves a non-normalised value. Both values are
// kept, and the line adds that they have no real text. Negating -32768 gives itself, and the
// six-byte zero gains its sign bit yet still reads 0.
INSTANTIATE_TEST_SUITE_P(SansTexte, Explication, testing::ValuesIn(SansTexte), octets_test::NomDeLaLigne);

// What each action leaves besides its line: the value, bytes 1 to 10 and the type, and the error
// a refused action raises once the window has shown the line and stored the value.
enum class Erreur { Aucune, PasUnNombre, Debordement, CollageRefuse };

// A row of the side-effects table: the starting type and bytes and the action, then the type, the
// ten bytes in hex and the error expected afterwards.
struct CasIssue {
    const char* nom;
    std::uint8_t type;
    const char* octets;  // bytes 1.. before the action; the others hold the marker A5
    Action action;
    std::uint8_t typeApres;
    const char* apres;  // bytes 1 to 10 afterwards
    Erreur erreur;
};

// Maps what Issue::Leve throws onto the enum, and a normal return means no error. Handlers are
// tried in order, so EConvertError and EOverflow are matched before the general Exception handler.
// Any other Exception must begin with the paste reader's message, or the expectation fails.
Erreur ErreurLevee(const Issue& issue) {
    try {
        issue.Leve();
    } catch (const EConvertError&) {
        return Erreur::PasUnNombre;
    } catch (const EOverflow&) {
        return Erreur::Debordement;
    } catch (const Exception& e) {
        // The paste reader's own French message, which the error box shows.
        EXPECT_EQ(std::string(e.what()).rfind("Ce texte n'est pas une suite d'octets.", 0), 0u) << e.what();
        return Erreur::CollageRefuse;
    }
    return Erreur::Aucune;
}

class IssueDesActions : public testing::TestWithParam<CasIssue> {};

// The action runs once and its Issue is checked three ways: the type, all ten bytes (so the A5
// marker reveals writes past the type), and the error that Leve raises.
TEST_P(IssueDesActions, ValeurEtErreur) {
    const CasIssue& c = GetParam();
    SeparateurFixe virgule(',');
    const Issue issue = c.action(EtatDepuisHexa(c.type, c.octets));
    EXPECT_EQ(issue.etat.TypeCourant, c.typeApres);
    EXPECT_EQ(reels_outils::Hexa(issue.etat, 10), c.apres);
    EXPECT_EQ(ErreurLevee(issue), c.erreur);
}

// Worked bytes: 300 keeps 2C (44), and 5 negated in one byte is FB (256 - 5 = 251). The double
// just below 1 is 3FF0000000000000 minus one, 3FEFFFFFFFFFFFFF, stored low byte first. Under
// Intel, $1g2 yields 0x0012, stored as 12 00. Refused reads and pastes keep the starting bytes and
// still raise their error.
const CasIssue Issues[] = {
    {"decimal_300_modulo_256", EntierCourt, "00", NonSigne("300"), EntierCourt, "2C A5 A5 A5 A5 A5 A5 A5 A5 A5",
     Erreur::Aucune},
    {"decimal_sous_un_reel_rien", ReelSimple, "00 00 80 3F", Signe("5"), ReelSimple,
     "00 00 80 3F A5 A5 A5 A5 A5 A5", Erreur::Aucune},
    // 1,5 as a single is 3FC00000.
    {"reel_un_et_demi", ReelSimple, "00 00 00 00", ReelLu("1,5"), ReelSimple, "00 00 C0 3F A5 A5 A5 A5 A5 A5",
     Erreur::Aucune},
    {"reel_pas_un_nombre_inchange", ReelDouble, "00 00 00 00 00 00 F0 3F", ReelLu("abc"), ReelDouble,
     "00 00 00 00 00 00 F0 3F A5 A5", Erreur::PasUnNombre},
    {"reel_debordement_inchange", ReelDouble, "00 00 00 00 00 00 F0 3F", ReelLu("1E309"), ReelDouble,
     "00 00 00 00 00 00 F0 3F A5 A5", Erreur::Debordement},
    {"hexa_premier_groupe_en_haut", Entier, "00 00", Hexa("$1g2", Intel), Entier, "12 00 A5 A5 A5 A5 A5 A5 A5 A5",
     Erreur::Aucune},
    // Under Motorola box 1 shows byte 2.
    {"binaire_boite_1_octet_2", Entier, "00 00", Binaire(1, "10 1"), Entier, "00 05 A5 A5 A5 A5 A5 A5 A5 A5",
     Erreur::Aucune},
    {"type_relu_sans_conversion", EntierCourt, "00 00 00 00 00 00 F0 3F", Type(ReelDouble), ReelDouble,
     "00 00 00 00 00 00 F0 3F A5 A5", Erreur::Aucune},
    {"suivant_revient_a_0", EntierCourt, "FF", Voisin(true), EntierCourt, "00 A5 A5 A5 A5 A5 A5 A5 A5 A5",
     Erreur::Aucune},
    {"precedent_double_un", ReelDouble, "00 00 00 00 00 00 F0 3F", Voisin(false), ReelDouble,
     "FF FF FF FF FF FF EF 3F A5 A5", Erreur::Aucune},
    {"bit_de_signe_du_double", ReelDouble, "00 00 00 00 00 00 F8 3F", Bit(63), ReelDouble,
     "00 00 00 00 00 00 F8 BF A5 A5", Erreur::Aucune},
    // The value is stored even though it has no real text: the refresh reports that.
    {"bit_0_infini_nan_signalant", ReelSimple, "00 00 80 7F", Bit(0), ReelSimple, "01 00 80 7F A5 A5 A5 A5 A5 A5",
     Erreur::Aucune},
    {"signe_de_5", EntierCourt, "05", Oppose(), EntierCourt, "FB A5 A5 A5 A5 A5 A5 A5 A5 A5", Erreur::Aucune},
    {"collage_complete_de_zeros", EntierLong, "11 22 33 44", Colle("{ 0x00, 0xC0, 0x3F }"), EntierLong,
     "00 C0 3F 00 A5 A5 A5 A5 A5 A5", Erreur::Aucune},
    {"collage_refuse_inchange", EntierLong, "11 22 33 44", Colle("00;00"), EntierLong,
     "11 22 33 44 A5 A5 A5 A5 A5 A5", Erreur::CollageRefuse},
    // Bytes 1..n of the value chosen, the others and the type kept.
    {"remarquable_plus_grand_fini", ReelDouble, "00 00 00 00 00 00 F0 3F", Remarquable(7), ReelDouble,
     "FF FF FF FF FF FF EF 7F A5 A5", Erreur::Aucune},
    {"remarquable_pi_simple", ReelSimple, "00 00 00 00", Remarquable(12), ReelSimple,
     "DB 0F 49 40 A5 A5 A5 A5 A5 A5", Erreur::Aucune},
    {"remarquable_pseudo_nan", ReelEtendu, "00 00 00 00 00 00 00 00 00 00", Remarquable(18), ReelEtendu,
     "00 00 00 00 00 00 00 40 FF 7F", Erreur::Aucune},
    {"remarquable_hors_de_la_liste_inchange", Reel, "81 00 00 00 00 00", Remarquable(8), Reel,
     "81 00 00 00 00 00 A5 A5 A5 A5", Erreur::Aucune},
    {"remarquable_sous_un_entier_inchange", EntierCourt, "07", Remarquable(0), EntierCourt,
     "07 A5 A5 A5 A5 A5 A5 A5 A5 A5", Erreur::Aucune},
};
INSTANTIATE_TEST_SUITE_P(Actions, IssueDesActions, testing::ValuesIn(Issues), octets_test::NomDeLaLigne);

// Numbers in the line follow the user's decimal separator, as the real field does.
TEST(ExplicationSeparateur, Point) {
    // A point separator changes only how numbers are written in the line. The typed 0,5 is still
    // read, and the maximum double is written 1.79769313486232E308.
    SeparateurFixe point('.');
    EXPECT_EQ(SaisieReelle(EtatDepuisHexa(ReelSimple, "00 00 00 00"), "0,5").explication, "« " FSI "0,5" PDI " » lu : 0.5 ; exact");
    EXPECT_EQ(Pression(EtatDepuisHexa(ReelDouble, "00 00 00 00 00 00 00 00"), Bouton::MaxiReel).explication,
              "Valeur maximum du réel double : 1.79769313486232E308");
}

TEST(ExplicationOrdre, DeuxOrdres) {
    // The order is that of the views alone: what is typed in hexadecimal is read the same way.
    EXPECT_EQ(ExpliqueOrdre(OrdreOctets::Intel), "Ordre Intel des vues des octets : octet de plus petite adresse en "
                                                 "tête ; l'hexadécimal se saisit toujours poids fort en tête");
    EXPECT_EQ(ExpliqueOrdre(OrdreOctets::Motorola), "Ordre Motorola des vues des octets : octet de plus grande adresse "
                                                    "en tête ; l'hexadécimal se saisit toujours poids fort en tête");
}

// Each button's line and the bytes it leaves, bytes 1 to 10; a button of the other family does
// nothing and has no line.
struct CasBouton {
    const char* nom;
    Bouton bouton;
    std::uint8_t type;
    const char* ligne;
    const char* apres;
};

class ExplicationBouton : public testing::TestWithParam<CasBouton> {};

// Every case starts from byte 1 at 55 with the marker beyond. A button of the other family must
// therefore leave 55 A5 and an empty line, and no case sets the error flag.
TEST_P(ExplicationBouton, LigneEtOctets) {
    const CasBouton& c = GetParam();
    SeparateurFixe virgule(',');
    const Issue issue = Pression(EtatDepuisHexa(c.type, "55"), c.bouton);
    EXPECT_EQ(issue.explication, c.ligne);
    EXPECT_EQ(reels_outils::Hexa(issue.etat, 10), c.apres);
    EXPECT_FALSE(issue.erreur);
}

// Tout à Zéro and Tout à Un write all ten bytes whatever the type, while the extremes stop at n
// bytes. The minimum real is the maximum with its sign bit set, so the double's top bytes read EF
// FF instead of EF 7F.
const CasBouton Boutons[] = {
    {"tout_a_zero", Bouton::ToutAZero, Entier, "Tout à Zéro : les 10 octets à 0", "00 00 00 00 00 00 00 00 00 00"},
    {"tout_a_un", Bouton::ToutAUn, ReelDouble, "Tout à Un : les 10 octets à FF", "FF FF FF FF FF FF FF FF FF FF"},
    {"mini_non_signe", Bouton::MiniNonSigne, EntierCourt, "Valeur minimum non signée de l'entier court : 0",
     "00 A5 A5 A5 A5 A5 A5 A5 A5 A5"},
    {"maxi_non_signe", Bouton::MaxiNonSigne, EntierLong, "Valeur maximum non signée de l'entier long : 4294967295",
     "FF FF FF FF A5 A5 A5 A5 A5 A5"},
    {"mini_signe", Bouton::MiniSigne, Entier, "Valeur minimum signée de l'entier : -32768",
     "00 80 A5 A5 A5 A5 A5 A5 A5 A5"},
    {"maxi_signe", Bouton::MaxiSigne, EntierCourt, "Valeur maximum signée de l'entier court : 127",
     "7F A5 A5 A5 A5 A5 A5 A5 A5 A5"},
    {"mini_reel", Bouton::MiniReel, ReelDouble, "Valeur minimum du réel double : -1,79769313486232E308",
     "FF FF FF FF FF FF EF FF A5 A5"},
    {"maxi_reel_etendu", Bouton::MaxiReel, ReelEtendu, "Valeur maximum du réel étendu : 1,18973149535723E4932",
     "FF FF FF FF FF FF FF FF FE 7F"},
    {"maxi_non_signe_sous_un_reel", Bouton::MaxiNonSigne, ReelSimple, "", "55 A5 A5 A5 A5 A5 A5 A5 A5 A5"},
    {"maxi_reel_sous_un_entier", Bouton::MaxiReel, EntierCourt, "", "55 A5 A5 A5 A5 A5 A5 A5 A5 A5"},
};
INSTANTIATE_TEST_SUITE_P(Boutons, ExplicationBouton, testing::ValuesIn(Boutons), octets_test::NomDeLaLigne);

// Whatever was typed, the line quotes it short: the megabyte of the issue's example, its
// control characters shown.
TEST(ExplicationTexteLong, MegaOctetCite) {
    // The text is 3 + 1048570 + 3 = 1048576 characters, which is 2^20. The line quotes its first
    // and last three characters around an ellipsis and gives the length with spaced thousands.
    // Read as hex, only the last two digits, 89, fit the byte, so 1048574 are lost.
    std::string texte = "123" + std::string(1048570, '0') + "789";
    EXPECT_EQ(SaisieHexa(EtatDepuisHexa(EntierCourt, "00"), OrdreOctets::Motorola, texte).explication,
              "« " FSI "123…789" PDI " » (1 048 576 caractères) lu : 89 ; 1 048 574 chiffres de trop, perdus en tête");
    // A NUL and a newline placed inside the text show as ␀ and ␊ in the quote, and the decimal
    // reading stops at the NUL after the 1.
    texte[1] = '\0';
    texte[texte.size() - 2] = '\n';
    EXPECT_EQ(SaisieDecimale(EtatDepuisHexa(EntierCourt, "00"), ChampDecimal::NonSigne, texte).explication,
              "« " FSI "1␀3…7␊9" PDI " » (1 048 576 caractères) lu jusqu'à « " FSI "␀" PDI " » : 1");
}

}  // namespace
