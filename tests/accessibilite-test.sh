#!/usr/bin/env bash
# Runs a window test where a screen reader could listen, so that Qt's accessibility is on and
# the test hears what the window announces: a D-Bus session of its own, the accessibility bus
# on it (at-spi2-core), and Qt told to serve it with no screen reader running. The test itself
# runs in its own X server (xvfb-test.sh). Without dbus-run-session or the bus launcher it runs
# all the same, and the tests that need the announcements skip, saying why.
#   accessibilite-test.sh <test executable> [arguments...]
set -euo pipefail

ici=$(dirname "$0")
lanceur=/usr/libexec/at-spi-bus-launcher
if [[ -z ${OCTETS_SESSION_ACCESSIBLE:-} ]]; then
  if command -v dbus-run-session >/dev/null && [[ -x $lanceur ]]; then
    OCTETS_SESSION_ACCESSIBLE=1 exec dbus-run-session -- "$0" "$@"
  fi
  exec "$ici/xvfb-test.sh" "$@"
fi

# Inside the session: the bus launcher for as long as the test runs. Qt finds the bus when the
# launcher has registered it, whenever that is.
"$lanceur" --launch-immediately &
lanceur_pid=$!
trap 'kill "$lanceur_pid" 2>/dev/null; wait "$lanceur_pid" 2>/dev/null' EXIT
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$ici/xvfb-test.sh" "$@"
