#include "core/entiers.h"

#include "core/chiffres.h"

namespace core {
namespace {

using Fin = LectureEntiere::Fin;

bool EstPrefixeX(char c) { return c == 'x' || c == 'X'; }

// The largest accumulator that may still take a digit: one more digit past it ends the reading
// without being taken. The 32-bit hexadecimal reading stops once a >= 2^28, the 64-bit one once
// a >= 2^60; the decimal ones once a > (2^31 - 1) div 10 and a > (2^63 - 1) div 10.
constexpr std::uint64_t PlafondHexa32 = (std::uint64_t{1} << 28) - 1;
constexpr std::uint64_t PlafondHexa64 = (std::uint64_t{1} << 60) - 1;
constexpr std::uint64_t PlafondDecimal32 = 214748364;
constexpr std::uint64_t PlafondDecimal64 = 922337203685477580;

// Digits of base 10 or 16 from t[i] on. A character that is not a digit ends the reading before
// the bound is looked at.
void LitChiffres(LectureEntiere& l, std::string_view t, std::size_t i, unsigned base, std::uint64_t plafond) {
    l.hexadecimal = base == 16;
    for (; i < t.size(); ++i) {
        const int d = l.hexadecimal ? ValeurHexa(t[i]) : (EstChiffre(t[i]) ? t[i] - '0' : -1);
        const Fin fin = d < 0 ? Fin::Etranger : l.grandeur > plafond ? Fin::Plafond : Fin::Texte;
        if (fin != Fin::Texte) {
            l.fin = fin;
            l.arret = i;
            return;
        }
        l.grandeur = l.grandeur * base + static_cast<unsigned>(d);
        ++l.chiffres;
    }
    l.fin = Fin::Texte;
    l.arret = t.size();
}

std::size_t SauteEspaces(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    return i;
}

}  // namespace

LectureEntiere LectureEntier32(std::string_view t) {
    LectureEntiere l;
    std::size_t i = SauteEspaces(t);
    l.arret = i;
    if (i == t.size()) return l;
    const char c = t[i];
    if (c == '$' || EstPrefixeX(c)) {
        LitChiffres(l, t, i + 1, 16, PlafondHexa32);
        return l;
    }
    if (c == '0' && i + 1 < t.size() && EstPrefixeX(t[i + 1])) {
        LitChiffres(l, t, i + 2, 16, PlafondHexa32);
        return l;
    }

    const bool moins = c == '-';
    if (c == '-' || c == '+') ++i;
    LitChiffres(l, t, i, 10, PlafondDecimal32);
    // Stopping early, at a stray character or at the bound, drops the sign.
    if (l.fin == Fin::Texte) {
        l.negatif = moins;
    } else {
        l.signeOublie = moins;
    }
    return l;
}

LectureEntiere LectureEntier64(std::string_view t) {
    LectureEntiere l;
    l.largeur = 64;
    std::size_t i = SauteEspaces(t);
    const bool moins = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    const std::string_view reste = t.substr(i);
    if (!reste.empty() && reste[0] == '$') {
        LitChiffres(l, t, i + 1, 16, PlafondHexa64);
    } else if (reste.size() >= 2 && reste[0] == '0' && EstPrefixeX(reste[1])) {
        LitChiffres(l, t, i + 2, 16, PlafondHexa64);
    } else {
        LitChiffres(l, t, i, 10, PlafondDecimal64);
    }
    // However the reading ended, the sign applies.
    l.negatif = moins;
    return l;
}

std::int32_t LitEntier32(std::string_view t) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(LectureEntier32(t).Motif()));
}

std::int64_t LitEntier64(std::string_view t) { return static_cast<std::int64_t>(LectureEntier64(t).Motif()); }

LectureEntiere LectureDuChamp(const Etat& e, ChampDecimal champ, std::string_view t) {
    return champ == ChampDecimal::NonSigne && e.TypeCourant == EntierLong ? LectureEntier64(t) : LectureEntier32(t);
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

// Both readings' patterns agree with the 32-bit result in their low 32 bits, all that n <= 4
// bytes keep.
void LitNonSigne(Etat& e, std::string_view t) {
    if (EstEntier(e)) EcritPetitBoutiste(e, Taille(e), LectureDuChamp(e, ChampDecimal::NonSigne, t).Motif());
}

void LitSigne(Etat& e, std::string_view t) {
    if (EstEntier(e)) EcritPetitBoutiste(e, Taille(e), LectureDuChamp(e, ChampDecimal::Signe, t).Motif());
}

}  // namespace core
