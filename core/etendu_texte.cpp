#include <string>

#include "core/erreurs.h"
#include "core/etendu.h"
#include "core/mpfr_etendu.h"
#include "core/separateur.h"

namespace core {

namespace {

constexpr int ChiffresExacts = 18;
constexpr int ChiffresAffiches = 15;

// The significant digits of |x| (no leading or trailing zero) and its decimal exponent P,
// 10^(P-1) <= |x| < 10^P, so that |x| is close to 0.d1d2...dk × 10^P.
struct Decimal {
    std::string chiffres;
    long exposant;
};

Decimal ChiffresSignificatifs(const Etendu& x) {
    PlageExposants plage(EminEtendu, EmaxEtendu);
    Mpfr v(PrecisionEtendu);
    EtenduVersMpfr(v.get(), x);
    mpfr_abs(v.get(), v.get(), MPFR_RNDN);

    // mpfr_get_str rounds to nearest even, and a rounding that reaches 10^18 comes back
    // as 100000000000000000 with the exponent raised.
    char tampon[ChiffresExacts + 2];
    mpfr_exp_t p = 0;
    mpfr_get_str(tampon, &p, 10, ChiffresExacts, v.get(), MPFR_RNDN);

    Decimal d{std::string(tampon, ChiffresAffiches), static_cast<long>(p)};
    if (tampon[ChiffresAffiches] >= '5') {
        int i = ChiffresAffiches - 1;
        while (i >= 0 && d.chiffres[i] == '9') d.chiffres[i--] = '0';
        if (i >= 0) {
            ++d.chiffres[i];
        } else {
            d.chiffres = "1";
            ++d.exposant;
        }
    }
    d.chiffres.erase(d.chiffres.find_last_not_of('0') + 1);
    return d;
}

std::string Disposition(const Decimal& d) {
    const long p = d.exposant;
    const long k = static_cast<long>(d.chiffres.size());
    std::string s;
    if (p > ChiffresAffiches || p < -3) {
        s += d.chiffres[0];
        if (k > 1) s += SeparateurDecimal + d.chiffres.substr(1);
        s += 'E' + std::to_string(p - 1);
    } else if (p >= 1) {
        s = d.chiffres.substr(0, p);
        s.append(p > k ? p - k : 0, '0');
        if (k > p) s += SeparateurDecimal + d.chiffres.substr(p);
    } else {
        s = std::string("0") + SeparateurDecimal;
        s.append(-p, '0');
        s += d.chiffres;
    }
    return s;
}

}  // namespace

std::string EtenduEnTexte(const Etendu& x) {
    const ChampsEtendu c = DecomposeEtendu(x);
    if (c.exposant == 0) return "0";
    if (c.exposant == ExposantMaxEtendu) return c.significande == BitEntierEtendu ? "INF" : "NAN";
    if ((c.significande & BitEntierEtendu) == 0) throw EInvalidOp();
    return (c.negatif ? "-" : "") + Disposition(ChiffresSignificatifs(x));
}

}  // namespace core
