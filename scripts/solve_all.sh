#!/usr/bin/env bash
# Makes every replay of content/stages/replays again: each main stage
# (content/stages/main/NN.txt) and each enemy sample
# (content/stages/main/enemy_*.txt) with each of the five characters and each
# contest stage (content/stages/contest/*.txt) with its own character, every
# coin taken. Run it after a change of the rules of play (raise
# kPhysicsVersion in src/play/physics_version.h) or of stages.
#
# usage: scripts/solve_all.sh [--build DIR] [--jobs N] [--max-seconds S] [STAGE_FILE...]
#
# With stage files, only those are solved (main stages and samples with all
# five characters). Two searches run at a time under nice; the log of each goes
# to BUILD/solve-logs/. Replays of stages that no longer exist are removed.
# Exit 1 when a stage could not be cleared: that stage needs fixing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
jobs=2
seconds=600
stages=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --max-seconds) seconds=$2; shift 2 ;;
    *) stages+=("$1"); shift ;;
  esac
done
ninja -C "$build" -j2 tovanic-solve >/dev/null
solve=$(cd "$build" && pwd)/tovanic-solve
replays=content/stages/replays
logs=$build/solve-logs
mkdir -p "$replays" "$logs"

if [ ${#stages[@]} -eq 0 ]; then
  for f in content/stages/main/[0-9][0-9].txt content/stages/main/enemy_*.txt content/stages/contest/*.txt; do
    [ -e "$f" ] && stages+=("$f")
  done
  # Replays whose stage is gone.
  for r in "$replays"/*.in; do
    [ -e "$r" ] || continue
    file=$(sed -n 's/^# tovanic-replay stage-file=\([^ ]*\).*/\1/p' "$r" | head -n 1)
    [ -n "$file" ] && [ ! -e "content/stages/$file" ] && rm -v "$r"
  done
fi

# The replays as they were: each is the best guide for its own new search
# (the solver tries its keys first, then follows its way).
old=$logs/old-replays
rm -rf "$old" && mkdir -p "$old"
cp "$replays"/*.in "$old"/ 2>/dev/null || true
names=(heroine ferlin hostri dunva plisket)

# The guide for a search: the old replay of the same stage and character,
# else a hand-played script for it (hand/mainNN-<character>.txt,
# hand/contestNN-<character>.txt), else for the other characters the
# heroine's new replay; "-" for none.
guide_for() {  # set ("main" or "contest"), stage name, character number (-1: the stage's own)
  local set=$1 n=$2 c=$3 g k
  if [ "$c" -ge 0 ]; then
    g=$old/$set-$n-${names[$c]}.in; [ -e "$g" ] && { echo "$g -"; return; }
    g=$replays/hand/$set$n-${names[$c]}.txt; [ -e "$g" ] && { echo "$g $c"; return; }
    [ "$c" -gt 0 ] && { echo "$replays/$set-$n-heroine.in -"; return; }
  else
    for g in "$old/$set-$n"-*.in; do [ -e "$g" ] && { echo "$g -"; return; }; done
    for k in 0 1 2 3 4; do
      g=$replays/hand/$set$n-${names[$k]}.txt; [ -e "$g" ] && { echo "$g $k"; return; }
    done
  fi
  echo "- -"
}

# One line per search: stage, character (-1: the stage's own), guide and who
# plays the guide when it is a hand-played script ("-": none, or its header). The
# heroine goes first; the other characters may follow her new replay.
first=$(mktemp)
then=$(mktemp)
trap 'rm -f "$first" "$then"' EXIT
for f in "${stages[@]}"; do
  n=$(basename "$f" .txt)
  case "$f" in
    */main/*.txt)
      echo "$f 0 $(guide_for main "$n" 0)"
      for c in 1 2 3 4; do echo "$f $c $(guide_for main "$n" "$c")"; done >>"$then" ;;
    */contest/*.txt) echo "$f -1 $(guide_for contest "$n" -1)" ;;
    *) echo "$f -1 - -" ;;
  esac
done >"$first"

started=$(date +%s)
status=0
solve_list() {
  xargs -P "$jobs" -L 1 sh -c '
    f=$1; c=$2; guide=$3; gc=$4
    name=$(echo "$f" | sed "s|^content/stages/||; s|\.txt$||; s|/|-|g")-$c
    args="--all-coins --max-seconds '"$seconds"' --out-dir '"$replays"'"
    [ "$c" != -1 ] && args="$args --character $c"
    [ "$guide" != - ] && [ -e "$guide" ] && args="$args --guide $guide --weight 3"
    [ "$guide" != - ] && [ "$gc" != - ] && args="$args --guide-character $gc"
    if nice -n 10 "'"$solve"'" "$f" $args >"'"$logs"'/$name.log" 2>&1; then
      echo "cleared      $f character $c: $(grep -h "^cleared in" "'"$logs"'/$name.log")"
    else
      echo "NOT CLEARED  $f character $c (log: '"$logs"'/$name.log)"
      exit 1
    fi
  ' sh <"$1"
}
solve_list "$first" || status=1
solve_list "$then" || status=1
echo "solve_all: $(cat "$first" "$then" | wc -l) searches in $(( $(date +%s) - started )) s"
exit $status
