#!/usr/bin/env bash
# Saves under kill: starts the real game writing setting.dat, data.dat and a
# user stage file, kills it with SIGKILL at random moments ROUNDS times
# (default 1000), and checks every file is its old or its new content whole;
# then a full disk and a read-only folder (tests/save_kill_test.cpp).
# usage: scripts/kill_saves.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
TOVANIC_KILL_ROUNDS=${1:-1000} build/tests/tovanic_tests --gtest_filter='SaveKill.*'
