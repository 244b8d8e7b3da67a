#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets from the unit tests' telling cases.

Each seed is the header its target expects (see the comment at the top of each target)
followed by the text, if any. Run from anywhere; it rewrites fuzz/corpus/<target>/graine-*.
"""
from pathlib import Path

RACINE = Path(__file__).resolve().parent / "corpus"
REMPLI = bytes([0xA5] * 10)


def hexa(octets):
    """Bytes 1.. written as in the tests ("00 00 80 3F"), the rest filled with A5."""
    b = bytes.fromhex(octets)
    return b + REMPLI[len(b):]


def ecrit(cible, nom, contenu):
    dossier = RACINE / cible
    dossier.mkdir(parents=True, exist_ok=True)
    (dossier / f"graine-{nom}").write_bytes(contenu)


TEXTES_ENTIERS = {
    "vide": "", "espaces": "   ", "espaces_12": "  12", "12_espace": "12 ", "tab_5": "\t5",
    "plus12": "+12", "moins1": "-1", "moins": "-", "moins_espace_5": "- 5", "moins12a": "-12a",
    "1point5": "1.5", "dollar1F": "$1F", "0x1f": "0x1f", "x1F": "x1F", "moins_dollar10": "-$10",
    "dollar8F": "$FFFFFFFF", "dollar100000000": "$100000000", "2147483648": "2147483648",
    "2147483650": "2147483650", "moins2147483649": "-2147483649", "4294967295": "4294967295",
    "9223372036854775808": "9223372036854775808", "18446744073709551615": "18446744073709551615",
    "007": "007", "accent": "\xe9" "12",
}
for i, (nom, texte) in enumerate(TEXTES_ENTIERS.items()):
    type_ = 1 + i % 3
    nombre = (0x8000000000000000 >> (i % 64)).to_bytes(8, "big")
    ecrit("fuzz_entiers", nom, bytes([type_ - 1]) + REMPLI + nombre + texte.encode("latin-1"))

TEXTES_HEXA = {
    "1a2b3": (3, "1a2b3"), "12_34_56": (1, "12 34 56"), "vide": (2, ""), "sans_chiffre": (2, "xyz $-"),
    "minuscules": (2, "a7 B8"), "unicode": (2, "\xc3\xa9" "1\xf0\x9f\x98\x80" "2"),
    "position_300": (1, "z" * 299 + "7"), "binaire_1": (3, "1"), "binaire_neuf": (3, "1111 0000 1"),
    "binaire_10_1": (7, "10 1"), "binaire_2": (5, "2"),
}
for i, (nom, (type_, texte)) in enumerate(TEXTES_HEXA.items()):
    ordre = 8 if i % 2 else 0
    ecrit("fuzz_hexa_binaire", nom, bytes([(type_ - 1) | ordre, i]) + hexa("78 56 34 12") + texte.encode("latin-1"))

# type code, separator, text
LECTURES = {
    "blancs_autour": (4, ",", " 12 "), "plus5": (4, ",", "+5"), "virgule": (4, ",", "1,5"),
    "point": (4, ".", "1.5"), "exposant": (6, ",", "1e-2"), "E_seul": (4, ",", "1E"),
    "virgule_seule": (4, ",", ","), "virgule_E5": (4, ",", ",E5"), "moins_zero": (5, ",", "-0"),
    "egalite_pair": (4, ",", "16777217"), "sous_simple": (4, ",", "-1E-50"), "deborde_simple": (4, ",", "1E39"),
    "reel6_dixieme": (5, ",", "0,1"), "reel6_3E-39": (5, ",", "3E-39"), "deborde_reel6": (5, ",", "1E39"),
    "double_max": (6, ",", "1,79769313486232E308"), "etendu_1E500": (7, ",", "1E500"),
    "etendu_1E-4999": (7, ",", "1E-4999"), "etendu_1E4999": (7, ",", "1E4999"), "1E5000": (7, ",", "1E5000"),
    "vide": (4, ",", ""), "E5": (6, ",", "E5"), "1_blanc_000": (6, ",", "1 000"), "1_5_2": (6, ",", "1,5,2"),
    "INF": (7, ",", "INF"), "entier": (2, ",", "1,5"),
}
for nom, (type_, separateur, texte) in LECTURES.items():
    ecrit("fuzz_lecture_reel", nom, bytes([(type_ - 1) | (8 if separateur == "," else 0)]) + REMPLI + texte.encode())

# real type index (0 single, 1 6-byte, 2 double, 3 extended), bytes 1..n
ECRITS = {
    "simple_un": (0, "00 00 80 3F"), "simple_dixieme": (0, "CD CC CC 3D"), "simple_snan": (0, "01 00 80 7F"),
    "simple_qnan": (0, "00 00 C0 7F"), "simple_inf": (0, "00 00 80 FF"), "simple_moins_zero": (0, "00 00 00 80"),
    "simple_denormal": (0, "01 00 00 00"), "simple_max": (0, "FF FF 7F 7F"),
    "reel6_un": (1, "81 00 00 00 00 00"), "reel6_min": (1, "01 00 00 00 00 00"), "reel6_max": (1, "FF FF FF FF FF 7F"),
    "reel6_dixieme": (1, "7D CD CC CC CC 4C"), "reel6_zero_bruit": (1, "00 12 34 56 78 9A"),
    "double_pi": (2, "18 2D 44 54 FB 21 09 40"), "double_max": (2, "FF FF FF FF FF FF EF 7F"),
    "double_2-681": (2, "00 00 00 00 00 00 60 15"), "double_tiers": (2, "55 55 55 55 55 55 D5 3F"),
    "etendu_un": (3, "00 00 00 00 00 00 00 80 FF 3F"), "etendu_inf": (3, "00 00 00 00 00 00 00 80 FF 7F"),
    "etendu_nan": (3, "01 00 00 00 00 00 00 80 FF 7F"), "etendu_denormal": (3, "01 00 00 00 00 00 00 00 00 00"),
    "etendu_non_normalise": (3, "00 00 00 00 00 00 00 40 FF 3F"), "etendu_max": (3, "FF FF FF FF FF FF FF FF FE 7F"),
    "tout_FF": (3, "FF FF FF FF FF FF FF FF FF FF"),
}
for i, (nom, (indice, octets)) in enumerate(ECRITS.items()):
    ecrit("fuzz_texte_reel", nom, bytes([indice | (4 if i % 2 else 0)]) + hexa(octets))

# type code, box or bit, bytes 1.., text: the status line's telling cases
EXPLICATIONS = {
    "300": (1, 0, "00", "300"), "moins12a": (3, 0, "00 00 00 00", "-12a"), "abc": (6, 0, "00 00 00 00 00 00 F0 3F", "abc"),
    "deborde_double": (6, 0, "00 00 00 00 00 00 F0 3F", "1E309"), "dixieme": (6, 63, "9A 99 99 99 99 99 B9 3F", "0,1"),
    "plafond_64": (3, 0, "00 00 00 00", "18446744073709551615"), "hexa_nan": (4, 3, "00 00 80 7F", "7F800001"),
    "controles": (2, 1, "34 12", "1\t\x00\x1b2"), "sens": (2, 9, "34 12", "12\u202e34\u200f"),
    "emoji": (7, 79, "00 00 00 00 00 00 00 80 FF 3F", "\U0001F600 \U0001F468\u200d\U0001F469"),
    "long": (1, 0, "00", "123" + "0" * 100 + "789"), "hors_utf8": (5, 2, "81 00 00 00 00 00", "\xff\xfe1"),
}
for i, (nom, (type_, numero, octets, texte)) in enumerate(EXPLICATIONS.items()):
    entete = bytes([(type_ - 1) | (8 if i % 2 else 0) | (16 if i % 3 else 0), numero])
    contenu = texte.encode("latin-1") if nom == "hors_utf8" else texte.encode()
    ecrit("fuzz_explication", nom, entete + hexa(octets) + contenu)

# type code (1..7), Intel order, bytes 1.., text pasted: the paste reader's accepted shapes and
# refusals, and values whose copies hold every kind of literal
COLLAGES = {
    "espaces": (3, False, "00 00 C0 3F", "00 00 c0 3f"), "deux_points": (3, True, "", "00:00:C0:3F"),
    "colles": (3, False, "", "0000c03f"), "par_deux_octets": (3, False, "", "0000 c03f"),
    "prefixes_0x": (3, True, "", "0x00 0x00 0xc0 0x3f"), "echappements": (3, False, "", "\\x00\\x00\\xc0\\x3f"),
    "tableau_c": (3, False, "", "{ 0x00, 0x00, 0xC0, 0x3F, }"), "bytes_python": (3, False, "", "b'\\x00\\x00\\xc0\\x3f'"),
    "fromhex": (3, False, "", "bytes.fromhex('0000c03f')"),
    "struct_unpack": (4, False, "00 00 C0 3F", "struct.unpack('<f', bytes.fromhex('0000c03f'))[0]"),
    "nombre": (3, False, "", "0x3FC00000"), "nombre_suffixe": (3, False, "", "0x3FC00000ull"),
    "nombre_impair": (2, True, "", "0x123"), "moins_d_octets": (6, False, "", "c0 3f"),
    "dix_octets": (7, False, "", "00 00 00 00 00 00 00 80 ff 3f"), "vide": (1, False, "", ""),
    "blanc": (1, False, "", " \t\r\n"), "impair": (3, False, "", "000 0c03f"), "points_virgules": (3, False, "", "00;00"),
    "hexa_flottant": (4, False, "", "0x1.8p+0"), "echappement_imprimable": (3, False, "", "b'\\x00A'"),
    "trop_d_octets": (1, False, "", "00 01"), "nombre_trop_long": (1, False, "", "0x123"),
    "nul": (3, False, "", "00\x0000"), "emoji": (3, False, "", "00 \U0001F600 00"),
    "droite_a_gauche": (3, False, "", "\u200f00 00"),
    "simple_nan": (4, True, "01 00 80 7F", ""), "double_moins_infini": (6, False, "00 00 00 00 00 00 F0 FF", ""),
    "reel6_zero_signe": (5, False, "00 00 00 00 00 80", ""),
    "etendu_pseudo_infini": (7, True, "00 00 00 00 00 00 00 00 FF 7F", ""),
    "etendu_non_normal": (7, False, "00 00 00 00 00 00 00 40 FF 3F", ""),
}
for nom, (type_, intel, octets, texte) in COLLAGES.items():
    ecrit("fuzz_collage", nom, bytes([(type_ - 1) | (8 if intel else 0)]) + hexa(octets) + texte.encode())

# real type index (0 single, 1 6-byte, 2 double, 3 extended), operation (0 +, 1 -, 2 ×, 3 /,
# 4 remainder, 5 square root, 6 and on an integer one), direction (0 nearest, 1 toward zero,
# 2 up, 3 down), a and b: the arithmetic's edges
CALCULS = {
    "simple_denormal_moitie": (0, 3, 0, "01 00 00 00", "00 00 00 40"),
    "simple_minuscule_apres_arrondi": (0, 2, 1, "01 00 00 20", "FE FF FF 1F"),
    "simple_depassement_vers_zero": (0, 2, 1, "FF FF 7F 7F", "00 00 00 40"),
    "simple_infini_moins_infini": (0, 1, 0, "00 00 80 7F", "00 00 80 7F"),
    "simple_nan_signalant": (0, 0, 0, "01 00 80 7F", "00 00 80 3F"),
    "simple_un_moins_un_vers_bas": (0, 1, 3, "00 00 80 3F", "00 00 80 3F"),
    "simple_reste_egalite": (0, 4, 0, "00 00 A0 40", "00 00 00 40"),
    "simple_racine_moins_zero": (0, 5, 0, "00 00 00 80", ""),
    "reel6_tiers": (1, 3, 0, "81 00 00 00 00 00", "82 00 00 00 00 40"),
    "reel6_depassement": (1, 0, 0, "FF FF FF FF FF 7F", "D7 00 00 00 00 00"),
    "reel6_sous_depassement": (1, 3, 2, "01 00 00 00 00 00", "82 00 00 00 00 00"),
    "reel6_division_par_zero": (1, 3, 0, "81 00 00 00 00 00", "00 12 34 56 78 9A"),
    "double_tiers_vers_haut": (2, 3, 2, "00 00 00 00 00 00 F0 3F", "00 00 00 00 00 00 08 40"),
    "double_division_par_zero": (2, 3, 0, "00 00 00 00 00 00 F0 BF", "00 00 00 00 00 00 00 80"),
    "etendu_non_normal": (3, 0, 0, "00 00 00 00 00 00 00 40 FF 3F", "00 00 00 00 00 00 00 80 FF 3F"),
    "etendu_pseudo_denormal": (3, 2, 0, "01 00 00 00 00 00 00 80 00 00", "00 00 00 00 00 00 00 80 FF BF"),
    "etendu_deux_nan": (3, 0, 0, "01 00 00 00 00 00 00 C0 FF 7F", "05 00 00 00 00 00 00 E0 FF FF"),
    "etendu_reste_grand_ecart": (3, 4, 0, "FF FF FF FF FF FF FF FF FE 7F", "01 00 00 00 00 00 00 00 00 00"),
    "operation_entiere": (3, 6, 0, "00 00 00 00 00 00 00 80 FF 3F", "00 00 00 00 00 00 00 80 FF 3F"),
}
for nom, (indice, operation, sens, a, b) in CALCULS.items():
    ecrit("fuzz_calcul", nom, bytes([indice, operation, sens]) + hexa(a) + hexa(b))

# real type index (0 single, 1 6-byte, 2 double, 3 extended), bytes 1..n: the shortest
# decimal's telling cases, where the interval changes its shape or a tie or a bound decides
PLUS_COURTES = {
    "simple_dixieme": (0, "CD CC CC 3D"), "simple_moins_zero": (0, "00 00 00 80"),
    "simple_denormal": (0, "01 00 00 00"), "simple_max": (0, "FF FF 7F 7F"),
    "simple_puissance_de_deux": (0, "00 00 00 4C"), "simple_egalite": (0, "01 00 00 4A"),
    "simple_borne_incluse": (0, "04 00 00 4C"), "simple_nan": (0, "00 00 C0 7F"),
    "reel6_min": (1, "01 00 00 00 00 00"), "reel6_max": (1, "FF FF FF FF FF 7F"),
    "reel6_zero_bruit": (1, "00 12 34 56 78 FF"), "reel6_egalite": (1, "A6 03 00 00 00 00"),
    "double_denormal": (2, "01 00 00 00 00 00 00 00"), "double_max": (2, "FF FF FF FF FF FF EF 7F"),
    "double_borne_exclue": (2, "01 00 00 00 00 00 50 43"), "double_1E23": (2, "F6 4A E1 C7 02 2D B5 44"),
    "etendu_denormal": (3, "01 00 00 00 00 00 00 00 00 00"), "etendu_max": (3, "FF FF FF FF FF FF FF FF FE 7F"),
    "etendu_pseudo_denormal": (3, "00 00 00 00 00 00 00 80 00 00"),
    "etendu_non_normalise": (3, "00 00 00 00 00 00 00 40 FF 3F"), "etendu_egalite": (3, "01 00 00 00 00 00 00 80 3C 40"),
}
for nom, (indice, octets) in PLUS_COURTES.items():
    ecrit("fuzz_plus_courte", nom, bytes([indice]) + hexa(octets))

# row (-1..19), type code, byte order ("I" or "M"), text: the readers' edges from their tests
LECTEURS = {
    "u8_256": (0, 1, "I", "256"), "s64_min": (7, 1, "M", "-9223372036854775808"), "s16_espaces": (3, 2, "I", " +12 "),
    "q7_egalite": (8, 1, "I", "0,01171875"), "q7_egalite_vers_un": (8, 1, "M", "0,99609375"),
    "q31_max": (10, 3, "I", "0,9999999995343387126922607421875"), "e4m3_464": (11, 1, "I", "464"),
    "e4m3_465": (11, 1, "I", "465"), "e4m3_nan": (11, 1, "M", "NaN"), "e5m2_inf": (12, 1, "I", "-INF"),
    "demi_exposant_long": (13, 2, "M", "1E-99999999999999999999999"), "bf16_egalite": (14, 2, "I", "1,00390625"),
    "simple_dixieme": (15, 4, "I", "0.1"), "reel6_egalite": (16, 5, "M", "2,938735877054382387567E-39"),
    "reel6_inf": (16, 5, "I", "INF"), "double_moitie": (17, 6, "I", "2,4703282292062327209E-324"),
    "etendu_1E4933": (18, 7, "M", "1E4933"), "rang_19": (19, 1, "I", "1"), "rang_moins_1": (-1, 1, "I", "1"),
    "hexa_simple": (15, 4, "I", "0x1.8p1"), "hexa_egalite": (15, 4, "M", "0x1.000003p0"),
    "hexa_denormal": (17, 6, "I", "-0x1p-1075"), "hexa_reel6_min": (16, 5, "I", "0x1.ffffffffffp-129"),
    "hexa_etendu_max": (18, 7, "I", "0x1.ffffffffffffffffp16383"), "hexa_snan": (17, 7, "I", "snan"),
    "hexa_suffixe": (15, 4, "M", " -0X1.8P+1f "), "hexa_sous_entier": (0, 2, "I", "0x1p0"),
}
for nom, (ligne, type_, ordre, texte) in LECTEURS.items():
    entete = bytes([ligne + 1, (type_ - 1) | (8 if ordre == "I" else 0)])
    ecrit("fuzz_lecteurs", nom, entete + REMPLI + texte.encode())
