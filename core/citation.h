#pragma once
// A text the user typed, quoted in a line the program writes about it: between « and », short
// enough for a status line, and safe to show whatever it holds. The quoted characters stand
// between FSI (U+2068) and PDI (U+2069), shown here as ⁅ and ⁆, a bidirectional isolate: a
// Hebrew or Arabic first letter turns the quotation alone, never the words of the line around it.
//
//   "300"                          « ⁅300⁆ »
//   the empty text                 « » (vide)
//   "1", a tab, "2"                « ⁅1␉2⁆ »            C0 controls and DEL as their pictures (U+2400..U+2421)
//   "12", U+202E, "34"             « ⁅12‹U+202E›34⁆ »   characters that hide or reorder text, by their code:
//   "a", U+2069, "b"               « ⁅a‹U+2069›b⁆ »     C1 controls, U+2028/U+2029, tags and all of Unicode's
//   "👨", U+200D, "👩"               « ⁅👨‹U+200D›👩⁆ »     format characters (Cf), isolates and joiners included
//   the byte FF                    « ⁅�⁆ »              a byte that is no part of UTF-8 as U+FFFD
//   a megabyte "123 ... 789"       « ⁅123…789⁆ » (1 048 576 caractères)
//
// A character is a code point of the UTF-8 text, each byte that is no part of a valid sequence
// counting as one. A text of more than 24 characters shows its first three and last three and
// its length; so the quote of any text is valid UTF-8 of at most a few hundred bytes, made in
// one pass over the text, and the quote of a text that is not empty holds one FSI and one PDI,
// its own.
#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// What a quotation starts and ends with; a line that quotes several texts can be read back by
// them, since no quoted text holds a PDI of its own.
inline constexpr std::string_view OuvertureDeCitation = "« \u2068";
inline constexpr std::string_view FermetureDeCitation = "\u2069 »";

std::string Citation(std::string_view texte);

// The one character that starts at byte `position` of the text, quoted the same way: « ⁅a⁆ »;
// a space, which would show as nothing between quotes, is "l'espace".
std::string CitationDuCaractere(std::string_view texte, std::size_t position);

// A count with its thousands apart, as a French reader expects: 1048576 gives "1 048 576".
std::string NombreGroupe(std::size_t n);

}  // namespace core
