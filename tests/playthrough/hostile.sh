#!/bin/sh
# hostile.sh CASE MUSEUM SEED_RECORD OUTDIR: what a hostile user or a broken machine does to the
# command line. Every case ends in a message and an exit status, never an abort or a hang.
set -u
case=$1 museum=$2 seed=$3 out=$4
rm -rf "$out"
mkdir -p "$out/data"
"$seed" "$out/data" 1 || exit 1
cd "$out"
fail() {
  echo "FAIL ($case): $*"
  echo "--- stderr:"
  cat "$out/err" 2>/dev/null
  exit 1
}
# run EXPECTED_STATUS ARGS...: the program within 60 s, its stderr in $out/err.
run() {
  want=$1
  shift
  timeout -s KILL 60 "$museum" "$@" >"$out/out" 2>"$out/err"
  got=$?
  [ "$got" -eq 137 ] && fail "$* did not end (killed after 60 s)"
  [ "$got" -eq "$want" ] || fail "$* ended with $got, not $want"
}
expect_err() {
  grep -q -- "$1" "$out/err" || fail "no '$1' in stderr"
}
script() { printf '%b' "$1" >"$out/script.tap"; }

case $case in
shot_path)
  script 'wait 100\nshot /proc/nope/x.png\n'
  run 1 --headless --data-dir "$out/data" --script "$out/script.tap"
  expect_err "line 2: cannot write shot '/proc/nope/x.png'"
  ;;
data_dir)
  printf x >"$out/file"
  for dir in "$out/file" "$out/file/below" /proc/nope; do
    run 1 --headless --demo --data-dir "$dir"
    expect_err "museum: .*$dir"
  done
  run 2 --headless --data-dir "" --script "$out/script.tap"
  expect_err "data-dir needs a directory"
  ;;
seed)
  script 'wait 10\n'
  for bad in -1 " 5" +5 1x 99999999999999999999999 ""; do
    run 2 --headless --seed "$bad" --data-dir "$out/data" --script "$out/script.tap"
    expect_err "plain unsigned number"
  done
  run 0 --headless --seed 18446744073709551615 --data-dir "$out/data" --script "$out/script.tap"
  ;;
numbers)
  for line in 'wait inf' 'wait 1e308' 'wait nan' 'expect playBtn state 1e20' \
    'expect playBtn state nan' 'tap 1e300 5'; do
    script "wait 100\n$line\n"
    run 1 --headless --data-dir "$out/data" --script "$out/script.tap"
    expect_err "line 2: "
  done
  # A script that is a folder, or has no line breaks at all.
  run 1 --headless --data-dir "$out/data" --script "$out"
  expect_err "it is a folder"
  run 1 --headless --data-dir "$out/data" --script /dev/zero
  expect_err "line 1: the line is longer than"
  printf '\357\273\277wait 2100\nexpect playBtn visible\n' >"$out/script.tap" # a BOM first
  run 0 --headless --data-dir "$out/data" --script "$out/script.tap"
  ;;
signal)
  # A long script: the sound switch saves the record, then it waits for years of game time
  # (many minutes of real time).
  script 'wait 2100\ntap optionsBtn\ntap musicBtn\n'
  yes 'wait 3600000' | head -n 20000 >>"$out/script.tap"
  "$museum" --headless --data-dir "$out/data" --script "$out/script.tap" >"$out/out" 2>"$out/err" &
  pid=$!
  n=0
  until grep -q '"music":0' "$out/data/saveData.dat" 2>/dev/null; do
    n=$((n + 1))
    [ $n -gt 300 ] && { kill -KILL $pid; fail "the script never saved"; }
    sleep 0.1
  done
  # A second instance on the same folder says so and leaves it alone.
  cp "$out/data/native.log" "$out/native.before"
  run 1 --headless --data-dir "$out/data" --script "$out/script.tap"
  expect_err "in use by another instance"
  cmp -s "$out/data/native.log" "$out/native.before" || fail "the second instance wrote native.log"
  grep -q '"music":0' "$out/data/saveData.dat" || fail "the second instance touched the record"
  kill -TERM $pid
  n=0
  while kill -0 $pid 2>/dev/null; do
    n=$((n + 1))
    [ $n -gt 300 ] && { kill -KILL $pid; fail "SIGTERM did not stop the script in 30 s"; }
    sleep 0.1
  done
  wait $pid
  got=$?
  [ "$got" -eq 1 ] || fail "SIGTERM ended the run with $got, not 1"
  expect_err "interrupted"
  grep -q '"music":0' "$out/data/saveData.dat" || fail "the record was not kept"
  ;;
*)
  echo "unknown case $case"
  exit 2
  ;;
esac
echo "ok ($case)"
