// The real field's reader, under every type.
//
// Input: a type code (any of the seven) with the separator in bit 3 ("," when set, else
// "."), the ten bytes of the value, then the text read.
#include <cstring>
#include <string>

#include "fuzz/propriete.h"

using namespace core;

namespace {

constexpr std::size_t Entete = 1 + 10;

std::string MessageAttendu(std::string_view texte) {
    std::string lu(texte);
    for (char& c : lu)
        if (c == '.' || c == ',') c = SeparateurDecimal;
    return "'" + lu + "' n'est pas une valeur en virgule flottante correcte";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const fuzz::Entree entree(donnees, taille);
    if (!entree.Suffit(Entete)) return 0;
    Etat avant;
    avant.TypeCourant = static_cast<std::uint8_t>(1 + (entree.Octet(0) & 7) % 7);
    SeparateurDecimal = (entree.Octet(0) & 8) != 0 ? ',' : '.';
    avant.Valeur = entree.Valeur(1);
    const std::string_view texte = entree.Texte(Entete);

    Etat e = avant;
    try {
        LitReel(e, texte);
    } catch (const EConvertError& erreur) {
        fuzz::Exige(EstReel(avant), "un type entier ne lit pas le texte réel");
        fuzz::Exige(e.Valeur == avant.Valeur && e.TypeCourant == avant.TypeCourant, "un texte invalide laisse les octets");
        // what() is a C string: a text holding a NUL is cited up to it.
        fuzz::Exige(std::strcmp(erreur.what(), MessageAttendu(texte).c_str()) == 0, "le message cite le texte lu");
        return 0;
    } catch (const EOverflow&) {
        fuzz::Exige(avant.TypeCourant != ReelEtendu && EstReel(avant), "seul un type plus étroit que l'étendu déborde");
        fuzz::Exige(e.Valeur == avant.Valeur && e.TypeCourant == avant.TypeCourant, "un débordement laisse les octets");
        return 0;
    } catch (...) {
        fuzz::Exige(false, "le lecteur réel ne lève qu'EConvertError ou EOverflow");
    }

    fuzz::Exige(fuzz::HorsTailleIntacts(avant, e), "le lecteur réel n'écrit que les octets 1..n");
    if (!EstReel(avant)) {
        fuzz::Exige(e.Valeur == avant.Valeur, "un type entier ne lit pas le texte réel");
        return 0;
    }
    // A value read is finite and in a form the writer takes: never an infinity, a NaN or an
    // unnormal.
    std::string relu;
    try {
        relu = ReelEnTexte(e);
    } catch (...) {
        fuzz::Exige(false, "une valeur lue s'écrit sans erreur");
    }
    fuzz::Exige(relu != "INF" && relu != "NAN", "une valeur lue est finie");
    return 0;
}
