#include "core/citation.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/chiffres.h"

namespace core {

namespace {

constexpr char32_t Remplacement = 0xFFFD;

// Texts up to this many characters are quoted whole; longer ones by their two ends.
constexpr std::size_t LongueurEntiere = 24;
constexpr std::size_t Bout = 3;

struct Caractere {
    char32_t code;
    std::size_t octets;
};

// The code point that starts at t[i], or U+FFFD over that one byte when no valid UTF-8 sequence
// starts there: overlong forms, surrogates and values past U+10FFFF are not valid.
Caractere Decode(std::string_view t, std::size_t i) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned tete = octet(i);
    if (tete < 0x80) return {tete, 1};
    std::size_t suite = 0;
    char32_t code = 0;
    // The first continuation byte's range narrows after E0, ED, F0 and F4.
    unsigned bas = 0x80, haut = 0xBF;
    if (tete >= 0xC2 && tete <= 0xDF) {
        suite = 1;
        code = tete & 0x1Fu;
    } else if (tete >= 0xE0 && tete <= 0xEF) {
        suite = 2;
        code = tete & 0x0Fu;
        if (tete == 0xE0) bas = 0xA0;
        if (tete == 0xED) haut = 0x9F;
    } else if (tete >= 0xF0 && tete <= 0xF4) {
        suite = 3;
        code = tete & 0x07u;
        if (tete == 0xF0) bas = 0x90;
        if (tete == 0xF4) haut = 0x8F;
    } else {
        return {Remplacement, 1};
    }
    for (std::size_t k = 1; k <= suite; ++k) {
        if (i + k >= t.size()) return {Remplacement, 1};
        const unsigned o = octet(i + k);
        if (o < (k == 1 ? bas : 0x80u) || o > (k == 1 ? haut : 0xBFu)) return {Remplacement, 1};
        code = code << 6 | (o & 0x3Fu);
    }
    return {code, suite + 1};
}

void AjouteUtf8(std::string& s, char32_t c) {
    const auto o = [&](unsigned v) { s.push_back(static_cast<char>(v)); };
    if (c < 0x80) {
        o(c);
    } else if (c < 0x800) {
        o(0xC0 | c >> 6);
        o(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        o(0xE0 | c >> 12);
        o(0x80 | (c >> 6 & 0x3F));
        o(0x80 | (c & 0x3F));
    } else {
        o(0xF0 | c >> 18);
        o(0x80 | (c >> 12 & 0x3F));
        o(0x80 | (c >> 6 & 0x3F));
        o(0x80 | (c & 0x3F));
    }
}

// Characters that show nothing or turn the direction of what follows: quoted as they are, they
// would hide a part of the text or reorder the words of the line around it. They are the C1
// controls, the line and paragraph separators, the whole tag block and every format character
// (general category Cf) of Unicode 15.0: the joiners too, which show nothing, so that a text
// holding one never looks like another, and the isolates, so that a typed U+2069 cannot close
// the quotation's own.
constexpr std::pair<char32_t, char32_t> Invisibles[] = {
    {0x80, 0x9F},       {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},
    {0x70F, 0x70F},     {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},
    {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE007F},
};

bool EstInvisible(char32_t c) {
    return std::ranges::any_of(Invisibles, [c](const auto& plage) { return c >= plage.first && c <= plage.second; });
}

void AjouteVisible(std::string& s, char32_t c) {
    if (c < 0x20) {
        AjouteUtf8(s, 0x2400 + c);  // ␀ .. ␟
    } else if (c == 0x7F) {
        AjouteUtf8(s, 0x2421);  // ␡
    } else if (EstInvisible(c)) {
        std::string code;
        for (char32_t v = c; v != 0 || code.size() < 4; v >>= 4) code.insert(code.begin(), ChiffresHexa[v & 0xF]);
        s += "‹U+" + code + "›";
    } else {
        AjouteUtf8(s, c);
    }
}

// The characters of t from byte `debut` on, `nombre` of them at most.
void AjouteCaracteres(std::string& s, std::string_view t, std::size_t debut, std::size_t nombre) {
    for (std::size_t i = debut; i < t.size() && nombre > 0; --nombre) {
        const Caractere c = Decode(t, i);
        AjouteVisible(s, c.code);
        i += c.octets;
    }
}

}  // namespace

std::string Citation(std::string_view texte) {
    // One pass counts the characters and keeps where the last three start, in a ring.
    std::array<std::size_t, Bout> derniers{};
    std::size_t compte = 0;
    for (std::size_t i = 0; i < texte.size(); ++compte) {
        derniers[compte % Bout] = i;
        i += Decode(texte, i).octets;
    }
    if (compte == 0) return "« » (vide)";
    std::string s(OuvertureDeCitation);
    if (compte <= LongueurEntiere) {
        AjouteCaracteres(s, texte, 0, compte);
        return s.append(FermetureDeCitation);
    }
    AjouteCaracteres(s, texte, 0, Bout);
    s += "…";
    AjouteCaracteres(s, texte, derniers[compte % Bout], Bout);
    return s.append(FermetureDeCitation) + " (" + NombreGroupe(compte) + " caractères)";
}

std::string CitationDuCaractere(std::string_view texte, std::size_t position) {
    // A space between quotes would show as nothing.
    if (position < texte.size() && texte[position] == ' ') return "l'espace";
    std::string s(OuvertureDeCitation);
    AjouteCaracteres(s, texte, position, 1);
    return s.append(FermetureDeCitation);
}

std::string NombreGroupe(std::size_t n) {
    std::string chiffres = std::to_string(n);
    for (std::size_t i = chiffres.size(); i > 3; i -= 3) chiffres.insert(i - 3, " ");
    return chiffres;
}

}  // namespace core
