// The actions that read a text into bytes through a reader that may refuse it: a hexadecimal
// floating constant and a reading typed into. A refusal leaves the bytes as they were and puts
// the reader's message on the line and in the error.
#include <algorithm>

#include "core/anatomie.h"
#include "core/citation.h"
#include "core/copie.h"
#include "core/ecrit_lecture.h"
#include "core/erreurs.h"
#include "core/explication.h"
#include "core/explication_clauses.h"
#include "core/lectures.h"
#include "core/lit_hexa_flottant.h"

namespace core {

namespace {

Issue Refus(const Etat& avant, const std::string& message) {
    return Issue{avant, message, std::make_exception_ptr(Exception(message))};
}

// Bytes 1..n in memory order, as a paste writes them: "FF FE". Each size of a reading is the
// size of one of the window's types, whose copy writes them.
std::string OctetsUnAN(const Etat& e, int n) {
    const auto type = static_cast<std::uint8_t>(std::ranges::find(TailleType, n) - TailleType.begin());
    return Copie(Etat{e.Valeur, type}, FormatCopie::OctetsEnMemoire, OrdreOctets::Intel);
}

}  // namespace

Issue SaisieHexaFlottant(const Etat& avant, std::string_view texte) {
    Issue issue{avant};
    std::string message;
    if (!LitHexaFlottant(issue.etat, texte, message)) return Refus(avant, message);
    // The real field's text, and the constant kept, which shows a rounding and the sign of a zero.
    issue.explication = Citation(texte) + " lu en hexadécimal flottant : " + TexteDuReel(issue.etat) + " (" +
                        HexaFlottant(issue.etat) + ")";
    issue.champ = "Hexadécimal flottant";
    return issue;
}

Issue SaisieLecture(const Etat& avant, int ligne, OrdreOctets ordre, std::string_view texte) {
    Issue issue{avant};
    std::string message;
    if (!EcritLecture(issue.etat, ligne, ordre, texte, message)) return Refus(avant, message);
    const LigneDeLecture& l = LignesDeLecture[static_cast<std::size_t>(ligne)];
    issue.champ = std::string(l.nom) + (ordre == OrdreOctets::Intel ? " (Intel)" : " (Motorola)");
    issue.explication = Citation(texte) + " écrit en " + issue.champ + " : " + OctetsUnAN(issue.etat, l.taille) +
                        SansTexteReel(issue.etat);
    return issue;
}

}  // namespace core
