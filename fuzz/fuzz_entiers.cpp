// The decimal fields of the integer types: the two readers and the two lenient readings.
//
// Input: a type code (any of the seven) in bits 0-2, the ten bytes of the value, eight bytes
// of a 64-bit number, then the text read.
//
// The readings are checked against a model of their rules that shares nothing with them but
// the rules: where the readers take digits one by one and stop before a bound, the model takes
// the longest prefix of the digits whose value fits, found from the longest candidate down, in
// 128-bit arithmetic that never wraps.
#include <algorithm>
#include <string>

#include "fuzz/propriete.h"

using namespace core;

namespace {

constexpr std::size_t Entete = 1 + 10 + 8;

__extension__ typedef unsigned __int128 Grand;

bool EstDecimal(char c) { return c >= '0' && c <= '9'; }
bool EstHexa(char c) { return EstDecimal(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

std::string_view SansBlancsDeTete(std::string_view t) {
    return t.substr(std::min(t.find_first_not_of(' '), t.size()));
}

std::string_view ChiffresDeTete(std::string_view t, bool (*chiffre)(char)) {
    return t.substr(0, static_cast<std::size_t>(std::find_if_not(t.begin(), t.end(), chiffre) - t.begin()));
}

Grand Valeur(std::string_view chiffres, unsigned base) {
    Grand v = 0;
    for (char c : chiffres) v = v * base + static_cast<unsigned>(EstDecimal(c) ? c - '0' : (c | 0x20) - 'a' + 10);
    return v;
}

struct Prefixe {
    Grand valeur;
    bool tous;  // every digit was taken
};

// The longest prefix of `chiffres` whose value is at most `borne`. Leading zeros add nothing, and
// no prefix of more than 20 significant digits fits under a bound below 2^65.
Prefixe PlusLongPrefixe(std::string_view chiffres, unsigned base, Grand borne) {
    const std::string_view significatifs = chiffres.substr(std::min(chiffres.find_first_not_of('0'), chiffres.size()));
    for (std::size_t n = std::min<std::size_t>(significatifs.size(), 20); n > 0; --n) {
        const Grand v = Valeur(significatifs.substr(0, n), base);
        if (v <= borne) return {v, n == significatifs.size()};
    }
    return {0, significatifs.empty()};
}

// A decimal reading takes the next digit while the value read is at most (2^(w-1) - 1) div 10,
// so it reaches at most ten times that plus 9: 2^(w-1) + 1. A hexadecimal one takes the next
// digit while the value is below 2^(w-4): it ends on the longest prefix below 2^w.
Grand BorneDecimale(int bits) { return (Grand{1} << (bits - 1)) + 1; }
Grand BorneHexa(int bits) { return (Grand{1} << bits) - 1; }

// "$", "0x" or "0X" before hexadecimal digits; for the 32-bit reading a bare "x" or "X" too.
std::size_t PrefixeHexa(std::string_view t, int bits) {
    if (!t.empty() && t[0] == '$') return 1;
    if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) return 2;
    if (bits == 32 && !t.empty() && (t[0] == 'x' || t[0] == 'X')) return 1;
    return 0;
}

// LitEntier64: blanks, an optional sign, then hexadecimal digits after their prefix or decimal
// digits; the sign applies however the reading ended.
std::int64_t Modele64(std::string_view t) {
    t = SansBlancsDeTete(t);
    const bool negatif = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);
    const std::size_t prefixe = PrefixeHexa(t, 64);
    const Grand v = prefixe ? PlusLongPrefixe(ChiffresDeTete(t.substr(prefixe), EstHexa), 16, BorneHexa(64)).valeur
                            : PlusLongPrefixe(ChiffresDeTete(t, EstDecimal), 10, BorneDecimale(64)).valeur;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(negatif ? Grand{0} - v : v));
}

// LitEntier32: blanks, then hexadecimal digits after their prefix, never signed, or an optional
// sign and decimal digits. The sign applies only when every digit was taken and they end the text.
std::int32_t Modele32(std::string_view t) {
    t = SansBlancsDeTete(t);
    if (const std::size_t prefixe = PrefixeHexa(t, 32)) {
        const Grand v = PlusLongPrefixe(ChiffresDeTete(t.substr(prefixe), EstHexa), 16, BorneHexa(32)).valeur;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
    const bool negatif = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);
    const std::string_view chiffres = ChiffresDeTete(t, EstDecimal);
    const Prefixe lu = PlusLongPrefixe(chiffres, 10, BorneDecimale(32));
    const bool signe = negatif && lu.tous && chiffres.size() == t.size();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(signe ? Grand{0} - lu.valeur : lu.valeur));
}

// A reader stores the low 8n bits of its reading in bytes 1..n, and nothing else moves. Under a
// real type nothing at all moves.
void StockeLaLecture(const Etat& avant, void (*lecteur)(Etat&, std::string_view), std::string_view texte,
                     std::uint64_t lecture) {
    Etat e = avant;
    lecteur(e, texte);
    fuzz::Exige(fuzz::HorsTailleIntacts(avant, e), "un lecteur décimal n'écrit que les octets 1..n");
    if (!EstEntier(avant)) {
        fuzz::Exige(e.Valeur == avant.Valeur, "un lecteur décimal n'écrit rien sous un type réel");
        return;
    }
    fuzz::Exige(LitPetitBoutiste(e, Taille(e)) == (lecture & (~std::uint64_t{0} >> (64 - 8 * Taille(e)))),
                "les octets 1..n reçoivent les 8n bits bas de la lecture");
}

// The text that a writer makes of the value reads back to the same bytes.
void AllerRetour(const Etat& avant, std::string (*ecrivain)(const Etat&), void (*lecteur)(Etat&, std::string_view)) {
    if (!EstEntier(avant)) return;
    Etat e = avant;
    lecteur(e, ecrivain(avant));
    fuzz::Exige(e.Valeur == avant.Valeur, "le texte décimal d'une valeur se relit en les mêmes octets");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const fuzz::Entree entree(donnees, taille);
    if (!entree.Suffit(Entete)) return 0;
    const Etat avant = entree.EtatDepuis(0, 1);
    const std::string_view texte = entree.Texte(Entete);

    const std::int32_t sur32 = Modele32(texte);
    const std::int64_t sur64 = Modele64(texte);
    fuzz::Exige(LitEntier32(texte) == sur32, "la lecture 32 bits suit ses règles");
    fuzz::Exige(LitEntier64(texte) == sur64, "la lecture 64 bits suit ses règles");

    // The unsigned field of the 32-bit type reads through the 64-bit reading, every other field
    // through the 32-bit one.
    StockeLaLecture(avant, LitNonSigne, texte,
                    avant.TypeCourant == EntierLong ? static_cast<std::uint64_t>(sur64) : static_cast<std::uint32_t>(sur32));
    StockeLaLecture(avant, LitSigne, texte, static_cast<std::uint32_t>(sur32));
    AllerRetour(avant, DecimalNonSigne, LitNonSigne);
    AllerRetour(avant, DecimalSigne, LitSigne);

    // Both readings take the plain decimal text of any number of their width whole.
    std::uint64_t n = 0;
    for (std::size_t k = 0; k < 8; ++k) n = n << 8 | entree.Octet(11 + k);
    const auto n64 = static_cast<std::int64_t>(n);
    const auto n32 = static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
    fuzz::Exige(LitEntier64(std::to_string(n64)) == n64, "la lecture 64 bits relit tout entier de 64 bits");
    fuzz::Exige(LitEntier32(std::to_string(n32)) == n32, "la lecture 32 bits relit tout entier de 32 bits");
    return 0;
}
