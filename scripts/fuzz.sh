#!/bin/sh
# Runs every fuzz target for a bounded time from its committed seeds. New inputs go to a
# scratch folder, so the committed corpus stays as it is. Prints "N passed, N failed".
set -u
build=$(cd "$1" && pwd)
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
passed=0
failed=0
for target in "$build"/bin/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target" | sed 's/^fuzz_//')
  work=$(mktemp -d)
  echo "== fuzzing $name for ${seconds}s"
  if (cd "$work" && "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=0 "$work" "$root/tests/fuzz/corpus/$name" > "$work/log" 2>&1); then
    passed=$((passed + 1))
    tail -n 1 "$work/log"
  else
    failed=$((failed + 1))
    tail -n 40 "$work/log"
    echo "== $name failed; the crashing input is kept in $work"
    continue
  fi
  rm -rf "$work"
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
