#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Whole-process figures of tvk print --pdf: time (hyperfine, median of 20 runs after 3 warm-ups)
# and peak memory (/usr/bin/time -v, median of 5 runs), for a list of 1000 items, for the largest
# list that prints whole (712 items: GetMaxRows + 1 rows of the printer font at 300 pixels an inch),
# for the largest list the list view shows (2047 items: GetMaxRows + 1 rows of its screen font),
# and the item page of the 1000-item list.
# Usage: bench/print/tvk_print_bench.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
tvk=$(realpath "$build/tarvik/cli/tvk")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

list() {  # list COUNT FILE: tasks, notes, dates and priorities of every kind
  python3 - "$1" >"$work/list.json" <<'PY'
import json, sys
items = [{"task": "Task number %d with a fairly ordinary length" % i,
          "note": "a note" if i % 5 == 0 else "",
          "date": {"month": 1 + i % 12, "day": 1 + i % 28, "year": 1994 + i % 5},
          "completed": int(i % 3 == 0), "priority": i % 4 - 1} for i in range(int(sys.argv[1]))]
print(json.dumps({"items": items}))
PY
  "$tvk" import --format json "$work/list.json" "$2"
}
list 1000 "$work/1000.tvk"
list 712 "$work/712.tvk"
list 2047 "$work/2047.tvk"

peak_mb() {  # the median of five runs' maximum resident set size, in MB
  for _ in 1 2 3 4 5; do
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident set size/ { print $6 }'
  done | sort -n | sed -n 3p | awk '{ printf "%.1f", $1 / 1024 }'
}

for case in "1000.tvk" "712.tvk" "2047.tvk" "1000.tvk --item 500"; do
  set -- $case
  file=$1; shift
  hyperfine --warmup 3 --runs 20 --export-json "$work/h.json" -N \
    "$tvk print $work/$file $* --pdf $work/out.pdf" >/dev/null
  median=$(python3 -c 'import json,sys; print("%.1f" % (json.load(open(sys.argv[1]))["results"][0]["median"] * 1000))' "$work/h.json")
  echo "tvk print $file $*: median ${median} ms, peak $(peak_mb "$tvk" print "$work/$file" "$@" --pdf "$work/out.pdf") MB," \
       "$(pdfinfo "$work/out.pdf" | awk '/^Pages:/ { print $2 }') pages"
done
