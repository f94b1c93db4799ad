# Benchmarks against their goals, on this machine: the game in its real
# window (tovanic-measure and the game itself, in a virtual display) for what a
# player gets, and the Google Benchmark programs of bench/ (headless game,
# built archives) for logic-only frames and the software reference canvas.
# Prints one table; a goal not met is marked MISSED. Frame figures are the
# processor time of the game's thread, so that other work on the machine does
# not count; the load average is printed with them.
# usage: scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh xvfb xdotool
bash scripts/build.sh build -DTOVANIC_BENCH=ON
out=build/bench
mkdir -p "$out"
build/tovanic-bench --benchmark_format=json --benchmark_out="$out/bench.json" \
  --benchmark_out_format=json >"$out/bench.log" 2>&1

# The real game: time until its window shows, and its peak resident memory
# on its first screens.
real_game() {
  local run="$out/run"
  rm -rf "$run" && mkdir -p "$run"
  cp build/tovanic build/*.ttf build/*.akn build/icon.png "$run/"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" </dev/null >/dev/null 2>&1 &
  local xvfb=$!
  while [ ! -s "$out/display" ]; do sleep 0.05; done
  export DISPLAY=:$(cat "$out/display")
  local t0 t1 game
  t0=$(date +%s%N)
  "$run/tovanic" </dev/null >"$out/game.log" 2>&1 &
  game=$!
  until xdotool search --name Tovanic >/dev/null 2>&1; do sleep 0.005; done
  t1=$(date +%s%N)
  sleep 9
  echo "window_ms $(( (t1 - t0) / 1000000 ))"
  echo "peak_rss_mb $(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$game/status")"
  kill "$game" "$xvfb" 2>/dev/null || true
  wait "$game" "$xvfb" 2>/dev/null || true
}
real_game >"$out/real.txt"

# The game's own figures in its window: the busiest play with the heroine and
# plisket, the title at effect level 0 (every glow), each story scene, and a
# menu that does not change.
in_window() {
  local run="$out/run"
  cp build/tovanic-measure "$run/"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" </dev/null >/dev/null 2>&1 &
  local xvfb=$!
  while [ ! -s "$out/display" ]; do sleep 0.05; done
  export DISPLAY=:$(cat "$out/display") SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
  (cd "$run" && ./tovanic-measure startup "$(date +%s%N)" 3 && ./tovanic-measure busiest 10 0 && ./tovanic-measure busiest 10 4 &&
    ./tovanic-measure title 10 0 && ./tovanic-measure story 20 && ./tovanic-measure scene KeyConfig 8) 2>&1 |
    grep -v '^ALSA'
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}
in_window >"$out/window.txt"

python3 - "$out/bench.json" "$out/real.txt" "$out/window.txt" <<'PY'
import json, sys
import re
# Names without the run settings: "BM_PlayFrameBusiest/0/min_time:2.000" is
# "BM_PlayFrameBusiest/0".
bench = {re.sub(r"/(min_time|iterations):[^/]*", "", b["name"]): b
         for b in json.load(open(sys.argv[1]))["benchmarks"]}
real = dict(line.split() for line in open(sys.argv[2]) if line.strip())
def ms(name):
    b = bench.get(name)
    if not b: return None
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    # Processor time of the benchmark's own thread: on a machine shared with
    # other work, wall time measures the others too.
    return b["cpu_time"] * scale
rows = []
def row(what, value, unit, goal, ok, note=""):
    shown = "-" if value is None else f"{value:.2f} {unit}"
    verdict = "n/a" if value is None else ("met" if ok(value) else "MISSED")
    rows.append((what, shown, goal, verdict, note))
def busiest(drawing):
    # The slower of the heroine and plisket, with what was in flight there.
    names = ["BM_PlayFrameBusiest/%d/%d" % (c, drawing) for c in (0, 4)]
    runs = [(ms(n), bench[n]) for n in names if n in bench]
    if not runs: return None, ""
    value, b = max(runs, key=lambda r: r[0])
    return value, "software canvas; %.0f enemies, %.0f shots in flight on average" % (
        b.get("enemies", 0), b.get("shots", 0))
# What tovanic-measure printed: per block (a scene, a character's busiest
# play), its lines of figures.
window = open(sys.argv[3]).read()
def figure(block_start, line_start, key):
    """The number after `key` on the first line starting with line_start
    after the first line starting with block_start."""
    at = window.find(block_start)
    if at < 0: return None
    for line in window[at:].splitlines():
        line = line.strip()
        if line.startswith(line_start):
            m = re.search(re.escape(key) + r" ([0-9.]+)", line)
            return float(m.group(1)) if m else None
    return None
def share(block_start):
    at = window.find(block_start)
    if at < 0: return None
    m = re.search(r"([0-9.]+)% of a core", window[at:])
    return float(m.group(1)) if m else None
per_frame = "game thread processor per frame"
play = [(figure("busiest play, character %d" % c, per_frame, "p99"),
         figure("busiest play, character %d" % c, per_frame, "mean"), c) for c in (0, 4)]
play = [p for p in play if p[0] is not None]
worst = max(play) if play else (None, None, 0)
row("worst play frame (2000 objects, 40 enemies, 60 shots, darkness 2)", worst[0], "ms", "<= 4.25 ms",
    lambda v: v <= 4.25, "window, p99 of the heroine's and plisket's; mean %s ms" %
    ("-" if worst[1] is None else "%.2f" % worst[1]))
soft, crowd = busiest(1)
rows.append(("  in the software reference canvas", "-" if soft is None else f"{soft:.2f} ms", "-", "-",
             "headless, mean; " + crowd))
logic_only, _ = busiest(0)
rows.append(("  its logic alone", "-" if logic_only is None else f"{logic_only:.2f} ms", "-", "-",
             "the same frames with every drawing call returning at once"))
title_peak = figure("title game thread", "title game thread", "p99")
row("title menu frame at its glows' peak (effect level 0)", title_peak, "ms", "<= 4.25 ms",
    lambda v: v <= 4.25, "window, p99; mean %s ms" % figure("title game thread", "title game thread", "mean"))
sw = ms("BM_TitleLikeAdditiveFrame/40")
rows.append(("  40 additive layers, software reference", "-" if sw is None else f"{sw:.2f} ms", "-", "-",
             "headless canvas, the reference the window is checked against"))
story = [(figure(name + ":", per_frame, "p99"), name)
         for name in ("Prologue", "StageAdvice", "EndingMoon", "EndingCast", "StaffRoll")]
story = [s for s in story if s[0] is not None]
heavy = max(story) if story else (None, "-")
row("heaviest story scene frame", heavy[0], "ms", "<= 4.25 ms", lambda v: v <= 4.25,
    "window, p99 of %s (the heaviest of %d scenes)" % (heavy[1], len(story)))
logic = ms("BM_LogicFrameTypical")
row("logic-only frames, stage 01", None if logic is None else 1000.0 / logic, "fps", ">= 20000 /s",
    lambda v: v >= 20000, "as tovanic-sim --no-draw: pictures loaded, drawing calls return at once")
first = re.search(r"first frame ([0-9.]+) ms", window)
row("start-up to the first presented frame", float(first.group(1)) if first else None, "ms", "<= 300 ms",
    lambda v: v <= 300, "window, wall time from the program's start; the game's window showed after %s ms" %
    real.get("window_ms", "?"))
headless_start = ms("BM_StartupToFirstFrame")
rows.append(("  headless, processor", "-" if headless_start is None else f"{headless_start:.2f} ms", "-", "-",
             "every start-up picture decoded, no window"))
row("peak resident memory, real game", float(real["peak_rss_mb"]) if "peak_rss_mb" in real else None, "MB",
    "<= 150 MB", lambda v: v <= 150, "first screen, 9 s")
row("CPU on an unchanging screen", share("KeyConfig:"), "%", "<= 5 % of a core", lambda v: v <= 5,
    "window, the key settings screen, 8 s")
row("CPU while the title animates", share("processor ") if "processor " in window else None, "%",
    "<= 25 % of a core", lambda v: v <= 25, "window, effect level 0, 10 s")
import os
print("load average %.1f %.1f %.1f" % os.getloadavg())
w = [max(len(r[i]) for r in rows) for i in range(4)]
print(f"{'figure':<{w[0]}}  {'measured':>{w[1]}}  {'goal':<{w[2]}}  {'verdict':<{w[3]}}  note")
for r in rows:
    print(f"{r[0]:<{w[0]}}  {r[1]:>{w[1]}}  {r[2]:<{w[2]}}  {r[3]:<{w[3]}}  {r[4]}")
PY
