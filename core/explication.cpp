// The actions that read a text: the four readers of the window's fields, each told by what it
// took from the text and what it kept, and bytes pasted.
#include "core/explication.h"

#include "core/anatomie.h"
#include "core/chiffres.h"
#include "core/citation.h"
#include "core/collage.h"
#include "core/copie.h"
#include "core/ecart.h"
#include "core/ecriture_decimale.h"
#include "core/etendu.h"
#include "core/explication_clauses.h"
#include "core/hexa_binaire.h"
#include "core/lectures.h"
#include "core/rationnel_gmp.h"
#include "core/reels.h"
#include "core/reels_extremes.h"
#include "core/texte_reel.h"

namespace core {

namespace {

using Fin = LectureEntiere::Fin;

// What a byte-view reader dropped: spaces separate groups and go unmentioned; every other
// character that is not a digit is counted once, by its first byte (UTF-8 continuation bytes,
// 10xxxxxx, are not counted again).
template <typename Filtre>
std::string Ecarts(std::string_view texte, Filtre estChiffre, std::size_t garde) {
    std::size_t chiffres = 0, ignores = 0, premier = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (estChiffre(c)) {
            ++chiffres;
        } else if (c != ' ' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            if (ignores++ == 0) premier = i;
        }
    }
    std::string s;
    if (chiffres == 0) s += " (aucun chiffre)";
    if (chiffres > garde) {
        const std::size_t perdus = chiffres - garde;
        s += " ; " + NombreGroupe(perdus) + (perdus == 1 ? " chiffre de trop, perdu" : " chiffres de trop, perdus") +
             " en tête";
    }
    if (ignores == 1) s += " ; " + CitationDuCaractere(texte, premier) + " ignoré";
    if (ignores > 1) {
        const std::size_t autres = ignores - 1;
        s += " ; " + CitationDuCaractere(texte, premier) + " et " + NombreGroupe(autres) +
             (autres == 1 ? " autre caractère" : " autres caractères") + " ignorés";
    }
    return s;
}

// The number a reading found, sign included, before it is cut to the type.
std::string NombreLu(const LectureEntiere& l) {
    return (l.negatif && l.grandeur != 0 ? "-" : "") + std::to_string(l.grandeur);
}

// "; exact", or how the value kept departs from the text's exact value: "; arrondi au plus
// proche, écart +5,55E-18 (0,4 ulp)", with the type's own text when it differs from what was read.
std::string ArrondiDuTexte(const Etat& garde, std::string_view texte, const std::string& lu) {
    Rationnel exact;
    ValeurDuTexte(exact.get(), *DecoupeTexteReel(texte, Separateurs::PointOuVirgule));
    const std::optional<Ecart> ecart = MesureEcart(garde, exact.get());
    if (!ecart) return {};
    if (ecart->difference.chiffres == "0") return " ; exact";
    std::string s = " ; arrondi";
    if (EstAuPlusProche(garde, exact.get())) s += " au plus proche";
    const std::string texteGarde = TexteDuReel(garde);
    if (texteGarde != lu) s += " en " + std::string(NomDuType[garde.TypeCourant]) + " : " + texteGarde;
    return s + ", écart " + TexteDeLEcart(*ecart);
}

}  // namespace

std::string TexteDeLEcart(const Ecart& ecart) {
    const bool signe = !ecart.difference.negatif && ecart.difference.chiffres != "0";
    return (signe ? "+" : "") + EcritureDecimale(ecart.difference) + " (" + EcritureDecimale(ecart.ulps) + " ulp)";
}

std::string SansTexteReel(const Etat& apres) {
    try {
        ReelEnTexte(apres);
        return {};
    } catch (const EInvalidOp&) {
        return " ; " + NomClasse(ClasseDe(apres)) + " : pas de texte réel";
    }
}

Issue SaisieDecimale(const Etat& avant, ChampDecimal champ, std::string_view texte) {
    const bool nonSigne = champ == ChampDecimal::NonSigne;
    Issue issue{avant};
    (nonSigne ? LitNonSigne : LitSigne)(issue.etat, texte);
    if (!EstEntier(avant)) return issue;
    const Etat& apres = issue.etat;
    const LectureEntiere l = LectureDuChamp(avant, champ, texte);

    std::string ligne = Citation(texte) + " lu";
    if (l.hexadecimal) ligne += " en hexadécimal";
    if (l.fin == Fin::Etranger) ligne += " jusqu'à " + CitationDuCaractere(texte, l.arret);
    if (l.fin == Fin::Plafond) {
        ligne += " sur " + std::to_string(l.chiffres) + " chiffres (plafond de " + std::to_string(l.largeur) + " bits)";
    }
    if (l.signeOublie && l.grandeur != 0) ligne += ", sans le signe";
    const std::string lu = NombreLu(l);
    ligne += " : " + lu;
    if (l.chiffres == 0 && l.fin == Fin::Texte) ligne += " (aucun chiffre)";
    const std::string garde = nonSigne ? DecimalNonSigne(apres) : DecimalSigne(apres);
    if (garde != lu) {
        ligne += " ; gardé modulo " + std::to_string(std::uint64_t{1} << (8 * Taille(avant))) + " : " + garde;
    }
    issue.explication = std::move(ligne);
    issue.champ = nonSigne ? "Non signé" : "Signé";
    return issue;
}

Issue SaisieReelle(const Etat& avant, std::string_view texte) {
    Issue issue{avant};
    if (!EstReel(avant)) return issue;
    const std::string nom(NomDuType[avant.TypeCourant]);
    // The reader leaves every byte as it was when it refuses the text.
    try {
        LitReel(issue.etat, texte);
    } catch (const EConvertError&) {
        issue.erreur = std::current_exception();
        issue.explication = Citation(texte) + " n'est pas un nombre réel : valeur inchangée";
        return issue;
    } catch (const EOverflow&) {
        issue.erreur = std::current_exception();
        Etat plusGrand = avant;
        MaxiReel(plusGrand);
        issue.explication = "Débordement : le plus grand " + nom + " est " + TexteDuReel(plusGrand);
        return issue;
    }
    // The reader reads into the 80-bit format first, then narrows to the type.
    const std::string lu = EtenduEnTexte(LitEtenduPointOuVirgule(texte));
    issue.explication = Citation(texte) + " lu : " + lu + ArrondiDuTexte(issue.etat, texte, lu);
    issue.champ = "Réel";
    return issue;
}

Issue SaisieHexa(const Etat& avant, OrdreOctets ordre, std::string_view texte) {
    Issue issue{avant};
    LitHexa(issue.etat, texte);
    const int n = Taille(avant);
    if (n == 0) return issue;
    // Under Intel the field shows the lowest byte first, and the reader takes the first group as
    // the highest.
    const char* sens = ordre == OrdreOctets::Intel && n > 1 ? ", poids fort en tête" : "";
    issue.explication = Citation(texte) + " lu" + sens + " : " + HexaSaisie(issue.etat) +
                        Ecarts(texte, EstChiffreHexa, 2 * static_cast<std::size_t>(n)) + SansTexteReel(issue.etat);
    issue.champ = "Hexadécimal";
    return issue;
}

Issue SaisieBinaire(const Etat& avant, OrdreOctets ordre, int boite, std::string_view texte) {
    Issue issue{avant};
    LitBinaire(issue.etat, texte, boite, ordre);
    if (boite < 1 || boite > Taille(avant)) return issue;
    const int octet = IndexOctet(avant, ordre, boite);
    issue.explication = Citation(texte) + " lu dans l'octet " + std::to_string(octet) + " : " +
                        BinaireOctet(issue.etat.Valeur[static_cast<std::size_t>(octet - 1)]) +
                        Ecarts(texte, EstChiffreBinaire, 8) + SansTexteReel(issue.etat);
    issue.champ = "Octet " + std::to_string(boite);
    return issue;
}

Issue Collage(const Etat& avant, std::string_view texte) {
    Issue issue{avant};
    std::string refus;
    const bool colle = ColleOctets(issue.etat, texte, refus);
    if (!colle) issue.erreur = std::make_exception_ptr(Exception(refus));
    const int n = Taille(avant);
    if (n == 0) return issue;
    if (!colle) {
        issue.explication = Citation(texte) + " refusé : valeur inchangée";
        return issue;
    }
    const std::string octets = n == 1 ? "l'octet 1" : "les octets 1 à " + std::to_string(n);
    issue.explication = Citation(texte) + " collé dans " + octets + " : " +
                        Copie(issue.etat, FormatCopie::OctetsEnMemoire, OrdreOctets::Intel) + SansTexteReel(issue.etat);
    return issue;
}

}  // namespace core
