// Every action, for any value and any text: it never throws, its status line is valid UTF-8 of
// bounded length whatever the text holds, shows no control character and no character that would
// hide or reorder the line, and quotes the text the user typed. The value it leaves is what the
// field's reader makes of the text, and where the line names what a field then shows, that is
// what the field's writer makes of that value; a refused action leaves the value as it was.
//
// Input: the type code in bits 0-2, the byte order in bit 3 (Intel when set), the separator in
// bit 4 ("," when set, else "."); a box and bit number; then the ten bytes of the value, then
// the text (NULs and bytes above 127 included).
#include <string>
#include <string_view>

#include "fuzz/propriete.h"

using namespace core;

namespace {

constexpr std::size_t Entete = 1 + 1 + 10;

// The longest line: a quote of 24 characters of at most 13 bytes each ("‹U+E0001›"), a quoted
// stop character, and the longest phrases around numbers of at most 25 characters.
constexpr std::size_t LongueurMaximale = 1024;

// RFC 3629, byte by byte: the ranges each position of a sequence may take.
bool EstUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto o = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
        const unsigned c = o(0);
        std::size_t n;
        unsigned bas = 0x80, haut = 0xBF;
        if (c <= 0x7F) {
            n = 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            bas = c == 0xE0 ? 0xA0 : 0x80;
            haut = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            bas = c == 0xF0 ? 0x90 : 0x80;
            haut = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            const unsigned limiteBasse = k == 1 ? bas : 0x80, limiteHaute = k == 1 ? haut : 0xBF;
            if (o(k) < limiteBasse || o(k) > limiteHaute) return false;
        }
        i += n;
    }
    return true;
}

// No byte below 32 nor DEL, no invisible format character, and none of the marks that turn the
// direction of what follows but the isolates of the quotations, each "« " FSI … PDI " »" opened
// and closed once, none nested.
bool EstAffichable(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    for (std::string_view marque : {"\u061C", "\u200E", "\u200F", "\u202A", "\u202B", "\u202C", "\u202D", "\u202E",
                                    "\u2066", "\u2067", "\u200B", "\u200D", "\uFEFF", "\U000E0001"})
        if (s.find(marque) != std::string_view::npos) return false;
    constexpr std::string_view Fsi = "\u2068", Pdi = "\u2069";
    bool ouvert = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::string_view reste = s.substr(i);
        if (reste.starts_with(Fsi)) {
            if (ouvert || !s.substr(0, i).ends_with("« ")) return false;
            ouvert = true;
        } else if (reste.starts_with(Pdi)) {
            if (!ouvert || !reste.substr(Pdi.size()).starts_with(" »")) return false;
            ouvert = false;
        }
    }
    return !ouvert;
}

void Verifie(const std::string& ligne) {
    fuzz::Exige(EstUtf8(ligne), "la ligne est en UTF-8 valide");
    fuzz::Exige(ligne.size() <= LongueurMaximale, "la ligne reste courte");
    fuzz::Exige(EstAffichable(ligne), "la ligne ne montre ni contrôle ni marque de sens");
}

bool MemeValeur(const Etat& a, const Etat& b) { return a.Valeur == b.Valeur && a.TypeCourant == b.TypeCourant; }

// A line that names what the field shows ends with it.
bool FinitPar(const std::string& ligne, const std::string& vue) {
    const std::string fin = " : " + vue;
    return ligne.ends_with(fin) || ligne.find(fin + " ") != std::string::npos;
}

void Lectures(const Etat& avant, OrdreOctets ordre, int boite, std::string_view texte) {
    const std::string citation = Citation(texte);
    Verifie(citation);

    for (const ChampDecimal champ : {ChampDecimal::NonSigne, ChampDecimal::Signe}) {
        const Issue issue = SaisieDecimale(avant, champ, texte);
        const std::string& ligne = issue.explication;
        Verifie(ligne);
        Etat apres = avant;
        (champ == ChampDecimal::NonSigne ? LitNonSigne : LitSigne)(apres, texte);
        fuzz::Exige(!issue.erreur && MemeValeur(issue.etat, apres), "un champ décimal garde ce que son lecteur lit");
        if (!EstEntier(avant)) continue;
        fuzz::Exige(ligne.starts_with(citation), "la ligne d'un champ décimal cite le texte");
        const std::string vue = champ == ChampDecimal::NonSigne ? DecimalNonSigne(apres) : DecimalSigne(apres);
        fuzz::Exige(ligne.ends_with(" : " + vue) || ligne.ends_with(" : " + vue + " (aucun chiffre)"),
                    "la ligne finit par ce que le champ décimal montre");
    }

    const Issue reel = SaisieReelle(avant, texte);
    Verifie(reel.explication);
    fuzz::Exige(!reel.erreur || MemeValeur(reel.etat, avant), "un réel refusé laisse la valeur");
    if (EstReel(avant)) {
        fuzz::Exige(reel.explication.starts_with(citation) || reel.explication.starts_with("Débordement : "),
                    "la ligne du réel cite le texte");
    }

    const Issue hexa = SaisieHexa(avant, ordre, texte);
    Verifie(hexa.explication);
    Etat apres = avant;
    LitHexa(apres, texte);
    fuzz::Exige(!hexa.erreur && MemeValeur(hexa.etat, apres), "l'hexadécimal garde ce que son lecteur lit");
    fuzz::Exige(hexa.explication.starts_with(citation) && FinitPar(hexa.explication, HexaSaisie(apres)),
                "la ligne de l'hexadécimal cite le texte et dit les octets lus");

    const Issue collage = Collage(avant, texte);
    Verifie(collage.explication);
    fuzz::Exige(collage.explication.starts_with(citation), "la ligne d'un collage cite le texte");
    fuzz::Exige(!collage.erreur || MemeValeur(collage.etat, avant), "un collage refusé laisse la valeur");

    const Issue binaire = SaisieBinaire(avant, ordre, boite, texte);
    Verifie(binaire.explication);
    apres = avant;
    LitBinaire(apres, texte, boite, ordre);
    fuzz::Exige(!binaire.erreur && MemeValeur(binaire.etat, apres), "une boîte garde ce que son lecteur lit");
    const std::string octet = BinaireOctet(apres.Valeur[static_cast<std::size_t>(IndexOctet(avant, ordre, boite) - 1)]);
    fuzz::Exige(binaire.explication.starts_with(citation) && FinitPar(binaire.explication, octet),
                "la ligne d'une boîte cite le texte et dit l'octet lu");
}

void SansTexte(const Etat& avant, OrdreOctets ordre, int bit) {
    for (int b = 0; b <= static_cast<int>(Bouton::MaxiReel); ++b) {
        Verifie(Pression(avant, static_cast<Bouton>(b)).explication);
    }
    Verifie(ChoixDuType(avant, avant.TypeCourant).explication);
    Verifie(ExpliqueOrdre(ordre));
    Verifie(Pas(avant, true).explication);
    Verifie(Pas(avant, false).explication);
    Verifie(ChangementDeSigne(avant).explication);
    const Issue bascule = Bascule(avant, bit);
    Verifie(bascule.explication);
    fuzz::Exige(bascule.explication.empty() == (bit >= 8 * Taille(avant)), "chaque bit du type a sa ligne");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const fuzz::Entree entree(donnees, taille);
    if (!entree.Suffit(Entete)) return 0;
    const Etat avant = entree.EtatDepuis(0, 2);
    const OrdreOctets ordre = entree.Ordre(0);
    SeparateurDecimal = (entree.Octet(0) & 16) != 0 ? ',' : '.';
    const int n = Taille(avant);

    Lectures(avant, ordre, 1 + entree.Octet(1) % n, entree.Texte(Entete));
    SansTexte(avant, ordre, entree.Octet(1) % (8 * n + 8));
    return 0;
}
