#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks the tree as a desktop would read it:
# every file in its freedesktop place, each bitmap icon at the size its folder names, the
# desktop entry and the AppStream metadata valid and pointing at each other, the manual
# pages free of formatting warnings, the documentation where Debian reads it, the guide beside it.
#   verifie-installation.sh <build folder> <application id>
set -euo pipefail
construction=$1
id=$2

racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT
cmake --install "$construction" --prefix "$racine/usr" >/dev/null
cd "$racine/usr"

echec=0
signale() { echo "$*" >&2; echec=1; }

tailles=(16 22 24 32 48 64 128 256)
attendus=(bin/octets share/applications/$id.desktop share/metainfo/$id.metainfo.xml
          share/icons/hicolor/scalable/apps/$id.svg
          share/man/man1/octets.1.gz share/man/fr/man1/octets.1.gz
          share/doc/octets/copyright share/doc/octets/changelog.gz share/doc/octets/guide/guide.html)
for taille in "${tailles[@]}"; do attendus+=("share/icons/hicolor/${taille}x${taille}/apps/$id.png"); done
for fichier in "${attendus[@]}"; do
  [ -f "$fichier" ] || signale "missing: $fichier"
done
[ -x bin/octets ] || signale "bin/octets is not executable"

for taille in "${tailles[@]}"; do
  png=share/icons/hicolor/${taille}x${taille}/apps/$id.png
  if [ -f "$png" ] && ! file -b "$png" | grep -q "^PNG image data, $taille x $taille,"; then
    signale "$png: $(file -b "$png")"
  fi
done

# The build must have filled in every placeholder (the version and its date, the licence).
if zgrep -l '@[A-Z_]*@' share/metainfo/* share/man/man1/* share/man/fr/man1/* share/doc/octets/copyright \
     share/doc/octets/changelog.gz; then
  signale "placeholders left in the files above"
fi

# Hints too: a desktop entry with two main categories shows up in two menus.
sortie=$(desktop-file-validate "share/applications/$id.desktop" 2>&1) || signale "desktop entry rejected"
[ -z "$sortie" ] || signale "$sortie"
# validate-tree also checks that the metadata's launchable and icon are found in the tree.
appstreamcli validate-tree --no-net "$racine" || signale "AppStream metadata rejected"
for page in share/man/man1/octets.1.gz share/man/fr/man1/octets.1.gz; do
  avertissements=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$avertissements" ] || signale "$page: $avertissements"
done

exit $echec
