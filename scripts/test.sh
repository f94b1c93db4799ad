#!/usr/bin/env bash
# Sets up, builds and runs every test. With --sanitize, does the same in a
# separate build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ "${1:-}" = "--sanitize" ]; then
  bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTOVANIC_SANITIZE=ON
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir build-sanitize --output-on-failure -j2
else
  bash scripts/build.sh build
  ctest --test-dir build --output-on-failure -j2
fi
