#!/usr/bin/env bash
# Configures and builds the game, its tools, its content archives and tests.
# usage: scripts/build.sh BUILD_DIR [extra cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
ninja -C "$dir" -j2
