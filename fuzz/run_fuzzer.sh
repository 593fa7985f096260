#!/bin/sh
# run_fuzzer.sh FUZZER CORPUS_DIR [SEED_DIR...]
# Copies the seeds into a fresh corpus folder and runs the fuzzer for a short while.
# VORLIX_FUZZ_SECONDS sets how long (20 s by default).
set -eu
fuzzer=$1; corpus=$2; shift 2
rm -rf "$corpus"; mkdir -p "$corpus"
for seeds in "$@"; do
  if [ -d "$seeds" ]; then cp -r "$seeds"/. "$corpus"/; fi
done
exec "$fuzzer" -max_total_time="${VORLIX_FUZZ_SECONDS:-20}" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$corpus"
