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
# The replay as a guide for another character: its keys are tried as they are.
"$solve" "$stage" --character 1 --all-coins --max-seconds 60 --guide "$work/tiny.in" --out "$work/guided.in" \
  | grep -q "keys clear the stage as they are"
"$solve" --check "$work/guided.in"
# A guide that stops half way is followed as far as it goes, then searched on.
lines=$(grep -vc '^#' "$work/tiny.in")
{ grep '^#' "$work/tiny.in"; grep -v '^#' "$work/tiny.in" | head -n $((lines / 2)); } >"$work/half.in"
"$solve" "$stage" --all-coins --max-seconds 60 --guide "$work/half.in" --out "$work/from-half.in" \
  | grep -q "does not reach the goal"
"$solve" --check "$work/from-half.in"
