#!/bin/sh
# run.sh MUSEUM SEED_RECORD LEVEL SCRIPT OUTDIR: a fresh data directory whose record has every
# level before LEVEL completed, then the script, headless. Shots land in OUTDIR.
set -e
museum=$1 seed=$2 level=$3 script=$4 out=$5
rm -rf "$out"
mkdir -p "$out/data"
"$seed" "$out/data" "$level"
cd "$out"
exec "$museum" --headless --data-dir "$out/data" --script "$script"
