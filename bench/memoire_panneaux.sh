#!/usr/bin/env bash
# Peak resident memory of Octets with both panels open beside the window's own start: the
# program is started under /usr/bin/time in an X server of its own, as a user would start it;
# once its window is mapped, either it is closed at once (its own start) or F2 and F3 open the
# two panels and it is closed once the window has grown to hold them and painted them. Each is
# started ROUNDS times, alternately; the medians are printed, and their ratio.
#
#   bench/memoire_panneaux.sh [ROUNDS]      (5 by default)
#
# The build folder is $BUILD, build/default by default. Needs xdotool.
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$racine/build/default}
if [ -z "${OCTETS_MEMOIRE_XVFB:-}" ]; then
  OCTETS_MEMOIRE_XVFB=1 exec "$racine/tests/xvfb-test.sh" "$0" "$@"
fi
octets=$build/app/octets
[ -x "$octets" ] || { echo "manque $octets : cmake --build --preset default" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool manque" >&2; exit 1; }

mesures=$(mktemp -d)
trap 'rm -rf "$mesures"' EXIT

# One start, its peak RSS in KiB appended to $2; $1 says whether the panels are opened.
demarre() {
  local temps fenetre largeur
  temps=$(mktemp -p "$mesures")
  /usr/bin/time -f '%M' -o "$temps" "$octets" &
  local programme=$!
  # The only window of this X server that is shown is the program's.
  fenetre=$(xdotool search --sync --onlyvisible --name . | head -n 1)
  if [ "$1" = panneaux ]; then
    largeur=$(xdotool getwindowgeometry --shell "$fenetre" | sed -n 's/^WIDTH=//p')
    xdotool windowfocus --sync "$fenetre" key --window "$fenetre" F2 F3
    # The window grows by both panels' widths; then a moment for their first paint.
    for _ in $(seq 100); do
      [ "$(xdotool getwindowgeometry --shell "$fenetre" | sed -n 's/^WIDTH=//p')" -gt $((largeur + 400)) ] && break
      sleep 0.05
    done
    sleep 0.5
  fi
  # The program under time is the only child of time: ending it ends the measure.
  pkill -TERM -P "$programme" || true
  wait "$programme" || true
  tail -n 1 "$temps" >>"$2"
}

mediane() {
  sort -n "$1" | awk '{ v[NR] = $1 } END {
    if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

tours=${1:-5}
demarre seule "$mesures/chauffe"
for ((tour = 1; tour <= tours; tour++)); do
  demarre seule "$mesures/seule"
  demarre panneaux "$mesures/panneaux"
done
a=$(mediane "$mesures/seule")
b=$(mediane "$mesures/panneaux")
echo "Date : $(date -u '+%Y-%m-%d %H:%M UTC')"
printf 'RSS max (KiB), médianes de %s : fenêtre seule %s, deux panneaux ouverts %s, rapport %s\n' \
  "$tours" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", b / a }')"
