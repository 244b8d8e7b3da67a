// Calcule against the processor itself: SSE for single and double, the x87 unit at 64-bit
// precision for the 80-bit format, in each rounding direction, with the flags they raise. Over a
// table of telling operands, every pair, every operation and every direction, then a fixed
// pseudo-random sweep. The operands are volatile and the instructions written out in asm, so
// that the compiler neither folds an operation nor moves it across the change of direction.
//
// Where both operands are NaNs the program keeps a's and the x87 unit the larger payload, so
// those pairs are left to the hand-written table. The remainder has no SSE instruction: single
// and double operands are widened to the x87 unit, whose FPREM1 gives IEEE's remainder exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/core.h"
#include "tests/core/reels_outils.h"

namespace {

#if defined(__x86_64__)

using core::Arrondi;
using core::Operation;

constexpr Arrondi Sens[] = {Arrondi::AuPlusProche, Arrondi::VersZero, Arrondi::VersPlusInfini,
                            Arrondi::VersMoinsInfini};
constexpr Operation Operations[] = {Operation::Addition, Operation::Soustraction, Operation::Multiplication,
                                    Operation::Division, Operation::Reste, Operation::RacineCarree};

int ModeFenv(Arrondi arrondi) {
    switch (arrondi) {
        case Arrondi::VersZero: return FE_TOWARDZERO;
        case Arrondi::VersPlusInfini: return FE_UPWARD;
        case Arrondi::VersMoinsInfini: return FE_DOWNWARD;
        default: return FE_TONEAREST;
    }
}

// For the length of one operation: the direction in MXCSR and in the x87 control word, whose
// precision field is set to 64 bits whatever it held; the flags cleared. Both words come back
// as they were.
class MachineReglee {
public:
    explicit MachineReglee(Arrondi arrondi) {
        std::fegetenv(&env_);
        std::fesetround(ModeFenv(arrondi));
        std::uint16_t mot;
        asm volatile("fnstcw %0" : "=m"(mot));
        mot |= 0x0300;  // precision control 11: 64 bits
        asm volatile("fldcw %0" : : "m"(mot));
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    ~MachineReglee() { std::fesetenv(&env_); }
    MachineReglee(const MachineReglee&) = delete;
    MachineReglee& operator=(const MachineReglee&) = delete;

    static core::Drapeaux Drapeaux() {
        const int levees = std::fetestexcept(FE_ALL_EXCEPT);
        return {.inexact = (levees & FE_INEXACT) != 0,
                .depassement = (levees & FE_OVERFLOW) != 0,
                .sousDepassement = (levees & FE_UNDERFLOW) != 0,
                .invalide = (levees & FE_INVALID) != 0,
                .divisionParZero = (levees & FE_DIVBYZERO) != 0};
    }

private:
    std::fenv_t env_;
};

long double X87(Operation op, long double a, long double b) {
    switch (op) {
        case Operation::Addition: asm volatile("fadd %%st(1), %%st" : "+t"(a) : "u"(b)); break;
        case Operation::Soustraction: asm volatile("fsub %%st(1), %%st" : "+t"(a) : "u"(b)); break;
        case Operation::Multiplication: asm volatile("fmul %%st(1), %%st" : "+t"(a) : "u"(b)); break;
        case Operation::Division: asm volatile("fdiv %%st(1), %%st" : "+t"(a) : "u"(b)); break;
        case Operation::Reste:
            // FPREM1 reduces the exponent by at most 63 a step and says with C2 that it must go on.
            asm volatile("1: fprem1\n\tfnstsw %%ax\n\ttestw $0x400, %%ax\n\tjnz 1b" : "+t"(a) : "u"(b) : "ax", "cc");
            break;
        default: asm volatile("fsqrt" : "+t"(a)); break;
    }
    return a;
}

float Sse(Operation op, float a, float b) {
    switch (op) {
        case Operation::Addition: asm volatile("addss %1, %0" : "+x"(a) : "x"(b)); break;
        case Operation::Soustraction: asm volatile("subss %1, %0" : "+x"(a) : "x"(b)); break;
        case Operation::Multiplication: asm volatile("mulss %1, %0" : "+x"(a) : "x"(b)); break;
        case Operation::Division: asm volatile("divss %1, %0" : "+x"(a) : "x"(b)); break;
        case Operation::Reste: {
            // Widened exactly (a signalling NaN raising invalid as it is made quiet), and the
            // remainder, exact, narrowed back exactly.
            const long double r = X87(op, a, b);
            volatile float etroit = static_cast<float>(r);
            return etroit;
        }
        default: asm volatile("sqrtss %0, %0" : "+x"(a)); break;
    }
    return a;
}

double Sse(Operation op, double a, double b) {
    switch (op) {
        case Operation::Addition: asm volatile("addsd %1, %0" : "+x"(a) : "x"(b)); break;
        case Operation::Soustraction: asm volatile("subsd %1, %0" : "+x"(a) : "x"(b)); break;
        case Operation::Multiplication: asm volatile("mulsd %1, %0" : "+x"(a) : "x"(b)); break;
        case Operation::Division: asm volatile("divsd %1, %0" : "+x"(a) : "x"(b)); break;
        case Operation::Reste: {
            const long double r = X87(op, a, b);
            volatile double etroit = static_cast<double>(r);
            return etroit;
        }
        default: asm volatile("sqrtsd %0, %0" : "+x"(a)); break;
    }
    return a;
}

struct Resultat {
    core::Octets octets{};
    core::Drapeaux drapeaux;
};

// The machine's result in the bytes of a's type, bytes n+1..10 left zero.
template <typename T>
Resultat Machine(const core::Etat& a, Operation op, const core::Etat& b, Arrondi arrondi) {
    volatile T x{}, y{};
    T vx{}, vy{};
    std::memcpy(&vx, a.Valeur.data(), core::Taille(a));
    std::memcpy(&vy, b.Valeur.data(), core::Taille(a));
    Resultat r;
    {
        MachineReglee reglee(arrondi);
        x = vx;
        y = vy;
        T z;
        if constexpr (sizeof(T) == 16)
            z = X87(op, x, y);
        else
            z = Sse(op, x, y);
        r.drapeaux = MachineReglee::Drapeaux();
        std::memcpy(r.octets.data(), &z, core::Taille(a));
    }
    return r;
}

Resultat MachineDuType(const core::Etat& a, Operation op, const core::Etat& b, Arrondi arrondi) {
    switch (a.TypeCourant) {
        case core::ReelSimple: return Machine<float>(a, op, b, arrondi);
        case core::ReelDouble: return Machine<double>(a, op, b, arrondi);
        default: return Machine<long double>(a, op, b, arrondi);
    }
}

bool EstNaN(const core::Etat& e) {
    const core::Classe c = core::ClasseDe(e);
    return c == core::Classe::NaNSilencieux || c == core::Classe::NaNSignalant;
}

std::string Bits(const core::Drapeaux& d) {
    std::string bits;
    for (const bool b : {d.inexact, d.depassement, d.sousDepassement, d.invalide, d.divisionParZero}) bits += b ? '1' : '0';
    return bits;
}

// Every operation in every direction on a and b; false at the first difference, told.
testing::AssertionResult CommeLaMachine(const core::Etat& a, const core::Etat& b) {
    const int n = core::Taille(a);
    for (const Operation op : Operations) {
        if (op != Operation::RacineCarree && EstNaN(a) && EstNaN(b)) continue;
        for (const Arrondi arrondi : Sens) {
            const Resultat attendu = MachineDuType(a, op, b, arrondi);
            const core::ResultatCalcul r = core::Calcule(a, op, b, arrondi);
            core::Octets obtenu{};
            std::copy_n(r.valeur.Valeur.begin(), n, obtenu.begin());
            if (r.defini && obtenu == attendu.octets && r.drapeaux == attendu.drapeaux) continue;
            core::Etat machine{attendu.octets, a.TypeCourant};
            auto echec = testing::AssertionFailure();
            echec << "a " << reels_outils::Hexa(a, n) << ", b " << reels_outils::Hexa(b, n) << ", opération "
                  << static_cast<int>(op) << ", sens " << static_cast<int>(arrondi) << " : machine "
                  << reels_outils::Hexa(machine, n) << ", calcul " << reels_outils::Hexa(r.valeur, n);
            return echec << " ; drapeaux (inexact, dépassement, sous-dépassement, invalide, division par zéro) machine "
                         << Bits(attendu.drapeaux) << ", calcul " << Bits(r.drapeaux);
        }
    }
    return testing::AssertionSuccess();
}

core::Etat EtatDeMot(std::uint8_t type, std::uint64_t mot) {
    core::Etat e{};
    e.TypeCourant = type;
    core::EcritPetitBoutiste(e, core::Taille(e), mot);
    return e;
}

core::Etat EtatEtendu(std::uint16_t exposantEtSigne, std::uint64_t significande) {
    core::Etat e = EtatDeMot(core::ReelEtendu, 0);
    std::memcpy(e.Valeur.data(), &significande, 8);
    e.Valeur[8] = static_cast<std::uint8_t>(exposantEtSigne);
    e.Valeur[9] = static_cast<std::uint8_t>(exposantEtSigne >> 8);
    return e;
}

// The telling operands of each format, as their bits.
const std::vector<std::uint64_t> Simples = {
    0x00000000, 0x80000000,  // ±0
    0x00000001, 0x80000001,  // ±2^-149, the smallest denormal
    0x007FFFFF, 0x00000003,  // the largest denormal; 3 × 2^-149
    0x00800000, 0x00800001,  // the smallest normal and the next
    0x3F800000, 0xBF800000,  // ±1
    0x3F800001, 0x3F7FFFFF,  // 1 + 2^-23, 1 - 2^-24
    0x40400000, 0x3DCCCCCD,  // 3, 0.1
    0x40490FDB, 0xC0A00000,  // pi, -5
    0x7F7FFFFF, 0xFF7FFFFF,  // ±the largest finite value
    0x7F000000, 0x73000000,  // 2^127, 2^103 (half a unit of the largest)
    0x1F800000, 0x20000001,  // 2^-64, 2^-63 (1 + 2^-23): products near the smallest normal
    0x1FFFFFFE, 0x33800000,  // 2^-64 (2 - 2^-22), 2^-24
    0x7F800000, 0xFF800000,  // ±infinity
    0x7FC00000, 0xFFC00001,  // quiet NaNs
    0x7F800001, 0xFFA00000,  // signalling NaNs
};

const std::vector<std::uint64_t> Doubles = {
    0x0000000000000000, 0x8000000000000000,  // ±0
    0x0000000000000001, 0x8000000000000001,  // ±2^-1074
    0x000FFFFFFFFFFFFF, 0x0000000000000003,  // the largest denormal; 3 × 2^-1074
    0x0010000000000000, 0x0010000000000001,  // the smallest normal and the next
    0x3FF0000000000000, 0xBFF0000000000000,  // ±1
    0x3FF0000000000001, 0x3FEFFFFFFFFFFFFF,  // 1 + 2^-52, 1 - 2^-53
    0x4008000000000000, 0x3FB999999999999A,  // 3, 0.1
    0x400921FB54442D18, 0xC014000000000000,  // pi, -5
    0x7FEFFFFFFFFFFFFF, 0xFFEFFFFFFFFFFFFF,  // ±the largest finite value
    0x7FE0000000000000, 0x7C90000000000000,  // 2^1023, 2^970 (half a unit of the largest)
    0x1FF0000000000000, 0x2000000000000001,  // 2^-512, 2^-511 (1 + 2^-52)
    0x1FFFFFFFFFFFFFFE, 0x3CA0000000000000,  // 2^-512 (2 - 2^-51), 2^-53
    0x7FF0000000000000, 0xFFF0000000000000,  // ±infinity
    0x7FF8000000000000, 0xFFF8000000000001,  // quiet NaNs
    0x7FF0000000000001, 0xFFF4000000000000,  // signalling NaNs
};

struct Etendu {
    std::uint16_t exposantEtSigne;
    std::uint64_t significande;
};

const std::vector<Etendu> Etendus = {
    {0x0000, 0}, {0x8000, 0},                                      // ±0
    {0x0000, 1}, {0x8000, 1},                                      // ±2^-16445
    {0x0000, 0x7FFFFFFFFFFFFFFF}, {0x0000, 3},                     // the largest denormal; 3 × 2^-16445
    {0x0000, 0x8000000000000000}, {0x8000, 0x8000000000000003},    // pseudo-denormals
    {0x0001, 0x8000000000000000}, {0x0001, 0x8000000000000001},    // the smallest normal and the next
    {0x3FFF, 0x8000000000000000}, {0xBFFF, 0x8000000000000000},    // ±1
    {0x3FFF, 0x8000000000000001}, {0x3FFE, 0xFFFFFFFFFFFFFFFF},    // 1 + 2^-63, 1 - 2^-64
    {0x4000, 0xC000000000000000}, {0x3FFB, 0xCCCCCCCCCCCCCCCD},    // 3, 0.1
    {0x4000, 0xC90FDAA22168C235}, {0xC001, 0xA000000000000000},    // pi, -5
    {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0xFFFE, 0xFFFFFFFFFFFFFFFF},    // ±the largest finite value
    {0x7FFE, 0x8000000000000000}, {0x7FBE, 0x8000000000000000},    // 2^16383, 2^16319 (half a unit of the largest)
    {0x1FFF, 0x8000000000000000}, {0x2000, 0x8000000000000001},    // 2^-8192, 2^-8191 (1 + 2^-63)
    {0x1FFF, 0xFFFFFFFFFFFFFFFE}, {0x3FBF, 0x8000000000000000},    // 2^-8192 (2 - 2^-62), 2^-64
    {0x7FFF, 0x8000000000000000}, {0xFFFF, 0x8000000000000000},    // ±infinity
    {0x7FFF, 0xC000000000000000}, {0xFFFF, 0xC000000000000001},    // quiet NaNs
    {0x7FFF, 0x8000000000000001}, {0xFFFF, 0xA000000000000000},    // signalling NaNs
    {0x3FFF, 0x4000000000000000}, {0x0001, 0},                     // unnormals
    {0x7FFF, 0}, {0xFFFF, 0x4000000000000000},                     // pseudo-infinity, pseudo-NaN
};

std::vector<core::Etat> Table(std::uint8_t type) {
    std::vector<core::Etat> etats;
    if (type == core::ReelEtendu) {
        for (const Etendu& x : Etendus) etats.push_back(EtatEtendu(x.exposantEtSigne, x.significande));
    } else {
        for (const std::uint64_t mot : type == core::ReelSimple ? Simples : Doubles) etats.push_back(EtatDeMot(type, mot));
    }
    return etats;
}

class CalculCommeLaMachine : public testing::TestWithParam<std::uint8_t> {};

std::string NomDuFormat(std::uint8_t type) {
    return type == core::ReelSimple ? "simple" : type == core::ReelDouble ? "double" : "etendu";
}

TEST_P(CalculCommeLaMachine, SurChaquePaireDeLaTable) {
    const std::vector<core::Etat> table = Table(GetParam());
    for (const core::Etat& a : table)
        for (const core::Etat& b : table) ASSERT_TRUE(CommeLaMachine(a, b));
}

// Patterns drawn so that sums cancel, products and quotients reach both ends of the exponent
// range and fractions end in runs of zeros (exact results and ties): the exponent field near
// 0, near the bias, near its half or its double, near the top, or anywhere; the fraction with
// a random number of its low bits cleared.
class Tirage {
public:
    explicit Tirage(std::uint8_t type) : type_(type) {}

    core::Etat Suivant() {
        const bool etendu = type_ == core::ReelEtendu;
        const int bitsExposant = type_ == core::ReelSimple ? 8 : type_ == core::ReelDouble ? 11 : 15;
        const int bitsFraction = type_ == core::ReelSimple ? 23 : type_ == core::ReelDouble ? 52 : 63;
        const std::int64_t max = (std::int64_t{1} << bitsExposant) - 1, biais = max / 2;
        const std::int64_t centres[] = {0, biais, biais / 2, biais + biais / 2, max, static_cast<std::int64_t>(alea_() % max)};
        std::int64_t exposant = centres[alea_() % 6] + static_cast<std::int64_t>(alea_() % 9) - 4;
        exposant = std::clamp<std::int64_t>(exposant, 0, max);
        std::uint64_t fraction = alea_() & ((std::uint64_t{1} << bitsFraction) - 1);
        fraction &= ~std::uint64_t{0} << (alea_() % bitsFraction);
        const bool negatif = alea_() % 2;
        if (etendu) {
            // The integer bit follows the exponent, but for one pattern in 64.
            const bool bitEntier = (exposant != 0) != (alea_() % 64 == 0);
            return EtatEtendu(static_cast<std::uint16_t>(exposant | (negatif ? 0x8000 : 0)),
                              fraction | (bitEntier ? std::uint64_t{1} << 63 : 0));
        }
        return EtatDeMot(type_, (std::uint64_t{negatif} << (bitsExposant + bitsFraction)) |
                                    (static_cast<std::uint64_t>(exposant) << bitsFraction) | fraction);
    }

private:
    std::uint8_t type_;
    std::mt19937_64 alea_{20240611};
};

TEST_P(CalculCommeLaMachine, SurUnTirageFixe) {
    Tirage tirage(GetParam());
    for (int i = 0; i < 4000; ++i) {
        const core::Etat a = tirage.Suivant();
        // Half the time b shares a's exponent, so that differences cancel.
        core::Etat b = tirage.Suivant();
        if (i % 2) {
            const int n = core::Taille(a);
            b.Valeur[n - 1] = a.Valeur[n - 1];
            b.Valeur[n - 2] = static_cast<std::uint8_t>((b.Valeur[n - 2] & 0x0F) | (a.Valeur[n - 2] & 0xF0));
        }
        ASSERT_TRUE(CommeLaMachine(a, b)) << "tirage " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, CalculCommeLaMachine,
                         testing::Values(core::ReelSimple, core::ReelDouble, core::ReelEtendu),
                         [](const auto& info) { return NomDuFormat(info.param); });

#else

TEST(CalculCommeLaMachine, SurChaquePaireDeLaTable) { GTEST_SKIP() << "SSE et x87 : x86-64 seulement"; }

#endif

}  // namespace
