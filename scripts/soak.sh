#!/usr/bin/env bash
# Soak: plays every stage of content/stages with each of the five characters
# for FRAMES frames per character (default 1000000) on seeded random inputs,
# logic only, under AddressSanitizer and UndefinedBehaviorSanitizer, checking
# the state after every frame (tools/soak).
# usage: scripts/soak.sh [FRAMES] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-1000000}
seed=${2:-1}
bash scripts/setup.sh
bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTOVANIC_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build-sanitize/tovanic-soak --stages content/stages --frames "$frames" --seed "$seed"
