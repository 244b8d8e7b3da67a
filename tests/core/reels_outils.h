#pragma once
// What the real-number tests share: values written as bytes, and the separator pinned
// for the length of a test.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "tests/core/octets_test.h"

namespace reels_outils {

// "00 00 80 3F" -> bytes 1, 2, 3, 4 of a value of that type; the other bytes hold the marker.
inline core::Etat EtatDepuisHexa(std::uint8_t type, std::string_view hexa) {
    std::vector<std::uint8_t> octets;
    for (std::size_t i = 0; i < hexa.size(); i += 3)
        octets.push_back(static_cast<std::uint8_t>(std::stoul(std::string(hexa.substr(i, 2)), nullptr, 16)));
    return octets_test::EtatAvec(type, octets);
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
