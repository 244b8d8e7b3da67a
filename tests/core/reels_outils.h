#pragma once
// What the real-number tests share: values written as bytes, and the separator pinned
// for the length of a test.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/core.h"

namespace reels_outils {

// Bytes not written by a row hold this, so that a stray write shows.
inline constexpr std::uint8_t Remplissage = 0xA5;

// "00 00 80 3F" -> bytes 1, 2, 3, 4 of a value of that type; the other bytes hold Remplissage.
inline core::Etat EtatDepuisHexa(std::uint8_t type, std::string_view hexa) {
    core::Etat e;
    e.Valeur.fill(Remplissage);
    e.TypeCourant = type;
    for (std::size_t i = 0, k = 0; i < hexa.size() && k < e.Valeur.size(); i += 3, ++k)
        e.Valeur[k] = static_cast<std::uint8_t>(std::stoul(std::string(hexa.substr(i, 2)), nullptr, 16));
    return e;
}

// Bytes 1..n as "00 00 80 3F".
inline std::string Hexa(const core::Etat& e, int n) {
    std::string s;
    char octet[4];
    for (int k = 0; k < n; ++k) {
        std::snprintf(octet, sizeof octet, "%02X", e.Valeur[k]);
        s += (k == 0 ? "" : " ") + std::string(octet);
    }
    return s;
}

class SeparateurFixe {
public:
    explicit SeparateurFixe(char separateur) : ancien_(core::SeparateurDecimal) { core::SeparateurDecimal = separateur; }
    ~SeparateurFixe() { core::SeparateurDecimal = ancien_; }
    SeparateurFixe(const SeparateurFixe&) = delete;
    SeparateurFixe& operator=(const SeparateurFixe&) = delete;

private:
    char ancien_;
};

}  // namespace reels_outils
