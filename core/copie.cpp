/*
 * Writes the bytes of an Etat as text for other tools: a plain hex list, a C declaration, a C
 * literal, a Python line or a multi-line report. Copie returns nothing for a value of size zero
 * and otherwise hands the value to one writer per format. EnMemoire is the shared byte writer
 * behind OctetsEnMemoire, ListeC and the Python bytes, and TableauC wraps ListeC in a declaration.
 * Only ToutesLesVues and its Binaire take the byte order; every other writer walks bytes 1..n in
 * memory order.
 */
#include "core/copie.h"

#include <array>
#include <string_view>

#include "core/anatomie.h"
#include "core/chiffres.h"
#include "core/codage_reel.h"
#include "core/entiers.h"
#include "core/hexa_binaire.h"
#include "core/lectures.h"

namespace core {

namespace {

// Bytes 1..n, each as `prefixe` and two digits of `chiffres`, with `entre` between them.
std::string EnMemoire(const Etat& e, std::string_view prefixe, std::string_view entre, std::string_view chiffres) {
    std::string texte;
    for (int k = 1; k <= Taille(e); ++k) {
        if (k > 1) texte += entre;
        texte += prefixe;
        // The high nibble then the low one index the digit table: 0xC0 picks entries 12 and 0.
        texte += chiffres[e.Valeur[k - 1] >> 4];
        texte += chiffres[e.Valeur[k - 1] & 0xF];
    }
    return texte;
}

std::string OctetsEnMemoire(const Etat& e) { return EnMemoire(e, "", " ", ChiffresHexa); }

std::string TableauC(const Etat& e) {
    return "const unsigned char octets[" + std::to_string(Taille(e)) + "] = " + ListeC(e) + ";";
}

// What follows a real's hexadecimal literal to make it a constant of the matching C type, by
// type code from ReelSimple on.
constexpr std::array<std::string_view, 4> SuffixeDuLitteral{"f", " /* réel 6 octets */", "", "L"};

std::string LitteralC(const Etat& e) {
    if (EstEntier(e)) {
        // The edit form is already most significant first, so with its spaces removed it becomes
        // one C token, as in "0x3FC00000u".
        std::string chiffres = HexaSaisie(e);
        std::erase(chiffres, ' ');
        return "0x" + chiffres + "u";
    }
    const std::string octets = "octets en mémoire : " + OctetsEnMemoire(e);
    const Classe classe = ClasseDe(e);
    switch (classe) {
    // An infinity needs no bytes, but NAN carries no payload or sign, so a NaN's bytes survive
    // only in a comment.
    case Classe::Infini: return BitDeSigne(e) ? "-INFINITY" : "INFINITY";
    case Classe::NaNSilencieux:
    case Classe::NaNSignalant: return "NAN /* " + octets + " */";
    default: break;
    }
    const std::string hexa = HexaFlottant(e);
    // An empty hexadecimal literal means the pattern has no value; the class name and bytes then
    // make a comment and no constant.
    if (hexa.empty()) return "/* " + NomClasse(classe) + " : " + octets + " */";
    // Real type codes run in order from ReelSimple, so the difference indexes the four suffixes.
    return hexa + std::string(SuffixeDuLitteral[e.TypeCourant - ReelSimple]);
}

std::string Python(const Etat& e) {
    // Lower case with no separator is the form bytes.fromhex reads back.
    const std::string octets = "bytes.fromhex('" + EnMemoire(e, "", "", ChiffresHexaMinuscules) + "')";
    if (EstEntier(e)) return "int.from_bytes(" + octets + ", 'little', signed=False)";
    if (e.TypeCourant == ReelSimple) return "import struct; struct.unpack('<f', " + octets + ")[0]";
    if (e.TypeCourant == ReelDouble) return "import struct; struct.unpack('<d', " + octets + ")[0]";
    return octets;
}

// The binary boxes shown, in display order.
std::string Binaire(const Etat& e, OrdreOctets ordre) {
    std::string texte;
    for (int k = 1; k <= Taille(e); ++k) {
        if (k > 1) texte += " | ";
        // IndexOctet maps display position k to a byte number from 1, hence the minus one.
        texte += BinaireOctet(e.Valeur[IndexOctet(e, ordre, k) - 1]);
    }
    return texte;
}

std::string ToutesLesVues(const Etat& e, OrdreOctets ordre) {
    std::string texte = "Type : " + std::string(NomDuType[e.TypeCourant]) + "\n";
    texte += "Taille : " + TexteTaille(e) + "\n";
    texte += std::string("Ordre des octets : ") + (ordre == OrdreOctets::Intel ? "Intel" : "Motorola") + "\n";
    if (EstEntier(e)) {
        texte += "Non signé : " + DecimalNonSigne(e) + "\n";
        texte += "Signé : " + DecimalSigne(e) + "\n";
    } else {
        texte += "Réel : " + TexteDuReel(e) + "\n";
    }
    texte += "Hexadécimal : " + HexaAffichage(e, ordre) + "\n";
    texte += "Binaire : " + Binaire(e, ordre) + "\n";
    texte += "Octets en mémoire : " + OctetsEnMemoire(e) + "\n";
    return texte;
}

}  // namespace

std::string ListeC(const Etat& e) { return "{ " + EnMemoire(e, "0x", ", ", ChiffresHexa) + " }"; }

std::string Copie(const Etat& e, FormatCopie format, OrdreOctets ordre) {
    // Size zero means a type code outside the known types, so every format is empty.
    if (Taille(e) == 0) return {};
    switch (format) {
    case FormatCopie::OctetsEnMemoire: return OctetsEnMemoire(e);
    case FormatCopie::TableauC: return TableauC(e);
    case FormatCopie::LitteralC: return LitteralC(e);
    case FormatCopie::Python: return Python(e);
    case FormatCopie::ToutesLesVues: return ToutesLesVues(e, ordre);
    }
    // Reached only by a format value outside the enumeration.
    return {};
}

}  // namespace core
