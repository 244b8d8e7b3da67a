// Every decimal digit of a finite value.
//
// The value is m × 2^q with m an integer. For q >= 0 it is the integer m × 2^q. For q < 0,
// m × 2^q = m × 5^k / 10^k with k = -q, so the digits are those of the integer m × 5^k with
// the separator k places from the right. Halving m first while it is even makes k as small
// as the value allows; m is then odd, m × 5^k ends in 5, and no zero trails the separator.
// GMP's multiplication and base conversion keep the longest 80-bit values, 11,514
// significant digits, to a fraction of a millisecond.
#include <algorithm>
#include <bit>
#include <cstring>

#include <gmp.h>

#include "core/anatomie.h"
#include "core/codage_reel.h"
#include "core/reels.h"

namespace core {

namespace {

class Entier {
public:
    explicit Entier(std::uint64_t v) {
        mpz_init(v_);
        mpz_import(v_, 1, 1, sizeof v, 0, 0, &v);
    }
    ~Entier() { mpz_clear(v_); }
    Entier(const Entier&) = delete;
    Entier& operator=(const Entier&) = delete;
    mpz_ptr get() { return v_; }

    std::string Decimal() const {
        std::string s(mpz_sizeinbase(v_, 10) + 1, '\0');  // sizeinbase may count one digit too many
        mpz_get_str(s.data(), 10, v_);
        s.resize(std::strlen(s.c_str()));
        return s;
    }

private:
    mpz_t v_;
};

std::string Chiffres(std::uint64_t m, int q) {
    if (m == 0) return "0";
    if (q < 0) {
        const int pairs = std::min(std::countr_zero(m), -q);
        m >>= pairs;
        q += pairs;
    }
    Entier n(m);
    if (q >= 0) {
        mpz_mul_2exp(n.get(), n.get(), static_cast<mp_bitcnt_t>(q));
        return n.Decimal();
    }
    const auto k = static_cast<std::size_t>(-q);
    Entier cinq(5);
    mpz_pow_ui(cinq.get(), cinq.get(), k);
    mpz_mul(n.get(), n.get(), cinq.get());
    std::string s = n.Decimal();
    if (s.size() <= k) s.insert(0, k + 1 - s.size(), '0');
    s.insert(s.size() - k, 1, SeparateurDecimal);
    return s;
}

}  // namespace

std::string ValeurExacte(const Etat& e) {
    const std::optional<ValeurBinaire> v = ValeurFinie(e);
    if (!v) return {};
    return (v->negatif ? "-" : "") + Chiffres(v->significande, v->exposant);
}

}  // namespace core
