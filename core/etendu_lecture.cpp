#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

#include <gmp.h>

#include "core/erreurs.h"
#include "core/etendu.h"
#include "core/mpfr_etendu.h"
#include "core/separateur.h"
#include "core/texte_reel.h"

namespace core {

namespace {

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
    const std::optional<TexteReel> t = DecoupeTexteReel(texte, separateurs);
    if (!t) throw invalide();
    PlageExposants plage(EminEtendu, EmaxEtendu);
    Mpfr v(PrecisionEtendu);
    Accumulateur chiffres(v.get());
    for (const std::string_view partie : {t->entiers, t->fraction}) {
        for (const char c : partie)
            if (!chiffres.Ajoute(static_cast<unsigned>(c - '0'))) throw invalide();
    }

    int ternaire = 0;
    if (chiffres.EstNul()) {
        mpfr_set_zero(v.get(), 1);
    } else {
        chiffres.Termine();
        ternaire = Echelonne(v.get(), t->exposant - static_cast<std::int64_t>(t->fraction.size()));
        if (mpfr_inf_p(v.get())) throw invalide();
    }
    if (t->negatif) {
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
