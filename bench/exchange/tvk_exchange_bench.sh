#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Whole-process figures of tvk's iCalendar and vdir exchange on the largest list (32764 generated
# items), and of hostile JSON and iCalendar: time (hyperfine, median of 10 runs, 5 for the vdir cases, after a warm-up) and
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
open("digits.json", "w").write('{"items": [' + item.replace('"priority": 0', '"priority": ' + "9" * 100000) + "]}")

# Hostile and costly calendars: a zone changing every second, lines of many parameters (refused
# at 60000 a line, accepted at 100), tasks due after 2582 in a zone of Windows' shape, and zones
# at the most changes a text may make.
def calendar(inside, todos=""):
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + inside + (todos or "BEGIN:VTODO\r\nSUMMARY:x\r\nEND:VTODO\r\n") +
            "END:VCALENDAR\r\n")
def zone(name, start, rules):
    parts = "".join(f"BEGIN:{kind}\r\nDTSTART:{start}\r\nTZOFFSETFROM:{a}\r\nTZOFFSETTO:{b}\r\nRRULE:{rule}\r\nEND:{kind}\r\n"
                    for kind, a, b, rule in rules)
    return f"BEGIN:VTIMEZONE\r\nTZID:{name}\r\n{parts}END:VTIMEZONE\r\n"
due = lambda name, when: f"BEGIN:VTODO\r\nSUMMARY:x\r\nDUE;TZID={name}:{when}\r\nEND:VTODO\r\n"
open("secondly.ics", "w", newline="").write(calendar(zone("Z", "00010101T000000", [("STANDARD", "+0000", "+0100", "FREQ=SECONDLY")]),
                                                     due("Z", "29990101T000000")))
line = lambda count: "X-A" + ";A=b" * count + ":x\r\n"
open("params60000.ics", "w", newline="").write(calendar("BEGIN:VTODO\r\n" + line(60000) * 130 + "END:VTODO\r\n"))
open("params100.ics", "w", newline="").write(calendar("BEGIN:VTODO\r\n" + line(100) * 81000 + "END:VTODO\r\n"))
windows = zone("W. Europe Standard Time", "16010101T030000",
               [("STANDARD", "+0200", "+0100", "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10"),
                ("DAYLIGHT", "+0100", "+0200", "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3")])
open("due2999.ics", "w", newline="").write(calendar(windows, due("W. Europe Standard Time", "29990701T030000") * 32764))
open("zones.ics", "w", newline="").write(calendar(
    "".join(zone(f"Z{i}", "00010301T020000", [("STANDARD", "+0200", "+0100", "FREQ=YEARLY;BYMONTH=3;BYDAY=SU")]) for i in range(7)),
    "".join(due(f"Z{i}", f"{2030 + 6 * j}0101T000000") for i in range(7) for j in range(90))))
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
figure "import --format json refuses a number of 100000 digits" "$tvk import --format json digits.json out.tvk"
figure "import --format ics refuses a zone changing every second" "$tvk import --format ics secondly.ics out.tvk"
figure "import --format ics refuses 32 MB of lines of 60000 parameters" "$tvk import --format ics params60000.ics out.tvk"
figure "import --format ics, 32 MB of lines of 100 parameters" "$tvk import --format ics params100.ics out.tvk"
figure "import --format ics, 32764 tasks due in 2999 in a zone" "$tvk import --format ics due2999.ics out.tvk"
figure "import --format ics, 7 zones of 12911 changes each, 630 tasks in them" "$tvk import --format ics zones.ics out.tvk"
# Editing in place: one task of the vdir and of the iCalendar file completed, as a command.
cp -a baseline inplace && cp list.ics inplace.ics
runs=5 figure "complete one task in place in a vdir of 32764 files" "$tvk complete inplace 100"
runs=5 figure "complete one task in place in an iCalendar file of 32764 tasks" "$tvk complete inplace.ics 100"
touch stamp && "$tvk" complete inplace 100 && \
  echo "files written by completing one task in the vdir: $(find inplace -newer stamp -name '*.ics' | wc -l)"
rm -rf again && cp -a baseline again && "$tvk" export --format vdir changed.tvk again
echo "files rewritten by the second vdir export: $(find again -newer baseline -name '*.ics' | wc -l)"
