// The two byte views: the hexadecimal field and the binary boxes.
//
// Input: a type code (any of the seven) with the byte order in bit 3, a box number, the
// ten bytes of the value, then the text read.
#include <algorithm>
#include <string>

#include "fuzz/propriete.h"

using namespace core;

namespace {

constexpr std::size_t Entete = 1 + 1 + 10;

bool EstFormeHexa(const std::string& t, int n) {
    if (t.size() != static_cast<std::size_t>(3 * n - 1)) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        const bool attendu = i % 3 == 2 ? c == ' ' : (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        if (!attendu) return false;
    }
    return true;
}

void Hexa(const Etat& avant, OrdreOctets ordre, std::string_view texte) {
    const int n = Taille(avant);
    Etat e = avant;
    LitHexa(e, texte);
    fuzz::Exige(fuzz::HorsTailleIntacts(avant, e), "le lecteur hexadécimal n'écrit que les octets 1..n");

    // Focus on the field puts the edit form in it; reading it back keeps the value.
    const std::string saisie = HexaSaisie(avant);
    const std::string affichage = HexaAffichage(avant, ordre);
    fuzz::Exige(EstFormeHexa(saisie, n) && EstFormeHexa(affichage, n), "n groupes de deux chiffres majuscules");
    e = avant;
    LitHexa(e, saisie);
    fuzz::Exige(e.Valeur == avant.Valeur, "la forme de saisie se relit en la même valeur");

    // The display form is the edit form under Motorola and its groups reversed under Intel.
    std::string groupes_inverses;
    for (int k = n; k >= 1; --k) groupes_inverses += saisie.substr(3 * static_cast<std::size_t>(k - 1), 2) + (k > 1 ? " " : "");
    fuzz::Exige(affichage == (ordre == OrdreOctets::Motorola ? saisie : groupes_inverses),
                "la forme d'affichage suit l'ordre des octets");
}

void Binaire(const Etat& avant, OrdreOctets ordre, int k, std::string_view texte) {
    const int n = Taille(avant);
    const int octet = IndexOctet(avant, ordre, k);
    fuzz::Exige(octet >= 1 && octet <= n, "la boîte k montre un des octets 1..n");
    Etat e = avant;
    LitBinaire(e, texte, k, ordre);
    for (int j = 1; j <= 10; ++j)
        fuzz::Exige(j == octet || e.Valeur[j - 1] == avant.Valeur[j - 1], "une boîte n'écrit que son octet");
    fuzz::Exige(e.TypeCourant == avant.TypeCourant, "une boîte ne change pas le type");

    const std::string boite = BinaireOctet(avant.Valeur[octet - 1]);
    fuzz::Exige(boite.size() == 9 && boite[4] == ' ', "une boîte montre huit chiffres, un espace après le quatrième");
    e = avant;
    LitBinaire(e, boite, k, ordre);
    fuzz::Exige(e.Valeur == avant.Valeur, "le texte d'une boîte se relit en le même octet");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const fuzz::Entree entree(donnees, taille);
    if (!entree.Suffit(Entete)) return 0;
    const Etat avant = entree.EtatDepuis(0, 2);
    const OrdreOctets ordre = entree.Ordre(0);
    const int k = 1 + entree.Octet(1) % Taille(avant);
    const std::string_view texte = entree.Texte(Entete);

    Hexa(avant, ordre, texte);
    Binaire(avant, ordre, k, texte);
    return 0;
}
