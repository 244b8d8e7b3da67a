// Time of every reader, and of the status line that explains each reading, on texts of 1 KB,
// 100 KB and 1 MB: each must grow linearly with the length. The texts are the ones a reader
// has to read to the end: blanks before a number, digits at the very start of a long text of
// characters that do not belong (the byte views keep the last digits), a real number whose
// digits are almost all zeros, and for the paste reader bytes or digits that turn out too many
// only at the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/core.h"

namespace {

using namespace core;

// Blanks, then a number: the decimal readings skip the blanks one by one.
std::string BlancsPuisNombre(std::size_t longueur) { return std::string(longueur - 5, ' ') + "12345"; }

// Digits first, then characters the byte readers drop.
std::string ChiffresPuisRebut(std::string_view chiffres, std::size_t longueur) {
    std::string t(chiffres);
    while (t.size() < longueur) t += "zq-x ";
    t.resize(longueur);
    return t;
}

// A valid real text of the given length: "0,000...0001", which reads as 10^-(longueur - 2).
std::string ReelLong(std::size_t longueur) {
    return "0" + std::string(1, SeparateurDecimal) + std::string(longueur - 3, '0') + "1";
}

Etat EtatDuType(std::int64_t type) {
    Etat e;
    e.TypeCourant = static_cast<std::uint8_t>(type);
    return e;
}

template <typename Lecture>
void Mesure(benchmark::State& state, const std::string& texte, Lecture lecture) {
    for (auto _ : state) {
        lecture(texte);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_LitNonSigne(benchmark::State& state, std::int64_t type) {
    Etat e = EtatDuType(type);
    Mesure(state, BlancsPuisNombre(static_cast<std::size_t>(state.range(0))), [&](const std::string& t) { LitNonSigne(e, t); });
}

void BM_LitSigne(benchmark::State& state, std::int64_t type) {
    Etat e = EtatDuType(type);
    Mesure(state, BlancsPuisNombre(static_cast<std::size_t>(state.range(0))), [&](const std::string& t) { LitSigne(e, t); });
}

void BM_LitHexa(benchmark::State& state) {
    Etat e = EtatDuType(ReelEtendu);
    Mesure(state, ChiffresPuisRebut("12 34 56 78 9A BC DE F0 12 34", static_cast<std::size_t>(state.range(0))),
           [&](const std::string& t) { LitHexa(e, t); });
}

void BM_LitBinaire(benchmark::State& state) {
    Etat e = EtatDuType(ReelEtendu);
    Mesure(state, ChiffresPuisRebut("1010 0101", static_cast<std::size_t>(state.range(0))),
           [&](const std::string& t) { LitBinaire(e, t, 1, OrdreOctets::Intel); });
}

void BM_LitReel(benchmark::State& state, std::int64_t type) {
    SeparateurDecimal = ',';
    Etat e = EtatDuType(type);
    Mesure(state, ReelLong(static_cast<std::size_t>(state.range(0))), [&](const std::string& t) { LitReel(e, t); });
}

// The same digits with one stray character at the end: the whole text is read before it
// is refused, and the error message quotes it.
void BM_LitReelInvalide(benchmark::State& state) {
    SeparateurDecimal = ',';
    Etat e = EtatDuType(ReelEtendu);
    std::string texte = ReelLong(static_cast<std::size_t>(state.range(0)));
    texte.back() = 'x';
    Mesure(state, texte, [&](const std::string& t) {
        try {
            LitReel(e, t);
        } catch (const EConvertError&) {
        }
    });
}

// Each reading with its status line: the reader on a copy, the account of the reading and the
// quote of the text.
void BM_SaisieDecimale(benchmark::State& state, std::int64_t type) {
    const Etat e = EtatDuType(type);
    Mesure(state, BlancsPuisNombre(static_cast<std::size_t>(state.range(0))),
           [&](const std::string& t) { benchmark::DoNotOptimize(SaisieDecimale(e, ChampDecimal::NonSigne, t)); });
}

void BM_SaisieHexa(benchmark::State& state) {
    const Etat e = EtatDuType(ReelEtendu);
    Mesure(state, ChiffresPuisRebut("12 34 56 78 9A BC DE F0 12 34", static_cast<std::size_t>(state.range(0))),
           [&](const std::string& t) { benchmark::DoNotOptimize(SaisieHexa(e, OrdreOctets::Intel, t)); });
}

void BM_SaisieBinaire(benchmark::State& state) {
    const Etat e = EtatDuType(ReelEtendu);
    Mesure(state, ChiffresPuisRebut("1010 0101", static_cast<std::size_t>(state.range(0))),
           [&](const std::string& t) { benchmark::DoNotOptimize(SaisieBinaire(e, OrdreOctets::Intel, 1, t)); });
}

void BM_SaisieReelle(benchmark::State& state) {
    SeparateurDecimal = ',';
    const Etat e = EtatDuType(ReelDouble);
    Mesure(state, ReelLong(static_cast<std::size_t>(state.range(0))),
           [&](const std::string& t) { benchmark::DoNotOptimize(SaisieReelle(e, t)); });
}

// Characters of two to four bytes, controls and bytes that are no UTF-8, mixed: each one is
// decoded once.
void BM_Citation(benchmark::State& state) {
    std::string texte;
    while (texte.size() < static_cast<std::size_t>(state.range(0))) texte += "é😀\t\xFF漢\u202E1";
    texte.resize(static_cast<std::size_t>(state.range(0)));
    Mesure(state, texte, [](const std::string& t) { benchmark::DoNotOptimize(Citation(t)); });
}

// The paste reader on texts it reads to the end: pairs that turn out too many for the type,
// blanks around a single byte, and a number whose digits turn out too many.
std::string PairesTropNombreuses(std::size_t longueur) {
    std::string t;
    while (t.size() < longueur) t += "a5 ";
    t.resize(longueur);
    return t;
}

std::string BlancsAutourDUnOctet(std::size_t longueur) {
    return std::string(longueur / 2 - 1, ' ') + "7f" + std::string(longueur - longueur / 2 - 1, '\t');
}

std::string NombreTropLong(std::size_t longueur) { return "0x" + std::string(longueur - 2, '0'); }

void BM_ColleOctets(benchmark::State& state, std::string (*texte)(std::size_t)) {
    Etat e = EtatDuType(ReelEtendu);
    std::string message;
    Mesure(state, texte(static_cast<std::size_t>(state.range(0))),
           [&](const std::string& t) { benchmark::DoNotOptimize(ColleOctets(e, t, message)); });
}

void Longueurs(benchmark::internal::Benchmark* b) {
    b->Arg(1 << 10)->Arg(100 << 10)->Arg(1 << 20)->Complexity(benchmark::oN);
}

}  // namespace

BENCHMARK_CAPTURE(BM_LitNonSigne, entier_court, EntierCourt)->Apply(Longueurs);
BENCHMARK_CAPTURE(BM_LitNonSigne, entier, Entier)->Apply(Longueurs);
BENCHMARK_CAPTURE(BM_LitNonSigne, entier_long, EntierLong)->Apply(Longueurs);
BENCHMARK_CAPTURE(BM_LitSigne, entier_court, EntierCourt)->Apply(Longueurs);
BENCHMARK_CAPTURE(BM_LitSigne, entier, Entier)->Apply(Longueurs);
BENCHMARK_CAPTURE(BM_LitSigne, entier_long, EntierLong)->Apply(Longueurs);
BENCHMARK(BM_LitHexa)->Apply(Longueurs);
BENCHMARK(BM_LitBinaire)->Apply(Longueurs);
BENCHMARK_CAPTURE(BM_LitReel, simple, ReelSimple)->Apply(Longueurs);
BENCHMARK_CAPTURE(BM_LitReel, reel6, Reel)->Apply(Longueurs);
BENCHMARK_CAPTURE(BM_LitReel, double, ReelDouble)->Apply(Longueurs);
BENCHMARK_CAPTURE(BM_LitReel, etendu, ReelEtendu)->Apply(Longueurs);
BENCHMARK(BM_LitReelInvalide)->Apply(Longueurs);
BENCHMARK_CAPTURE(BM_SaisieDecimale, entier_court, EntierCourt)->Apply(Longueurs);
BENCHMARK_CAPTURE(BM_SaisieDecimale, entier_long, EntierLong)->Apply(Longueurs);
BENCHMARK(BM_SaisieHexa)->Apply(Longueurs);
BENCHMARK(BM_SaisieBinaire)->Apply(Longueurs);
BENCHMARK(BM_SaisieReelle)->Apply(Longueurs);
BENCHMARK(BM_Citation)->Apply(Longueurs);
BENCHMARK_CAPTURE(BM_ColleOctets, paires_trop_nombreuses, PairesTropNombreuses)->Apply(Longueurs);
BENCHMARK_CAPTURE(BM_ColleOctets, blancs_autour_d_un_octet, BlancsAutourDUnOctet)->Apply(Longueurs);
BENCHMARK_CAPTURE(BM_ColleOctets, nombre_trop_long, NombreTropLong)->Apply(Longueurs);

BENCHMARK_MAIN();
