#pragma once
// What the fuzz targets share: a violated property stops the run like a crash, so that
// libFuzzer keeps the input that broke it, and the bytes of an input are taken apart the
// same way in every target.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/core.h"

namespace fuzz {

inline void Exige(bool condition, const char* propriete) {
    if (condition) return;
    std::fprintf(stderr, "Propriété violée : %s\n", propriete);
    std::abort();
}

// An input is a header of `taille` bytes and a text: the rest of the input, whatever it
// holds (NULs and bytes above 127 included).
class Entree {
public:
    Entree(const std::uint8_t* donnees, std::size_t taille) : d_(donnees), n_(taille) {}

    bool Suffit(std::size_t entete) const { return n_ >= entete; }
    std::uint8_t Octet(std::size_t i) const { return d_[i]; }

    // The ten bytes of the value from position i.
    core::Octets Valeur(std::size_t i) const {
        core::Octets v;
        for (std::size_t k = 0; k < v.size(); ++k) v[k] = d_[i + k];
        return v;
    }

    // A value under any of the seven types: the type code from bits 0-2 of byte `octetType`,
    // the ten bytes from position `depuis`.
    core::Etat EtatDepuis(std::size_t octetType, std::size_t depuis) const {
        core::Etat e;
        e.TypeCourant = static_cast<std::uint8_t>(1 + (d_[octetType] & 7) % 7);
        e.Valeur = Valeur(depuis);
        return e;
    }

    // Intel when bit 3 of byte i is set, else Motorola.
    core::OrdreOctets Ordre(std::size_t i) const {
        return (d_[i] & 8) != 0 ? core::OrdreOctets::Intel : core::OrdreOctets::Motorola;
    }

    std::string_view Texte(std::size_t depuis) const {
        return {reinterpret_cast<const char*>(d_ + depuis), n_ - depuis};
    }

private:
    const std::uint8_t* d_;
    std::size_t n_;
};

// Bytes n + 1 to 10 and the type are those of `avant`.
inline bool HorsTailleIntacts(const core::Etat& avant, const core::Etat& apres) {
    if (avant.TypeCourant != apres.TypeCourant) return false;
    for (int k = core::Taille(avant); k < 10; ++k)
        if (avant.Valeur[k] != apres.Valeur[k]) return false;
    return true;
}

}  // namespace fuzz
