#!/usr/bin/env bash
# Installs the Debian packages that Octets needs, and only those that are missing: a machine
# that has them all is left alone. Uses sudo when not root.
#   dependances.sh [set...]
# The program's own set is always installed; each set named adds its packages:
#   installation  what `cmake --install` and `make package` need besides the program
#   tests         the tests (the accessibility bus some of them listen on included), the
#                 benchmarks and the fuzz targets
#   paquet        what `make test-package` needs to install, check and open the package
#   captures      the dark style the README's pictures show (scripts/captures.sh)
set -euo pipefail

declare -A ensembles=(
  [programme]="cmake ninja-build g++ make pkg-config libmpfr-dev libgmp-dev
               qt6-base-dev qt6-translations-l10n"
  [installation]="librsvg2-bin dpkg-dev file"
  [tests]="clang libclang-rt-14-dev libgtest-dev libbenchmark-dev xvfb xauth
           libxcb1-dev libxcb-damage0-dev time valgrind appstream desktop-file-utils man-db
           xdotool at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0"
  [paquet]="lintian xvfb xauth xdotool"
  [captures]="adwaita-qt6 xvfb xauth"
)

paquets=()
for ensemble in programme "$@"; do
  [ -n "${ensembles[$ensemble]+connu}" ] || { echo "unknown set: $ensemble" >&2; exit 2; }
  read -ra liste <<<"${ensembles[$ensemble]//$'\n'/ }"
  paquets+=("${liste[@]}")
done

manquants=()
for paquet in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q 'install ok installed'; then
    manquants+=("$paquet")
  fi
done
[ ${#manquants[@]} -eq 0 ] && exit 0

echo "Paquets à installer : ${manquants[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${manquants[@]}"
