// The real field's reader, under every type: what it refuses, what it writes, the sign of what
// it reads and the text of what it read, read again.
//
// Input: a type code (any of the seven) with the separator in bit 3 ("," when set, else
// "."), the ten bytes of the value, then the text read.
#include <algorithm>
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

// The sign bit of all four real formats is the top bit of their last byte.
bool SigneNegatif(const Etat& e) { return (e.Valeur[Taille(e) - 1] & 0x80) != 0; }

// The sign is the text's own: a "-" after the leading blanks. A zero of the 6-byte real, six zero
// bytes, has none.
void SigneDuTexte(const Etat& lu, std::string_view texte) {
    const std::size_t debut = texte.find_first_not_of(' ');
    const bool moins = debut != std::string_view::npos && texte[debut] == '-';
    if (lu.TypeCourant == Reel && lu.Valeur[0] == 0) {
        fuzz::Exige(std::all_of(lu.Valeur.begin(), lu.Valeur.begin() + 6, [](std::uint8_t b) { return b == 0; }),
                    "le zéro du réel de 6 octets est six octets nuls");
        return;
    }
    fuzz::Exige(SigneNegatif(lu) == moins, "le signe lu est le « - » du texte");
}

bool ChampExposantNul(const Etat& e) {
    return e.TypeCourant == ReelEtendu && e.Valeur[8] == 0 && (e.Valeur[9] & 0x7F) == 0;
}

// Text -> bytes -> text -> bytes. The text shown for what was read reads back to the same text.
// The single (but for its negative zero, shown "0") and the 6-byte real, whose values fifteen
// digits tell apart, read back to the same bytes; a double or an extended value may read back to
// a neighbour of the same text. Two ends give way: the largest doubles show a text that rounds
// past them and overflows, and an extended value just above the smallest normal may show a text
// below it, which reads back as a denormal, shown "0".
void TexteStable(const Etat& lu, const std::string& texte) {
    Etat relu = lu;
    try {
        LitReel(relu, texte);
    } catch (const EOverflow&) {
        const std::string plusGrand = std::string("1") + SeparateurDecimal + "79769313486232E308";
        fuzz::Exige(lu.TypeCourant == ReelDouble && texte.substr(texte[0] == '-') == plusGrand,
                    "seul le texte des plus grands doubles déborde à la relecture");
        return;
    } catch (...) {
        fuzz::Exige(false, "le texte d'une valeur lue se relit");
    }
    const bool zeroNegatifSimple = lu.TypeCourant == ReelSimple && texte == "0" && SigneNegatif(lu);
    if ((lu.TypeCourant == ReelSimple && !zeroNegatifSimple) || lu.TypeCourant == Reel)
        fuzz::Exige(relu.Valeur == lu.Valeur, "simple et réel de 6 octets se relisent en les mêmes octets");
    if (!ChampExposantNul(relu))
        fuzz::Exige(ReelEnTexte(relu) == texte, "le texte relu s'écrit comme avant");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const fuzz::Entree entree(donnees, taille);
    if (!entree.Suffit(Entete)) return 0;
    const Etat avant = entree.EtatDepuis(0, 1);
    SeparateurDecimal = (entree.Octet(0) & 8) != 0 ? ',' : '.';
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
    SigneDuTexte(e, texte);
    TexteStable(e, relu);
    return 0;
}
