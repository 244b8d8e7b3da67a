// The type list's table: each item's text and type, each type's item, and where a heading sends
// the user, every index written by hand from the list as the window shows it.
#include <gtest/gtest.h>

#include <string_view>

#include "core/liste_types.h"

namespace {

using namespace core;

TEST(ListeDesTypes, ArticlesDansLOrdre) {
    struct Attendu {
        std::string_view texte;
        std::uint8_t type;
    };
    const Attendu attendus[] = {
        {"-- ENTIERS --", 0}, {"entier court", 1},          {"entier", 2}, {"entier long", 3},
        {"-- REELS --", 0},   {"réel simple précision", 4}, {"réel", 5},   {"réel double", 6},
        {"réel étendu", 7},
    };
    ASSERT_EQ(ListeDesTypes.size(), std::size(attendus));
    for (std::size_t i = 0; i < std::size(attendus); ++i) {
        EXPECT_EQ(ListeDesTypes[i].texte, attendus[i].texte) << "article " << i;
        EXPECT_EQ(TypeDeLArticle(static_cast<int>(i)), attendus[i].type) << "article " << i;
    }
}

TEST(ListeDesTypes, HorsDeLaListeAucunType) {
    for (int article : {-1, 9, 100}) EXPECT_EQ(TypeDeLArticle(article), 0) << "article " << article;
}

// Each type code's item; the codes outside 1..7 have none.
TEST(ListeDesTypes, ArticleDeChaqueType) {
    const int articles[] = {-1, 1, 2, 3, 5, 6, 7, 8, -1, -1};
    for (std::uint8_t code = 0; code < std::size(articles); ++code) {
        EXPECT_EQ(ArticleDuType(code), articles[code]) << "code " << int(code);
    }
}

// A heading sends the user away from where a step of one came: up from the item just below it,
// down otherwise; the integers' heading, with nothing above it, always down.
TEST(ListeDesTypes, OuMeneUnEnTete) {
    struct Cas {
        int article;
        std::uint8_t typeCourant;
        int atteint;
    };
    const Cas cas[] = {
        {0, EntierCourt, 1},  // up from "entier court": nothing above, so back down
        {0, ReelEtendu, 1},   // Home from the bottom
        {4, ReelSimple, 3},   // up from "réel simple précision" to "entier long"
        {4, EntierLong, 5},   // down from "entier long"
        {4, ReelDouble, 5},   // a mouse pick from lower down
        {2, ReelSimple, 2},   // an item that chooses a type stays chosen
        {8, EntierCourt, 8},
        {-1, Entier, -1},     // no item chosen
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ArticleAtteint(c.article, c.typeCourant), c.atteint)
            << "article " << c.article << ", type " << int(c.typeCourant);
    }
}

}  // namespace
