#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Whole-process figures of tvk's iCalendar and vdir exchange on the largest list (32764 generated
# items), and of hostile JSON refused: time (hyperfine, median of 10 runs, 5 for the vdir cases, after a warm-up) and
# peak memory (/usr/bin/time -v, median of 5 runs).
# Usage: bench/exchange/tvk_exchange_bench.sh [BUILD_DIR]   (a build with -DTARVIK_BUILD_BENCH=ON)
set -euo pipefail
build=$(realpath "${1:-build}")
tvk=$(realpath "$build/tarvik/cli/tvk")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
cd "$work"

"$build/bench/bench_model" --make 32764 list.tvk
"$tvk" export --format ics list.tvk list.ics
# The folder of the list before the change: a second export of the same list file rewrites it.
cp list.tvk changed.tvk
"$tvk" export --format vdir changed.tvk baseline
"$tvk" modify changed.tvk 100 --priority optional --note "changed"
head -c 100000000 /dev/zero | tr '\0' '[' >brackets.json
/usr/bin/python3 - <<'PY'
item = '{"task": "Call", "note": "", "date": {"month": 5, "day": 7, "year": 1994}, "completed": 0, "priority": 0}'
open("many.json", "w").write('{"items": [' + ",".join([item] * 300000) + "]}")
open("deep.json", "w").write('{"items": [' + "[" * 1000000 + "]}")
PY

peak_mb() {  # the median of five runs' maximum resident set size, in MB
  for _ in 1 2 3 4 5; do
    [ -n "$prepare" ] && sh -c "$prepare"
    /usr/bin/time -v sh -c "$1" 2>&1 >/dev/null | awk '/Maximum resident set size/ { print $6 }'
  done | sort -n | sed -n 3p | awk '{ printf "%.1f", $1 / 1024 }'
}

figure() {  # figure NAME COMMAND [PREPARE]
  prepare=${3:-}
  hyperfine -i --warmup 1 --runs ${runs:-10} --export-json h.json ${prepare:+--prepare "$prepare"} "$2" >/dev/null 2>&1
  median=$(/usr/bin/python3 -c 'import json,sys; print("%.0f" % (json.load(open(sys.argv[1]))["results"][0]["median"] * 1000))' h.json)
  echo "$1: median ${median} ms, peak $(peak_mb "$2") MB"
}

figure "export --format ics, 32764 items" "$tvk export --format ics list.tvk out.ics"
figure "import --format ics, 32764 items" "$tvk import --format ics list.ics out.tvk"
runs=5 figure "export --format vdir into an empty folder" "$tvk export --format vdir list.tvk fresh" "rm -rf fresh"
runs=5 figure "export --format vdir again, one item changed" "$tvk export --format vdir changed.tvk again" \
  "rm -rf again && cp -a baseline again"
runs=5 figure "import --format vdir, 32764 files" "$tvk import --format vdir baseline out.tvk"
figure "import --format json refuses 100 MB of [" "$tvk import --format json brackets.json out.tvk"
figure "import --format json refuses 100 MB of [ through a pipe" "cat brackets.json | $tvk import --format json - out.tvk"
figure "import --format json refuses 300000 items" "$tvk import --format json many.json out.tvk"
figure "import --format json refuses 1 MB of nesting" "$tvk import --format json deep.json out.tvk"
rm -rf again && cp -a baseline again && "$tvk" export --format vdir changed.tvk again
echo "files rewritten by the second vdir export: $(find again -newer baseline -name '*.ics' | wc -l)"
