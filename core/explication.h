#pragma once
// Each action of the window on the value, carried out once: the value it leaves, the French line
// (UTF-8) for the status line that tells what it did, and the error it raised, if any. The window
// shows the line, stores the value, then raises the error for its error box, so the line can only
// tell what was done. None of these functions throws, nor touches anything but its result.
//
// An action that changes nothing under the current type (a decimal field under a real type, a box
// beyond the type's bytes) leaves the value as it was and has no line: the empty text.
//
//   unsigned, entier court, "300"    « 300 » lu : 300 ; gardé modulo 256 : 44
//   unsigned, entier long, "-12a"    « -12a » lu jusqu'à « a » : -12 ; gardé modulo 4294967296 : 4294967284
//   signed, "-12a"                   « -12a » lu jusqu'à « a », sans le signe : 12
//   signed, entier long, "4294967295" « 4294967295 » lu sur 9 chiffres (plafond de 32 bits) : 429496729
//   signed, "-"                      « - » lu : 0 (aucun chiffre)
//   real, "abc"                      « abc » n'est pas un nombre réel : valeur inchangée
//   real, réel double, "1E309"       Débordement : le plus grand réel double est 1,79769313486232E308
//   real, réel double, "0.5"         « 0.5 » lu : 0,5 ; exact
//   real, réel double, "0.1"         « 0.1 » lu : 0,1 ; arrondi au plus proche, écart +5,55E-18 (0,4 ulp)
//   real, simple, "0.1"              « 0.1 » lu : 0,1 ; arrondi au plus proche en réel simple précision : 0,100000001490116, écart +1,49E-9 (0,2 ulp)
//   real, réel étendu, "184467440737095516175"
//                                    « 184467440737095516175 » lu : 1,84467440737096E20 ; arrondi, écart -15 (-0,938 ulp)
//   hexadecimal, entier, "$1g2"      « $1g2 » lu : 00 12 ; « $ » et 1 autre caractère ignorés
//   box 1, entier, Motorola, "10 1"  « 10 1 » lu dans l'octet 2 : 0000 0101
//   Tout à Zéro                      Tout à Zéro : les 10 octets à 0
//   Suivant from the double 0,1      Suivant : le réel double juste au-dessus de 0,1 (écart 2^-56) : 0,10000000000000002, que 15 chiffres montrent encore « 0,1 »
//
// A real reading compares the value kept with the text's exact value: "exact" when they are
// equal; otherwise "arrondi au plus proche" when no value of the type lies nearer to the text
// (a tie counts as nearest, however the type breaks it), plain "arrondi" when one does (the
// reader rounds its digits at each step beyond the nineteenth, and rounds once more from the
// 80-bit format to the type). "en <type> : <text>" follows when the type's 15-digit text differs
// from the one read; then the difference kept − exact with its sign, and that difference in
// ulps of the value kept, each to three significant digits (ecart.h).
//
// The typed text is quoted by Citation (citation.h); numbers are the window's own texts, reals
// with SeparateurDecimal. When the value that results has no real text (a signalling NaN, an
// unnormal) the line ends with "; NaN signalant : pas de texte réel"; the action still took place,
// and it is the refresh that reports the error.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "core/entiers.h"
#include "core/etat.h"

namespace core {

struct Issue {
    Etat etat;                    // the value after the action: the value before when it was refused
    std::string explication{};    // the status line
    std::exception_ptr erreur{};  // why the action was refused, for the error box; null when it took place
    // The field the text was typed into, by its caption as the window shows it ("Non signé",
    // "Octet 2", "Hexadécimal flottant"); empty for an action that typed nothing.
    std::string champ{};

    // Raises `erreur`; does nothing when the action took place.
    void Leve() const {
        if (erreur) std::rethrow_exception(erreur);
    }
};

// The decimal fields' lenient readers (entiers.h), which refuse nothing.
Issue SaisieDecimale(const Etat& avant, ChampDecimal, std::string_view texte);
// The real field's reader (reels.h). A text that is not a number is refused with EConvertError
// and "« abc » n'est pas un nombre réel : valeur inchangée"; a value beyond the type with
// EOverflow and "Débordement : le plus grand réel double est 1,79769313486232E308".
Issue SaisieReelle(const Etat& avant, std::string_view texte);
// The hexadecimal field and the binary boxes (hexa_binaire.h), which refuse nothing.
Issue SaisieHexa(const Etat& avant, OrdreOctets, std::string_view texte);
Issue SaisieBinaire(const Etat& avant, OrdreOctets, int boite, std::string_view texte);

// The buttons that set the value whole.
enum class Bouton { ToutAZero, ToutAUn, MiniNonSigne, MaxiNonSigne, MiniSigne, MaxiSigne, MiniReel, MaxiReel };
Issue Pression(const Etat& avant, Bouton);

// The type chosen, as ChoisitType chooses it: "Type réel double : octets 1 à 8 relus sans
// conversion".
Issue ChoixDuType(const Etat& avant, std::uint8_t code);
// "Ordre Intel des vues des octets : octet de plus petite adresse en tête ; l'hexadécimal se saisit
// toujours poids fort en tête". The byte order is the window's views', not the value's, nor the
// order in which a hexadecimal text is read: there is only the line, which says so.
std::string ExpliqueOrdre(OrdreOctets);
// A step to the neighbour above (Suivant) or below: "Suivant : 255 + 1 = 0 modulo 256".
Issue Pas(const Etat& avant, bool suivant);
// One bit of the value flipped, numbered as BasculeBit numbers it: "Bit 63 (signe) mis à 1".
Issue Bascule(const Etat& avant, int bit);
// The sign changed, as ChangeSigne changes it: "Changer le signe : 5 devient -5 (complément à
// deux modulo 256)", "Changer le signe : 1,5 devient -1,5 (bit de signe mis à 1)".
Issue ChangementDeSigne(const Etat& avant);
// A value handed in whole, bytes and type, such as a calculation's result: "Valeur adoptée en
// réel double : 0,3", "Valeur adoptée en entier court : 255".
Issue Adoption(const Etat& avant, const Etat& valeur);
// Bytes pasted, as ColleOctets reads them: "« 00 00 c0 3f » collé dans les octets 1 à 4 :
// 00 00 C0 3F" (bytes 1..n in memory order). A text it refuses is refused with an Exception
// whose message says why, and "« 00;00 » refusé : valeur inchangée".
Issue Collage(const Etat& avant, std::string_view texte);
// The anatomy's hexadecimal floating field (lit_hexa_flottant.h): "« 0x1.8p1 » lu en hexadécimal
// flottant : 3 (0x1.8p+1)", the real field's text and the constant kept. A text it refuses is refused with an Exception carrying its message, and the
// same message on the line.
Issue SaisieHexaFlottant(const Etat& avant, std::string_view texte);
// A cell of every reading typed into (ecrit_lecture.h), refused as above: "« -2 » écrit en entier
// 16 bits signé (Motorola) : FF FE", bytes 1..taille in memory order.
Issue SaisieLecture(const Etat& avant, int ligne, OrdreOctets, std::string_view texte);
// The remarkable value of rank `rang` in ValeursRemarquables of the current type, in bytes 1..n,
// the type kept: "Valeur remarquable « plus grand fini » : 1,79769313486232E308", "Valeur
// remarquable « moins infini » : moins l'infini". A rank beyond the list, or an integer type,
// changes nothing and has no line.
Issue ChoixValeurRemarquable(const Etat& avant, std::size_t rang);

}  // namespace core
