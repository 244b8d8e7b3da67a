#!/usr/bin/env bash
# Runs a window test in an X server of its own, on Qt's xcb platform, and stops the server.
# Xvfb picks a free display itself (-displayfd), so parallel tests never race for one.
#   [OCTETS_ECRAN=1024x600x24] xvfb-test.sh <test executable> [arguments...]
# OCTETS_ECRAN is the screen's width x height x depth, 1280x1024x24 unless given. The settings
# and runtime files go to a folder of the run's own, never the user's.
set -euo pipefail

dossier=$(mktemp -d)
mkfifo "$dossier/affichage"
Xvfb -displayfd 3 -screen 0 "${OCTETS_ECRAN:-1280x1024x24}" -nolisten tcp 3>"$dossier/affichage" 2>"$dossier/xvfb.log" &
serveur=$!
trap 'kill "$serveur" 2>/dev/null; wait "$serveur" 2>/dev/null; rm -rf "$dossier"' EXIT

# Xvfb writes its display number once it accepts connections.
read -r numero <"$dossier/affichage" || { cat "$dossier/xvfb.log" >&2; exit 1; }

DISPLAY=":$numero" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dossier" XDG_CONFIG_HOME="$dossier" "$@"
