// Properties over many values: the shown text reads back to the same bytes where the
// formats allow it, the results agree with the C library's 80-bit long double where the
// compiler has one, and the MPFR environment is left as it was found.
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <mpfr.h>

#include "core/core.h"
#include "core/etendu.h"
#include "core/ieee.h"
#include "tests/core/reels_outils.h"

namespace {

using namespace core;
using reels_outils::EtatDepuisHexa;
using reels_outils::Hexa;
using reels_outils::SeparateurFixe;

// Fixed seeds: a failure names its value and can be replayed.
constexpr std::uint32_t Graine = 20240611;

// Random finite singles other than the negative zero, drawn as their 32 bits: infinities and
// NaNs show no number, and the negative zero shows "0".
std::optional<std::uint64_t> SimpleFini(std::mt19937_64& alea, int) {
    const std::uint64_t mot = alea() & 0xFFFFFFFF;
    if ((mot & 0x7F800000) == 0x7F800000 || mot == 0x80000000) return std::nullopt;
    return mot;
}

// Random 6-byte reals, drawn as their 48 bits, the first of them zero. Only the zero has a zero
// exponent byte: with other bytes set it shows "0" too, but reads back as the zero.
std::optional<std::uint64_t> Reel6(std::mt19937_64& alea, int i) {
    if (i == 0) return 0;
    const std::uint64_t bits = alea();
    return (bits & 0xFF) == 0 ? bits | 1 : bits;
}

// The text shown for a value, read back.
struct Relecture {
    const char* nom;
    std::uint8_t type;
    char separateur;
    // The values tried: `tirages` drawn by `tire` from the fixed seed, bytes 1..n as one
    // little-endian word (none when a draw is not one the row is about), or the row's `octets`.
    std::optional<std::uint64_t> (*tire)(std::mt19937_64&, int i);
    int tirages;
    const char* octets;
    const char* texte;  // the text shown, when the row names it
    const char* relu;   // the bytes it reads back to: nullptr the value's own, Deborde none
};

// The text reads back as an overflow, and the bytes stay.
constexpr const char* Deborde = "débordement";

using octets_test::PrintTo;

std::vector<Etat> Valeurs(const Relecture& r) {
    if (!r.tire) return {EtatDepuisHexa(r.type, r.octets)};
    std::mt19937_64 alea(Graine);
    std::vector<Etat> valeurs;
    for (int i = 0; i < r.tirages; ++i) {
        const std::optional<std::uint64_t> bits = r.tire(alea, i);
        if (!bits) continue;
        Etat e;
        e.TypeCourant = r.type;
        EcritPetitBoutiste(e, Taille(e), *bits);
        valeurs.push_back(e);
    }
    return valeurs;
}

class Relectures : public testing::TestWithParam<Relecture> {};

TEST_P(Relectures, TexteRelu) {
    const Relecture& r = GetParam();
    SeparateurFixe separateur(r.separateur);
    const std::vector<Etat> valeurs = Valeurs(r);
    EXPECT_GT(valeurs.size(), static_cast<std::size_t>(r.tirages) * 19 / 20);
    for (const Etat& avant : valeurs) {
        const std::string texte = ReelEnTexte(avant);
        if (r.texte) {
            EXPECT_EQ(texte, r.texte);
        }
        Etat e = avant;
        if (r.relu == Deborde) {
            EXPECT_THROW(LitReel(e, texte), EOverflow);
            EXPECT_EQ(e.Valeur, avant.Valeur);
        } else {
            LitReel(e, texte);
            ASSERT_EQ(Hexa(e, Taille(e)), r.relu ? r.relu : Hexa(avant, Taille(avant))) << texte;
        }
    }
}

const Relecture Relectures_[] = {
    // The fifteen digits tell every single and every 6-byte real apart.
    {"simple_fini_quelconque", ReelSimple, ',', SimpleFini, 200000, nullptr, nullptr, nullptr},
    {"reel6_quelconque", Reel, '.', Reel6, 100000, nullptr, nullptr, nullptr},
    // A double has more digits than the text shows: its text reads back to a neighbour.
    {"double_un_tiers_lit_un_voisin", ReelDouble, ',', nullptr, 1, "55 55 55 55 55 55 D5 3F",
     "0,333333333333333", "4F 55 55 55 55 55 D5 3F"},
    {"plus_grand_double_deborde", ReelDouble, ',', nullptr, 1, "FF FF FF FF FF FF EF 7F",
     "1,79769313486232E308", Deborde},
};

INSTANTIATE_TEST_SUITE_P(Reels, Relectures, testing::ValuesIn(Relectures_), octets_test::NomDeLaLigne);

// MPFR's exponent range and flags are process state: each operation sets the range it
// needs and leaves the range and flags it found, also when it throws.
TEST(EnvironnementMpfr, RetrouveTelQuel) {
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(-20);
    mpfr_set_emax(20);
    mpfr_clear_flags();
    mpfr_set_inexflag();
    const mpfr_flags_t drapeaux = mpfr_flags_save();

    SeparateurFixe separateur(',');
    Etat e = EtatDepuisHexa(ReelEtendu, "00 00 00 00 00 00 00 80 FF 3F");
    LitReel(e, "1E500");
    EXPECT_EQ(Hexa(e, 10), "D7 95 86 9B 64 FF B2 F9 7B 46");
    EXPECT_EQ(ReelEnTexte(e), "1E500");
    e.TypeCourant = ReelSimple;
    LitReel(e, "1E-50");
    EXPECT_THROW(LitReel(e, "1E39"), EOverflow);
    EXPECT_THROW(LitReel(e, "1E4999"), EConvertError);

    EXPECT_EQ(mpfr_get_emin(), -20);
    EXPECT_EQ(mpfr_get_emax(), 20);
    EXPECT_EQ(mpfr_flags_save(), drapeaux);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    mpfr_clear_flags();
}

// The C library's long double is the 80-bit format on x86 with GCC or Clang; there it
// serves as an independent reference. It never computes a result of the program.
constexpr bool LongDoubleEtendu =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

class AvecLongDouble : public testing::Test {
protected:
    void SetUp() override {
        if (!LongDoubleEtendu) GTEST_SKIP() << "long double n'est pas le format 80 bits sur cette machine";
        const char* actuelle = std::setlocale(LC_NUMERIC, nullptr);
        ancienneLocale_ = actuelle ? actuelle : "C";
        std::setlocale(LC_NUMERIC, "C");
    }
    void TearDown() override {
        if (!ancienneLocale_.empty()) std::setlocale(LC_NUMERIC, ancienneLocale_.c_str());
    }

private:
    std::string ancienneLocale_;
};

// Significant digits and decimal exponent P (|x| close to 0.d1d2… × 10^P) of a text.
struct Chiffres {
    bool negatif = false;
    std::string chiffres;
    long exposant = 0;
    bool operator==(const Chiffres&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Chiffres& c) {
    return os << (c.negatif ? "-" : "") << "0." << c.chiffres << "E" << c.exposant;
}

// From a text of the program: "-1,5E20", "0,0001", "12,5".
Chiffres ChiffresDuTexte(const std::string& texte) {
    Chiffres c;
    std::string s = texte;
    if (!s.empty() && s[0] == '-') {
        c.negatif = true;
        s.erase(0, 1);
    }
    long exposant = 0;
    if (const auto e = s.find('E'); e != std::string::npos) {
        exposant = std::stol(s.substr(e + 1));
        s.erase(e);
    }
    const auto virgule = s.find(',');
    const std::string entier = s.substr(0, virgule);
    const std::string fraction = virgule == std::string::npos ? "" : s.substr(virgule + 1);
    if (entier != "0") {
        c.chiffres = entier + fraction;
        c.exposant = static_cast<long>(entier.size()) + exposant;
    } else {
        const auto premier = fraction.find_first_not_of('0');
        c.chiffres = fraction.substr(premier);
        c.exposant = -static_cast<long>(premier) + exposant;
    }
    c.chiffres.erase(c.chiffres.find_last_not_of('0') + 1);
    return c;
}

// From printf("%.17Le"): 18 digits, cut to 15 by the 16th, a carry out of the first
// digit leaving 1 and raising P.
Chiffres ChiffresDePrintf(long double x) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.17Le", x);
    Chiffres c;
    const char* p = tampon;
    if (*p == '-') {
        c.negatif = true;
        ++p;
    }
    std::string dix_huit;
    for (; *p != 'e'; ++p)
        if (*p != '.') dix_huit += *p;
    c.exposant = std::strtol(p + 1, nullptr, 10) + 1;
    std::string quinze = dix_huit.substr(0, 15);
    if (dix_huit[15] >= '5') {
        int i = 14;
        for (; i >= 0 && quinze[i] == '9'; --i) quinze[i] = '0';
        if (i < 0) {
            quinze = "1";
            ++c.exposant;
        } else {
            ++quinze[i];
        }
    }
    c.chiffres = quinze.substr(0, quinze.find_last_not_of('0') + 1);
    return c;
}

std::array<std::uint8_t, 10> OctetsDe(long double x) {
    std::array<std::uint8_t, 10> b;
    std::memcpy(b.data(), &x, b.size());
    return b;
}

TEST_F(AvecLongDouble, TexteEtenduCommePrintf) {
    SeparateurFixe separateur(',');
    std::mt19937_64 alea(Graine);
    for (int i = 0; i < 200000; ++i) {
        // Half over the whole range, half within the doubles' decimal exponents.
        const std::uint64_t bits = alea();
        const auto exposant = static_cast<std::uint16_t>(
            i % 2 ? 1 + bits % 32766 : 16383 - 1100 + bits % 2200);
        const ChampsEtendu champs{(bits >> 40 & 1) != 0, exposant, alea() | BitEntierEtendu};
        Etat e;
        e.TypeCourant = ReelEtendu;
        e.Valeur = ComposeEtendu(champs);
        long double x;
        std::memcpy(&x, e.Valeur.data(), e.Valeur.size());
        ASSERT_EQ(ChiffresDuTexte(ReelEnTexte(e)), ChiffresDePrintf(x)) << Hexa(e, 10);
    }
}

// Texts of at most 19 significant digits are integers below 2^64 before scaling, so the
// digits are exact and the one rounding of the scaling gives the correctly rounded value,
// as strtold does. Longer texts may differ: their digits are rounded to 64 bits step by
// step before the scaling, while strtold rounds the exact decimal once.
TEST_F(AvecLongDouble, LectureEtendueCommeStrtold) {
    SeparateurFixe separateur('.');
    std::mt19937_64 alea(Graine);
    int debordements = 0, denormaux = 0;
    for (int i = 0; i < 200000; ++i) {
        const int n = 1 + static_cast<int>(alea() % 19);
        std::string chiffres;
        for (int k = 0; k < n; ++k) chiffres += static_cast<char>('0' + alea() % 10);
        const int point = static_cast<int>(alea() % (n + 1));
        const long exposant = static_cast<long>(alea() % 9950) - 4970;
        const std::string texte = (alea() % 2 ? "-" : "") + chiffres.substr(0, point) + "." + chiffres.substr(point) +
                                  "E" + std::to_string(exposant);

        const long double attendu = std::strtold(texte.c_str(), nullptr);
        Etat e;
        e.TypeCourant = ReelEtendu;
        if (std::isinf(attendu)) {
            ++debordements;
            EXPECT_THROW(LitReel(e, texte), EConvertError) << texte;
            continue;
        }
        if (std::fpclassify(attendu) == FP_SUBNORMAL) ++denormaux;
        LitReel(e, texte);
        ASSERT_EQ(e.Valeur, OctetsDe(attendu)) << texte;
    }
    EXPECT_GT(debordements, 0);
    EXPECT_GT(denormaux, 0);
}

// Narrowing to single and double as the processor converts a long double: to nearest
// even, with denormals, infinity where we raise EOverflow.
TEST_F(AvecLongDouble, RetrecissementCommeLeProcesseur) {
    std::mt19937_64 alea(Graine);
    for (int i = 0; i < 100000; ++i) {
        const bool simple = i % 2 == 0;
        const FormatIeee& f = simple ? FormatSimple : FormatDouble;
        // Exponents from below the denormals to beyond the largest value, some extended
        // denormals, and significands with few bits set, where ties happen.
        const std::uint64_t bits = alea();
        const int portee = f.Biais() + f.bitsFraction + 3;
        const auto exposant = static_cast<std::uint16_t>(i % 50 == 0 ? 0 : BiaisEtendu - portee + bits % (2 * portee));
        std::uint64_t m = alea();
        if (i % 3 == 0) m &= ~((std::uint64_t{1} << (bits >> 20) % 64) - 1);
        if (exposant != 0) m |= BitEntierEtendu;
        const Etendu octets = ComposeEtendu({(bits >> 40 & 1) != 0, exposant, m});
        long double x;
        std::memcpy(&x, octets.data(), octets.size());

        std::uint64_t attendu = 0;
        if (simple) {
            const float y = static_cast<float>(x);
            std::memcpy(&attendu, &y, sizeof y);
        } else {
            const double y = static_cast<double>(x);
            std::memcpy(&attendu, &y, sizeof y);
        }
        if (std::isinf(simple ? static_cast<float>(x) : static_cast<double>(x))) {
            EXPECT_THROW(EtenduVersIeee(octets, f), EOverflow) << std::hex << exposant << " " << m;
            continue;
        }
        ASSERT_EQ(EtenduVersIeee(octets, f), attendu) << std::hex << exposant << " " << m;
    }
}

}  // namespace
