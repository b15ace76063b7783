#!/bin/sh
# smoke.sh FUZZER CORPUS WORKDIR SECONDS [DICT]: a short run from the checked-in corpus. What it
# finds new stays in WORKDIR (corpus/, and a crash-* or timeout-* file naming the input).
set -e
bin=$1 corpus=$2 work=$3 seconds=$4 dict=${5:-}
rm -rf "$work"
mkdir -p "$work/corpus"
if [ -d "$corpus" ]; then cp "$corpus"/* "$work/corpus/" 2>/dev/null || true; fi
set -- -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/"
[ -n "$dict" ] && set -- "$@" -dict="$dict"
exec "$bin" "$@" "$work/corpus"
