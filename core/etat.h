#pragma once
// The value store: ten raw bytes and the number type under which they are read.
//
// The bytes have no type of their own. A value of an n-byte type lives in bytes 1..n
// as the little-endian memory image of that type; bytes n+1..10 keep whatever they
// held, so a wider type shows them again. Changing the type reinterprets the bytes,
// it never converts them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Byte k of the value (k = 1..10, increasing address) is Octets[k - 1].
using Octets = std::array<std::uint8_t, 10>;

enum TypeNombre : std::uint8_t { EntierCourt = 1, Entier, EntierLong, ReelSimple, Reel, ReelDouble, ReelEtendu };

// Which byte the first display position shows: Intel the lowest address, Motorola the highest.
enum class OrdreOctets { Intel, Motorola };

struct Etat {
    Octets Valeur{};
    std::uint8_t TypeCourant = EntierCourt;

    // The same bytes, all ten, and the same type.
    bool operator==(const Etat&) const = default;
};

// Size in bytes by type code; [0] is unused.
inline constexpr std::array<std::uint8_t, 8> TailleType{0, 1, 2, 4, 4, 6, 8, 10};

// The name of each type as the window's type list shows it (UTF-8); [0] is unused.
inline constexpr std::array<std::string_view, 8> NomDuType{
    "", "entier court", "entier", "entier long", "réel simple précision", "réel", "réel double", "réel étendu"};

// n for the current type, or 0 for a code outside 1..7 (then every operation does nothing).
int Taille(const Etat&);
bool EstEntier(const Etat&);  // codes 1..3
bool EstReel(const Etat&);    // codes 4..7

void EtatInitial(Etat&);                        // type 1, ten zero bytes
void ChoisitType(Etat&, std::uint8_t code);     // the bytes are untouched; a code outside 1..7 is ignored
void ToutAZero(Etat&);                          // all ten bytes, whatever the type
void ToutAUn(Etat&);

// The four extremes of the current integer type; nothing at all under a real type.
void MiniNonSigne(Etat&);
void MaxiNonSigne(Etat&);
void MiniSigne(Etat&);                          // 80, 8000, 80000000
void MaxiSigne(Etat&);                          // 7F, 7FFF, 7FFFFFFF

// Display position k (1..n) -> byte index (1..n): k under Intel, n + 1 - k under Motorola.
int IndexOctet(const Etat&, OrdreOctets, int k);

// Flips bit `bit` of the current type's value, numbered from 0 (lowest bit of byte 1) to
// 8n - 1 (top bit of byte n); any other number changes nothing.
void BasculeBit(Etat&, int bit);

// The opposite of the value, in bytes 1..n. An integer is negated in two's complement modulo
// 2^(8n), so the lowest value stays itself (80 under "entier court"); a real has its sign bit
// flipped whatever it holds, NaNs and the 6-byte real's zero included.
void ChangeSigne(Etat&);

// A count of bytes as the window writes it: "1 octet", "2 octets", ... "10 octets".
std::string TexteOctets(int n);
// The value's size: TexteOctets(Taille(e)).
std::string TexteTaille(const Etat&);

// 2^p by doubling from 1 in 32-bit arithmetic, so p >= 32 wraps to 0.
std::uint32_t Puissance2(std::uint8_t p);

// Bytes 1..n read and written as one little-endian unsigned integer (n <= 8).
std::uint64_t LitPetitBoutiste(const Etat&, int n);
void EcritPetitBoutiste(Etat&, int n, std::uint64_t v);

}  // namespace core
