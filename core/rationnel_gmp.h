#pragma once
// GMP's rationals owned for the length of a scope, as exact values and the distances between
// them need them. Internal to the core; it holds a number and never writes one.
#include <gmp.h>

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

}  // namespace core
