#!/usr/bin/env bash
# Installs the Debian packages that Octets needs to build and test, and only those that
# are missing: a machine that has them all is left alone. Uses sudo when not root.
set -euo pipefail

paquets=(
  cmake ninja-build g++ make pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libbenchmark-dev
  libmpfr-dev libgmp-dev
  qt6-base-dev qt6-translations-l10n
  xvfb xauth
  libxcb1-dev libxcb-damage0-dev time valgrind
  librsvg2-bin file dpkg-dev appstream desktop-file-utils man-db xdotool
)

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
