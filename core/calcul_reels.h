#pragma once
// What the real family of Calcule shares between its two kinds, and the kinds themselves: the
// IEEE formats with the 80-bit one, whose infinities and NaNs it writes, and the 6-byte real,
// which has neither. Internal to the core; it reads operands and rounds through GNU MPFR and
// never through the host's floating point.
//
// Each format is seen the MPFR way, a value being 0.1xxx × 2^E: the single 1 is 0.1 × 2^1, its
// smallest normal 2^-126 is 0.1 × 2^-125 and its largest finite value lies below 2^128.
#include "core/calcul_familles.h"
#include "core/mpfr_etendu.h"

namespace core {

struct FormatMpfr {
    mpfr_prec_t precision;  // significant bits, the leading one included
    mpfr_exp_t eminNormal;  // E of the smallest normal magnitude
    mpfr_exp_t emax;        // E of the largest finite magnitude
    // E of the smallest denormal: each bit of precision below the normals lowers it by one.
    mpfr_exp_t Emin() const { return eminNormal - precision + 1; }
};

// For a real type only.
const FormatMpfr& FormatMpfrDe(const Etat&);

// b's bytes 1..10 under a's type: an operand is always read as a's type.
Etat SousLeTypeDe(const Etat& a, const Etat& b);

// The first step of every real operation: a op b (a alone for RacineCarree) rounded to the
// format's precision in the given direction with an exponent as wide as MPFR allows, so that
// each kind then sees whether the rounded result is too large or too small for its format
// before it brings it into the format's range. Both operands must be Zero, Denormal, Normal,
// PseudoDenormal or Infini; Reste is IEEE's remainder and is exact. The widest range is held
// for the object's life, in which EcritNombre may be called.
struct ResultatNonBorne {
    ResultatNonBorne(const Etat& a, Operation op, const Etat& b, Arrondi arrondi);
    ResultatNonBorne(const ResultatNonBorne&) = delete;
    ResultatNonBorne& operator=(const ResultatNonBorne&) = delete;

    PlageExposants plage;  // first, so that it holds before the numbers and after them
    const FormatMpfr& format;
    const mpfr_rnd_t sens;
    Mpfr a;
    Mpfr b;  // left at NaN for RacineCarree
    Mpfr r;
    int ternaire;  // MPFR's: the sign of r minus the exact result
};

// r, a zero, an infinity (IEEE and 80-bit only) or a finite value already rounded and
// subnormalised to e's format, into bytes 1..n of e.
void EcritNombre(Etat& e, mpfr_srcptr r);

ResultatCalcul CalculeIeee(const Etat& a, Operation op, const Etat& b, Arrondi arrondi);
ResultatCalcul CalculeReel6(const Etat& a, Operation op, const Etat& b, Arrondi arrondi);

}  // namespace core
