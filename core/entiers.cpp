#include "core/entiers.h"

#include "core/chiffres.h"

namespace core {
namespace {

bool EstPrefixeX(char c) { return c == 'x' || c == 'X'; }

// Hexadecimal digits from the start of t, stopping before the accumulator would pass
// `plafond` (it takes no digit once a >= plafond).
template <typename U>
U LitChiffresHexa(std::string_view t, U plafond) {
    U a = 0;
    for (char c : t) {
        const int d = ValeurHexa(c);
        if (d < 0 || a >= plafond) break;
        a = static_cast<U>(a * 16 + static_cast<U>(d));
    }
    return a;
}

std::size_t SauteEspaces(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    return i;
}

}  // namespace

std::int32_t LitEntier32(std::string_view t) {
    std::size_t i = SauteEspaces(t);
    if (i == t.size()) return 0;
    const char c = t[i];
    if (c == '$' || EstPrefixeX(c)) return static_cast<std::int32_t>(LitChiffresHexa<std::uint32_t>(t.substr(i + 1), 1u << 28));
    if (c == '0' && i + 1 < t.size() && EstPrefixeX(t[i + 1]))
        return static_cast<std::int32_t>(LitChiffresHexa<std::uint32_t>(t.substr(i + 2), 1u << 28));

    bool negatif = false;
    if (c == '-' || c == '+') {
        negatif = c == '-';
        ++i;
    }
    std::uint32_t a = 0;
    for (; i < t.size(); ++i) {
        // Stopping early, at a stray character or at the bound, drops the sign.
        if (!EstChiffre(t[i]) || a > 214748364u) return static_cast<std::int32_t>(a);
        a = a * 10 + static_cast<std::uint32_t>(t[i] - '0');
    }
    return static_cast<std::int32_t>(negatif ? 0u - a : a);
}

std::int64_t LitEntier64(std::string_view t) {
    std::size_t i = SauteEspaces(t);
    bool negatif = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        negatif = t[i] == '-';
        ++i;
    }
    std::uint64_t a = 0;
    const std::string_view reste = t.substr(i);
    if (!reste.empty() && reste[0] == '$') {
        a = LitChiffresHexa<std::uint64_t>(reste.substr(1), std::uint64_t{1} << 60);
    } else if (reste.size() >= 2 && reste[0] == '0' && EstPrefixeX(reste[1])) {
        a = LitChiffresHexa<std::uint64_t>(reste.substr(2), std::uint64_t{1} << 60);
    } else {
        for (char c : reste) {
            if (!EstChiffre(c) || a > 922337203685477580u) break;
            a = a * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    // However the reading ended, the sign applies.
    return static_cast<std::int64_t>(negatif ? 0u - a : a);
}

std::string DecimalNonSigne(const Etat& e) {
    if (!EstEntier(e)) return {};
    return std::to_string(LitPetitBoutiste(e, Taille(e)));
}

std::string DecimalSigne(const Etat& e) {
    switch (e.TypeCourant) {
        case EntierCourt: return std::to_string(static_cast<std::int8_t>(LitPetitBoutiste(e, 1)));
        case Entier: return std::to_string(static_cast<std::int16_t>(LitPetitBoutiste(e, 2)));
        case EntierLong: return std::to_string(static_cast<std::int32_t>(LitPetitBoutiste(e, 4)));
        default: return {};
    }
}

void LitNonSigne(Etat& e, std::string_view t) {
    if (!EstEntier(e)) return;
    const std::uint64_t v = e.TypeCourant == EntierLong ? static_cast<std::uint64_t>(LitEntier64(t))
                                                        : static_cast<std::uint32_t>(LitEntier32(t));
    EcritPetitBoutiste(e, Taille(e), v);
}

void LitSigne(Etat& e, std::string_view t) {
    if (!EstEntier(e)) return;
    EcritPetitBoutiste(e, Taille(e), static_cast<std::uint32_t>(LitEntier32(t)));
}

}  // namespace core
