#!/usr/bin/env bash
# A short, reproducible run of one fuzz target, as a regression test: libFuzzer replays
# the committed seeds (the inputs of past findings among them), then tries a fixed number
# of inputs grown from them with a fixed random seed. What it finds goes to a scratch
# folder, never into the committed seeds.
#   court.sh <fuzz target> <executions> <seed folder> <scratch folder>
set -euo pipefail
cible=$1 executions=$2 graines=$3 travail=$4

rm -rf "$travail"
mkdir -p "$travail/corpus"
exec "$cible" -runs="$executions" -seed=1 -timeout=10 -artifact_prefix="$travail/" \
  "$travail/corpus" "$graines"
