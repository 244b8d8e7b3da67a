#include <string>

#include "core/ecriture_decimale.h"
#include "core/erreurs.h"
#include "core/etendu.h"
#include "core/mpfr_etendu.h"

namespace core {

namespace {

constexpr int ChiffresExacts = 18;
constexpr int ChiffresAffiches = 15;

// |x| to 15 significant digits: chiffres without leading or trailing zero, |x| close to
// chiffres × 10^exposant.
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

    Decimal d{false, std::string(tampon, ChiffresAffiches), static_cast<int>(p)};
    if (tampon[ChiffresAffiches] >= '5') {
        int i = ChiffresAffiches - 1;
        while (i >= 0 && d.chiffres[i] == '9') d.chiffres[i--] = '0';
        if (i >= 0) {
            ++d.chiffres[i];
        } else {
            d.chiffres.assign(1, '1');
            ++d.exposant;
        }
    }
    const auto chiffres = static_cast<int>(d.chiffres.find_last_not_of('0') + 1);
    d.chiffres.erase(chiffres);
    d.exposant -= chiffres;
    return d;
}

}  // namespace

std::string EtenduEnTexte(const Etendu& x) {
    const ChampsEtendu c = DecomposeEtendu(x);
    if (c.exposant == 0) return "0";
    if (c.exposant == ExposantMaxEtendu) return c.significande == BitEntierEtendu ? "INF" : "NAN";
    if ((c.significande & BitEntierEtendu) == 0) throw EInvalidOp();
    Decimal d = ChiffresSignificatifs(x);
    d.negatif = c.negatif;
    return EcritureDecimale(d);
}

}  // namespace core
