// The class of a pattern and the fields its bits form.
#include "core/anatomie.h"

#include "core/etendu.h"
#include "core/ieee.h"
#include "core/reel6.h"

namespace core {

namespace {

// The bytes are read little-endian over the format's size. Exponent 0 gives zero or denormal, and
// any exponent below the all-ones value gives normal. With the all-ones exponent, fraction 0 is
// infinity, and otherwise the quiet bit picks the NaN's kind.
Classe ClasseIeee(const Etat& e, const FormatIeee& f) {
    const ChampsIeee c = DecomposeIeee(LitPetitBoutiste(e, f.taille), f);
    if (c.exposant == 0) return c.fraction == 0 ? Classe::Zero : Classe::Denormal;
    if (c.exposant != f.ExposantMax()) return Classe::Normal;
    if (c.fraction == 0) return Classe::Infini;
    return (c.fraction & f.BitSilencieux()) != 0 ? Classe::NaNSilencieux : Classe::NaNSignalant;
}

// The integer bit is stored, so each exponent range has its patterns without it: the
// pseudo-denormals under exponent 0, the unnormals, and the pseudo-infinities and
// pseudo-NaNs under the all-ones exponent.
Classe ClasseEtendu(const Etat& e) {
    const ChampsEtendu c = DecomposeEtendu(e.Valeur);
    const bool bitEntier = (c.significande & BitEntierEtendu) != 0;
    const std::uint64_t fraction = c.significande & MasqueFractionEtendu;
    if (c.exposant == 0) {
        if (bitEntier) return Classe::PseudoDenormal;
        return fraction == 0 ? Classe::Zero : Classe::Denormal;
    }
    // For example, exponent 16383 with significand 0x8000000000000000 is Normal (1.0), but with
    // 0x4000000000000000 it is NonNormal.
    if (c.exposant != ExposantMaxEtendu) return bitEntier ? Classe::Normal : Classe::NonNormal;
    if (!bitEntier) return fraction == 0 ? Classe::PseudoInfini : Classe::PseudoNaN;
    if (fraction == 0) return Classe::Infini;
    return (fraction & BitSilencieuxEtendu) != 0 ? Classe::NaNSilencieux : Classe::NaNSignalant;
}

// Bits haut..bas of the value, haut - bas < 64.
std::uint64_t Bits(const Octets& v, int haut, int bas) {
    std::uint64_t r = 0;
    // Bit i is bit i % 8 of byte i / 8, byte 0 being the lowest. Bits are shifted in from haut
    // down, so bit haut ends up highest. For example, Bits(v, 7, 0) equals v[0].
    for (int i = haut; i >= bas; --i) r = r << 1 | ((v[static_cast<std::size_t>(i / 8)] >> (i % 8)) & 1u);
    return r;
}

const char* NomDuChamp(SorteDeChamp sorte) {
    switch (sorte) {
    case SorteDeChamp::Signe: return "signe";
    case SorteDeChamp::Exposant: return "exposant";
    case SorteDeChamp::BitEntier: return "bit entier";
    case SorteDeChamp::Mantisse: return "mantisse";
    case SorteDeChamp::Valeur: return "valeur";
    }
    // Reached only for a value outside the enumerators, which gets an empty name.
    return "";
}

struct Disposition {
    SorteDeChamp sorte;
    int haut;
    int bas;
};

// Fields come out in the order the caller lists them, which in Champs is highest first.
std::vector<Champ> Decoupe(const Etat& e, std::initializer_list<Disposition> champs) {
    std::vector<Champ> resultat;
    for (const Disposition& d : champs) {
        resultat.push_back({d.sorte, NomDuChamp(d.sorte), d.haut, d.bas, Bits(e.Valeur, d.haut, d.bas)});
    }
    return resultat;
}

}  // namespace

Classe ClasseDe(const Etat& e) {
    switch (e.TypeCourant) {
    case ReelSimple: return ClasseIeee(e, FormatSimple);
    case ReelDouble: return ClasseIeee(e, FormatDouble);
    case Reel: return e.Valeur[0] == 0 ? Classe::Zero : Classe::Normal;  // its exponent is byte 1
    case ReelEtendu: return ClasseEtendu(e);
    default: return Classe::Entier;
    }
}

std::string NomClasse(Classe c) {
    switch (c) {
    case Classe::Entier: return "entier";
    case Classe::Zero: return "zéro";
    case Classe::Denormal: return "dénormalisé";
    case Classe::Normal: return "normalisé";
    case Classe::Infini: return "infini";
    case Classe::NaNSilencieux: return "NaN silencieux";
    case Classe::NaNSignalant: return "NaN signalant";
    case Classe::PseudoDenormal: return "pseudo-dénormalisé";
    case Classe::NonNormal: return "non normalisé";
    case Classe::PseudoNaN: return "pseudo-NaN";
    case Classe::PseudoInfini: return "pseudo-infini";
    }
    return {};
}

std::vector<Champ> Champs(const Etat& e) {
    // Each format's widths from its own header; the sign is always the top bit of byte n.
    using enum SorteDeChamp;
    // The top bit comes from the type's byte count: 31 for the 4-byte single, 79 for the 10-byte
    // real.
    const int haut = 8 * Taille(e) - 1;
    const auto ieee = [&](const FormatIeee& f) {
        // The exponent is whatever lies between the sign and the fraction. For the double, with
        // bitsFraction 52, that is 62..52.
        return Decoupe(e, {{Signe, haut, haut}, {Exposant, haut - 1, f.bitsFraction},
                           {Mantisse, f.bitsFraction - 1, 0}});
    };
    switch (e.TypeCourant) {
    case ReelSimple: return ieee(FormatSimple);
    case Reel: return Decoupe(e, {{Signe, haut, haut}, {Mantisse, haut - 1, 8}, {Exposant, 7, 0}});
    case ReelDouble: return ieee(FormatDouble);
    case ReelEtendu:
        // With BitsFractionEtendu at 63, the integer bit sits at 63 and the exponent runs from 78
        // to 64.
        return Decoupe(e, {{Signe, haut, haut},
                           {Exposant, haut - 1, BitsFractionEtendu + 1},
                           {BitEntier, BitsFractionEtendu, BitsFractionEtendu},
                           {Mantisse, BitsFractionEtendu - 1, 0}});
    default: {
        // A type code that is neither a real nor an integer gets no field.
        if (!EstEntier(e)) return {};
        return Decoupe(e, {{Signe, haut, haut}, {Valeur, haut - 1, 0}});
    }
    }
}

}  // namespace core
