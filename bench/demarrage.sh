#!/usr/bin/env bash
# Start-up of Octets beside the bare window of the same controls (fenetre_nue), side by side
# in one X server of their own: the two are started alternately, in the order AB then BA so
# that a drift of the machine's load weighs on both alike, after a warm-up of each.
#
#   bench/demarrage.sh [ROUNDS]        (10 by default)
#   bench/demarrage.sh --instructions  each once under valgrind's callgrind, to the first frame
#                                      and to the end
#
# The build folder is $BUILD, build/default by default.
#
# For each window: the median time from process start to the window mapped and fully painted
# (the X client attend_fenetre watches the server for it) and the fastest of those, the median
# processor time of the process until it ended (closed right after that paint), and the median
# peak resident memory (/usr/bin/time), then the ratios Octets / bare. Nothing here runs under
# nice; wall-clock times follow the machine's load, whose average is printed before and after.
# The instruction counts do not: they are the figures to compare a change by.
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$racine/build/default}

# The whole run in one Xvfb of its own, without a window manager.
if [ -z "${OCTETS_DEMARRAGE_XVFB:-}" ]; then
  OCTETS_DEMARRAGE_XVFB=1 exec "$racine/tests/xvfb-test.sh" "$0" "$@"
fi

octets=$build/app/octets
nue=$build/bench/fenetre_nue
client=$build/bench/attend_fenetre
for programme in "$octets" "$nue" "$client"; do
  [ -x "$programme" ] || { echo "manque $programme : cmake --build --preset default" >&2; exit 1; }
done

mesures=$(mktemp -d)
trap 'rm -rf "$mesures"' EXIT

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

echo "Machine : $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cœurs"
echo "Date : $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Charge avant : $(uptime | sed 's/.*load average: //')"

if [ "${1:-}" = "--instructions" ]; then
  # Instructions from process start to the first frame put on the screen (callgrind dumps its
  # counts each time Qt is about to flush a frame: the first dump ends there), and to the end,
  # the window closed once painted. Qt forks a short-lived child on start (the D-Bus launcher):
  # the program is the process with the largest count. Prints "<first frame> <end>".
  instructions() {
    "$client" valgrind --tool=callgrind --dump-before='QWidgetRepaintManager::flush*' \
      --callgrind-out-file="$mesures/$1.%p" "$2" >/dev/null 2>&1
    local fichier processus total=0 somme
    # One file per process, "<name>.<pid>", and one per dump, "<name>.<pid>.<n>".
    shopt -s nullglob
    for fichier in "$mesures/$1".*; do
      [[ ${fichier##*/} =~ ^$1\.[0-9]+$ ]] || continue
      somme=$(cat "$fichier" "$fichier".* | sed -n 's/^summary: //p' | awk '{ s += $1 } END { print s }')
      if ((somme > total)); then total=$somme processus=$fichier; fi
    done
    echo "$(sed -n 's/^summary: //p' "$processus.1") $total"
  }
  read -r a_image a_fin < <(instructions octets "$octets")
  read -r b_image b_fin < <(instructions nue "$nue")
  echo "Charge après : $(uptime | sed 's/.*load average: //')"
  printf 'instructions jusqu'"'"'à la première image : octets %s, nue %s, Octets / nue %s\n' \
    "$a_image" "$b_image" "$(ratio "$a_image" "$b_image")"
  printf 'instructions jusqu'"'"'à la fin : octets %s, nue %s, Octets / nue %s\n' "$a_fin" "$b_fin" "$(ratio "$a_fin" "$b_fin")"
  exit 0
fi

tours=${1:-10}

# One start: "<ms to mapped> <ms to painted> <CPU ms> <peak RSS KiB>" appended to $2.
demarre() {
  local temps vue
  temps=$(mktemp -p "$mesures")
  vue=$("$client" /usr/bin/time -f '%M' -o "$temps" "$1")
  echo "$vue $(tail -n 1 "$temps")" >>"$2"
}

# Median of column $1 of file $2.
mediane() {
  cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END {
    if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
minimum() { cut -d' ' -f"$1" "$2" | sort -n | head -n 1; }

# Warm-up: the shared libraries, fonts and caches in memory for both.
for _ in 1 2; do
  demarre "$octets" "$mesures/chauffe"
  demarre "$nue" "$mesures/chauffe"
done
for ((tour = 1; tour <= tours; tour++)); do
  if ((tour % 2)); then
    demarre "$octets" "$mesures/octets"
    demarre "$nue" "$mesures/nue"
  else
    demarre "$nue" "$mesures/nue"
    demarre "$octets" "$mesures/octets"
  fi
done

echo "Charge après : $(uptime | sed 's/.*load average: //')"
echo "Médianes de $tours démarrages chacun (et le plus rapide) :"
printf '%-8s %12s %12s %14s %10s %14s\n' fenêtre "mappée (ms)" "peinte (ms)" "(plus rapide)" "CPU (ms)" "RSS max (KiB)"
for nom in octets nue; do
  printf '%-8s %12s %12s %14s %10s %14s\n' "$nom" "$(mediane 1 "$mesures/$nom")" \
    "$(mediane 2 "$mesures/$nom")" "$(minimum 2 "$mesures/$nom")" \
    "$(mediane 3 "$mesures/$nom")" "$(mediane 4 "$mesures/$nom")"
done
printf 'Octets / nue : peinte %s (plus rapide %s), CPU %s, RSS %s\n' \
  "$(ratio "$(mediane 2 "$mesures/octets")" "$(mediane 2 "$mesures/nue")")" \
  "$(ratio "$(minimum 2 "$mesures/octets")" "$(minimum 2 "$mesures/nue")")" \
  "$(ratio "$(mediane 3 "$mesures/octets")" "$(mediane 3 "$mesures/nue")")" \
  "$(ratio "$(mediane 4 "$mesures/octets")" "$(mediane 4 "$mesures/nue")")"
