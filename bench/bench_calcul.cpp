// One Calcule of each kind side by side: a division 1 / 3 under each real type, which rounds,
// and a multiplication under the 32-bit integer type, which wraps.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/core.h"

namespace {

using namespace core;

Etat Valeur(std::uint8_t type, const Octets& octets) { return {octets, type}; }

// 1 and 3 as each real type writes them, byte 1 first.
struct Operandes {
    Etat un;
    Etat trois;
};

Operandes DuType(std::uint8_t type) {
    switch (type) {
        case ReelSimple: return {Valeur(type, {0x00, 0x00, 0x80, 0x3F}), Valeur(type, {0x00, 0x00, 0x40, 0x40})};
        case Reel: return {Valeur(type, {0x81}), Valeur(type, {0x82, 0, 0, 0, 0, 0x40})};
        case ReelDouble:
            return {Valeur(type, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}), Valeur(type, {0, 0, 0, 0, 0, 0, 0x08, 0x40})};
        default:
            return {Valeur(type, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}),
                    Valeur(type, {0, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0x40})};
    }
}

void BM_DivisionReelle(benchmark::State& state) {
    const Operandes o = DuType(static_cast<std::uint8_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Calcule(o.un, Operation::Division, o.trois, Arrondi::AuPlusProche));
    state.SetLabel(std::string(NomDuType[state.range(0)]));
}

void BM_MultiplicationEntiere(benchmark::State& state) {
    const Etat a = Valeur(EntierLong, {0x78, 0x56, 0x34, 0x12});
    const Etat b = Valeur(EntierLong, {0x21, 0x43, 0x65, 0x87});
    for (auto _ : state) benchmark::DoNotOptimize(Calcule(a, Operation::Multiplication, b, Arrondi::AuPlusProche));
}

BENCHMARK(BM_DivisionReelle)->Arg(ReelSimple)->Arg(Reel)->Arg(ReelDouble)->Arg(ReelEtendu);
BENCHMARK(BM_MultiplicationEntiere);

}  // namespace

BENCHMARK_MAIN();
