#include "core/hexa_binaire.h"

#include <algorithm>

#include "core/chiffres.h"

namespace core {
namespace {

// Digits of |v| in base 2^bits, upper case, filled with "0" on the left up to d digits.
std::string Chiffres(std::int32_t v, int d, unsigned bits) {
    // The magnitude of the most negative value still fits in 32 unsigned bits.
    std::uint32_t m = v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
    std::string texte;
    do {
        texte.push_back(ChiffresHexa[m & ((1u << bits) - 1)]);
        m >>= bits;
    } while (m != 0);
    if (d > 0 && texte.size() < static_cast<std::size_t>(d)) texte.append(static_cast<std::size_t>(d) - texte.size(), '0');
    std::reverse(texte.begin(), texte.end());
    return texte;
}

// The last `garde` characters of t that pass `chiffre`, in order, filled with "0" on the
// left to `garde` characters. One pass from the end, so a text of any length costs only
// its reading.
template <typename Filtre>
std::string DerniersChiffres(std::string_view t, std::size_t garde, Filtre chiffre) {
    std::string dernier(garde, '0');
    std::size_t place = garde;
    for (auto it = t.rbegin(); it != t.rend() && place > 0; ++it)
        if (chiffre(*it)) dernier[--place] = *it;
    return dernier;
}

}  // namespace

std::string PrefixeZero(unsigned k) { return k < 10 ? "0" : ""; }

std::string InsereEspaces(std::string_view s, int g) {
    if (g < 1) return std::string(s);
    std::string r;
    r.reserve(s.size() + s.size() / static_cast<std::size_t>(g));
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && i % static_cast<std::size_t>(g) == 0) r.push_back(' ');
        r.push_back(s[i]);
    }
    return r;
}

std::string EnHexa(std::int32_t v, int d) { return InsereEspaces(Chiffres(v, d, 4), 2); }

std::string EnBinaire(std::int32_t v, int d) { return InsereEspaces(Chiffres(v, d, 1), 4); }

std::int32_t DeBinaire(std::string_view s) {
    std::uint32_t r = 0;
    for (char c : s)
        if (EstChiffreBinaire(c)) r = (r << 1) | static_cast<std::uint32_t>(c - '0');
    return static_cast<std::int32_t>(r);
}

std::string BinaireOctet(std::uint8_t b) { return EnBinaire(b, 8); }

std::string HexaAffichage(const Etat& e, OrdreOctets ordre) {
    std::string texte;
    for (int k = 1; k <= Taille(e); ++k) {
        if (k > 1) texte.push_back(' ');
        texte += EnHexa(e.Valeur[IndexOctet(e, ordre, k) - 1], 2);
    }
    return texte;
}

std::string HexaSaisie(const Etat& e) {
    std::string paires;
    for (int j = Taille(e); j >= 1; --j) paires += EnHexa(e.Valeur[j - 1], 2);
    return InsereEspaces(paires, 2);
}

void LitHexa(Etat& e, std::string_view t) {
    const int n = Taille(e);
    const std::string chiffres = DerniersChiffres(t, 2 * static_cast<std::size_t>(n), EstChiffreHexa);
    for (int i = 1; i <= n; ++i) {
        const auto paire = static_cast<std::size_t>(2 * i - 2);
        e.Valeur[n - i] = static_cast<std::uint8_t>(ValeurHexa(chiffres[paire]) * 16 + ValeurHexa(chiffres[paire + 1]));
    }
}

void LitBinaire(Etat& e, std::string_view t, int k, OrdreOctets ordre) {
    if (k < 1 || k > Taille(e)) return;
    e.Valeur[IndexOctet(e, ordre, k) - 1] = static_cast<std::uint8_t>(DeBinaire(DerniersChiffres(t, 8, EstChiffreBinaire)));
}

std::string NomBoiteBinaire(int k) { return "Ed_Binaire" + PrefixeZero(static_cast<unsigned>(k)) + std::to_string(k); }

int NumeroBoiteBinaire(std::string_view nom) {
    if (nom.size() < 2) return 0;
    const char dizaine = nom[nom.size() - 2], unite = nom[nom.size() - 1];
    if (dizaine < '0' || dizaine > '9' || unite < '0' || unite > '9') return 0;
    return (dizaine - '0') * 10 + (unite - '0');
}

}  // namespace core
