#!/usr/bin/env bash
# Makes the README's pictures from the program's window itself, each in an X server of its own:
# the window as a user leaves it after showing -1,5 as a double in the Intel order,
#   docs/octets.png             in the style it was drawn for (Fusion),
#   docs/octets-sombre.png      in the dark Adwaita style (package adwaita-qt6, installed here
#                               when it is missing: only these pictures need it),
#   docs/octets-echelle-2.png   at twice the size (QT_SCALE_FACTOR=2).
#   captures.sh [build folder]
# The build folder (build/default unless given) must be configured with the tests, as
# `make test` leaves it: the pictures are drawn by the window tests' kit.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-$racine/build/default}

bash "$racine/scripts/dependances.sh" captures
cmake --build "$construction" --target capture_fenetre

capture() {
  local image=$racine/docs/$1
  shift
  env "$@" "$racine/tests/xvfb-test.sh" "$construction/tests/Un_Main/capture_fenetre" "$image"
  echo "$image"
}
capture octets.png QT_STYLE_OVERRIDE=Fusion
capture octets-sombre.png QT_STYLE_OVERRIDE=Adwaita-Dark
capture octets-echelle-2.png QT_STYLE_OVERRIDE=Fusion QT_SCALE_FACTOR=2
