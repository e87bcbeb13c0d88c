#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Whole-process figures of tvk remind over four generated lists of 1000 items: printing the
# reminders, and sending them to a real notification server (dunst on an Xvfb display and a
# session bus of the script's own; what tvk remembers is removed before each run, so that every
# run sends four notifications). Time: hyperfine, median of 20 runs after a warm-up; peak memory:
# /usr/bin/time -v, median of 5 runs.
# Usage: bench/cli/tvk_remind_bench.sh [BUILD_DIR]   (a build with -DTARVIK_BUILD_BENCH=ON)
set -euo pipefail
if [ -z "${TVK_REMIND_BENCH_INSIDE:-}" ]; then
  export TVK_REMIND_BENCH_INSIDE=1
  exec "$(dirname "$0")/../../tests/programs/scripts/with_xvfb.sh" dbus-run-session -- bash "$0" "$@"
fi
build=$(realpath "${1:-build}")
tvk=$build/tarvik/cli/tvk
work=$(mktemp -d)
dunst >/dev/null 2>&1 &
dunst_pid=$!
dbus-monitor "interface='org.freedesktop.Notifications',member='Notify'" >"$work/monitor.log" 2>/dev/null &
monitor_pid=$!
trap 'kill $dunst_pid $monitor_pid; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
cd "$work"
for seed in 1 2 3 4; do "$build/bench/bench_model" --make 1000 "list$seed.tvk" "$seed"; done
lists="list1.tvk list2.tvk list3.tvk list4.tvk"

peak_mb() {  # the median of five runs' maximum resident set size, in MB
  for _ in 1 2 3 4 5; do
    rm -rf "$work/state"
    /usr/bin/time -v sh -c "$1" 2>&1 >/dev/null | awk '/Maximum resident set size/ { print $6 }'
  done | sort -n | sed -n 3p | awk '{ printf "%.1f", $1 / 1024 }'
}

figure() {  # figure NAME COMMAND
  hyperfine -N --warmup 1 --runs 20 --prepare "rm -rf $work/state" --export-json h.json "$2" >/dev/null 2>&1
  median=$(/usr/bin/python3 -c 'import json,sys; print("%.1f" % (json.load(open(sys.argv[1]))["results"][0]["median"] * 1000))' h.json)
  echo "$1: median ${median} ms, peak $(peak_mb "$2") MB"
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
figure "tvk remind --print, 4 lists of 1000" "$tvk remind --print $lists"
figure "tvk remind to dunst, 4 lists of 1000" "$tvk remind $lists"
# dunst stacks equal notifications into one, so the calls are counted on the bus.
echo "Notify calls seen on the bus: $(grep -c 'member=Notify$' "$work/monitor.log")"
