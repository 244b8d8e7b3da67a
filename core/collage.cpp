#include "core/collage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "core/chiffres.h"
#include "core/copie.h"
#include "core/hexa_binaire.h"

namespace core {

namespace {

constexpr bool EstBlanc(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

constexpr bool EstSeparateur(char c) { return EstBlanc(c) || c == ',' || c == ':'; }

constexpr bool EstX(char c) { return c == 'x' || c == 'X'; }

std::string_view SansBlancsDevant(std::string_view t) {
    while (!t.empty() && EstBlanc(t.front())) t.remove_prefix(1);
    return t;
}

std::string_view SansBlancs(std::string_view t) {
    t = SansBlancsDevant(t);
    while (!t.empty() && EstBlanc(t.back())) t.remove_suffix(1);
    return t;
}

enum class Refus { Aucun, Vide, Impair, TropDOctets, TropDeChiffres, Forme };

// What a text describes: a list of bytes, or the digits of a number.
struct Lu {
    Refus refus = Refus::Aucun;
    // A list: the first ten bytes, and how many there are in all.
    std::array<std::uint8_t, 10> octets{};
    std::size_t compte = 0;
    // A number: its digits, most significant first.
    std::optional<std::string_view> nombre;
};

Lu Refuse(Refus refus) {
    Lu lu;
    lu.refus = refus;
    return lu;
}

// A list of bytes (see collage.h). Inside b'…' (`echappementsSeuls`) only "\x" bytes, side by
// side. The characters after a run of digits are checked before the run's length, so that
// "1.5" or "0x1.8p+0" is told apart from an odd count of digits.
Lu LitListe(std::string_view t, bool echappementsSeuls) {
    enum class Sorte { Nu, ZeroX, BarreX };
    Lu lu;
    bool separe = true;             // at the start, or just after a separator
    bool separateurExige = false;   // the last byte had the prefix "0x"
    std::size_t i = 0;
    while (i < t.size()) {
        if (!echappementsSeuls && EstSeparateur(t[i])) {
            while (i < t.size() && EstSeparateur(t[i])) ++i;
            separe = true;
            separateurExige = false;
            continue;
        }
        const bool prefixe = i + 1 < t.size() && EstX(t[i + 1]);
        Sorte sorte;
        if (t[i] == '\\' && prefixe) {
            sorte = Sorte::BarreX;
        } else if (echappementsSeuls) {
            return Refuse(Refus::Forme);
        } else if (t[i] == '0' && prefixe) {
            sorte = Sorte::ZeroX;
        } else if (EstChiffreHexa(t[i])) {
            sorte = Sorte::Nu;
        } else {
            return Refuse(Refus::Forme);
        }
        if (separateurExige || (sorte == Sorte::ZeroX && !separe)) return Refuse(Refus::Forme);
        if (sorte != Sorte::Nu) i += 2;
        const std::size_t debut = i;
        while (i < t.size() && EstChiffreHexa(t[i])) ++i;
        const std::size_t chiffres = i - debut;
        const bool suiteAdmise = i == t.size() || (!echappementsSeuls && EstSeparateur(t[i])) ||
                                 (sorte != Sorte::ZeroX && t[i] == '\\');
        if (!suiteAdmise || chiffres == 0 || (sorte != Sorte::Nu && chiffres > 2)) return Refuse(Refus::Forme);
        if (chiffres % 2 != 0) return Refuse(Refus::Impair);
        for (std::size_t p = debut; p < i; p += 2, ++lu.compte) {
            if (lu.compte < lu.octets.size())
                lu.octets[lu.compte] = static_cast<std::uint8_t>(ValeurHexa(t[p]) * 16 + ValeurHexa(t[p + 1]));
        }
        separe = false;
        separateurExige = sorte == Sorte::ZeroX;
    }
    if (lu.compte == 0) return Refuse(Refus::Vide);
    return lu;
}

bool EstSuffixeC(std::string_view s) {
    constexpr std::array<std::string_view, 5> Suffixes{"", "u", "l", "ul", "ull"};
    if (s.size() > 3) return false;
    std::string minuscules(s);
    for (char& c : minuscules)
        if (c == 'U' || c == 'L') c = static_cast<char>(c - 'A' + 'a');
    return std::find(Suffixes.begin(), Suffixes.end(), minuscules) != Suffixes.end();
}

// "0x" and digits, then a C suffix or more than two digits; nothing for any other text, which
// may still be a list of one byte ("0x3F").
std::optional<Lu> LitNombre(std::string_view t) {
    if (t.size() < 3 || t[0] != '0' || !EstX(t[1])) return std::nullopt;
    std::size_t i = 2;
    while (i < t.size() && EstChiffreHexa(t[i])) ++i;
    const std::string_view suffixe = t.substr(i);
    if (i == 2 || !EstSuffixeC(suffixe) || (suffixe.empty() && i - 2 <= 2)) return std::nullopt;
    Lu lu;
    lu.nombre = t.substr(2, i - 2);
    return lu;
}

// Takes what it expects from the front of a text, or fails.
class Curseur {
public:
    explicit Curseur(std::string_view t) : reste_(t) {}

    // White space, then `mot` exactly.
    bool Mot(std::string_view mot) {
        const std::string_view t = SansBlancsDevant(reste_);
        if (!t.starts_with(mot)) return false;
        reste_ = t.substr(mot.size());
        return true;
    }

    // A Python string literal at the very front, '…' or "…": its inside, up to the first quote
    // of its kind.
    std::optional<std::string_view> Chaine() {
        if (reste_.empty() || (reste_[0] != '\'' && reste_[0] != '"')) return std::nullopt;
        const std::size_t fin = reste_.find(reste_[0], 1);
        if (fin == std::string_view::npos) return std::nullopt;
        const std::string_view dedans = reste_.substr(1, fin - 1);
        reste_.remove_prefix(fin + 1);
        return dedans;
    }

    std::optional<std::string_view> ChaineApresBlancs() {
        reste_ = SansBlancsDevant(reste_);
        return Chaine();
    }

    // White space, then a C identifier: a letter or "_", then letters, digits and "_" (ASCII).
    bool Identifiant() {
        const std::string_view t = SansBlancsDevant(reste_);
        const auto lettre = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
        std::size_t i = 0;
        while (i < t.size() && (lettre(t[i]) || (i > 0 && EstChiffre(t[i])))) ++i;
        if (i == 0) return false;
        reste_ = t.substr(i);
        return true;
    }

    // White space, then `ouvre`: what lies between it and the first `ferme` after it.
    std::optional<std::string_view> Entre(char ouvre, char ferme) {
        const std::string_view t = SansBlancsDevant(reste_);
        if (t.empty() || t[0] != ouvre) return std::nullopt;
        const std::size_t fin = t.find(ferme, 1);
        if (fin == std::string_view::npos) return std::nullopt;
        reste_ = t.substr(fin + 1);
        return t.substr(1, fin - 1);
    }

    bool Fini() const { return SansBlancsDevant(reste_).empty(); }

private:
    std::string_view reste_;
};

// bytes.fromhex('…'): its inside.
std::optional<std::string_view> DansFromhex(Curseur& c) {
    if (!c.Mot("bytes") || !c.Mot(".") || !c.Mot("fromhex") || !c.Mot("(")) return std::nullopt;
    const std::optional<std::string_view> dedans = c.ChaineApresBlancs();
    if (!dedans || !c.Mot(")")) return std::nullopt;
    return dedans;
}

// struct.unpack('<f', bytes.fromhex('…'))[0], or '<d', after "import struct;" or not: the inside
// of fromhex.
std::optional<std::string_view> DansStructUnpack(Curseur& c) {
    if (c.Mot("import") && (!c.Mot("struct") || !c.Mot(";"))) return std::nullopt;
    if (!c.Mot("struct") || !c.Mot(".") || !c.Mot("unpack") || !c.Mot("(")) return std::nullopt;
    const std::optional<std::string_view> format = c.ChaineApresBlancs();
    if (!format || (*format != "<f" && *format != "<d") || !c.Mot(",")) return std::nullopt;
    const std::optional<std::string_view> dedans = DansFromhex(c);
    if (!dedans || !c.Mot(")") || !c.Mot("[") || !c.Mot("0") || !c.Mot("]")) return std::nullopt;
    return dedans;
}

// int.from_bytes(bytes.fromhex('…'), 'little'), with signed=False or signed=True or neither:
// the inside of fromhex. The sign changes the int Python makes, not the bytes.
std::optional<std::string_view> DansFromBytes(Curseur& c) {
    if (!c.Mot("int") || !c.Mot(".") || !c.Mot("from_bytes") || !c.Mot("(")) return std::nullopt;
    const std::optional<std::string_view> dedans = DansFromhex(c);
    if (!dedans || !c.Mot(",")) return std::nullopt;
    const std::optional<std::string_view> ordre = c.ChaineApresBlancs();
    if (!ordre || *ordre != "little") return std::nullopt;
    if (c.Mot(",") && (!c.Mot("signed") || !c.Mot("=") || (!c.Mot("False") && !c.Mot("True")))) return std::nullopt;
    if (!c.Mot(")")) return std::nullopt;
    return dedans;
}

// A C declaration of unsigned chars, [const] unsigned char name[n] = { … }; with or without the
// size and the ";": the inside of the braces. The size is not read: the list gives the bytes.
std::optional<std::string_view> DansDeclarationC(Curseur& c) {
    c.Mot("const");
    if (!c.Mot("unsigned") || !c.Mot("char") || !c.Identifiant()) return std::nullopt;
    const std::optional<std::string_view> taille = c.Entre('[', ']');
    if (!taille || !std::all_of(taille->begin(), taille->end(), [](char k) { return EstBlanc(k) || EstChiffre(k); }))
        return std::nullopt;
    if (!c.Mot("=")) return std::nullopt;
    const std::optional<std::string_view> dedans = c.Entre('{', '}');
    if (!dedans) return std::nullopt;
    c.Mot(";");
    return dedans;
}

// A wrapper read whole, or nothing.
template <typename Forme>
std::optional<std::string_view> Enveloppe(std::string_view t, Forme forme) {
    Curseur c(t);
    const std::optional<std::string_view> dedans = forme(c);
    if (!dedans || !c.Fini()) return std::nullopt;
    return dedans;
}

Lu Lit(std::string_view texte) {
    const std::string_view t = SansBlancs(texte);
    if (t.empty()) return Refuse(Refus::Vide);
    if (const auto dedans = Enveloppe(t, DansStructUnpack)) return LitListe(SansBlancs(*dedans), false);
    if (const auto dedans = Enveloppe(t, DansFromhex)) return LitListe(SansBlancs(*dedans), false);
    if (const auto dedans = Enveloppe(t, DansFromBytes)) return LitListe(SansBlancs(*dedans), false);
    if (const auto dedans = Enveloppe(t, DansDeclarationC)) return LitListe(SansBlancs(*dedans), false);
    if (t[0] == 'b' || t[0] == 'B') {
        Curseur c(t.substr(1));
        const std::optional<std::string_view> dedans = c.Chaine();
        if (dedans && c.Fini()) return LitListe(*dedans, true);
    }
    if (t.front() == '{' && t.back() == '}') return LitListe(SansBlancs(t.substr(1, t.size() - 2)), false);
    if (std::optional<Lu> nombre = LitNombre(t)) return *nombre;
    return LitListe(t, false);
}

// The examples of the messages are the single 1,5 as Copie writes it, cut to the type's last
// bytes below four: "3F" for one byte, "C0 3F" for two.
std::string Attendu(const Etat& e) {
    const int n = Taille(e);
    const Etat exemple = n >= 4 ? Etat{{0x00, 0x00, 0xC0, 0x3F}, EntierLong}
                         : n == 2 ? Etat{{0xC0, 0x3F}, Entier}
                                  : Etat{{0x3F}, EntierCourt};
    std::string nombre = HexaSaisie(exemple);
    std::erase(nombre, ' ');
    return " Attendu : au plus " + TexteTaille(e) +
           " en hexadécimal, l'octet 1 en premier, séparés par des espaces, des virgules ou des deux-points, "
           "par exemple « " + Copie(exemple, FormatCopie::OctetsEnMemoire, OrdreOctets::Intel) + " » ou « " +
           ListeC(exemple) + " », ou un nombre, par exemple « 0x" + nombre +
           " ».";
}

std::string Message(const Lu& lu, const Etat& e) {
    const std::string type = "le type « " + std::string(NomDuType[e.TypeCourant]) + " » en a ";
    std::string motif;
    switch (lu.refus) {
    case Refus::Vide: motif = "Aucun octet à coller."; break;
    case Refus::Impair:
        motif = "Un octet s'écrit avec deux chiffres hexadécimaux, et ce texte en a un nombre impair.";
        break;
    case Refus::TropDOctets:
        motif = "Ce texte donne " + std::to_string(lu.compte) + " octets ; " + type + std::to_string(Taille(e)) + ".";
        break;
    case Refus::TropDeChiffres:
        motif = "Ce nombre a " + std::to_string(lu.nombre->size()) + " chiffres hexadécimaux ; " + type +
                std::to_string(2 * Taille(e)) + ".";
        break;
    case Refus::Forme:
    case Refus::Aucun: motif = "Ce texte n'est pas une suite d'octets."; break;
    }
    return motif + Attendu(e);
}

}  // namespace

bool ColleOctets(Etat& e, std::string_view texte, std::string& message) {
    const std::size_t n = static_cast<std::size_t>(Taille(e));
    if (n == 0) {
        message = "Aucun type n'est choisi.";
        return false;
    }
    Lu lu = Lit(texte);
    if (lu.refus == Refus::Aucun) {
        if (lu.nombre && lu.nombre->size() > 2 * n) lu.refus = Refus::TropDeChiffres;
        if (!lu.nombre && lu.compte > n) lu.refus = Refus::TropDOctets;
    }
    if (lu.refus != Refus::Aucun) {
        message = Message(lu, e);
        return false;
    }
    if (lu.nombre) {
        LitHexa(e, *lu.nombre);
    } else {
        for (std::size_t k = 0; k < n; ++k) e.Valeur[k] = k < lu.compte ? lu.octets[k] : 0;
    }
    return true;
}

}  // namespace core
