#!/bin/sh
# run_fuzzer.sh FUZZER CORPUS_DIR [--mkcd MKCD FILE...] [SEED_DIR...]
# Builds a fresh corpus from committed seed folders and, with --mkcd, from files of a synthetic
# CD written by tools/mkcd (FILE is relative to the written tree: "cd/..." or "install/..."),
# then runs the fuzzer for a short while. VORLIX_FUZZ_SECONDS sets how long (20 s by default).
set -eu
fuzzer=$1; corpus=$2; shift 2
rm -rf "$corpus"; mkdir -p "$corpus"
mkcd=""
tree="$corpus.tree"
while [ $# -gt 0 ]; do
  case $1 in
    --mkcd)
      mkcd=$2; shift 2
      rm -rf "$tree"
      ASAN_OPTIONS=detect_leaks=0 "$mkcd" --cd "$tree/cd" --install "$tree/install/vorlix" >/dev/null
      ;;
    *)
      if [ -d "$1" ]; then
        cp -r "$1"/. "$corpus"/
      elif [ -n "$mkcd" ]; then
        f=$(echo "$1" | sed 's#^install/#install/vorlix/#')
        cp "$tree/$f" "$corpus/$(echo "$1" | tr '/' '_')"
      fi
      shift
      ;;
  esac
done
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}halt_on_error=1:print_stacktrace=1"
exec "$fuzzer" -max_total_time="${VORLIX_FUZZ_SECONDS:-20}" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$corpus"
