// The integers as a processor's integer unit computes them: every result modulo 2^w, with the
// carry and the signed overflow as flags. Operands of at most 32 bits, so that every exact sum,
// difference and product fits in 64 bits and the flags compare exact results with the range.
#include <cstdint>

#include "core/calcul_familles.h"

namespace core {
namespace {

struct Operandes {
    int w;               // bits
    std::uint64_t u_a;   // unsigned readings
    std::uint64_t u_b;
    std::int64_t s_a;    // signed readings
    std::int64_t s_b;

    std::uint64_t Masque() const { return (std::uint64_t{1} << w) - 1; }
    std::int64_t PlusPetit() const { return -(std::int64_t{1} << (w - 1)); }
    std::int64_t PlusGrand() const { return (std::int64_t{1} << (w - 1)) - 1; }
    bool HorsSigne(std::int64_t exact) const { return exact < PlusPetit() || exact > PlusGrand(); }
};

std::int64_t Signe(std::uint64_t u, int w) {
    const std::uint64_t bitDeSigne = std::uint64_t{1} << (w - 1);
    return static_cast<std::int64_t>(u ^ bitDeSigne) - static_cast<std::int64_t>(bitDeSigne);
}

Operandes Lit(const Etat& a, const Etat& b) {
    // b's bytes 1..n, whatever b's own type.
    const int n = Taille(a);
    const std::uint64_t u_a = LitPetitBoutiste(a, n);
    const std::uint64_t u_b = LitPetitBoutiste(b, n);
    return {8 * n, u_a, u_b, Signe(u_a, 8 * n), Signe(u_b, 8 * n)};
}

// The result's bits, or nothing when the operation has no result (a division by zero).
struct Bits {
    bool defini = true;
    std::uint64_t valeur = 0;
    Drapeaux drapeaux{};
};

Bits Arithmetique(const Operandes& o, std::uint64_t exactNonSigne, bool retenue, std::int64_t exactSigne) {
    Bits r{true, exactNonSigne & o.Masque(), {}};
    r.drapeaux.retenue = retenue;
    r.drapeaux.depassement = o.HorsSigne(exactSigne);
    return r;
}

Bits DivisionParZero() {
    Bits r{false, 0, {}};
    r.drapeaux.divisionParZero = true;
    return r;
}

Bits Decalage(const Operandes& o, Operation op) {
    const std::uint64_t compte = o.u_b;
    const bool tout = compte >= static_cast<std::uint64_t>(o.w);
    switch (op) {
        case Operation::DecalageGauche: return {true, tout ? 0 : (o.u_a << compte) & o.Masque(), {}};
        case Operation::DecalageDroiteLogique: return {true, tout ? 0 : o.u_a >> compte, {}};
        case Operation::DecalageDroiteArithmetique: {
            // C++20 defines >> on a negative integer as the arithmetic shift.
            const std::int64_t decale = o.s_a >> (tout ? o.w - 1 : static_cast<int>(compte));
            return {true, static_cast<std::uint64_t>(decale) & o.Masque(), {}};
        }
        default: break;
    }
    const int k = static_cast<int>(compte % static_cast<std::uint64_t>(o.w));
    if (k == 0) return {true, o.u_a, {}};
    const int gauche = op == Operation::RotationGauche ? k : o.w - k;
    return {true, ((o.u_a << gauche) | (o.u_a >> (o.w - gauche))) & o.Masque(), {}};
}

Bits Applique(const Operandes& o, Operation op) {
    switch (op) {
        case Operation::Addition:
            return Arithmetique(o, o.u_a + o.u_b, o.u_a + o.u_b > o.Masque(), o.s_a + o.s_b);
        case Operation::Soustraction:
            return Arithmetique(o, o.u_a - o.u_b, o.u_a < o.u_b, o.s_a - o.s_b);
        case Operation::Multiplication:
            return Arithmetique(o, o.u_a * o.u_b, o.u_a * o.u_b > o.Masque(), o.s_a * o.s_b);
        case Operation::DivisionNonSignee:
            return o.u_b == 0 ? DivisionParZero() : Bits{true, o.u_a / o.u_b, {}};
        case Operation::ResteNonSigne:
            return o.u_b == 0 ? DivisionParZero() : Bits{true, o.u_a % o.u_b, {}};
        case Operation::DivisionSignee:
            // The lowest value over -1 is the one quotient that does not fit: it wraps to itself.
            if (o.s_b == 0) return DivisionParZero();
            return Arithmetique(o, static_cast<std::uint64_t>(o.s_a / o.s_b), false, o.s_a / o.s_b);
        case Operation::ResteSigne:
            if (o.s_b == 0) return DivisionParZero();
            return {true, static_cast<std::uint64_t>(o.s_a % o.s_b) & o.Masque(), {}};
        case Operation::Et: return {true, o.u_a & o.u_b, {}};
        case Operation::Ou: return {true, o.u_a | o.u_b, {}};
        case Operation::OuExclusif: return {true, o.u_a ^ o.u_b, {}};
        case Operation::Non: return {true, ~o.u_a & o.Masque(), {}};
        default: return Decalage(o, op);
    }
}

}  // namespace

ResultatCalcul CalculeEntier(const Etat& a, Operation op, const Etat& b) {
    const Bits bits = Applique(Lit(a, b), op);
    ResultatCalcul resultat{bits.defini, a, bits.drapeaux};
    if (bits.defini) EcritPetitBoutiste(resultat.valeur, Taille(a), bits.valeur);
    return resultat;
}

}  // namespace core
