#pragma once
// What the core tests share: values written as bytes, byte 1 first, with a marker in the bytes
// a test expects untouched; table rows that GoogleTest prints and names by their `nom`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"

namespace octets_test {

// The bytes a test expects untouched hold this, so that a stray write shows.
inline constexpr std::uint8_t Marqueur = 0xA5;

// An Etat of type `code` whose bytes 1.. are `octets` and whose remaining bytes hold `marqueur`.
inline core::Etat EtatAvec(std::uint8_t code, const std::vector<std::uint8_t>& octets,
                           std::uint8_t marqueur = Marqueur) {
    core::Etat e;
    e.Valeur.fill(marqueur);
    e.TypeCourant = code;
    std::copy_n(octets.begin(), std::min(octets.size(), e.Valeur.size()), e.Valeur.begin());
    return e;
}

inline core::Octets OctetsAvec(const std::vector<std::uint8_t>& octets, std::uint8_t marqueur = Marqueur) {
    return EtatAvec(1, octets, marqueur).Valeur;
}

// An Etat of type `code` whose bytes 1..n are the first n of `octets` and bytes n+1..10 the
// marker: an operation of the type must overwrite the former and leave the latter.
inline core::Etat EtatMarque(std::uint8_t code, const std::vector<std::uint8_t>& octets) {
    core::Etat e = EtatAvec(code, octets);
    std::fill(e.Valeur.begin() + core::Taille(e), e.Valeur.end(), Marqueur);
    return e;
}

// Bytes n+1..10 of `e` still hold the marker.
inline testing::AssertionResult HorsTailleMarques(const core::Etat& e) {
    for (int k = core::Taille(e); k < static_cast<int>(e.Valeur.size()); ++k) {
        if (e.Valeur[k] != Marqueur)
            return testing::AssertionFailure() << "octet " << k + 1 << " écrit : " << int(e.Valeur[k]);
    }
    return testing::AssertionSuccess();
}

// A table row shows as its name in GoogleTest's messages rather than as a dump of its bytes. A
// test file lets GoogleTest find this with `using octets_test::PrintTo;` beside its row types.
template <typename Ligne>
    requires requires(const Ligne& ligne) { std::string_view(ligne.nom); }
void PrintTo(const Ligne& ligne, std::ostream* os) {
    *os << ligne.nom;
}

// Names each instance of a parameterised test after its row.
inline constexpr auto NomDeLaLigne = [](const auto& info) { return std::string(info.param.nom); };

// The same for rows named by sentences: GoogleTest takes letters, digits and underscores alone,
// so every other character becomes "_" and the row's index keeps the names apart.
inline constexpr auto NomDePhrase = [](const auto& info) {
    std::string nom = std::to_string(info.index) + "_";
    for (const char c : std::string_view(info.param.nom))
        nom += std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 128 ? c : '_';
    return nom;
};

}  // namespace octets_test
