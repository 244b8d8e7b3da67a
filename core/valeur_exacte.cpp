// Every decimal digit of a finite value.
//
// The value is m × 2^q with m an integer. For q >= 0 it is the integer m × 2^q. For q < 0,
// m × 2^q = m × 5^k / 10^k with k = -q, so the digits are those of the integer m × 5^k with
// the separator k places from the right. Halving m first while it is even makes k as small
// as the value allows; m is then odd, m × 5^k ends in 5, and no zero trails the separator.
// GMP's multiplication and base conversion keep the longest 80-bit values, 11,514
// significant digits, to a fraction of a millisecond.
#include <algorithm>
#include <cstring>

#include "core/anatomie.h"
#include "core/codage_reel.h"
#include "core/entier_gmp.h"
#include "core/reels.h"

namespace core {

std::string GrandEntier::Decimal() const {
    std::string s(mpz_sizeinbase(v_, 10) + 2, '\0');  // sizeinbase may count one digit too many
    mpz_get_str(s.data(), 10, v_);
    s.resize(std::strlen(s.c_str()));
    return s;
}

std::string ChiffresExacts(const GrandEntier& m, long q) {
    if (mpz_sgn(m.get()) == 0) return "0";
    GrandEntier n;
    mpz_set(n.get(), m.get());
    if (q < 0) {
        const long pairs = std::min(static_cast<long>(mpz_scan1(n.get(), 0)), -q);
        mpz_tdiv_q_2exp(n.get(), n.get(), static_cast<mp_bitcnt_t>(pairs));
        q += pairs;
    }
    if (q >= 0) {
        mpz_mul_2exp(n.get(), n.get(), static_cast<mp_bitcnt_t>(q));
        return n.Decimal();
    }
    const auto k = static_cast<std::size_t>(-q);
    GrandEntier cinq(5);
    mpz_pow_ui(cinq.get(), cinq.get(), k);
    mpz_mul(n.get(), n.get(), cinq.get());
    std::string s = n.Decimal();
    if (s.size() <= k) s.insert(0, k + 1 - s.size(), '0');
    s.insert(s.size() - k, 1, SeparateurDecimal);
    return s;
}

std::string ValeurExacte(const Etat& e) {
    const std::optional<ValeurBinaire> v = ValeurFinie(e);
    if (!v) return {};
    return (v->negatif ? "-" : "") + ChiffresExacts(GrandEntier(v->significande), v->exposant);
}

}  // namespace core
