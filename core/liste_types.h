#pragma once
// The window's type list: its nine items in order, each family under a heading that chooses no
// type, and where a heading sends the user. Every index of the list is derived from this one
// table. It knows no widget and never changes a value.
//
//   0 "-- ENTIERS --"   1 "entier court"   2 "entier"   3 "entier long"
//   4 "-- REELS --"     5 "réel simple précision"   6 "réel"   7 "réel double"   8 "réel étendu"
#include <array>
#include <cstdint>
#include <string_view>

#include "core/etat.h"

namespace core {

struct ArticleDeType {
    std::string_view texte;  // UTF-8, as the list shows it
    std::uint8_t type;       // the type code it chooses; 0 for a heading
};

inline constexpr std::array<ArticleDeType, 9> ListeDesTypes{{
    {"-- ENTIERS --", 0},
    {NomDuType[EntierCourt], EntierCourt},
    {NomDuType[Entier], Entier},
    {NomDuType[EntierLong], EntierLong},
    {"-- REELS --", 0},
    {NomDuType[ReelSimple], ReelSimple},
    {NomDuType[Reel], Reel},
    {NomDuType[ReelDouble], ReelDouble},
    {NomDuType[ReelEtendu], ReelEtendu},
}};

// The type code item `article` chooses; 0 for a heading and for an index outside the list.
constexpr std::uint8_t TypeDeLArticle(int article) {
    if (article < 0 || article >= static_cast<int>(ListeDesTypes.size())) return 0;
    return ListeDesTypes[static_cast<std::size_t>(article)].type;
}

// The item that chooses type `code`; -1 for a code outside 1..7.
constexpr int ArticleDuType(std::uint8_t code) {
    for (std::size_t i = 0; i < ListeDesTypes.size(); ++i) {
        if (code != 0 && ListeDesTypes[i].type == code) return static_cast<int>(i);
    }
    return -1;
}

// Where choosing item `article` leaves the list, the current type being `typeCourant`. A heading
// sends the user on away from where a step of one came from: up to the item above it when the
// current type's item is just below it, otherwise down to the first item under it. Any other
// item stays chosen.
constexpr int ArticleAtteint(int article, std::uint8_t typeCourant) {
    if (article < 0 || article >= static_cast<int>(ListeDesTypes.size()) || TypeDeLArticle(article) != 0) {
        return article;
    }
    return article > 0 && ArticleDuType(typeCourant) == article + 1 ? article - 1 : article + 1;
}

}  // namespace core
