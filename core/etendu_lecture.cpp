#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include <gmp.h>

#include "core/chiffres.h"
#include "core/erreurs.h"
#include "core/etendu.h"
#include "core/mpfr_etendu.h"
#include "core/separateur.h"

namespace core {

namespace {

// The exponent takes digits while it is below this; the digit that reaches it is the last.
constexpr int ExposantBorne = 500;

// Below this scale every nonzero value read is zero: the digits alone stay below 10^4933
// (beyond that they overflowed), and 10^4933 × 10^-9900 is far below half the smallest
// denormal, 2^-16446 ≈ 1.8 × 10^-4951. A million fraction digits thus never build 10^1000000.
constexpr std::int64_t EchelleNulle = -9900;

// 10^0 .. 10^400, built once: the powers every usual text needs. Rarer scales are built
// on demand; they are below 10^9900, so at most about 4 KB.
class PuissancesDix {
public:
    static constexpr unsigned Taille = 401;

    PuissancesDix() {
        mpz_init_set_ui(table_[0], 1);
        for (unsigned k = 1; k < Taille; ++k) {
            mpz_init(table_[k]);
            mpz_mul_ui(table_[k], table_[k - 1], 10);
        }
    }
    ~PuissancesDix() {
        for (auto& z : table_) mpz_clear(z);
    }
    PuissancesDix(const PuissancesDix&) = delete;
    PuissancesDix& operator=(const PuissancesDix&) = delete;

    mpz_srcptr operator[](unsigned k) const { return table_[k]; }

private:
    std::array<mpz_t, Taille> table_;
};

class PuissanceDix {
public:
    explicit PuissanceDix(unsigned k) {
        static const PuissancesDix table;
        if (k < PuissancesDix::Taille) {
            valeur_ = table[k];
        } else {
            mpz_init(calculee_);
            mpz_ui_pow_ui(calculee_, 10, k);
            valeur_ = calculee_;
            aLiberer_ = true;
        }
    }
    ~PuissanceDix() {
        if (aLiberer_) mpz_clear(calculee_);
    }
    PuissanceDix(const PuissanceDix&) = delete;
    PuissanceDix& operator=(const PuissanceDix&) = delete;

    mpz_srcptr get() const { return valeur_; }

private:
    mpz_t calculee_;
    mpz_srcptr valeur_ = nullptr;
    bool aLiberer_ = false;
};

// value := value × 10 + digit, each operation rounded to 64 bits. While the value stays
// below 2^64 those roundings are exact, so the first 19 digits or so are taken as a plain
// integer and MPFR only takes over beyond.
class Accumulateur {
public:
    explicit Accumulateur(mpfr_ptr v) : v_(v) {}

    // False once the value went beyond the largest extended value.
    bool Ajoute(unsigned chiffre) {
        constexpr std::uint64_t Limite = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
        if (!dansMpfr_) {
            if (entier_ <= Limite) {
                entier_ = entier_ * 10 + chiffre;
                return true;
            }
            mpfr_set_uj(v_, entier_, MPFR_RNDN);
            dansMpfr_ = true;
        }
        mpfr_mul_ui(v_, v_, 10, MPFR_RNDN);
        mpfr_add_ui(v_, v_, chiffre, MPFR_RNDN);
        return !mpfr_inf_p(v_);
    }

    bool EstNul() const { return !dansMpfr_ && entier_ == 0; }

    // Leaves the value in v.
    void Termine() {
        if (!dansMpfr_) mpfr_set_uj(v_, entier_, MPFR_RNDN);
    }

private:
    mpfr_ptr v_;
    std::uint64_t entier_ = 0;
    bool dansMpfr_ = false;
};

// v := v × 10^k rounded once; returns the ternary value. v is a nonzero integer.
int Echelonne(mpfr_ptr v, std::int64_t k) {
    if (k == 0) return 0;
    if (k < EchelleNulle) {
        mpfr_set_zero(v, 1);
        return -1;
    }
    if (k > 0) return mpfr_mul_z(v, v, PuissanceDix(static_cast<unsigned>(k)).get(), MPFR_RNDN);
    return mpfr_div_z(v, v, PuissanceDix(static_cast<unsigned>(-k)).get(), MPFR_RNDN);
}

enum class Separateurs { Locale, PointOuVirgule };

// The text as the error quotes it: with point and comma read as the separator, both are
// written as it.
std::string TexteCite(std::string_view texte, Separateurs separateurs) {
    std::string cite(texte);
    if (separateurs == Separateurs::PointOuVirgule) {
        for (char& c : cite) {
            if (c == '.' || c == ',') c = SeparateurDecimal;
        }
    }
    return cite;
}

Etendu Lit(std::string_view texte, Separateurs separateurs) {
    const auto invalide = [texte, separateurs] {
        return EConvertError("'" + TexteCite(texte, separateurs) +
                             "' n'est pas une valeur en virgule flottante correcte");
    };
    const auto estSeparateur = [separateurs](char c) {
        return c == SeparateurDecimal ||
               (separateurs == Separateurs::PointOuVirgule && (c == '.' || c == ','));
    };
    PlageExposants plage(EminEtendu, EmaxEtendu);
    Mpfr v(PrecisionEtendu);
    Accumulateur chiffres(v.get());

    std::size_t i = 0;
    const std::size_t n = texte.size();
    const auto blancs = [&] {
        while (i < n && texte[i] == ' ') ++i;
    };

    blancs();
    bool negatif = false;
    if (i < n && (texte[i] == '+' || texte[i] == '-')) negatif = texte[i++] == '-';

    const std::size_t debutNombre = i;
    for (; i < n && EstChiffre(texte[i]); ++i)
        if (!chiffres.Ajoute(texte[i] - '0')) throw invalide();
    std::int64_t chiffresFraction = 0;
    if (i < n && estSeparateur(texte[i])) {
        for (++i; i < n && EstChiffre(texte[i]); ++i, ++chiffresFraction)
            if (!chiffres.Ajoute(texte[i] - '0')) throw invalide();
    }
    if (i == debutNombre) throw invalide();

    int exposant = 0;
    if (i < n && (texte[i] == 'E' || texte[i] == 'e')) {
        ++i;
        bool exposantNegatif = false;
        if (i < n && (texte[i] == '+' || texte[i] == '-')) exposantNegatif = texte[i++] == '-';
        for (; i < n && EstChiffre(texte[i]) && exposant < ExposantBorne; ++i) exposant = exposant * 10 + (texte[i] - '0');
        if (exposantNegatif) exposant = -exposant;
    }
    blancs();
    if (i != n) throw invalide();

    int ternaire = 0;
    if (chiffres.EstNul()) {
        mpfr_set_zero(v.get(), 1);
    } else {
        chiffres.Termine();
        ternaire = Echelonne(v.get(), exposant - chiffresFraction);
        if (mpfr_inf_p(v.get())) throw invalide();
    }
    if (negatif) {
        mpfr_neg(v.get(), v.get(), MPFR_RNDN);
        ternaire = -ternaire;
    }
    mpfr_subnormalize(v.get(), ternaire, MPFR_RNDN);
    return MpfrVersEtendu(v.get());
}

}  // namespace

Etendu LitEtendu(std::string_view texte) { return Lit(texte, Separateurs::Locale); }

Etendu LitEtenduPointOuVirgule(std::string_view texte) {
    return Lit(texte, Separateurs::PointOuVirgule);
}

}  // namespace core
