/*
 * Implements the value store's operations, each on bytes 1..Taille(e) through the little-endian
 * reader and writer; with size 0 they change nothing, and the integer extremes skip real types.
 */
#include "core/etat.h"

#include <algorithm>

namespace core {

// A code of 8 or more falls outside TailleType and gives 0, as code 0 does through TailleType[0].
int Taille(const Etat& e) { return e.TypeCourant < TailleType.size() ? TailleType[e.TypeCourant] : 0; }

bool EstEntier(const Etat& e) { return e.TypeCourant >= EntierCourt && e.TypeCourant <= EntierLong; }

bool EstReel(const Etat& e) { return e.TypeCourant >= ReelSimple && e.TypeCourant <= ReelEtendu; }

void EtatInitial(Etat& e) {
    e.TypeCourant = EntierCourt;
    e.Valeur.fill(0x00);
}

void ChoisitType(Etat& e, std::uint8_t code) {
    if (code >= EntierCourt && code <= ReelEtendu) e.TypeCourant = code;
}

void ToutAZero(Etat& e) { e.Valeur.fill(0x00); }

void ToutAUn(Etat& e) { e.Valeur.fill(0xFF); }

std::uint64_t LitPetitBoutiste(const Etat& e, int n) {
    std::uint64_t v = 0;
    // Reads from byte min(n, 8) down to byte 1, so byte 1 ends as the lowest 8 bits; n <= 0 gives
    // 0.
    for (int k = std::min(n, 8); k >= 1; --k) v = (v << 8) | e.Valeur[k - 1];
    return v;
}

void EcritPetitBoutiste(Etat& e, int n, std::uint64_t v) {
    // Stores the lowest byte first and shifts v down each step; bytes past n, or past 8, keep
    // their contents.
    for (int k = 1; k <= std::min(n, 8); ++k, v >>= 8) e.Valeur[k - 1] = static_cast<std::uint8_t>(v);
}

void MiniNonSigne(Etat& e) {
    if (EstEntier(e)) EcritPetitBoutiste(e, Taille(e), 0);
}

void MaxiNonSigne(Etat& e) {
    if (EstEntier(e)) EcritPetitBoutiste(e, Taille(e), ~std::uint64_t{0});
}

void MiniSigne(Etat& e) {
    if (!EstEntier(e)) return;
    const int n = Taille(e);
    // For n = 2, 2^15 = 8000 is stored as 00 80; for n = 4, 2^31 still fits Puissance2's 32 bits.
    EcritPetitBoutiste(e, n, Puissance2(static_cast<std::uint8_t>(8 * n - 1)));
}

void MaxiSigne(Etat& e) {
    if (!EstEntier(e)) return;
    const int n = Taille(e);
    // In 32-bit arithmetic 2^31 - 1 is 7FFFFFFF, and the shorter widths keep their low bytes.
    EcritPetitBoutiste(e, n, Puissance2(static_cast<std::uint8_t>(8 * n - 1)) - 1u);
}

int IndexOctet(const Etat& e, OrdreOctets ordre, int k) {
    // Under Motorola with n = 4, position 1 shows byte 4 and position 4 shows byte 1.
    return ordre == OrdreOctets::Intel ? k : Taille(e) + 1 - k;
}

std::string TexteOctets(int n) { return std::to_string(n) + " octet" + (n > 1 ? "s" : ""); }

std::string TexteTaille(const Etat& e) { return TexteOctets(Taille(e)); }

std::uint32_t Puissance2(std::uint8_t p) {
    std::uint32_t v = 1;
    for (unsigned i = 0; i < p; ++i) v *= 2;
    return v;
}

void BasculeBit(Etat& e, int bit) {
    // Under a size of 0 the range is empty, so every bit number is refused.
    if (bit < 0 || bit >= 8 * Taille(e)) return;
    e.Valeur[static_cast<std::size_t>(bit / 8)] ^= static_cast<std::uint8_t>(1u << (bit % 8));
}

void ChangeSigne(Etat& e) {
    const int n = Taille(e);
    if (EstEntier(e)) {
        // The 64-bit negation is cut to the low 8n bits: entier court 01 becomes FF.
        EcritPetitBoutiste(e, n, 0 - LitPetitBoutiste(e, n));
    } else if (EstReel(e)) {
        // The sign of every real type is the top bit of its byte n.
        BasculeBit(e, 8 * n - 1);
    }
}

}  // namespace core
