#pragma once
// The digits every reader of the core recognises, by character code only: a letter with
// an accent or a full-width digit is never a digit; the hexadecimal digits every writer of
// the core writes; and the spaces, sign and names those readers take around a number.
#include <cstddef>
#include <string_view>

namespace core {

// Indexed by a digit's value, 0..15.
inline constexpr std::string_view ChiffresHexa = "0123456789ABCDEF";
inline constexpr std::string_view ChiffresHexaMinuscules = "0123456789abcdef";

constexpr bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// 0..15 for "0".."9", "A".."F" and "a".."f"; -1 for any other character.
constexpr int ValeurHexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

constexpr bool EstChiffreHexa(char c) { return ValeurHexa(c) >= 0; }

constexpr bool EstChiffreBinaire(char c) { return c == '0' || c == '1'; }

// The text without the spaces (U+0020 alone) before and after it.
constexpr std::string_view SansEspacesAutour(std::string_view t) {
    const std::size_t debut = t.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    return t.substr(debut, t.find_last_not_of(' ') + 1 - debut);
}

// Takes a leading "+" or "-" off the text; true when it was "-".
constexpr bool OteLeSigne(std::string_view& t) {
    const bool negatif = !t.empty() && t.front() == '-';
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    return negatif;
}

// True when the text is `nom`, a lower-case ASCII word, in any case: "NaN" is "nan".
constexpr bool MemeNomSansCasse(std::string_view texte, std::string_view nom) {
    if (texte.size() != nom.size()) return false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i] >= 'A' && texte[i] <= 'Z' ? static_cast<char>(texte[i] - 'A' + 'a') : texte[i];
        if (c != nom[i]) return false;
    }
    return true;
}

}  // namespace core
