#pragma once
// What "Qu'est-ce que c'est ?" (Shift+F1) says of each control of the plan that has a tooltip: the
// tooltip, then what a newcomer needs besides (what the view means, examples, its keys). A
// caption of a field says its field's, as it shows its tooltip. Plain data, no Qt; the window
// writes a control's whatsThis from it when Qt first asks for it (explications_sur_demande.h).
#include <array>
#include <string_view>

#include "Un_Main/plan_fenetre.h"

namespace plan {

struct Explication {
    std::string_view nom;
    std::string_view suite;  // what follows the tooltip (UTF-8)
};

inline constexpr std::string_view SuiteBoite =
    "Une case par octet du type, dans l'ordre choisi dans « Format » : l'ordre Intel montre l'adresse "
    "la plus basse d'abord, l'ordre Motorola la plus haute. Un lecteur d'écran dit quel octet la case "
    "montre et le poids de ses bits. Alt+B va à la première case.";
inline constexpr std::string_view SuiteTaille =
    "Elle suit le type choisi : de 1 octet pour « entier court » à 10 octets pour « réel étendu ».";
// Said of every button whose caption marks no letter.
inline constexpr std::string_view SuiteSansTouche =
    "Ce bouton n'a pas de touche Alt : Tab y mène, Espace ou Entrée l'actionnent.";

inline constexpr std::array<Explication, 29> Explications{{
    {"Lb_Taille1", SuiteTaille},
    {"Lb_Taille", SuiteTaille},
    {"CB_Type",
     "Les entiers : « entier court » (1 octet), « entier » (2), « entier long » (4). Les réels : "
     "« réel simple précision » (4), « réel » (6), « réel double » (8), « réel étendu » (10). Les "
     "titres « -- ENTIERS -- » et « -- REELS -- » ne se choisissent pas. Alt+T y va ; Haut et Bas "
     "changent de type."},
    {"Ed_NonSigne",
     "Un nombre trop grand pour le type est ramené modulo sa taille : 300 sous « entier court » "
     "donne 44, et la ligne d'état dit ce qui a été lu et gardé. Inactif sous un type réel. Alt+N y "
     "va."},
    {"Ed_Signe",
     "Le bit de poids fort est le signe : sous « entier court », 255 en non signé est -1 en signé. "
     "Inactif sous un type réel. Alt+S y va."},
    {"Bt_NS_Mini", "0, quel que soit le type entier. Inactif sous un type réel."},
    {"Bt_NS_Maxi", "255 sous « entier court », 65535 sous « entier », 4294967295 sous « entier long »."},
    {"Bt_S_Mini", "-128, -32768 ou -2147483648 selon le type entier."},
    {"Bt_S_Maxi", "127, 32767 ou 2147483647 selon le type entier."},
    {"Ed_Hexa",
     "Quand on y entre, il passe au poids fort d'abord, quel que soit l'ordre choisi dans « Format », "
     "et c'est ainsi qu'on l'écrit : 3F800000 sous « réel simple précision » donne 1. Pour entrer "
     "des octets tels qu'ils sont dans un vidage de la mémoire, l'adresse la plus basse d'abord : "
     "Édition, « Coller des octets » (Ctrl+Maj+V). Alt+H y va."},
    {"Ed_Binaire01", SuiteBoite},
    {"Bt_Tout_0", "Tous les bits à 0 : zéro dans chaque type. Alt+Z l'actionne."},
    {"Bt_Tout_1",
     "Sous un type entier, -1 en signé et la plus grande valeur en non signé. Alt+U l'actionne."},
    {"Ed_Binaire02", SuiteBoite},
    {"Ed_Binaire03", SuiteBoite},
    {"Ed_Binaire04", SuiteBoite},
    {"Ed_Binaire05", SuiteBoite},
    {"Ed_Binaire06", SuiteBoite},
    {"Ed_Binaire07", SuiteBoite},
    {"Ed_Binaire08", SuiteBoite},
    {"Ed_Binaire09", SuiteBoite},
    {"Ed_Binaire10", SuiteBoite},
    {"GB_mode",
     "Intel ou Motorola ne change ni les octets ni la valeur : seules leurs vues, Hexadécimal et "
     "Binaire, changent d'ordre. Hexadécimal s'écrit toujours du poids fort au poids faible. Alt+F "
     "va à l'ordre choisi ; les flèches passent de l'un à l'autre."},
    {"Rb_Intel",
     "Petit-boutiste, comme les processeurs Intel et AMD : l'adresse la plus basse, qui tient le "
     "poids faible, vient d'abord. Les octets restent les mêmes ; seul l'ordre des vues change."},
    {"Rb_Motorola",
     "Gros-boutiste, comme les processeurs Motorola 68000 et l'ordre du réseau : le poids fort vient "
     "d'abord, comme on écrit un nombre. Les octets restent les mêmes ; seul l'ordre des vues change."},
    {"Ed_Reel",
     "Sous un type entier, il est inactif et montre « - - - ». Le texte lu est arrondi au réel le "
     "plus proche du type, et la ligne d'état dit si la valeur gardée est exacte ou comment elle a "
     "été arrondie. Alt+R y va."},
    {"Bt_R_Mini", "Le plus grand réel fini du type, en négatif. Inactif sous un type entier."},
    {"Bt_R_Maxi",
     "Environ 3,4E38 sous « réel simple précision », 1,8E308 sous « réel double ». Inactif sous un "
     "type entier."},
    {"Bt_Quitter", "La valeur n'est pas gardée : le programme repart de zéro. Alt+Q l'actionne."},
}};

// What follows the tooltip of the control of that name; empty for a control without a tooltip.
constexpr std::string_view SuiteDe(std::string_view nom) {
    for (const Explication& e : Explications) {
        if (e.nom == nom) return e.suite;
    }
    return {};
}

// Every control with a tooltip has an explication, and only those: a new control cannot be
// forgotten.
static_assert([]() consteval {
    std::size_t expliques = 0;
    for (const Controle& controle : Controles) {
        if (controle.bulle.empty()) continue;
        ++expliques;
        if (SuiteDe(controle.nom).empty()) return false;
    }
    return expliques == Explications.size();
}());

}  // namespace plan
