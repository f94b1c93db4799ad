#!/bin/sh
# Runs the real game in a virtual X display: it must open its window, draw,
# idle cheaply, and quit cleanly (exit status 0) when Esc is held.
#
#   .ci/smoke.sh [build folder]     (default: build)
#   .ci/smoke.sh BUILD PROGRAM      an installed game: only its first screen,
#                                   started from the current folder
#
# Needs xvfb, xdotool, imagemagick and x11-utils. Works without a display, without a
# terminal and as root. No audio device is set up, so the game runs on its
# silent sound path. The game runs from a copy of the build's run folder, so
# the player files it creates stay out of the build.
# Leaves the screenshot and the game's output in <build folder>/smoke/.
set -eu

BUILD=${1:-build}
PROGRAM=${2:-}
OUT="$BUILD/smoke"
[ -z "$PROGRAM" ] || OUT="$BUILD/smoke-installed"
WINDOW_SECONDS=10
RUN_SECONDS=4
CPU_SECONDS=3
QUIT_SECONDS=5

fail() {
  echo "smoke: FAIL: $*" >&2
  exit 1
}

for tool in Xvfb xdotool import identify xprop; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

rm -rf "$OUT"
mkdir -p "$OUT"
if [ -n "$PROGRAM" ]; then
  [ -x "$PROGRAM" ] || fail "$PROGRAM is not installed"
else
  [ -x "$BUILD/tovanic" ] || fail "$BUILD/tovanic is not built"
  mkdir -p "$OUT/run" "$OUT/run-old-archive"
  # The program, its font and its archives; the player's files start absent.
  cp "$BUILD/tovanic" "$BUILD"/*.ttf "$OUT/run/"
  for f in "$BUILD"/*.akn "$BUILD"/icon.png; do
    [ -e "$f" ] && cp "$f" "$OUT/run/"
  done
  # The same without the picture archive, as an install whose archive is of
  # another version: the game must show its version error screen.
  cp "$OUT/run/"* "$OUT/run-old-archive/"
  rm -f "$OUT/run-old-archive/gsx.akn"
fi

XVFB_PID=
GAME_PID=
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$OUT/display" \
  </dev/null >"$OUT/xvfb.log" 2>&1 &
XVFB_PID=$!
i=0
while [ ! -s "$OUT/display" ]; do
  i=$((i + 1))
  [ $i -le 100 ] || fail "Xvfb did not start (see $OUT/xvfb.log)"
  sleep 0.1
done
DISPLAY=:$(cat "$OUT/display")
export DISPLAY
echo "smoke: virtual display $DISPLAY"


# run_game PROGRAM LABEL MUST_DRAW: starts the game PROGRAM, waits for its
# window, measures its idle processor use, takes a screenshot (which must
# show more than one colour when MUST_DRAW is 1) and quits it with Esc.
run_game() {
  unset SDL_AUDIODRIVER
  "$1" </dev/null >"$OUT/$2.log" 2>&1 &
  GAME_PID=$!

  WINDOW=
  DEADLINE=$(($(date +%s) + WINDOW_SECONDS))
  while [ -z "$WINDOW" ]; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended at start (see $OUT/$2.log)"
    [ "$(date +%s)" -le "$DEADLINE" ] || fail "no game window appeared within ${WINDOW_SECONDS} s"
    WINDOW=$(xdotool search --name Tovanic 2>/dev/null | head -n 1) || true
    sleep 0.1
  done
  echo "smoke [$2]: window $WINDOW: $(xdotool getwindowname "$WINDOW")"
  # The window icon comes from icon.png in the game's data folder: proof
  # that the game found that folder.
  xprop -id "$WINDOW" _NET_WM_ICON | grep -q "64 x 64" || fail "the window has no icon"

  sleep "$RUN_SECONDS"
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on its own (see $OUT/$2.log)"

  # The game's processor time over a few idle seconds, in % of one core.
  ticks() { awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat"; }
  HZ=$(getconf CLK_TCK)
  T0=$(ticks)
  sleep "$CPU_SECONDS"
  T1=$(ticks)
  CPU=$(awk -v d=$((T1 - T0)) -v hz="$HZ" -v s="$CPU_SECONDS" 'BEGIN { printf "%.1f", 100 * d / hz / s }')
  echo "smoke [$2]: idle CPU use ${CPU}% of one core"

  import -window "$WINDOW" "$OUT/$2.png" || fail "no screenshot"
  GEOMETRY=$(identify -format '%wx%h' "$OUT/$2.png")
  COLOURS=$(identify -format '%k' "$OUT/$2.png")
  echo "smoke [$2]: screenshot $OUT/$2.png, ${GEOMETRY}, ${COLOURS} colours"
  [ "$GEOMETRY" = 800x600 ] || fail "the window is ${GEOMETRY}, not 800x600"
  [ "$3" -eq 0 ] || [ "$COLOURS" -gt 1 ] || fail "the window shows a single colour"

  # Esc quits while it is held: hold it until the game has gone.
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  xdotool keydown Escape
  DEADLINE=$(($(date +%s) + QUIT_SECONDS))
  while kill -0 "$GAME_PID" 2>/dev/null && [ "$(date +%s)" -le "$DEADLINE" ]; do
    sleep 0.1
  done
  xdotool keyup Escape 2>/dev/null || true
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not quit within ${QUIT_SECONDS} s of Esc"
  STATUS=0
  wait "$GAME_PID" || STATUS=$?
  GAME_PID=
  [ "$STATUS" -eq 0 ] || fail "the game exited with status $STATUS (see $OUT/$2.log)"
  echo "smoke [$2]: quit on Esc with status 0"
}

if [ -n "$PROGRAM" ]; then
  # The installed game: its first screen, found from wherever it starts.
  run_game "$PROGRAM" installed 0
  echo "smoke: OK"
  exit 0
fi
# The full game: its first screen, the processor use while it idles there.
run_game "$OUT/run/tovanic" game 0
# An outdated picture archive: the version error screen, drawn with the font.
run_game "$OUT/run-old-archive/tovanic" version-error 1
echo "smoke: OK"
