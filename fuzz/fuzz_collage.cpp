// Bytes in and out: the paste reader on any text, and the copies of any ten bytes.
//
// Input: the type code in bits 0-2 of byte 0 (any of the seven types), the byte order in bit
// 3, then the ten bytes of the value, then the text pasted, whatever it holds.
//
// The reader either stores bytes 1..n and nothing else, or refuses with a message and leaves
// all ten bytes as they were; on texts of bare hexadecimal pairs and spaces, the simplest shape,
// it agrees with a model written here. Every copy is written without a throw, and each byte
// format, pasted, gives back the bytes it was written from.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/propriete.h"

using namespace core;

namespace {

constexpr std::size_t Entete = 1 + 10;

int Chiffre(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hexadecimal digits and spaces only, with at least one digit: runs of digits split by spaces,
// each run of even length, are the bytes in order; any odd run refuses. Nothing for other texts.
std::optional<std::vector<std::uint8_t>> PairesNues(std::string_view t, bool& refuse) {
    if (t.find_first_not_of("0123456789abcdefABCDEF ") != std::string_view::npos ||
        t.find_first_not_of(' ') == std::string_view::npos)
        return std::nullopt;
    std::vector<std::uint8_t> octets;
    refuse = false;
    std::size_t i = 0;
    while (i < t.size()) {
        if (t[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t fin = t.find(' ', i);
        if (fin == std::string_view::npos) fin = t.size();
        if ((fin - i) % 2 != 0) refuse = true;
        for (std::size_t p = i; p + 1 < fin; p += 2)
            octets.push_back(static_cast<std::uint8_t>(Chiffre(t[p]) * 16 + Chiffre(t[p + 1])));
        i = fin;
    }
    return octets;
}

void VerifieCollage(const Etat& avant, std::string_view texte) {
    Etat e = avant;
    std::string message;
    const bool colle = ColleOctets(e, texte, message);
    if (!colle) {
        fuzz::Exige(e.Valeur == avant.Valeur && e.TypeCourant == avant.TypeCourant, "un refus laisse les dix octets");
        fuzz::Exige(!message.empty(), "un refus a son message");
    } else {
        fuzz::Exige(fuzz::HorsTailleIntacts(avant, e), "un collage n'écrit que les octets 1..n");
    }
    bool refuse = false;
    if (const auto paires = PairesNues(texte, refuse)) {
        const std::size_t n = static_cast<std::size_t>(Taille(avant));
        refuse = refuse || paires->size() > n;
        fuzz::Exige(colle == !refuse, "des paires nues se collent sauf impaires ou trop nombreuses");
        for (std::size_t k = 0; colle && k < n; ++k)
            fuzz::Exige(e.Valeur[k] == (k < paires->size() ? (*paires)[k] : 0), "des paires nues sont les octets 1..k");
    }
}

void VerifieCopies(const Etat& e, OrdreOctets ordre) {
    for (const FormatCopie format : {FormatCopie::OctetsEnMemoire, FormatCopie::TableauC, FormatCopie::LitteralC,
                                     FormatCopie::Python, FormatCopie::ToutesLesVues}) {
        std::string texte;
        try {
            texte = Copie(e, format, ordre);
        } catch (...) {
            fuzz::Exige(false, "aucune copie ne lève d'exception");
        }
        fuzz::Exige(!texte.empty(), "chaque copie a un texte");
        const bool formatDOctets = format == FormatCopie::OctetsEnMemoire || format == FormatCopie::TableauC ||
                                   format == FormatCopie::Python || (format == FormatCopie::LitteralC && EstEntier(e));
        if (!formatDOctets) continue;
        Etat colle = e;
        colle.Valeur.fill(static_cast<std::uint8_t>(~e.Valeur[0]));
        std::string message;
        fuzz::Exige(ColleOctets(colle, texte, message), "une copie d'octets se colle");
        for (int k = 0; k < Taille(e); ++k)
            fuzz::Exige(colle.Valeur[static_cast<std::size_t>(k)] == e.Valeur[static_cast<std::size_t>(k)],
                        "une copie d'octets se colle en les mêmes octets");
    }
    const std::string rapport = Copie(e, FormatCopie::ToutesLesVues, ordre);
    const std::string fin = "Octets en mémoire : " + Copie(e, FormatCopie::OctetsEnMemoire, ordre) + "\n";
    fuzz::Exige(rapport.size() >= fin.size() && rapport.compare(rapport.size() - fin.size(), fin.size(), fin) == 0,
                "le rapport finit par les octets en mémoire");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const fuzz::Entree entree(donnees, taille);
    if (!entree.Suffit(Entete)) return 0;
    const Etat e = entree.EtatDepuis(0, 1);
    VerifieCollage(e, entree.Texte(Entete));
    VerifieCopies(e, entree.Ordre(0));
    return 0;
}
