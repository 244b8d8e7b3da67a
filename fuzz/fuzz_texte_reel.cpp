// The real field's writer over any bytes of the four real types, and its text read back.
//
// Input: the real type in bits 0-1 (single, 6-byte, double, extended), the separator in
// bit 2 ("," when set, else "."), then the ten bytes of the value.
#include <algorithm>
#include <string>

#include "fuzz/propriete.h"

using namespace core;

namespace {

constexpr std::size_t Entete = 1 + 10;

std::uint64_t Mot(const Octets& v, int n) {
    std::uint64_t m = 0;
    for (int k = n - 1; k >= 0; --k) m = m << 8 | v[static_cast<std::size_t>(k)];
    return m;
}

// The patterns the writer refuses, from their bits: a signalling NaN of the single or the
// double (exponent all ones, fraction not 0, its top bit 0), an unnormal of the extended
// format (exponent 1 to 32766, integer bit 0). The 6-byte real has no such pattern.
bool Refuse(const Etat& e) {
    switch (e.TypeCourant) {
    case ReelSimple: {
        const std::uint64_t w = Mot(e.Valeur, 4);
        return ((w >> 23) & 0xFF) == 0xFF && (w & 0x7FFFFF) != 0 && (w & 0x400000) == 0;
    }
    case ReelDouble: {
        const std::uint64_t w = Mot(e.Valeur, 8);
        const std::uint64_t fraction = w & ((std::uint64_t{1} << 52) - 1);
        return ((w >> 52) & 0x7FF) == 0x7FF && fraction != 0 && (fraction >> 51) == 0;
    }
    case ReelEtendu: {
        const unsigned exposant = (e.Valeur[9] & 0x7Fu) << 8 | e.Valeur[8];
        return exposant >= 1 && exposant <= 32766 && (e.Valeur[7] & 0x80) == 0;
    }
    default: return false;
    }
}

bool Fini(const Etat& e) {
    switch (e.TypeCourant) {
    case ReelSimple: return ((Mot(e.Valeur, 4) >> 23) & 0xFF) != 0xFF;
    case ReelDouble: return ((Mot(e.Valeur, 8) >> 52) & 0x7FF) != 0x7FF;
    case ReelEtendu: return ((e.Valeur[9] & 0x7Fu) << 8 | e.Valeur[8]) != 0x7FFF;
    default: return true;
    }
}

bool CaracteresDuTexte(const std::string& t) {
    if (t == "INF" || t == "NAN") return true;
    if (t.empty()) return false;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == '-' || c == 'E' || c == SeparateurDecimal)) return false;
    return true;
}

// Bytes 1..n that the shown value reads back to, for the two formats whose 15 digits
// always suffice. A 6-byte real whose first byte is 0 is zero whatever its other bytes.
Octets Relecture(const Etat& e) {
    Octets attendu = e.Valeur;
    if (e.TypeCourant == Reel && e.Valeur[0] == 0) std::fill_n(attendu.begin(), 6, 0);
    return attendu;
}

bool ZeroNegatifSimple(const Etat& e) { return e.TypeCourant == ReelSimple && Mot(e.Valeur, 4) == 0x80000000u; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const fuzz::Entree entree(donnees, taille);
    if (!entree.Suffit(Entete)) return 0;
    Etat e;
    e.TypeCourant = static_cast<std::uint8_t>(ReelSimple + (entree.Octet(0) & 3));
    SeparateurDecimal = (entree.Octet(0) & 4) != 0 ? ',' : '.';
    e.Valeur = entree.Valeur(1);

    std::string texte;
    try {
        texte = ReelEnTexte(e);
    } catch (const EInvalidOp&) {
        fuzz::Exige(Refuse(e), "EInvalidOp seulement pour un NaN signalant ou un non-normalisé");
        return 0;
    } catch (...) {
        fuzz::Exige(false, "l'écrivain réel ne lève qu'EInvalidOp");
    }
    fuzz::Exige(!Refuse(e), "un NaN signalant ou un non-normalisé lève EInvalidOp");
    fuzz::Exige(CaracteresDuTexte(texte), "chiffres, signe, séparateur et E, ou INF, ou NAN");

    Etat relu = e;
    try {
        LitReel(relu, texte);
    } catch (const EConvertError&) {
        fuzz::Exige(!Fini(e), "le texte d'une valeur finie se relit");
        return 0;
    } catch (const EOverflow&) {
        // The double just below the largest one shows a text that rounds up beyond it.
        fuzz::Exige(e.TypeCourant == ReelDouble, "seul le texte d'un double peut déborder à la relecture");
        return 0;
    }
    fuzz::Exige(Fini(e), "INF et NAN ne se relisent pas");
    fuzz::Exige(fuzz::HorsTailleIntacts(e, relu), "la relecture n'écrit que les octets 1..n");
    if ((e.TypeCourant == ReelSimple || e.TypeCourant == Reel) && !ZeroNegatifSimple(e))
        fuzz::Exige(relu.Valeur == Relecture(e), "simple et réel de 6 octets se relisent en les mêmes octets");
    return 0;
}
