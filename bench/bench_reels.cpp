// Speed of the real field's text and its reading, per real type, beside the C library's
// printf("%.17Le") and strtold on the same values where long double is the 80-bit format.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/core.h"

namespace {

using namespace core;

// The benchmark loops cycle through these 4096 values by index modulo the count, so every run sees
// the same mix.
constexpr std::size_t NombreValeurs = 4096;

// Nonzero finite values spread over the decimal exponents of the type, within ±300.
std::vector<Etat> Valeurs(std::uint8_t type) {
    // The fixed seed draws the same values on every run and for every benchmark that calls this.
    std::mt19937_64 alea(42);
    // ReelSimple and Reel draw decimal exponents within ±37; the other types draw within ±300.
    const double portee = type == ReelSimple || type == Reel ? 37.0 : 300.0;
    std::uniform_real_distribution<double> exposant(-portee, portee);
    std::vector<Etat> valeurs;
    // Set to '.' so LitReel reads the point that snprintf's "%.17g" writes.
    SeparateurDecimal = '.';
    while (valeurs.size() < NombreValeurs) {
        // The value is a random sign times a mantissa in [1, 2) times 10 to a real exponent. For
        // example, 250000 from alea() and an exponent of 2.0 give ±125.
        const double x = (alea() % 2 ? -1 : 1) * (1.0 + static_cast<double>(alea() % 1000000) / 1e6) *
                         std::pow(10.0, exposant(alea));
        Etat e;
        e.TypeCourant = type;
        char texte[40];
        std::snprintf(texte, sizeof texte, "%.17g", x);
        // Reading the text through LitReel leaves each Etat holding the value as the type itself
        // rounds it.
        LitReel(e, texte);
        valeurs.push_back(e);
    }
    return valeurs;
}

std::vector<std::string> Textes(std::uint8_t type) {
    std::vector<std::string> textes;
    // These are the field's own texts for the same values, so the readers parse exactly what
    // ReelEnTexte writes.
    for (const Etat& e : Valeurs(type)) textes.push_back(ReelEnTexte(e));
    return textes;
}

void BM_ReelEnTexte(benchmark::State& state) {
    const auto valeurs = Valeurs(static_cast<std::uint8_t>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ReelEnTexte(valeurs[i++ % valeurs.size()]));
}

void BM_LitReel(benchmark::State& state) {
    const auto type = static_cast<std::uint8_t>(state.range(0));
    const auto textes = Textes(type);
    // One Etat is overwritten on each pass; DoNotOptimize keeps the reading from being dropped.
    Etat e;
    e.TypeCourant = type;
    std::size_t i = 0;
    for (auto _ : state) {
        LitReel(e, textes[i++ % textes.size()]);
        benchmark::DoNotOptimize(e);
    }
}

// True only for the 80-bit format, with its 64-digit significand and maximum exponent 16384.
constexpr bool LongDoubleEtendu =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

void BM_PrintfLe(benchmark::State& state) {
    if (!LongDoubleEtendu) {
        state.SkipWithError("long double n'est pas le format 80 bits");
        return;
    }
    std::setlocale(LC_NUMERIC, "C");
    std::vector<long double> valeurs;
    for (const Etat& e : Valeurs(ReelEtendu)) {
        long double x;
        // Only the format's 10 bytes are copied into x.
        std::memcpy(&x, e.Valeur.data(), 10);
        valeurs.push_back(x);
    }
    char tampon[64];
    std::size_t i = 0;
    for (auto _ : state) {
        std::snprintf(tampon, sizeof tampon, "%.17Le", valeurs[i++ % valeurs.size()]);
        benchmark::DoNotOptimize(tampon);
    }
}

void BM_Strtold(benchmark::State& state) {
    if (!LongDoubleEtendu) {
        state.SkipWithError("long double n'est pas le format 80 bits");
        return;
    }
    std::setlocale(LC_NUMERIC, "C");
    const auto textes = Textes(ReelEtendu);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(std::strtold(textes[i++ % textes.size()].c_str(), nullptr));
}

// Registers each benchmark once per real type, with its argument shown as "type".
void ParType(benchmark::internal::Benchmark* b) {
    b->ArgName("type");
    for (int type : {ReelSimple, Reel, ReelDouble, ReelEtendu}) b->Arg(type);
}

BENCHMARK(BM_ReelEnTexte)->Apply(ParType);
BENCHMARK(BM_LitReel)->Apply(ParType);
BENCHMARK(BM_PrintfLe);
BENCHMARK(BM_Strtold);

}  // namespace

BENCHMARK_MAIN();
