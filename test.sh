#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: once in a normal build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets briefly under clang.
set -euo pipefail
cd "$(dirname "$0")"
. tools/packages.sh
vorlix_ensure_packages

jobs=$(nproc)
export CTEST_OUTPUT_ON_FAILURE=1

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIX_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --timeout 600

echo "== sanitizer build and test"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVORLIX_WERROR=ON -DVORLIX_SANITIZE=ON \
  -DVORLIX_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j"$jobs" --timeout 900

echo "== fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIX_FUZZ=ON \
  >/dev/null
cmake --build build-fuzz -j"$jobs"
VORLIX_FUZZ_SECONDS=${VORLIX_FUZZ_SECONDS:-15} ctest --test-dir build-fuzz -j"$jobs" --timeout 300
echo "== all tests passed"
