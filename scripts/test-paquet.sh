#!/usr/bin/env bash
# Checks the Debian package built by `make package` with lintian, installs it into this system,
# starts the installed program in an X server of its own, checks that its window appears with
# its caption, closes it with its Quitter accelerator, and removes the package again. It
# changes the system, so only `make test-package` and CI (as root, CI=true) run it.
#   test-paquet.sh <build folder>
set -euo pipefail
construction=$1
titre="Représentation de données numériques"
delai=30

paquet=$(ls -t "$construction"/octets_*.deb 2>/dev/null | head -n 1)
[ -n "$paquet" ] || { echo "no octets_*.deb in $construction: run make package" >&2; exit 1; }
paquet=$(realpath "$paquet")

# Debian's checks of a package: an error fails the test; warnings and notes are shown.
echo "lintian $paquet"
lintian --fail-on error --display-info "$paquet"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# A copy the user installed is theirs: removing it afterwards would lose it.
if dpkg-query -W -f='${Status}' octets 2>/dev/null | grep -q 'install ok installed'; then
  echo "the octets package is already installed; remove it first" >&2
  exit 1
fi

dossier=$(mktemp -d)
serveur=""
programme=""
installe=""
nettoie() {
  [ -n "$programme" ] && kill "$programme" 2>/dev/null
  [ -n "$serveur" ] && { kill "$serveur" 2>/dev/null; wait "$serveur" 2>/dev/null; }
  [ -n "$installe" ] && $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq octets >/dev/null
  rm -rf "$dossier"
}
trap nettoie EXIT

echo "Installing $paquet"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$paquet" >/dev/null
installe=1
[ -x /usr/bin/octets ] || { echo "/usr/bin/octets is not installed" >&2; exit 1; }

mkfifo "$dossier/affichage"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dossier/affichage" 2>"$dossier/xvfb.log" &
serveur=$!
# Xvfb writes its display number once it accepts connections.
read -r numero <"$dossier/affichage" || { cat "$dossier/xvfb.log" >&2; exit 1; }
export DISPLAY=":$numero"

mkdir -m 700 "$dossier/execution"
# The time limit only stops a program that would not close; the window closes long before.
XDG_RUNTIME_DIR="$dossier/execution" QT_QPA_PLATFORM=xcb timeout $((2 * delai)) /usr/bin/octets &
programme=$!

if ! fenetre=$(timeout "$delai" xdotool search --sync --onlyvisible --name "^$titre\$"); then
  echo "no window titled \"$titre\" within $delai s" >&2
  exit 1
fi
fenetre=$(head -n 1 <<<"$fenetre")
nom=$(xdotool getwindowname "$fenetre")
[ "$nom" = "$titre" ] || { echo "window caption is \"$nom\"" >&2; exit 1; }
echo "Window $fenetre: \"$nom\""

timeout "$delai" xdotool windowfocus --sync "$fenetre" key alt+q
if wait "$programme"; then
  statut=0
else
  statut=$?
fi
programme=""
[ "$statut" -eq 0 ] || { echo "octets ended with status $statut after Alt+Q" >&2; exit 1; }
echo "Closed by Alt+Q; octets ended normally"

$sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq octets >/dev/null
installe=""
[ ! -e /usr/bin/octets ] || { echo "/usr/bin/octets is still there after removal" >&2; exit 1; }
echo "Removed the package"
