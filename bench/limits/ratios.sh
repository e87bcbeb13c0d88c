#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# tvk against the yardsticks, side by side: each pair is timed in one hyperfine run (median of
# 30 runs after 3 warm-ups, no shell) and its peak memory taken by /usr/bin/time -v (median of 5);
# the output of each pair is first checked to be the same. Prints each ratio with its bound and
# the machine's load, as the figures only compare when measured together.
# Usage: bench/limits/ratios.sh [BUILD_DIR]   (a build with -DTARVIK_BUILD_BENCH=ON)
set -euo pipefail
build=$(realpath "${1:-build}")
tvk=$build/tarvik/cli/tvk
rows=$build/bench/list_rows_limit
ics=$build/bench/ics_limits
window=$build/bench/window_start_limit
start=$build/bench/tarvik_start
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
mkdir -m 0700 "$work/runtime"
cd "$work"

median_ms() {  # the median of a hyperfine result, in ms
  /usr/bin/python3 -c 'import json,sys; print("%.2f" % (json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]["median"] * 1000))' h.json "$1"
}

peak_mb() {  # the median of five runs' maximum resident set size, in MB
  for _ in 1 2 3 4 5; do
    /usr/bin/time -v sh -c "$1" 2>&1 >/dev/null | awk '/Maximum resident set size/ { print $6 }'
  done | sort -n | sed -n 3p | awk '{ printf "%.1f", $1 / 1024 }'
}

ratio() { /usr/bin/python3 -c 'import sys; print("%.2f" % (float(sys.argv[1]) / float(sys.argv[2])))' "$1" "$2"; }

# compare NAME BOUND MEMORY_BOUND TVK_COMMAND LIMIT_COMMAND (MEMORY_BOUND "-" for none)
compare() {
  if ! cmp -s <(sh -c "$4" 2>/dev/null) <(sh -c "$5" 2>/dev/null); then
    echo "$1: the outputs differ" >&2
  fi
  hyperfine -N -i --warmup 3 --runs 30 --export-json h.json "$4" "$5" >/dev/null 2>&1
  local ours limit
  ours=$(median_ms 0)
  limit=$(median_ms 1)
  local line="$1: $ours ms against $limit ms: $(ratio "$ours" "$limit")x (at most $2x)"
  if [ "$3" != - ]; then
    local ours_mb limit_mb
    ours_mb=$(peak_mb "$4")
    limit_mb=$(peak_mb "$5")
    line+="; peak $ours_mb MB against $limit_mb MB: $(ratio "$ours_mb" "$limit_mb")x (at most $3x)"
  fi
  echo "$line"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
for n in 1000 8000 32764; do
  "$build/bench/bench_model" --make "$n" "list$n.tvk"
  compare "tvk show --sort date, $n items" 1.2 1.3 "$tvk show --sort date list$n.tvk" "$rows list$n.tvk"
done
compare "tvk export --format json, 32764 items" 1.3 - "$tvk export --format json list32764.tvk -" "$rows --json list32764.tvk"
compare "tvk show --format json, 32764 items" 1.3 - "$tvk show --format json list32764.tvk" "$rows --json list32764.tvk"
"$tvk" export --format ics list32764.tvk list.ics
# Each side writes its own calendar (the UIDs and stamps differ), so only the timing is compared.
hyperfine -N -i --warmup 2 --runs 10 --export-json h.json "$tvk import --format ics list.ics out.tvk" "$ics import list.ics" >/dev/null 2>&1
echo "tvk import --format ics, 32764 items: $(median_ms 0) ms against libical's parse $(median_ms 1) ms: $(ratio "$(median_ms 0)" "$(median_ms 1)")x (at most 1.3x)"
hyperfine -N -i --warmup 2 --runs 10 --export-json h.json "$tvk export --format ics list32764.tvk out.ics" "$ics export list32764.tvk" >/dev/null 2>&1
echo "tvk export --format ics, 32764 items: $(median_ms 0) ms against libical's serializer $(median_ms 1) ms: $(ratio "$(median_ms 0)" "$(median_ms 1)")x (at most 1.3x)"
# tarvik's start as its benchmark starts it, without the user's part (the about box), against the bare Qt list,
# both ended as soon as the first rows are painted.
hyperfine -N -i --warmup 2 --runs 20 --export-json h.json "$start --to-paint list32764.tvk" "$window list32764.tvk" >/dev/null 2>&1
echo "tarvik, start to painted rows, 32764 items: $(median_ms 0) ms against a bare Qt list $(median_ms 1) ms: $(ratio "$(median_ms 0)" "$(median_ms 1)")x (at most 1.3x)"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
