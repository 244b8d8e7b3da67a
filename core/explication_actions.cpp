// The actions that read no text: a button that sets the value whole, a type chosen, a remarkable
// value chosen, a step to a neighbour, a bit flipped, the sign changed; and the line of a byte
// order chosen.
#include <algorithm>
#include <bit>
#include <optional>

#include "core/anatomie.h"
#include "core/calcul.h"
#include "core/codage_reel.h"
#include "core/ecriture_decimale.h"
#include "core/entiers.h"
#include "core/explication.h"
#include "core/explication_clauses.h"
#include "core/lectures.h"
#include "core/reels_extremes.h"
#include "core/valeurs_remarquables.h"

namespace core {

namespace {

struct Effet {
    void (*agit)(Etat&);
    const char* libelle;
    // The view that shows the value it sets, and the family it acts on; none for the buttons that
    // set the ten bytes whatever the type, whose line is their label alone.
    std::string (*vue)(const Etat&);
    bool (*famille)(const Etat&);
};

const Effet& EffetDe(Bouton bouton) {
    // In the order of Bouton.
    static constexpr Effet Effets[] = {
        {ToutAZero, "Tout à Zéro : les 10 octets à 0", nullptr, nullptr},
        {ToutAUn, "Tout à Un : les 10 octets à FF", nullptr, nullptr},
        {MiniNonSigne, "Valeur minimum non signée ", DecimalNonSigne, EstEntier},
        {MaxiNonSigne, "Valeur maximum non signée ", DecimalNonSigne, EstEntier},
        {MiniSigne, "Valeur minimum signée ", DecimalSigne, EstEntier},
        {MaxiSigne, "Valeur maximum signée ", DecimalSigne, EstEntier},
        {MiniReel, "Valeur minimum ", TexteDuReel, EstReel},
        {MaxiReel, "Valeur maximum ", TexteDuReel, EstReel},
    };
    return Effets[static_cast<int>(bouton)];
}

// "de l'entier court", "du réel double".
std::string DuType(const Etat& e) {
    const std::string nom(NomDuType[e.TypeCourant]);
    return (nom.starts_with("entier") ? "de l'" : "du ") + nom;
}

// The real field writes "INF" for both infinities; a step is told with their sign.
std::string TexteDuPas(const Etat& e) {
    if (ClasseDe(e) == Classe::Infini) return BitDeSigne(e) ? "moins l'infini" : "l'infini";
    return TexteDuReel(e);
}

// Neighbours are a power of two apart: the weight of the last bit of the smaller magnitude, or,
// from a zero, the nonzero magnitude itself. None when one of them is infinite.
std::optional<int> Ecart(const Etat& a, const Etat& b) {
    const std::optional<ValeurBinaire> va = ValeurFinie(a), vb = ValeurFinie(b);
    if (!va || !vb) return std::nullopt;
    const auto puissance = [](const ValeurBinaire& v) {
        return v.exposant + static_cast<int>(std::bit_width(v.significande)) - 1;
    };
    if (va->significande == 0) return puissance(*vb);
    if (vb->significande == 0) return puissance(*va);
    return std::min(va->exposant, vb->exposant);
}

std::string PasEntier(const Etat& avant, const Etat& apres, bool suivant) {
    const int n = Taille(avant);
    const std::uint64_t de = LitPetitBoutiste(avant, n), vers = LitPetitBoutiste(apres, n);
    std::string s = DecimalNonSigne(avant) + (suivant ? " + 1 = " : " - 1 = ") + DecimalNonSigne(apres);
    if (suivant ? vers < de : vers > de) s += " modulo " + std::to_string(std::uint64_t{1} << (8 * n));
    return s;
}

std::string PasReel(const Etat& avant, const Etat& apres, bool suivant, bool fait) {
    const std::string nom(NomDuType[avant.TypeCourant]);
    const std::string de = TexteDuPas(avant);
    if (!CodageDe(avant)) return de + " n'a pas de voisin";
    if (!fait) return "aucun " + nom + (suivant ? " au-dessus de " : " au-dessous de ") + de;
    std::string s = "le " + nom + (suivant ? " juste au-dessus de " : " juste au-dessous de ") + de;
    if (const std::optional<int> ecart = Ecart(avant, apres)) s += " (écart 2^" + std::to_string(*ecart) + ")";
    const std::string vers = TexteDuPas(apres);
    if (vers == de) {
        // Fifteen digits hide the step; the shortest writing that reads back to the neighbour shows it.
        const std::optional<Decimal> plusCourte = PlusCourte(apres);
        if (plusCourte) s += " : " + EcritureDecimale(*plusCourte);
        return s + ", que 15 chiffres montrent encore « " + de + " »";
    }
    return s + " : " + vers;
}

}  // namespace

Issue Pression(const Etat& avant, Bouton bouton) {
    const Effet& effet = EffetDe(bouton);
    Issue issue{avant};
    effet.agit(issue.etat);
    if (!effet.vue) {
        issue.explication = effet.libelle;
    } else if (effet.famille(avant)) {
        issue.explication = effet.libelle + DuType(avant) + " : " + effet.vue(issue.etat);
    }
    return issue;
}

Issue ChoixDuType(const Etat& avant, std::uint8_t code) {
    Issue issue{avant};
    ChoisitType(issue.etat, code);
    const Etat& apres = issue.etat;
    const int n = Taille(apres);
    if (n == 0) return issue;
    const std::string octets = n == 1 ? "octet 1 relu" : "octets 1 à " + std::to_string(n) + " relus";
    issue.explication = "Type " + std::string(NomDuType[apres.TypeCourant]) + " : " + octets + " sans conversion" +
                        SansTexteReel(apres);
    return issue;
}

std::string ExpliqueOrdre(OrdreOctets ordre) {
    const std::string vues = ordre == OrdreOctets::Intel ? "Ordre Intel des vues des octets : octet de plus petite adresse en tête"
                                                         : "Ordre Motorola des vues des octets : octet de plus grande adresse en tête";
    return vues + " ; l'hexadécimal se saisit toujours poids fort en tête";
}

Issue ChangementDeSigne(const Etat& avant) {
    Issue issue{avant};
    ChangeSigne(issue.etat);
    const Etat& apres = issue.etat;
    if (EstEntier(avant)) {
        issue.explication = "Changer le signe : " + DecimalSigne(avant) + " devient " + DecimalSigne(apres) +
                            " (complément à deux modulo " + std::to_string(std::uint64_t{1} << (8 * Taille(avant))) +
                            ")";
    } else if (EstReel(avant)) {
        issue.explication = "Changer le signe : " + TexteDuPas(avant) + " devient " + TexteDuPas(apres) +
                            " (bit de signe mis à " + (BitDeSigne(apres) ? "1" : "0") + ")" + SansTexteReel(apres);
    }
    return issue;
}

Issue Adoption(const Etat&, const Etat& valeur) {
    Issue issue{valeur};
    if (!EstEntier(valeur) && !EstReel(valeur)) return issue;
    issue.explication = "Valeur adoptée en " + std::string(NomDuType[valeur.TypeCourant]) + " : " +
                        (EstEntier(valeur) ? DecimalNonSigne(valeur) : TexteDuPas(valeur) + SansTexteReel(valeur));
    return issue;
}

Issue ChoixValeurRemarquable(const Etat& avant, std::size_t rang) {
    Issue issue{avant};
    const std::vector<ValeurRemarquable> valeurs = ValeursRemarquables(avant.TypeCourant);
    if (rang >= valeurs.size()) return issue;
    const ValeurRemarquable& choisie = valeurs[rang];
    std::copy_n(choisie.octets.begin(), Taille(avant), issue.etat.Valeur.begin());
    issue.explication =
        "Valeur remarquable « " + choisie.nom + " » : " + TexteDuPas(issue.etat) + SansTexteReel(issue.etat);
    return issue;
}

Issue Pas(const Etat& avant, bool suivant) {
    Issue issue{avant};
    const bool fait = suivant ? Suivant(issue.etat) : Precedent(issue.etat);
    if (!EstEntier(avant) && !EstReel(avant)) return issue;
    issue.explication = (suivant ? "Suivant : " : "Précédent : ") +
                        (EstEntier(avant) ? PasEntier(avant, issue.etat, suivant)
                                          : PasReel(avant, issue.etat, suivant, fait));
    return issue;
}

Issue Bascule(const Etat& avant, int bit) {
    Issue issue{avant};
    BasculeBit(issue.etat, bit);
    if (bit < 0 || bit >= 8 * Taille(avant)) return issue;
    const int valeur = issue.etat.Valeur[static_cast<std::size_t>(bit / 8)] >> (bit % 8) & 1;
    std::string champ;
    for (const Champ& c : Champs(avant)) {
        if (c.bas <= bit && bit <= c.haut) champ = " (" + c.nom + ")";
    }
    issue.explication =
        "Bit " + std::to_string(bit) + champ + " mis à " + std::to_string(valeur) + SansTexteReel(issue.etat);
    return issue;
}

}  // namespace core
