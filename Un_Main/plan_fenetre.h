#pragma once
// The window's plan: its 35 controls in the order the window owns them (the order the refresh's
// lookup by name scans), each with its kind, its place in pixels at 96 dpi in its parent, and
// what it shows once started. The window is built from it, its layout test checks the built
// window against it, and the bare window the start-up benchmark compares with is built from it.
// Plain data, no Qt: the benchmark's window is made of plain Qt widgets.
#include <array>
#include <string_view>


namespace plan {

enum class Sorte {
    EtiquetteDeChamp,  // the caption before a field, right-aligned, with its accelerator
    Etiquette,         // a left-aligned text
    Liste,
    Champ,
    Bouton,
    Groupe,
    Radio,
};

// What a control is once started, where it is not enabled, shown and as drawn.
enum Drapeau : unsigned {
    Inactif = 1,         // the real family's controls, off under the first type
    Cache = 2,           // the boxes of bytes 2 to 10
    LargeurDuTexte = 4,  // as wide as its text, whatever the width drawn
};

struct Controle {
    std::string_view nom;
    Sorte sorte;
    int gauche, haut, largeur, hauteur;
    // The caption, or for a field or list the text it shows once started (UTF-8).
    std::string_view texte;
    // Its tooltip, one line on what it does and when it is read; screen readers take it as the
    // control's description. A caption of a field shows its field's.
    std::string_view bulle = {};
    // What a screen reader calls it, where its caption does not say it well enough; empty where
    // the caption does, or where the refresh names it (the byte views, whose names follow the
    // byte order).
    std::string_view nomAccessible = {};
    // The group box it is drawn in; empty for the window itself.
    std::string_view parent = {};
    unsigned drapeaux = 0;

    constexpr bool Actif() const { return !(drapeaux & Inactif); }
    constexpr bool Visible() const { return !(drapeaux & Cache); }
    constexpr bool AuLargeDuTexte() const { return drapeaux & LargeurDuTexte; }
};

inline constexpr std::string_view Titre = "Représentation de données numériques";
inline constexpr int LargeurClient = 402;
inline constexpr int HauteurClient = 442;

using enum Sorte;

// Shared by several controls of the plan.
inline constexpr std::string_view BulleTaille = "La taille du type choisi, en octets";
inline constexpr std::string_view BulleBoite =
    "Un octet en binaire, lu en quittant la boîte ou par Entrée ; ses huit derniers chiffres comptent";

// Boxes 01 to 05 on the upper row, 06 to 10 below, 64 pixels apart.
inline constexpr std::array<Controle, 35> Controles{{
    {"Lb_Reel", EtiquetteDeChamp, 7, 216, 74, 13, "&Réel : "},
    {"Lb_NonSigne", EtiquetteDeChamp, 7, 56, 74, 13, "&Non signé : "},
    {"Lb_Signe", EtiquetteDeChamp, 7, 136, 74, 13, "&Signé : "},
    {"Lb_HExa", EtiquetteDeChamp, 7, 296, 74, 13, "&Hexadécimal : "},
    {"Lb_Binaire", EtiquetteDeChamp, 7, 328, 74, 13, "&Binaire : "},
    {"Lb_Taille1", Etiquette, 240, 16, 31, 13, "Taille :", BulleTaille, {}, {}, LargeurDuTexte},
    {"Lb_Taille", Etiquette, 272, 16, 121, 13, "1 octet", BulleTaille},
    {"Lb_Type", EtiquetteDeChamp, 7, 16, 74, 13, "&Type : "},
    {"CB_Type", Liste, 80, 8, 145, 21, "entier court",
     "Le type sous lequel les octets sont lus, pris dès qu'il est choisi ; les octets ne changent pas",
     "Type"},
    {"Ed_NonSigne", Champ, 80, 48, 313, 21, "0",
     "La valeur en entier non signé, lue à chaque frappe et ramenée à la taille du type ; Haut et Bas passent aux voisines",
     "Non signé"},
    {"Ed_Signe", Champ, 80, 128, 313, 21, "0",
     "La valeur en entier signé (complément à deux), lue à chaque frappe et ramenée à la taille du type ; Haut et Bas passent aux voisines",
     "Signé"},
    {"Bt_NS_Mini", Bouton, 80, 80, 89, 25, "Valeur minimum",
     "Met la plus petite valeur non signée du type : tous ses bits à 0", "Valeur minimum, non signé"},
    {"Bt_NS_Maxi", Bouton, 184, 80, 89, 25, "Valeur maximum",
     "Met la plus grande valeur non signée du type : tous ses bits à 1", "Valeur maximum, non signé"},
    {"Bt_S_Mini", Bouton, 80, 160, 89, 25, "Valeur minimum",
     "Met la plus petite valeur signée du type : seul son bit de signe à 1", "Valeur minimum, signé"},
    {"Bt_S_Maxi", Bouton, 184, 160, 89, 25, "Valeur maximum",
     "Met la plus grande valeur signée du type : tous ses bits à 1 sauf le signe", "Valeur maximum, signé"},
    {"Ed_Hexa", Champ, 80, 288, 313, 21, "00",
     "Les octets en hexadécimal dans l'ordre choisi ; saisis du poids fort au poids faible, lus en quittant le champ ou "
     "par Entrée ; des octets tels qu'un vidage les montre, de l'adresse la plus basse à la plus haute : Édition, "
     "« Coller des octets » (Ctrl+Maj+V)"},
    {"Ed_Binaire01", Champ, 80, 320, 57, 21, "0000 0000", BulleBoite},
    {"Bt_Tout_0", Bouton, 80, 376, 89, 25, "Tout à &Zéro", "Met les dix octets à 0, quel que soit le type"},
    {"Bt_Tout_1", Bouton, 80, 408, 89, 25, "Tout à &Un", "Met tous les bits des dix octets à 1, quel que soit le type"},
    {"Ed_Binaire02", Champ, 144, 320, 57, 21, "", BulleBoite, {}, {}, Cache},
    {"Ed_Binaire03", Champ, 208, 320, 57, 21, "", BulleBoite, {}, {}, Cache},
    {"Ed_Binaire04", Champ, 272, 320, 57, 21, "", BulleBoite, {}, {}, Cache},
    {"Ed_Binaire05", Champ, 336, 320, 57, 21, "", BulleBoite, {}, {}, Cache},
    {"Ed_Binaire06", Champ, 80, 344, 57, 21, "", BulleBoite, {}, {}, Cache},
    {"Ed_Binaire07", Champ, 144, 344, 57, 21, "", BulleBoite, {}, {}, Cache},
    {"Ed_Binaire08", Champ, 208, 344, 57, 21, "", BulleBoite, {}, {}, Cache},
    {"Ed_Binaire09", Champ, 272, 344, 57, 21, "", BulleBoite, {}, {}, Cache},
    {"Ed_Binaire10", Champ, 336, 344, 57, 21, "", BulleBoite, {}, {}, Cache},
    {"GB_mode", Groupe, 200, 376, 97, 57, " &Format ",
     "L'ordre dans lequel l'hexadécimal et les boîtes binaires montrent les octets, sans rien changer à la valeur ; "
     "l'hexadécimal se saisit toujours poids fort en tête",
     "Format : ordre des octets"},
    {"Rb_Intel", Radio, 8, 16, 81, 17, "Intel",
     "Montre les octets de l'adresse la plus basse à la plus haute : le poids faible d'abord", {},
     "GB_mode"},
    {"Rb_Motorola", Radio, 8, 32, 81, 17, "Motorola",
     "Montre les octets de l'adresse la plus haute à la plus basse : le poids fort d'abord", {},
     "GB_mode"},
    {"Ed_Reel", Champ, 80, 208, 313, 21, " - - - ",
     "La valeur en réel, lue en quittant le champ ou par Entrée, inchangée par un texte qui n'est pas un nombre ; Haut et Bas passent aux voisines",
     "Réel", {}, Inactif},
    {"Bt_R_Mini", Bouton, 80, 240, 89, 25, "Valeur minimum",
     "Met le plus petit réel fini du type : le plus grand, en négatif", "Valeur minimum, réel", {}, Inactif},
    {"Bt_R_Maxi", Bouton, 184, 240, 89, 25, "Valeur maximum", "Met le plus grand réel fini du type",
     "Valeur maximum, réel", {}, Inactif},
    {"Bt_Quitter", Bouton, 320, 408, 75, 25, "&Quitter", "Ferme le programme"},
}};

// The place in the plan of the control of that name; a name not in the plan does not compile.
consteval std::size_t Indice(std::string_view nom) {
    for (std::size_t i = 0; i < Controles.size(); ++i) {
        if (Controles[i].nom == nom) return i;
    }
    throw "pas dans le plan";
}

// The window itself, as a control's parent.
inline constexpr std::size_t LaFenetre = Controles.size();

// Each control's parent as its place in the plan, or LaFenetre.
inline constexpr std::array<std::size_t, Controles.size()> Parents = []() consteval {
    std::array<std::size_t, Controles.size()> parents{};
    for (std::size_t i = 0; i < Controles.size(); ++i) {
        parents[i] = Controles[i].parent.empty() ? LaFenetre : Indice(Controles[i].parent);
    }
    return parents;
}();

// A control drawn in a group box comes after the box in the plan, so that the box is built first.
static_assert([]() consteval {
    for (std::size_t i = 0; i < Controles.size(); ++i) {
        if (Parents[i] != LaFenetre && Parents[i] >= i) return false;
    }
    return true;
}());

}  // namespace plan
