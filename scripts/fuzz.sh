#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehavior-
# Sanitizer) and runs each for SECONDS (default 60), first over the kept
# regression cases of fuzz/regressions/<target>/, then fuzzing from our own
# content's seeds and the corpus kept in build-fuzz/fuzz/corpus/<target>.
# usage: scripts/fuzz.sh [SECONDS] [TARGET...]
# A crash, leak, undefined behaviour or timeout fails the run; the input that
# caused it is left in build-fuzz/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(stage_play stage_text archive saved_files picture input_script)

bash scripts/setup.sh
# The content (stage texts, pictures, archives) the seeds and the game come from.
bash scripts/build.sh build
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DTOVANIC_FUZZ=ON -DTOVANIC_CONTENT=OFF \
  -DTOVANIC_FUZZ_ASSETS="$PWD/build" >/dev/null
ninja -C build-fuzz -j2 fuzz-targets

out=build-fuzz/fuzz
rm -rf "$out/seeds"
"$out/tovanic-fuzz-seeds" . build/content_tree "$out/seeds"
mkdir -p "$out/artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=()
printf '%-14s %12s %10s %8s\n' target executions exec/s result
for t in "${targets[@]}"; do
  bin="$out/fuzz_$t"
  log="$out/$t.log"
  mkdir -p "$out/corpus/$t"
  result=ok
  # Every kept regression case once, on its own.
  if [ -d "fuzz/regressions/$t" ] && [ -n "$(ls -A "fuzz/regressions/$t")" ]; then
    "$bin" -runs=1 fuzz/regressions/"$t"/* >"$log" 2>&1 || result=REGRESSION
  fi
  if [ "$result" = ok ]; then
    nice -n 10 "$bin" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2560 \
      -print_final_stats=1 -artifact_prefix="$out/artifacts/$t-" \
      "$out/corpus/$t" "$out/seeds/$t" >"$log" 2>&1 || result=FAULT
  fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  printf '%-14s %12s %10s %8s\n' "$t" "${execs:--}" "${rate:--}" "$result"
  if [ "$result" != ok ]; then
    failed+=("$t")
    grep -m5 -E "ERROR|runtime error|SUMMARY|Test unit written" "$log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (logs in $out/)" >&2
  exit 1
fi
