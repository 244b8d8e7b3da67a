// Speed of the number's anatomy on the values that cost it most: the exact value of each
// real type at its longest, and everything the panel shows of a value at each refresh,
// which must stay well within a refresh's budget of 1 ms (1000 us in the time column).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/core.h"

namespace {

using namespace core;

struct Cas {
    const char* nom;
    std::uint8_t type;
    std::vector<std::uint8_t> octets;  // byte 1 first
};

// Exponent field 0 or 1 with an odd significand: the most digits after the separator,
// and for the 80-bit format 16,445 of them with 11,514 significant ones. The largest
// 80-bit value is the longest integer, 4,933 digits.
const Cas PiresCas[] = {
    {"simple", ReelSimple, {0xFF, 0xFF, 0x7F, 0x00}},
    {"reel6", Reel, {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    {"double", ReelDouble, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00}},
    {"etendu", ReelEtendu, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00}},
    {"etendu_plus_grand", ReelEtendu, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F}},
};

Etat EtatDe(const Cas& c) {
    Etat e;
    e.TypeCourant = c.type;
    for (std::size_t k = 0; k < c.octets.size(); ++k) e.Valeur[k] = c.octets[k];
    return e;
}

void BM_ValeurExacte(benchmark::State& state) {
    const Cas& c = PiresCas[state.range(0)];
    state.SetLabel(c.nom);
    const Etat e = EtatDe(c);
    for (auto _ : state) benchmark::DoNotOptimize(ValeurExacte(e));
}

// Its powers of two and ten are at their largest at both ends of the 80-bit range.
void BM_PlusCourte(benchmark::State& state) {
    const Cas& c = PiresCas[state.range(0)];
    state.SetLabel(c.nom);
    const Etat e = EtatDe(c);
    for (auto _ : state) benchmark::DoNotOptimize(PlusCourte(e));
}

// Every text and field the panel shows, and whether each step button has a neighbour, which
// names it.
void BM_AnatomieComplete(benchmark::State& state) {
    const Cas& c = PiresCas[state.range(0)];
    state.SetLabel(c.nom);
    const Etat e = EtatDe(c);
    for (auto _ : state) {
        benchmark::DoNotOptimize(NomClasse(ClasseDe(e)));
        benchmark::DoNotOptimize(Champs(e));
        benchmark::DoNotOptimize(ValeurExacte(e));
        benchmark::DoNotOptimize(EcriturePlusCourte(e));
        benchmark::DoNotOptimize(HexaFlottant(e));
        benchmark::DoNotOptimize(Ulp(e));
        Etat suivant = e, precedent = e;
        if (Suivant(suivant)) benchmark::DoNotOptimize(TexteDuVoisin(suivant));
        if (Precedent(precedent)) benchmark::DoNotOptimize(TexteDuVoisin(precedent));
    }
}

void ParCas(benchmark::internal::Benchmark* b) {
    b->ArgName("cas");
    for (int i = 0; i < static_cast<int>(std::size(PiresCas)); ++i) b->Arg(i);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ValeurExacte)->Apply(ParCas);
BENCHMARK(BM_PlusCourte)->Apply(ParCas);
BENCHMARK(BM_AnatomieComplete)->Apply(ParCas);

}  // namespace

BENCHMARK_MAIN();
