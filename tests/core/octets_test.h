#pragma once
// Small helpers for core tests: values written as bytes, byte 1 first.
#include <vector>
#include <string>

#include "core/core.h"

namespace octets_test {

// An Etat of type `code` whose bytes 1.. are `octets` and whose remaining bytes carry a
// marker, so a test sees any write beyond the type's size.
inline core::Etat EtatAvec(std::uint8_t code, const std::vector<std::uint8_t>& octets, std::uint8_t marqueur = 0xA5) {
    core::Etat e;
    e.Valeur.fill(marqueur);
    e.TypeCourant = code;
    int k = 0;
    for (auto b : octets) e.Valeur[k++] = b;
    return e;
}

inline core::Octets OctetsAvec(const std::vector<std::uint8_t>& octets, std::uint8_t marqueur = 0xA5) {
    return EtatAvec(1, octets, marqueur).Valeur;
}

}  // namespace octets_test
