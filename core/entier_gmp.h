#pragma once
// GMP's integers as the exact decimal digits of binary values need them: one integer owned for
// the length of a scope, and every digit of m × 2^q. Internal to the core.
#include <cstdint>
#include <string>

#include <gmp.h>

namespace core {

class GrandEntier {
public:
    GrandEntier() { mpz_init(v_); }
    explicit GrandEntier(std::uint64_t v) : GrandEntier() { mpz_import(v_, 1, 1, sizeof v, 0, 0, &v); }
    ~GrandEntier() { mpz_clear(v_); }
    GrandEntier(const GrandEntier&) = delete;
    GrandEntier& operator=(const GrandEntier&) = delete;
    mpz_ptr get() { return v_; }
    mpz_srcptr get() const { return v_; }

    // Its digits in base 10, "-" first for a negative one.
    std::string Decimal() const;

    // Its low 64 bits in two's complement: 2^64 + 5 gives 5, -1 gives 2^64 - 1.
    std::uint64_t Mot() const {
        std::uint64_t mot = 0;
        mpz_t bas;
        mpz_init(bas);
        mpz_fdiv_r_2exp(bas, v_, 64);
        mpz_export(&mot, nullptr, -1, sizeof mot, 0, 0, bas);
        mpz_clear(bas);
        return mot;
    }

private:
    mpz_t v_;
};

// Every digit of m × 2^q, m >= 0, with SeparateurDecimal, no exponent, no trailing zero after
// the separator and no separator for an integer: "0" for m = 0, "0,625" for 5 × 2^-3.
std::string ChiffresExacts(const GrandEntier& m, long q);

}  // namespace core
