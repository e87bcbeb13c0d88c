#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# A list printed from the running program through a real CUPS spooler: a cupsd of the test's own
# (private configuration, socket and folders) with a PDF printer queue whose device is a file.
# The user presses Ctrl+P in the list, then in the item form, and Return in the print dialog; the
# pages must hold what tvk print writes for the same list. Exits 77 (skipped) when no cupsd can run.
# Usage: cups_print_test.sh TARVIK TVK FIXTURES   (DISPLAY names a display without a window manager)
set -eu
tarvik=$1
tvk=$2
fixtures=$3
cupsd=/usr/sbin/cupsd
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
skip() { echo "SKIP: $*"; exit 77; }
[ -x "$cupsd" ] || skip "no cupsd"
[ -r "$ppd" ] || skip "no PDF printer driver ($ppd)"

work=$(mktemp -d)
pid=
cups=
trap 'kill $pid $cups 2>/dev/null || true; wait 2>/dev/null; rm -rf "$work"' EXIT
# The spooler's filters run as another user: they must reach the queue's driver and the output.
chmod 755 "$work"
mkdir -p "$work/spool" "$work/cache" "$work/state" "$work/log" "$work/tmp" "$work/out" "$work/config" "$work/runtime"
chmod 1777 "$work/tmp"
chmod 777 "$work/out"
chmod 700 "$work/runtime"
# tvk print's printing program runs on Qt too: its runtime folder is the test's, not /tmp's.
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
cat >"$work/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$work/cups-files.conf" <<CONF
ServerRoot $work
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
FileDevice Yes
CONF
"$cupsd" -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" >"$work/cupsd.out" 2>&1 &
cups=$!
for _ in $(seq 100); do [ -S "$work/cups.sock" ] && break; kill -0 "$cups" 2>/dev/null || break; sleep 0.1; done
if [ ! -S "$work/cups.sock" ]; then
  cat "$work/cupsd.out" "$work/log/error_log" 2>/dev/null | tail -n 5
  skip "cupsd could not start here"
fi
export CUPS_SERVER="$work/cups.sock"
lpadmin -p tarvik-test -E -v "file://$work/out/job.pdf" -P "$ppd" 2>/dev/null
lpadmin -d tarvik-test

# The sample's items and 200 more: more rows than a page laid out at 1200 pixels an inch can hold.
list="$work/sample.tvk"
"$tvk" export --format json "$fixtures/sample.tvk" "$work/sample.json"
python3 - "$work/sample.json" <<'PY'
import json, sys
items = json.load(open(sys.argv[1]))
items["items"] += [{"task": "Task %04d" % i, "note": "", "date": {"month": 5, "day": 7, "year": 1994},
                    "completed": 0, "priority": 1} for i in range(200)]
json.dump(items, open(sys.argv[1], "w"))
PY
"$tvk" import --format json "$work/sample.json" "$list"
QT_QPA_PLATFORM=xcb TZ=UTC "$tarvik" "$list" &
pid=$!
. "$(dirname "$0")/scripts/x11_keys.sh"
about=$(window '^About Tarvik$')
keys_to "$about" key Return
main=$(window '^Tarvik Windows Application - sample\.tvk$')
fail() { echo "FAIL: $*" >&2; exit 1; }

# Ctrl+P in the active view and Return in the print dialog; the job's output is kept as $1.
jobs=0
print_active_view() {
  keys_to "$main" key ctrl+p
  dialog=$(window '^Print$')
  keys_to "$dialog" key Return
  jobs=$((jobs + 1))
  # Done when the spooler lists the job as completed and nothing is left pending.
  for _ in $(seq 150); do
    [ "$(lpstat -W completed -o | grep -c '^tarvik-test-')" = "$jobs" ] && [ -z "$(lpstat -o)" ] && break
    sleep 0.2
  done
  [ -s "$work/out/job.pdf" ] || { tail -n 20 "$work/log/error_log" >&2; fail "job $jobs: nothing came out"; }
  [ "$(lpstat -W completed -o | grep -c '^tarvik-test-')" = "$jobs" ] || fail "job $jobs is not listed as completed"
  # The job goes by the list's title, in the spooler's log and in the PDF that came out.
  awk -v job="$jobs" '$3 == job' "$work/log/page_log" | grep -qF ' sample.tvk ' ||
    fail "job $jobs is not named after the list: $(cat "$work/log/page_log")"
  pdfinfo "$work/out/job.pdf" | grep -qx 'Title: *sample.tvk' || fail "job $jobs: the PDF's title"
  mv "$work/out/job.pdf" "$1"
}

# The list: every row of tvk print's PDF of it, in order, and no limit warning; the pages may
# break elsewhere, as the queue's paper may differ in size, but each has the title and its number.
keys_to "$main" key alt+Right  # Switch View: the list is the active view
print_active_view "$work/list.pdf"
rows() { pdftotext -layout "$1" - | grep -E '[0-9]/|^ +/ /' | sed 's/^ *//'; }
"$tvk" print "$list" --pdf "$work/tvk.pdf"
rows "$work/list.pdf" >"$work/job.txt"
rows "$work/tvk.pdf" >"$work/tvk.txt"
diff "$work/tvk.txt" "$work/job.txt" >&2 || fail "the printed rows differ from tvk print's"
[ "$(grep -c ' Task [0-9]*$' "$work/job.txt")" = 200 ] || fail "not every row printed"
pdftotext -layout "$work/list.pdf" - | grep -q WARNING && fail "a limit warning"
pages=$(pdfinfo "$work/list.pdf" | awk '/^Pages:/ { print $2 }')
for page in $(seq "$pages"); do
  pdftotext -f "$page" -l "$page" -layout "$work/list.pdf" - >"$work/page.txt"
  grep -qx ' *Tarvik Windows Application - sample.tvk' "$work/page.txt" || fail "title on page $page"
  grep -qx " *Page $page of $pages" "$work/page.txt" || fail "number of page $page"
done

# The item form, back in the left pane: the current item's page, with the words of tvk print's.
keys_to "$main" key alt+Left
print_active_view "$work/item.pdf"
pdfinfo "$work/item.pdf" | grep -q '^Pages: *1$' || fail "item: one page"
words() { pdftotext "$1" - | tr -s ' \n\f' '\n\n\n' | sed '/^$/d' | sort; }
"$tvk" print "$list" --item 1 --pdf "$work/tvk-item.pdf"
words "$work/tvk-item.pdf" >"$work/tvk-item.txt"
words "$work/item.pdf" >"$work/job-item.txt"
diff "$work/tvk-item.txt" "$work/job-item.txt" >&2 || fail "the printed item page differs from tvk print's"
grep -qx 'plumber' "$work/job-item.txt" || fail "the item's task"
echo "2 passed, 0 failed"
