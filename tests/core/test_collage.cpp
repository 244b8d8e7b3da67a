// The paste reader: every shape it takes, written out with the bytes it must give (byte 1
// first; the ten bytes start as A5, so a byte beyond n or a refused text's stray write shows),
// every refusal with what its message says, and texts of a megabyte.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/core.h"
#include "tests/core/octets_test.h"

namespace {

using namespace core;
using octets_test::PrintTo;

// One accepted paste: type sets how many bytes the value has, texte is what is pasted, and octets
// are the bytes expected afterwards.
struct CasAccepte {
    const char* nom;
    std::uint8_t type;
    std::string texte;
    std::vector<std::uint8_t> octets;  // bytes 1..n afterwards
};

class CollageAccepte : public testing::TestWithParam<CasAccepte> {};

TEST_P(CollageAccepte, OctetsUnAN) {
    const CasAccepte& c = GetParam();
    Etat e = octets_test::EtatAvec(c.type, {});
    std::string message;
    // The paste must succeed; on failure, the refusal message is printed to help find the cause.
    ASSERT_TRUE(ColleOctets(e, c.texte, message)) << message;
    // The whole value is compared with EtatMarque built from the expected bytes, not just bytes
    // 1..n. A paste that writes past byte n therefore differs from it.
    EXPECT_EQ(e.Valeur, octets_test::EtatMarque(c.type, c.octets).Valeur);
    EXPECT_EQ(e.TypeCourant, c.type);
}

// Four bytes: this fits EntierLong and ReelSimple, which the refusal messages below give as four
// bytes wide.
const std::vector<std::uint8_t> UnEtDemi{0x00, 0x00, 0xC0, 0x3F};  // the single 1,5

// Lists are read byte 1 first, but a single prefixed number is read highest byte first. So "0x00
// 0x00 0xc0 0x3f" and "0x3FC00000" give the same bytes, while "0xC03F" gives 3F C0 00 00. An odd
// count of digits in a number is read as if a leading 0 were added: "0x123" acts as 0x0123 and
// gives 23 01.
const CasAccepte Acceptes[] = {
    {"espaces", EntierLong, "00 00 c0 3f", UnEtDemi},
    {"deux_points", EntierLong, "00:00:C0:3F", UnEtDemi},
    {"colles", EntierLong, "0000c03f", UnEtDemi},
    {"par_deux_octets", EntierLong, "0000 c03f", UnEtDemi},
    {"virgules_tabulations_et_lignes", EntierLong, "00,\t00 ,\r\nc0::3f", UnEtDemi},
    {"blancs_autour", EntierLong, " \t\n00 00 C0 3F\r\n\v\f ", UnEtDemi},
    {"prefixes_0x", EntierLong, "0x00 0x00 0xc0 0x3f", UnEtDemi},
    {"prefixes_0X_et_virgules", EntierLong, "0X00,0X00,0XC0,0X3F", UnEtDemi},
    {"echappements_colles", EntierLong, "\\x00\\x00\\xc0\\x3f", UnEtDemi},
    {"echappements_X_separes", EntierLong, "\\X00 \\X00 \\XC0 \\X3F", UnEtDemi},
    {"tableau_c", EntierLong, "{ 0x00, 0x00, 0xC0, 0x3F }", UnEtDemi},
    {"tableau_c_serre", EntierLong, "{0x00,0x00,0xc0,0x3f}", UnEtDemi},
    {"tableau_c_virgule_finale", EntierLong, "{\n  0x00, 0x00,\n  0xC0, 0x3F,\n}", UnEtDemi},
    {"bytes_python", EntierLong, "b'\\x00\\x00\\xc0\\x3f'", UnEtDemi},
    {"bytes_python_guillemets", EntierLong, "B\"\\x00\\x00\\xC0\\x3F\"", UnEtDemi},
    {"fromhex", EntierLong, "bytes.fromhex('0000c03f')", UnEtDemi},
    {"fromhex_espaces", EntierLong, "bytes.fromhex( \"00 00 c0 3f\" )", UnEtDemi},
    {"struct_unpack_simple", ReelSimple, "struct.unpack('<f', bytes.fromhex('0000c03f'))[0]", UnEtDemi},
    {"struct_unpack_double", ReelDouble, "struct.unpack('<d', bytes.fromhex('000000000000f83f'))[0]",
     {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
    // The "d" of '<d' is no byte, nor the digits of the size in brackets.
    {"struct_avec_import", ReelDouble, "import struct; struct.unpack('<d', bytes.fromhex('9a9999999999b93f'))[0]",
     {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}},
    {"int_from_bytes", EntierCourt, "int.from_bytes(bytes.fromhex('ff'), 'little', signed=False)", {0xFF}},
    {"int_from_bytes_signe", EntierLong, "int.from_bytes( bytes.fromhex('0000c03f') , 'little' , signed = True )",
     UnEtDemi},
    {"int_from_bytes_sans_signe", EntierLong, "int.from_bytes(bytes.fromhex('0000c03f'), \"little\")", UnEtDemi},
    {"declaration_c_copiee", ReelDouble,
     "const unsigned char octets[8] = { 0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F };",
     {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}},
    {"declaration_c_sur_plusieurs_lignes", EntierLong, "const unsigned char v_2[ 4 ] =\n{\n  0x00, 0x00,\n  0xC0, 0x3F,\n};\n",
     UnEtDemi},
    // The size is not read: the list alone gives the bytes, here one and then zeros.
    {"declaration_c", EntierLong, "unsigned char t[] = { 0x3F }", {0x3F, 0, 0, 0}},
    {"dix_octets", ReelEtendu, "00 00 00 00 00 00 00 80 ff 3f", {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
    // Fewer bytes than n: the rest of 1..n becomes 0.
    {"moins_d_octets", ReelDouble, "c0 3f", {0xC0, 0x3F, 0, 0, 0, 0, 0, 0}},
    {"un_octet_prefixe", EntierLong, "0x3F", {0x3F, 0, 0, 0}},
    {"un_octet_sur_un", EntierCourt, "7f", {0x7F}},
    // A number: highest byte first, filled on the left.
    {"nombre", EntierLong, "0x3FC00000", UnEtDemi},
    {"nombre_minuscules", EntierLong, "0X3fc00000", UnEtDemi},
    {"nombre_court", EntierLong, "0xC03F", {0x3F, 0xC0, 0, 0}},
    {"nombre_impair", Entier, "0x123", {0x23, 0x01}},
    {"nombre_impair_large", EntierLong, "0x123", {0x23, 0x01, 0, 0}},
    {"nombre_suffixe_u", EntierLong, "0x3FC00000u", UnEtDemi},
    {"nombre_suffixe_UL", EntierLong, "0x3FC00000UL", UnEtDemi},
    {"nombre_suffixe_uLL", EntierLong, "0x3FC00000uLL", UnEtDemi},
    {"nombre_suffixe_l", EntierLong, "0x3FC00000l", UnEtDemi},
    {"nombre_deux_chiffres_et_suffixe", EntierCourt, "0xFFu", {0xFF}},
    {"nombre_2n_chiffres", Entier, "0xBEEF", {0xEF, 0xBE}},
};

// Each row of Acceptes becomes one named instance of OctetsUnAN.
INSTANTIATE_TEST_SUITE_P(Formes, CollageAccepte, testing::ValuesIn(Acceptes), octets_test::NomDeLaLigne);

struct CasRefuse {
    const char* nom;
    std::uint8_t type;
    std::string texte;
    const char* motif;  // the start of the message, before what was expected
};

class CollageRefuse : public testing::TestWithParam<CasRefuse> {};

// A refused paste must return false and leave both the value and the current type exactly as they
// were.
TEST_P(CollageRefuse, MessageEtOctetsIntacts) {
    const CasRefuse& c = GetParam();
    Etat e = octets_test::EtatAvec(c.type, {});
    const Etat avant = e;
    std::string message;
    ASSERT_FALSE(ColleOctets(e, c.texte, message));
    EXPECT_EQ(e.Valeur, avant.Valeur);
    EXPECT_EQ(e.TypeCourant, avant.TypeCourant);
    // Only the start of the message is checked against motif. For the size refusals, motif holds
    // the whole first sentence with its counts.
    EXPECT_EQ(message.substr(0, std::string_view(c.motif).size()), c.motif) << message;
    // Every refusal, whatever its first sentence, must go on to describe the expected form.
    EXPECT_NE(message.find(" Attendu : au plus "), std::string::npos) << message;
}

// These three are message prefixes shared by many rows of Refuses.
constexpr const char* Forme = "Ce texte n'est pas une suite d'octets.";
constexpr const char* Vide = "Aucun octet à coller.";
constexpr const char* Impair = "Un octet s'écrit avec deux chiffres hexadécimaux, et ce texte en a un nombre impair.";

// Parity is judged per group, not over the whole text. "000 0c03f" has eight digits in all but a
// group of three, so it is refused as odd. A three-digit prefixed item inside a list, as in "0x123
// 0x45", is a form error, while "0x123" alone is a number. Leading zeros count toward the size:
// "0x003FC00000" has 10 digits against the 8 of an EntierLong. Non-ASCII input such as a no-break
// space, a full-width digit, an emoji or a right-to-left mark is refused as a form error, and so
// is a NUL byte.
const CasRefuse Refuses[] = {
    {"vide", EntierLong, "", Vide},
    {"blanc", EntierLong, " \t\r\n", Vide},
    {"separateurs_seuls", EntierLong, " , : ", Vide},
    {"accolades_vides", EntierLong, "{ }", Vide},
    {"bytes_vide", EntierLong, "b''", Vide},
    {"chiffres_impairs", EntierLong, "123", Impair},
    {"paires_decalees", EntierLong, "000 0c03f", Impair},
    {"prefixe_un_chiffre", EntierLong, "0x1", Impair},
    {"prefixes_un_chiffre", EntierLong, "0x1 0x2", Impair},
    {"echappement_un_chiffre", EntierLong, "\\x0", Impair},
    {"points_virgules", EntierLong, "00;00;c0;3f", Forme},
    {"tirets", EntierLong, "00-00-c0-3f", Forme},
    {"hexa_flottant", ReelSimple, "0x1.8p+0", Forme},
    {"hexa_flottant_f", ReelSimple, "0x1.8p+0f", Forme},
    {"decimal", ReelSimple, "1.5", Forme},
    {"echappement_imprimable", EntierLong, "b'\\x00\\x00\\xc0?'", Forme},
    {"echappement_imprimable_lettre", EntierLong, "b'\\x00A'", Forme},
    {"bytes_avec_espaces", EntierLong, "b'\\x00 \\x00'", Forme},
    {"prefixes_sans_separateur", EntierLong, "0x000x00", Forme},
    {"prefixe_colle_a_une_paire", EntierLong, "000x01", Forme},
    {"echappement_puis_prefixe", EntierLong, "\\x000x01", Forme},
    {"prefixe_trois_chiffres_en_liste", EntierLong, "0x123 0x45", Forme},
    {"echappement_trois_chiffres", EntierLong, "\\x123", Forme},
    {"prefixe_sans_chiffre", EntierLong, "0xg0", Forme},
    {"suffixe_inconnu", EntierLong, "0x3FC00000z", Forme},
    {"suffixe_trop_long", EntierLong, "0x3FC00000ulll", Forme},
    {"suffixe_sans_prefixe", EntierLong, "3FC00000u", Forme},
    {"declaration_c_taille_pas_un_nombre", EntierLong, "unsigned char t[4a] = { 0x00 };", Forme},
    {"declaration_c_sans_nom", EntierLong, "unsigned char [4] = { 0x00 };", Forme},
    {"declaration_c_nom_chiffre", EntierLong, "unsigned char 4t[4] = { 0x00 };", Forme},
    {"declaration_c_sans_egal", EntierLong, "unsigned char t[4] { 0x00 };", Forme},
    {"declaration_c_signee", EntierLong, "signed char t[4] = { 0x00 };", Forme},
    {"declaration_c_suite", EntierLong, "unsigned char t[4] = { 0x00 }; t[0]", Forme},
    {"declaration_c_nombre", EntierLong, "unsigned char t[4] = { 0x3FC00000 };", Forme},
    {"int_from_bytes_gros_boutiste", EntierLong, "int.from_bytes(bytes.fromhex('0000c03f'), 'big')", Forme},
    {"int_from_bytes_signe_inconnu", EntierLong, "int.from_bytes(bytes.fromhex('ff'), 'little', signed=Vrai)", Forme},
    {"import_autre_module", ReelSimple, "import os; struct.unpack('<f', bytes.fromhex('0000c03f'))[0]", Forme},
    {"accolade_ouverte", EntierLong, "{ 0x00, 0x00", Forme},
    {"nombre_en_accolades", EntierLong, "{ 0x3FC00000 }", Forme},
    {"fromhex_non_ferme", EntierLong, "bytes.fromhex('0000c03f'", Forme},
    {"fromhex_sans_guillemets", EntierLong, "bytes.fromhex(0000c03f)", Forme},
    {"struct_autre_format", EntierLong, "struct.unpack('<I', bytes.fromhex('0000c03f'))[0]", Forme},
    {"struct_sans_indice", ReelSimple, "struct.unpack('<f', bytes.fromhex('0000c03f'))", Forme},
    {"nul", EntierLong, std::string("00 00\0 c0", 9), Forme},
    {"emoji", EntierLong, "00 \xF0\x9F\x98\x80 00", Forme},
    {"marque_droite_a_gauche", EntierLong, "\xE2\x80\x8F" "00 00", Forme},
    {"espace_insecable", EntierLong, "00\xC2\xA0" "00", Forme},
    {"chiffre_pleine_chasse", EntierLong, "\xEF\xBC\x90\xEF\xBC\x90", Forme},
    {"trop_d_octets", EntierLong, "00 00 c0 3f 00", "Ce texte donne 5 octets ; le type « entier long » en a 4."},
    {"trop_d_octets_tableau", EntierCourt, "{ 0x00, 0x01 }", "Ce texte donne 2 octets ; le type « entier court » en a 1."},
    {"nombre_trop_long", EntierLong, "0x003FC00000",
     "Ce nombre a 10 chiffres hexadécimaux ; le type « entier long » en a 8."},
    {"nombre_trop_long_un_octet", EntierCourt, "0x123", "Ce nombre a 3 chiffres hexadécimaux ; le type « entier court » en a 2."},
};

INSTANTIATE_TEST_SUITE_P(Formes, CollageRefuse, testing::ValuesIn(Refuses), octets_test::NomDeLaLigne);

// The examples fit the type: never more bytes than it has.
TEST(CollageMessage, ExemplesALaTailleDuType) {
    // Each expected message gives at most four example bytes, taken from the end of 00 00 C0 3F.
    // With 1 byte the examples are "3F" and "0x3F". With 2 bytes they are "C0 3F" and "0x3FC0".
    // With 10 bytes they are still the four bytes and "0x3FC00000".
    const struct {
        std::uint8_t type;
        const char* attendu;
    } cas[] = {
        {EntierCourt, "Aucun octet à coller. Attendu : au plus 1 octet en hexadécimal, l'octet 1 en premier, séparés par "
                      "des espaces, des virgules ou des deux-points, par exemple « 3F » ou « { 0x3F } », ou un nombre, "
                      "par exemple « 0x3F »."},
        {Entier, "Aucun octet à coller. Attendu : au plus 2 octets en hexadécimal, l'octet 1 en premier, séparés par "
                 "des espaces, des virgules ou des deux-points, par exemple « C0 3F » ou « { 0xC0, 0x3F } », ou un "
                 "nombre, par exemple « 0x3FC0 »."},
        {ReelEtendu, "Aucun octet à coller. Attendu : au plus 10 octets en hexadécimal, l'octet 1 en premier, séparés "
                     "par des espaces, des virgules ou des deux-points, par exemple « 00 00 C0 3F » ou « { 0x00, 0x00, "
                     "0xC0, 0x3F } », ou un nombre, par exemple « 0x3FC00000 »."},
    };
    for (const auto& c : cas) {
        Etat e = octets_test::EtatAvec(c.type, {});
        std::string message;
        // An empty text is refused, and the whole message is compared, not only its start.
        EXPECT_FALSE(ColleOctets(e, "", message));
        EXPECT_EQ(message, c.attendu);
    }
}

TEST(CollageMessage, SansTypeRienNEstColle) {
    // Each of these codes is treated as no type chosen. Even the valid text "00" is refused, and
    // the value stays as it was.
    for (const std::uint8_t type : {0, 8, 255}) {
        Etat e = octets_test::EtatAvec(static_cast<std::uint8_t>(type), {});
        const Etat avant = e;
        std::string message;
        EXPECT_FALSE(ColleOctets(e, "00", message));
        EXPECT_EQ(e.Valeur, avant.Valeur);
        EXPECT_EQ(message, "Aucun type n'est choisi.");
    }
}

// The examples of every message paste as they stand.
TEST(CollageMessage, LesExemplesSeCollent) {
    // Walks every type code from EntierCourt through ReelEtendu. "?" is refused, so the message
    // that comes back carries the examples for that type.
    for (std::uint8_t type = EntierCourt; type <= ReelEtendu; ++type) {
        Etat e = octets_test::EtatAvec(type, {});
        std::string message;
        ASSERT_FALSE(ColleOctets(e, "?", message));
        // The start of each example is found with the size of "« ", which is more than two bytes
        // in UTF-8, so a hard-coded 2 would cut into the example.
        for (std::size_t ouvre = message.find("« "); ouvre != std::string::npos; ouvre = message.find("« ", ouvre + 1)) {
            const std::size_t debut = ouvre + std::string_view("« ").size();
            const std::string exemple = message.substr(debut, message.find(" »", debut) - debut);
            Etat essai = octets_test::EtatAvec(type, {});
            std::string refus;
            // Each example taken from a message must itself paste for the same type.
            EXPECT_TRUE(ColleOctets(essai, exemple, refus)) << int(type) << " « " << exemple << " » : " << refus;
        }
    }
}

// A megabyte of anything: refused with the bytes untouched, or read to the end.
TEST(CollageLong, UnMegaOctet) {
    // 1 << 20 is 1048576 characters, the count expected in the "nombre" message.
    constexpr std::size_t Mega = 1 << 20;
    // A fixed seed makes the random bytes the same on every run, so a failure can be repeated.
    std::mt19937 alea(7);
    std::string rebut(Mega, '\0');
    for (char& c : rebut) c = static_cast<char>(alea());
    // "a5 " is appended until the size reaches Mega. At three bytes per pair, 349525 pairs give
    // 1048575 bytes, which is still short, so 349526 pairs are written. That is the count the
    // "paires" message must state.
    const std::string paires = [] {
        std::string t;
        while (t.size() < Mega) t += "a5 ";
        return t;
    }();
    struct {
        const char* nom;
        std::string texte;
        const char* motif;
    } const cas[] = {
        {"rebut", rebut, "Ce texte n'est pas une suite d'octets."},
        {"blancs_puis_rebut", std::string(Mega, ' ') + "z", "Ce texte n'est pas une suite d'octets."},
        {"paires", paires, "Ce texte donne 349526 octets ; "},
        {"nombre", "0x" + std::string(Mega, '0'), "Ce nombre a 1048576 chiffres hexadécimaux ; "},
        {"blancs", std::string(Mega, '\n'), "Aucun octet à coller."},
    };
    for (const auto& c : cas) {
        // The value starts with two set bytes, so leaving it untouched is checked against
        // something other than an all-default value.
        Etat e = octets_test::EtatAvec(ReelEtendu, {0x01, 0x02});
        const Etat avant = e;
        std::string message;
        EXPECT_FALSE(ColleOctets(e, c.texte, message)) << c.nom;
        EXPECT_EQ(e.Valeur, avant.Valeur) << c.nom;
        // rfind(motif, 0) can only match at position 0, so this checks that the message starts
        // with motif.
        EXPECT_EQ(message.rfind(c.motif, 0), 0u) << c.nom << " : " << message;
    }
    // Blanks around a list are read to the end.
    Etat e = octets_test::EtatAvec(EntierCourt, {});
    std::string message;
    // Blanks of a megabyte on either side do not stop the list from being read. The single byte 7F
    // lands in the one-byte type.
    EXPECT_TRUE(ColleOctets(e, std::string(Mega, ' ') + "7f" + std::string(Mega, '\t'), message)) << message;
    EXPECT_EQ(e.Valeur, octets_test::EtatMarque(EntierCourt, {0x7F}).Valeur);
}

}  // namespace
