#!/usr/bin/env bash
# Instructions of the window's refresh beside its floor, per type, of a keystroke, alone and with
# each panel open beside its floor, and of each panel's first opening: runs bench_affichage under
# callgrind, which counts each case's measured loop and nothing else (the benchmark toggles the
# collection around it), and prints them per iteration. The counts do not depend on the
# machine's load, unlike the times.
#   instructions_affichage.sh [bench_affichage] [its options...]
# The program defaults to build/default/bench/bench_affichage. It runs the panels' first
# openings, the refreshes, their floors, the refreshes with both panels open and the keystrokes
# unless told otherwise: --benchmark_filter=Collage runs the megabyte pasted and its floor
# instead (a few minutes under callgrind), --benchmark_filter=. everything.
set -euo pipefail

programme=build/default/bench/bench_affichage
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  programme=$1
  shift
fi
[ -x "$programme" ] || { echo "no program $programme: build bench_affichage first" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is missing (scripts/dependances.sh tests)" >&2; exit 2; }

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$dossier/cg.out" \
  "$programme" --benchmark_filter='^(Ouverture|Rafraichissement|Plancher|Panneaux|Frappe)' "$@" \
  >"$dossier/sortie" 2>"$dossier/valgrind" || { cat "$dossier/valgrind" >&2; exit 1; }
if grep -q "ERROR OCCURRED" "$dossier/sortie"; then
  grep "ERROR OCCURRED" "$dossier/sortie" >&2
  exit 1
fi

# Each dump is named "<case> <iterations>"; a case's last dump is the run Google Benchmark kept.
n=1
while [ -f "$dossier/cg.out.$n" ]; do
  awk '/^desc: Trigger: Client Request: / { nom = $5; n = $6 }
       /^(summary|totals):/ { total = $2 }
       END { if (nom != "") print nom, n, total }' "$dossier/cg.out.$n"
  n=$((n + 1))
done | awk '
  { ir[$1] = $3 / $2 }
  END {
    printf "%-14s %14s %14s %7s\n", "type", "refresh", "floor", "ratio"
    split("entier_court entier entier_long reel_simple reel reel_double reel_etendu", types, " ")
    for (i = 1; i <= 7; i++) {
      t = types[i]; r = ir["Rafraichissement/" t]; p = ir["Plancher/" t]
      if (r == "" || p == "") continue
      printf "%-14s %14.0f %14.0f %7.3f\n", t, r, p, r / p
    }
    # The same refreshes with both panels open, and the longest exact value.
    for (i = 1; i <= 8; i++) {
      t = i <= 7 ? types[i] : "reel_etendu_11514_chiffres"; r = ir["Panneaux/" t]
      if (r != "") printf "%-27s %14.0f (with both panels open)\n", t, r
    }
    # A keystroke iteration types a digit and Backspace.
    if ("Frappe" in ir) printf "keystroke      %14.0f\n", ir["Frappe"] / 2
    # The same keystroke with one panel open, beside its floor: the same keystroke with the
    # panels closed and the texts of the panel written into plain copies of its views.
    split("anatomie/entier_long anatomie/reel_etendu lectures/entier_long lectures/reel_etendu", cas, " ")
    for (i = 1; i <= 4; i++) {
      split(cas[i], c, "/")
      r = ir["Frappe/" cas[i]]; p = ir["Frappe/plancher_" cas[i]]
      if (r == "" || p == "") continue
      if (!entete++) printf "%-27s %14s %14s %7s\n", "keystroke, panel open", "program", "floor", "ratio"
      printf "%-27s %14.0f %14.0f %7.3f\n", c[1] ", " c[2], r / 2, p / 2, r / p
    }
    # A panel opened the first time, built and painted.
    if ("Ouverture/anatomie" in ir) printf "first opening, anatomie %14.0f\n", ir["Ouverture/anatomie"]
    if ("Ouverture/lectures" in ir) printf "first opening, lectures %14.0f\n", ir["Ouverture/lectures"]
    if ("Collage/fenetre" in ir) printf "megabyte paste %14.0f\n", ir["Collage/fenetre"]
    if ("Collage/plancher" in ir) printf "plain setText   %14.0f\n", ir["Collage/plancher"]
  }'
