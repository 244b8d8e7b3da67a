#pragma once
// GNU MPFR as the 80-bit arithmetic: the extended format's precision and exponent range,
// and exact conversions between its ten bytes and MPFR numbers. Internal to the core.
//
// MPFR's exponent range and flags are process state. Every operation of the core that
// computes with MPFR holds a PlageExposants for its duration, so it finds the range it
// needs and leaves the one it found, whether it returns or throws.
#include <cstdint>  // before mpfr.h, which then declares its intmax_t functions

#include <mpfr.h>

#include "core/etendu.h"

namespace core {

inline constexpr mpfr_prec_t PrecisionEtendu = 64;

// In MPFR's terms a value is 0.1xxx × 2^exp. The smallest extended denormal is
// 2^(1 - 16383 - 63) = 0.1 × 2^-16444; the largest finite value lies below 2^16384.
inline constexpr mpfr_exp_t EminEtendu = 2 - BiaisEtendu - 63;
inline constexpr mpfr_exp_t EmaxEtendu = BiaisEtendu + 1;

class PlageExposants {
public:
    PlageExposants(mpfr_exp_t emin, mpfr_exp_t emax);
    ~PlageExposants();
    PlageExposants(const PlageExposants&) = delete;
    PlageExposants& operator=(const PlageExposants&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
    mpfr_flags_t drapeaux_;
};

// One MPFR number for the length of a scope.
class Mpfr {
public:
    explicit Mpfr(mpfr_prec_t precision) { mpfr_init2(v_, precision); }
    ~Mpfr() { mpfr_clear(v_); }
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;
    mpfr_ptr get() { return v_; }
    mpfr_srcptr get() const { return v_; }

private:
    mpfr_t v_;
};

// Exact, for a finite value that is not unnormal (denormals and pseudo-denormals are fine).
// x must have at least 64 bits of precision; call under the extended range.
void EtenduVersMpfr(mpfr_ptr x, const Etendu&);

// x must be finite, already rounded to 64 bits and subnormalised under the extended range.
Etendu MpfrVersEtendu(mpfr_srcptr x);

}  // namespace core
