#!/usr/bin/env bash
# Makes the README's picture, docs/octets.png: the program's window as a user leaves it after
# showing -1,5 as a double in the Intel order, drawn in an X server of its own.
#   capture-fenetre.sh [build folder]
# The build folder (build/default unless given) must be configured with the tests, as
# `make test` leaves it: the picture is drawn by the window tests' kit.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-$racine/build/default}

cmake --build "$construction" --target capture_fenetre
"$racine/tests/xvfb-test.sh" "$construction/tests/Un_Main/capture_fenetre" "$racine/docs/octets.png"
echo "$racine/docs/octets.png"
