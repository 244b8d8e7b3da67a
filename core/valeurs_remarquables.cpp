// Every named value is written through the format's own fields (EcritCodage), so one list of
// fields serves the four real types; only the 80-bit patterns that have no canonical fields are
// written as their ten bytes.
#include "core/valeurs_remarquables.h"

#include "core/codage_reel.h"
#include "core/etendu.h"
#include "core/mpfr_etendu.h"

namespace core {

namespace {

// The top bit of the 80-bit fraction, bit 62.
constexpr std::uint64_t HautDeFractionEtendu = BitEntierEtendu >> 1;

// The constant as the format's nearest value, ties to even: MPFR rounds it once, correctly, at
// the format's precision, and its p-bit significand m and exponent give the fields. Each lies
// between 2^-4 and 4, far from the extremes of every format.
Codage AuPlusProche(const FormatCodage& f, void (*calcule)(mpfr_ptr)) {
    const PlageExposants plage(EminEtendu, EmaxEtendu);
    const int precision = f.bitsFraction + 1;
    Mpfr x(precision);
    calcule(x.get());
    // x = 0.1b…b × 2^exp: its leading bit weighs 2^(exp - 1).
    const mpfr_exp_t exposant = mpfr_get_exp(x.get());
    mpfr_mul_2si(x.get(), x.get(), precision - exposant, MPFR_RNDN);
    const std::uint64_t m = mpfr_get_uj(x.get(), MPFR_RNDN);
    const std::uint64_t masque = (std::uint64_t{1} << f.bitsFraction) - 1;
    return {false, static_cast<std::uint32_t>(exposant - 1 + f.biais), m & masque};
}

void Pi(mpfr_ptr x) { mpfr_const_pi(x, MPFR_RNDN); }

void E(mpfr_ptr x) {
    mpfr_set_ui(x, 1, MPFR_RNDN);
    mpfr_exp(x, x, MPFR_RNDN);
}

void UnDixieme(mpfr_ptr x) {
    mpfr_set_ui(x, 1, MPFR_RNDN);
    mpfr_div_ui(x, x, 10, MPFR_RNDN);
}

ValeurRemarquable Nommee(const char* nom, std::uint8_t type, const Codage& c) {
    Etat e{{}, type};
    EcritCodage(e, c);
    return {nom, e.Valeur};
}

ValeurRemarquable Etendue(const char* nom, std::uint16_t exposant, std::uint64_t significande) {
    return {nom, ComposeEtendu({false, exposant, significande})};
}

}  // namespace

std::vector<ValeurRemarquable> ValeursRemarquables(std::uint8_t type) {
    if (type < ReelSimple || type > ReelEtendu) return {};
    const FormatCodage& f = FormatDe(Etat{{}, type});
    const std::uint64_t fraction = (std::uint64_t{1} << f.bitsFraction) - 1;  // every fraction bit
    const auto un = static_cast<std::uint32_t>(f.biais);
    const auto constantes = [&](std::vector<ValeurRemarquable>& v) {
        v.push_back(Nommee("pi", type, AuPlusProche(f, Pi)));
        v.push_back(Nommee("e", type, AuPlusProche(f, E)));
        v.push_back(Nommee("0,1", type, AuPlusProche(f, UnDixieme)));
    };

    // The 6-byte real has no denormal, no infinity and no NaN: its smallest and largest values
    // are the ends of its range, the "plafond" of its format.
    if (type == Reel) {
        std::vector<ValeurRemarquable> v{
            Nommee("zéro", type, {}),
            Nommee("plus petit", type, f.plusPetit),
            Nommee("un", type, {false, un, 0}),
            Nommee("un plus un ulp", type, {false, un, 1}),
            Nommee("plus grand", type, f.plafond),
        };
        constantes(v);
        return v;
    }

    // The IEEE formats and the 80-bit one: the plafond is the infinity.
    const std::uint32_t infini = f.plafond.exposant;
    const std::uint64_t silencieux = std::uint64_t{1} << (f.bitsFraction - 1);
    std::vector<ValeurRemarquable> v{
        Nommee("zéro", type, {}),
        Nommee("moins zéro", type, {true, 0, 0}),
        Nommee("plus petit dénormalisé", type, {false, 0, 1}),
        Nommee("plus grand dénormalisé", type, {false, 0, fraction}),
        Nommee("plus petit normalisé", type, {false, 1, 0}),
        Nommee("un", type, {false, un, 0}),
        Nommee("un plus un ulp", type, {false, un, 1}),
        Nommee("plus grand fini", type, {false, infini - 1, fraction}),
        Nommee("infini", type, {false, infini, 0}),
        Nommee("moins infini", type, {true, infini, 0}),
        Nommee("NaN silencieux", type, {false, infini, silencieux}),
        Nommee("NaN signalant", type, {false, infini, 1}),
    };
    constantes(v);
    if (type == ReelEtendu) {
        // The patterns that break the 80-bit integer bit's rule, which EcritCodage keeps.
        v.push_back(Etendue("pseudo-dénormalisé", 0, BitEntierEtendu));
        v.push_back(Etendue("non normalisé", static_cast<std::uint16_t>(BiaisEtendu), HautDeFractionEtendu));
        v.push_back(Etendue("pseudo-infini", ExposantMaxEtendu, 0));
        v.push_back(Etendue("pseudo-NaN", ExposantMaxEtendu, HautDeFractionEtendu));
    }
    return v;
}

}  // namespace core
