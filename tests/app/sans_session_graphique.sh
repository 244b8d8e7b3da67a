#!/usr/bin/env bash
# The program started with no display server: on every platform that needs one it prints its
# one line and ends with status 1, instead of Qt's abort. It leaves alone what it cannot judge:
# a DISPLAY that is set, and platforms that need no server.
#   sans_session_graphique.sh <octets>
set -uo pipefail
programme=$1
attendu="octets : il faut une session graphique (DISPLAY ou WAYLAND_DISPLAY) ; sans écran : « xvfb-run $programme » (paquet xvfb). — octets needs a graphical session (DISPLAY or WAYLAND_DISPLAY); without a screen: \"xvfb-run $programme\" (package xvfb)."
echec=0
signale() { echo "$*" >&2; echec=1; }

# Runs the program with no DISPLAY nor WAYLAND_DISPLAY, then the given environment and
# arguments, for two seconds at most; sets sortie and statut.
lance() {
  local environnement=() arguments=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do environnement+=("$1"); shift; done
  [ $# -gt 0 ] && shift && arguments=("$@")
  sortie=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environnement[@]}" \
             timeout 2 "$programme" "${arguments[@]}" 2>&1)
  statut=$?
}

# Platforms that need a server: Qt's default, xcb, wayland, a list of them, one with options,
# and xcb named by an argument, which wins over QT_QPA_PLATFORM and over an earlier argument.
for cas in "" "QT_QPA_PLATFORM=" "DISPLAY=" "QT_QPA_PLATFORM=xcb" "QT_QPA_PLATFORM=wayland" \
           "QT_QPA_PLATFORM=wayland-egl;xcb" "QT_QPA_PLATFORM=xcb:dpi=96" \
           "QT_QPA_PLATFORM=offscreen -- -platform xcb" "QT_QPA_PLATFORM=offscreen -- --platform xcb" \
           "-- -platform offscreen -platform xcb"; do
  read -ra mots <<<"$cas"
  lance "${mots[@]}"
  [ "$statut" -eq 1 ] || signale "[$cas] status $statut, expected 1"
  [ "$sortie" = "$attendu" ] || signale "[$cas] printed: $sortie"
done

# What the program must leave to Qt: platforms that need no server, named alone, after one that
# does (Qt falls back on it) or by argument. A window that opens runs until stopped, so the
# time limit (status 124) only tells an opened window from an early exit, which takes
# milliseconds.
for cas in "QT_QPA_PLATFORM=offscreen" "QT_QPA_PLATFORM=xcb;offscreen" \
           "QT_QPA_PLATFORM=xcb -- -platform offscreen"; do
  read -ra mots <<<"$cas"
  lance "${mots[@]}"
  [ "$statut" -eq 124 ] || signale "[$cas] ended with status $statut: $sortie"
done
# A display that is set but does not answer is Qt's to report.
lance DISPLAY=:65535
[[ "$sortie" != *"session graphique"* ]] || signale "[DISPLAY=:65535] printed: $sortie"

exit $echec
