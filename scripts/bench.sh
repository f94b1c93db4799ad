#!/usr/bin/env bash
# Benchmarks against their goals, on this machine: the Google Benchmark
# programs of bench/ (headless game, built archives), then the real game in a
# virtual display for its start-up, peak memory and idle processor use.
# Prints one table; a goal not met is marked MISSED. Frame and start-up
# figures are processor time, so that other work on the machine does not
# count; the load average is printed with them.
# usage: scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh xvfb xdotool
bash scripts/build.sh build -DTOVANIC_BENCH=ON
out=build/bench
mkdir -p "$out"
build/tovanic-bench --benchmark_format=json --benchmark_out="$out/bench.json" \
  --benchmark_out_format=json >"$out/bench.log" 2>&1

# The real game: time until its window shows, peak resident memory and the
# processor time it takes on its first screen.
real_game() {
  local run="$out/run"
  rm -rf "$run" && mkdir -p "$run"
  cp build/tovanic build/*.ttf build/*.akn build/icon.png "$run/"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" </dev/null >/dev/null 2>&1 &
  local xvfb=$!
  while [ ! -s "$out/display" ]; do sleep 0.05; done
  export DISPLAY=:$(cat "$out/display")
  local t0 t1 game hz c0 c1
  t0=$(date +%s%N)
  "$run/tovanic" </dev/null >"$out/game.log" 2>&1 &
  game=$!
  until xdotool search --name Tovanic >/dev/null 2>&1; do sleep 0.005; done
  t1=$(date +%s%N)
  sleep 4
  hz=$(getconf CLK_TCK)
  c0=$(awk '{ print $14 + $15 }' "/proc/$game/stat")
  sleep 5
  c1=$(awk '{ print $14 + $15 }' "/proc/$game/stat")
  echo "window_ms $(( (t1 - t0) / 1000000 ))"
  echo "peak_rss_mb $(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$game/status")"
  echo "idle_cpu_pct $(awk -v d=$((c1 - c0)) -v hz="$hz" 'BEGIN { printf "%.1f", 100 * d / hz / 5 }')"
  kill "$game" "$xvfb" 2>/dev/null || true
  wait "$game" "$xvfb" 2>/dev/null || true
}
real_game >"$out/real.txt"

python3 - "$out/bench.json" "$out/real.txt" <<'PY'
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
worst, crowd = busiest(1)
row("worst play frame (2000 objects, darkness 2)", worst, "ms", "<= 4.25 ms", lambda v: v <= 4.25, crowd)
logic_only, _ = busiest(0)
rows.append(("  its logic alone", "-" if logic_only is None else f"{logic_only:.2f} ms", "-", "-",
             "the same frames with every drawing call returning at once"))
row("title-like frame (40 additive layers)", ms("BM_TitleLikeAdditiveFrame/40"), "ms", "<= 4.25 ms",
    lambda v: v <= 4.25, "not the title menu itself: 40 layers drawn directly, blended in software")
logic = ms("BM_LogicFrameTypical")
row("logic-only frames, stage 01", None if logic is None else 1000.0 / logic, "fps", ">= 20000 /s",
    lambda v: v >= 20000, "as tovanic-sim --no-draw: pictures loaded, drawing calls return at once")
row("start-up to first frame (headless)", ms("BM_StartupToFirstFrame"), "ms", "<= 300 ms",
    lambda v: v <= 300, "every picture decoded; real game's window after %s ms wall" % real.get("window_ms", "?"))
row("peak resident memory, real game", float(real["peak_rss_mb"]) if "peak_rss_mb" in real else None, "MB",
    "<= 150 MB", lambda v: v <= 150, "first screen, 9 s")
row("CPU on an unchanging screen, real game", float(real["idle_cpu_pct"]) if "idle_cpu_pct" in real else None,
    "%", "<= 5 % of a core", lambda v: v <= 5)
rows.append(("CPU while the title animates", "-", "<= 25 % of a core", "n/a", "not measured by this script"))
rows.append(("heaviest story scene frame", "-", "<= 4.25 ms", "n/a", "not measured by this script"))
import os
print("load average %.1f %.1f %.1f" % os.getloadavg())
w = [max(len(r[i]) for r in rows) for i in range(4)]
print(f"{'figure':<{w[0]}}  {'measured':>{w[1]}}  {'goal':<{w[2]}}  {'verdict':<{w[3]}}  note")
for r in rows:
    print(f"{r[0]:<{w[0]}}  {r[1]:>{w[1]}}  {r[2]:<{w[2]}}  {r[3]:<{w[3]}}  {r[4]}")
PY
