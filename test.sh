#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: once in a normal build, then
# under AddressSanitizer and UndefinedBehaviorSanitizer (all but the slow end-to-end runs, labelled
# "slow", which play whole stories of the programs' normal code and are run once, in the normal
# build), then the fuzz targets briefly under clang.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
  cat <<'EOF'
usage: ./test.sh [-j N] [--help]

Builds Vorlix and runs every test: the normal build with every test, the sanitizer build
(AddressSanitizer and UndefinedBehaviorSanitizer) with every test but those labelled "slow",
and the fuzz targets for a short while each (VORLIX_FUZZ_SECONDS, 15 by default).
  -j N, --jobs N   at most N jobs at once, for the builds and the tests (JOBS=N does the same);
                   all cores by default
  --help           shows this text
EOF
}

jobs=${JOBS:-$(nproc)}
while [ $# -gt 0 ]; do
  case $1 in
    -h|--help) usage; exit 0 ;;
    -j|--jobs)
      [ -n "${2:-}" ] || { usage >&2; exit 2; }
      jobs=$2
      shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    *) usage >&2; exit 2 ;;
  esac
done
case $jobs in
  ''|*[!0-9]*|0) echo "not a number of jobs: $jobs" >&2; exit 2 ;;
esac

. tools/packages.sh
vorlix_ensure_packages

export CTEST_OUTPUT_ON_FAILURE=1
phase_start=$SECONDS
phase_done() { echo "== $1 took $((SECONDS - phase_start)) s"; phase_start=$SECONDS; }

echo "== build and test ($jobs jobs)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIX_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
phase_done "the build"
ctest --test-dir build -j"$jobs" --timeout 600
phase_done "the tests"

echo "== sanitizer build and test"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVORLIX_WERROR=ON -DVORLIX_SANITIZE=ON \
  -DVORLIX_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
phase_done "the sanitizer build"
# The areas' scripted walks through zeb (the *E2E suites of the script tests) replay script code
# that the script tests' own cases run in-process here; like the "slow" label they run once. So do
# the real-window tests (Window.*): at human speed under a virtual X server they need the normal
# build's pace, and the window libraries' own allocations are no findings of ours. So do the sweeps
# that check the demo CD's data against the scripts (every place, every location, every video
# and where the handlers open it):
# they start the programs hundreds of times on the same code paths other tests here cover.
once_only='^((Club|ClubStreet|Corner|Downtown|Gallery|Hall|Lab|NutBar|PoolHall|Script|Tower|Warehouse)E2E'
once_only+='|Window|DemoFloor|DemoLocations|DemoRoomVideos|RoomVideos)\.|^ZebLocationE2E\.EveryStoryLocation'
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j"$jobs" --timeout 900 -LE slow \
  -E "$once_only"

phase_done "the sanitizer tests"

echo "== fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIX_FUZZ=ON \
  >/dev/null
# Only the fuzz targets (each named after its target, ending in "_fuzz") and what they need; the
# build's other tests (the font previews) run in the normal build.
mapfile -t fuzzers < <(ctest --test-dir build-fuzz -N 2>/dev/null | sed -n 's/^ *Test *#[0-9]*: *//p' | grep '_fuzz$')
[ "${#fuzzers[@]}" -gt 0 ] || { echo "no fuzz targets found" >&2; exit 1; }
cmake --build build-fuzz -j"$jobs" --target "${fuzzers[@]}"
phase_done "the fuzz build"
VORLIX_FUZZ_SECONDS=${VORLIX_FUZZ_SECONDS:-15} ctest --test-dir build-fuzz -j"$jobs" --timeout 300 -R '_fuzz$'
phase_done "the fuzz runs"
echo "== all tests passed"
