#!/usr/bin/env bash
# Start-up of Octets beside the bare window of the same controls (fenetre_nue), side by side
# in one X server of their own: the two are started alternately, in the order AB then BA so
# that a drift of the machine's load weighs on both alike, after a warm-up of each.
#
#   bench/demarrage.sh [ROUNDS]     (10 by default; the build folder is $BUILD, build/default)
#
# For each window: the median time from process start to the window mapped and fully painted
# (the X client attend_fenetre watches the server for it), the median CPU time the process
# spent until it was closed right after that paint, and the median peak resident memory
# (/usr/bin/time), then the ratios Octets / bare. Nothing here runs under nice: the machine's
# load average is printed before and after, since wall-clock times move with it.
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$racine/build/default}
tours=${1:-10}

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

# One start: "<ms to mapped> <ms to painted> <CPU seconds> <peak RSS KiB>" appended to $2.
demarre() {
  local programme=$1 sortie=$2 temps
  temps=$(mktemp -p "$mesures")
  local vue
  vue=$("$client" /usr/bin/time -f '%U %S %M' -o "$temps" "$programme")
  read -r utilisateur systeme rss < <(tail -n 1 "$temps")
  echo "$vue $(awk -v u="$utilisateur" -v s="$systeme" 'BEGIN { printf "%.2f", u + s }') $rss" >>"$sortie"
}

mediane() {  # column $1 of file $2
  cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END {
    if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Machine : $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cœurs"
echo "Date : $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Charge avant : $(uptime | sed 's/.*load average: //')"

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
echo "Médianes de $tours démarrages chacun :"
printf '%-10s %12s %12s %10s %14s\n' fenêtre "mappée (ms)" "peinte (ms)" "CPU (s)" "RSS max (KiB)"
for nom in octets nue; do
  printf '%-10s %12s %12s %10s %14s\n' "$nom" "$(mediane 1 "$mesures/$nom")" \
    "$(mediane 2 "$mesures/$nom")" "$(mediane 3 "$mesures/$nom")" "$(mediane 4 "$mesures/$nom")"
done
printf 'Octets / nue : peinte %s, CPU %s, RSS %s\n' \
  "$(awk -v a="$(mediane 2 "$mesures/octets")" -v b="$(mediane 2 "$mesures/nue")" 'BEGIN { printf "%.3f", a / b }')" \
  "$(awk -v a="$(mediane 3 "$mesures/octets")" -v b="$(mediane 3 "$mesures/nue")" 'BEGIN { printf "%.3f", a / b }')" \
  "$(awk -v a="$(mediane 4 "$mesures/octets")" -v b="$(mediane 4 "$mesures/nue")" 'BEGIN { printf "%.3f", a / b }')"
