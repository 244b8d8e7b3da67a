// The decimal fields of the integer types: the two readers and the two lenient readings.
//
// Input: a type code (any of the seven), the ten bytes of the value, eight bytes of a
// 64-bit number, then the text read.
#include <string>

#include "fuzz/propriete.h"

using namespace core;

namespace {

constexpr std::size_t Entete = 1 + 10 + 8;

// The low 8n bits of the reading land in bytes 1..n, and nothing else moves. Under a
// real type nothing at all moves.
void LectureCoupee(const Etat& avant, void (*lecteur)(Etat&, std::string_view), std::string_view texte,
                   std::uint64_t lecture) {
    Etat e = avant;
    lecteur(e, texte);
    fuzz::Exige(fuzz::HorsTailleIntacts(avant, e), "un lecteur décimal n'écrit que les octets 1..n");
    if (!EstEntier(avant)) {
        fuzz::Exige(e.Valeur == avant.Valeur, "un lecteur décimal n'écrit rien sous un type réel");
        return;
    }
    for (int k = 0; k < Taille(e); ++k, lecture >>= 8)
        fuzz::Exige(e.Valeur[k] == static_cast<std::uint8_t>(lecture), "les octets 1..n reçoivent la lecture coupée");
}

// The text that a writer makes of the value reads back to the same bytes.
void AllerRetour(const Etat& avant, std::string (*ecrivain)(const Etat&), void (*lecteur)(Etat&, std::string_view)) {
    if (!EstEntier(avant)) return;
    Etat e = avant;
    lecteur(e, ecrivain(avant));
    fuzz::Exige(e.Valeur == avant.Valeur, "le texte décimal d'une valeur se relit en les mêmes octets");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const fuzz::Entree entree(donnees, taille);
    if (!entree.Suffit(Entete)) return 0;
    Etat avant;
    avant.TypeCourant = static_cast<std::uint8_t>(1 + entree.Octet(0) % 7);
    avant.Valeur = entree.Valeur(1);
    const std::string_view texte = entree.Texte(Entete);

    const std::int32_t sur32 = LitEntier32(texte);
    const std::int64_t sur64 = LitEntier64(texte);
    const auto non_signe = avant.TypeCourant == EntierLong ? static_cast<std::uint64_t>(sur64)
                                                           : static_cast<std::uint64_t>(static_cast<std::uint32_t>(sur32));
    LectureCoupee(avant, LitNonSigne, texte, non_signe);
    LectureCoupee(avant, LitSigne, texte, static_cast<std::uint32_t>(sur32));
    AllerRetour(avant, DecimalNonSigne, LitNonSigne);
    AllerRetour(avant, DecimalSigne, LitSigne);

    // Both readings take the plain decimal text of any number of their width whole.
    std::uint64_t n = 0;
    for (std::size_t k = 0; k < 8; ++k) n = n << 8 | entree.Octet(11 + k);
    const auto n64 = static_cast<std::int64_t>(n);
    const auto n32 = static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
    fuzz::Exige(LitEntier64(std::to_string(n64)) == n64, "la lecture 64 bits relit tout entier de 64 bits");
    fuzz::Exige(LitEntier32(std::to_string(n32)) == n32, "la lecture 32 bits relit tout entier de 32 bits");
    return 0;
}
