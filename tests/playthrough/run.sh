#!/bin/sh
# run.sh MUSEUM SEED_RECORD LEVEL LANGUAGE SCRIPT OUTDIR: a fresh data directory whose record has
# every level before LEVEL completed, then the script, headless, in LANGUAGE (en or zh, or
# "system" for the one the game picks from the system's locales). Shots land in OUTDIR.
set -e
museum=$1 seed=$2 level=$3 language=$4 script=$5 out=$6
rm -rf "$out"
mkdir -p "$out/data"
"$seed" "$out/data" "$level"
cd "$out"
if [ "$language" = system ]; then
  exec "$museum" --headless --data-dir "$out/data" --script "$script"
fi
exec "$museum" --headless --language "$language" --data-dir "$out/data" --script "$script"
