#pragma once
// GMP's rationals owned for the length of a scope, as exact values and the distances between
// them need them, and a real value's bits made one. Internal to the core; it never writes a number.
#include <gmp.h>

#include "core/codage_reel.h"

namespace core {

class Rationnel {
public:
    Rationnel() { mpq_init(v_); }
    ~Rationnel() { mpq_clear(v_); }
    Rationnel(const Rationnel&) = delete;
    Rationnel& operator=(const Rationnel&) = delete;
    mpq_ptr get() { return v_; }
    mpq_srcptr get() const { return v_; }

private:
    mpq_t v_;
};

// (-1)^negatif × significande × 2^exposant, exactly.
void ValeurEnRationnel(mpq_ptr x, const ValeurBinaire& v);

// x × 2^k, for k of either sign.
void MultipliePuissanceDeDeux(mpq_ptr x, long k);

}  // namespace core
