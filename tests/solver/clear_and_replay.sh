#!/bin/sh
# usage: clear_and_replay.sh TOVANIC_SOLVE STAGE WORK_DIR
# The solver clears STAGE with every coin and writes a replay; the check
# replays it in the game; the same replay with another stage hash is refused.
set -e
solve=$1 stage=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
"$solve" "$stage" --all-coins --max-seconds 60 --out "$work/tiny.in"
"$solve" --check "$work/tiny.in"
sed 's/stage-hash=[0-9a-f]*/stage-hash=0000000000000000/' "$work/tiny.in" >"$work/stale.in"
if "$solve" --check "$work/stale.in"; then
  echo "a replay of another stage was accepted"
  exit 1
fi
