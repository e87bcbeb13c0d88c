#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# tvk print into PDF files, read back with poppler's tools: the list pages' lines and columns,
# page numbers across pages and the row limit, the item page's texts and picture, and the
# refusals that write nothing.
# Usage: tvk_print_test.sh TVK FIXTURES
set -euo pipefail
tvk=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" TZ=UTC LANG=C.UTF-8
checks=0
fail() { echo "FAIL: $*" >&2; exit 1; }
ok() { checks=$((checks + 1)); }

# The x of each word on a page, as "word x" lines, from the PDF's text boxes.
words_at() { pdftotext -f "$2" -l "$2" -bbox "$1" - | sed -n 's/.*xMin="\([0-9.]*\)".*>\(.*\)<\/word>/\2 \1/p'; }
x_of() { awk -v w="$2" '$1 == w { print $2; exit }' <<<"$1"; }

# --- A small list: title, headings over their columns, the rows in file order, the page number.
"$tvk" print "$fixtures/sample.tvk" --pdf "$work/sample.pdf"
pdfinfo "$work/sample.pdf" | grep -q '^Pages: *1$' || fail "sample: one page"
text=$(pdftotext -layout "$work/sample.pdf" -)
grep -q '^ *Tarvik Windows Application - sample\.tvk$' <<<"$text" || fail "sample: title line"
grep -qE '^\* \+ Date +Priority +Task$' <<<"$text" || fail "sample: headings"
rows=$(grep -E '[0-9]/|^ +/ /' <<<"$text" | sed -E 's/^.* {2,}//')
[ "$rows" = "$("$tvk" show "$fixtures/sample.tvk" | cut -c28-)" ] || fail "sample: the rows are show's, in its order"
grep -qE '^ +Page 1 of 1$' <<<"$text" || fail "sample: page number"
at=$(words_at "$work/sample.pdf" 1)
[ "$(x_of "$at" Priority)" = "$(x_of "$at" Urgent)" ] || fail "sample: Priority over the priorities"
[ "$(x_of "$at" Task)" = "$(x_of "$at" Call)" ] || fail "sample: Task over the tasks"
[ "$(awk '$1 == "*"' <<<"$at" | cut -d' ' -f2 | sort -u | wc -l)" = 1 ] || fail "sample: * over the marks"
[ "$(awk '$1 == "+"' <<<"$at" | cut -d' ' -f2 | sort -u | wc -l)" = 1 ] || fail "sample: + over the marks"
ok

# --- show's sort and search options choose the rows.
"$tvk" print --sort task "$fixtures/sample.tvk" --pdf "$work/by_task.pdf"
first=$(pdftotext -layout "$work/by_task.pdf" - | grep -m1 -E '[0-9]/|^ +/ /' | sed -E 's/^.* {2,}//')
[ "$first" = "$("$tvk" show --sort task "$fixtures/sample.tvk" | head -n1 | cut -c28-)" ] || fail "sorted: $first"
"$tvk" print --task invoice "$fixtures/sample.tvk" --pdf "$work/invoice.pdf"
[ "$(pdftotext -layout "$work/invoice.pdf" - | grep -c -E '[0-9]/')" = 1 ] || fail "searched: one row"
ok

# --- Many items: every page has the title and "Page i of n", and the rows run on in order.
many() {  # many COUNT FILE: a list of COUNT items "Task 0000" ...
  python3 -c 'import json,sys; print(json.dumps({"items": [{"task": "Task %04d" % i, "note": "", "date": {"month": 5, "day": 7, "year": 1994}, "completed": 0, "priority": 1} for i in range(int(sys.argv[1]))]}))' "$1" >"$work/many.json"
  "$tvk" import --format json "$work/many.json" "$2"
}
many 150 "$work/150.tvk"
"$tvk" print "$work/150.tvk" --pdf "$work/150.pdf"
pages=$(pdfinfo "$work/150.pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" -gt 1 ] || fail "150 items: more than one page"
[ "$(pdfinfo -f 1 -l "$pages" "$work/150.pdf" | grep -c '^Page.*size:')" = "$pages" ] || fail "150 items: page sizes"
for page in $(seq "$pages"); do
  pdftotext -f "$page" -l "$page" -layout "$work/150.pdf" - >"$work/page.txt"
  grep -q 'Tarvik Windows Application - 150\.tvk' "$work/page.txt" || fail "150 items: title on page $page"
  grep -qE "^ +Page $page of $pages\$" "$work/page.txt" || fail "150 items: number of page $page"
done
pdftotext -layout "$work/150.pdf" - | grep -oE 'Task [0-9]{4}' >"$work/tasks.txt"
seq -f 'Task %04g' 0 149 | cmp -s - "$work/tasks.txt" || fail "150 items: every row once, in order"
ok

# The row limit of a page laid out at 300 pixels an inch: 32767 / row height - 1, the row height
# measured in the 150-item PDF. A list of limit + 1 items prints whole; with one item more the
# warning stands in for the last, on the last page.
row_pt=$(pdftotext -f 1 -l 1 -bbox "$work/150.pdf" - |
  sed -n 's/.*yMin="\([0-9.]*\)".*>\(0000\|0001\)<\/word>/\1/p' | awk 'NR == 1 { a = $1 } NR == 2 { print $1 - a }')
limit=$(awk -v pt="$row_pt" 'BEGIN { h = int(pt * 300 / 72 + 0.5); print int(32767 / h) - 1 }')
[ "$limit" -gt 600 ] || fail "limit: $limit rows of ${row_pt} points"
warning='^WARNING: +Limit exceeded\. +Cannot display/print one or more items\.$'
many $((limit + 1)) "$work/whole.tvk"
"$tvk" print "$work/whole.tvk" --pdf "$work/whole.pdf"
pdftotext -layout "$work/whole.pdf" - >"$work/whole.txt"
grep -qE "$warning" "$work/whole.txt" && fail "limit: a warning in a list of limit + 1 items"
grep -oE 'Task [0-9]{4}' "$work/whole.txt" | cmp -s - <(seq -f 'Task %04g' 0 "$limit") || fail "limit: limit + 1 items print whole"
ok
many $((limit + 2)) "$work/cut.tvk"
"$tvk" print "$work/cut.tvk" --pdf "$work/cut.pdf"
pages=$(pdfinfo "$work/cut.pdf" | awk '/^Pages:/ { print $2 }')
pdftotext -layout "$work/cut.pdf" - >"$work/cut.txt"
[ "$(grep -cE "$warning" "$work/cut.txt")" = 1 ] || fail "limit: one warning"
grep -oE "Task [0-9]{4}|$warning" "$work/cut.txt" | cmp -s - <(seq -f 'Task %04g' 0 "$limit"; grep -E "$warning" "$work/cut.txt") ||
  fail "limit: the rows up to the limit, then the warning"
pdftotext -f "$pages" -l "$pages" -layout "$work/cut.pdf" - | grep -qE "$warning" || fail "limit: the warning on the last page"
ok

# --- The item page: the form's texts as typed, "&" included, and its picture.
"$tvk" new "$work/amp.tvk"
"$tvk" add "$work/amp.tvk" --task 'Tom & Jerry' --note 'R&D notes' --priority urgent
"$tvk" print "$work/amp.tvk" --item 2 --pdf "$work/amp.pdf"
text=$(pdftotext -layout "$work/amp.pdf" -)
for want in 'Date:' 'Priority:' 'Urgent' 'Important' 'Optional' 'Task:' 'Tom & Jerry' 'Note:' 'R&D notes'; do
  grep -qF -- "$want" <<<"$text" || fail "item: $want"
done
pdfinfo "$work/amp.pdf" | grep -q '^Pages: *1$' || fail "item: one page"
ok

# A note of more lines than its box holds prints the lines that fit, and no more.
python3 -c 'import json; print(json.dumps({"items": [{"task": "Long note", "note": "\r\n".join("line %02d" % i for i in range(1, 41)), "date": {"month": 5, "day": 7, "year": 1994}, "completed": 0, "priority": 0}]}))' >"$work/note.json"
"$tvk" import --format json "$work/note.json" "$work/note.tvk"
"$tvk" print "$work/note.tvk" --item 1 --pdf "$work/note.pdf"
text=$(pdftotext -layout "$work/note.pdf" -)
grep -q 'line 01' <<<"$text" || fail "long note: its first line"
grep -q 'line 40' <<<"$text" && fail "long note: its last line printed outside the box"
ok

# The picture at 150 dots an inch: the frame around the form as long dark lines, and of the
# three circles left of the priority names only the checked one (Optional here) filled.
"$tvk" print "$fixtures/sample.tvk" --item 5 --pdf "$work/item.pdf"
pdftoppm -r 150 -gray "$work/item.pdf" "$work/item"
pdftotext -bbox "$work/item.pdf" "$work/item.html"
python3 - "$work/item-1.pgm" "$work/item.html" <<'PY' || fail "item picture"
import re, sys
data = open(sys.argv[1], "rb").read()
magic, w, h, depth, pixels = re.match(rb"(P5)\s+(\d+)\s+(\d+)\s+(\d+)\s", data).group(1, 2, 3, 4, 0)
w, h = int(w), int(h)
px = data[len(pixels):]
dark = lambda x, y: px[y * w + x] < 128
ones = bytes(49 if v < 128 else 48 for v in range(256))  # dark pixels as "1", the rest as "0"
def longest(lines):
    return max(max(map(len, re.findall(b"1+", line.translate(ones))), default=0) for line in lines)
assert longest(px[y * w:(y + 1) * w] for y in range(h)) > w // 4, "no long horizontal line"
assert longest(px[x::w] for x in range(w)) > h // 4, "no long vertical line"
words = {m.group(5): [float(v) * 150 / 72 for v in m.group(1, 2, 3, 4)]
         for m in re.finditer(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(\w+)<', open(sys.argv[2]).read())}
def ink(name):
    x0, y0, x1, y1 = words[name]
    size = y1 - y0
    return sum(dark(x, y) for x in range(int(x0 - 1.6 * size), int(x0)) for y in range(int(y0), int(y1) + 1))
urgent, important, optional = ink("Urgent"), ink("Important"), ink("Optional")
assert min(urgent, important) > 10, "empty circles missing: %d %d" % (urgent, important)
assert optional > 1.5 * max(urgent, important), "no dot in the checked circle: %d %d %d" % (urgent, important, optional)
PY
ok

# --- Refusals: the program's message, a failing status, and nothing written.
refused() {  # refused STATUS WHAT ARGS...: tvk print exits with STATUS, says why, writes no out.pdf
  local status=$1 what=$2; shift 2
  rm -f "$work/out.pdf" "$work/stderr"
  set +e; "$tvk" print "$@" 2>"$work/stderr"; local got=$?; set -e
  [ "$got" = "$status" ] || fail "$what: status $got"
  [ -s "$work/stderr" ] || fail "$what: no message"
  [ ! -e "$work/out.pdf" ] || fail "$what: wrote out.pdf"
  ok
}
refused 2 "missing file" "$work/missing.tvk" --pdf "$work/out.pdf"
refused 2 "damaged file" "$fixtures/cut_in_text.tvk" --pdf "$work/out.pdf"
grep -qx 'tvk: .*cut_in_text.tvk: Unexpected file format.' "$work/stderr" || fail "damaged file: the program's message"
refused 1 "nothing shown" --task nowhere "$fixtures/sample.tvk" --pdf "$work/out.pdf"
refused 2 "item 0" --item 0 "$fixtures/sample.tvk" --pdf "$work/out.pdf"
refused 2 "item past the end" --item 9 "$fixtures/sample.tvk" --pdf "$work/out.pdf"
refused 2 "no --pdf" "$fixtures/sample.tvk"
refused 2 "out in a missing folder" "$fixtures/sample.tvk" --pdf "$work/no/such/folder/out.pdf"
mkdir "$work/folder.pdf"
refused 2 "out is a folder" "$fixtures/sample.tvk" --pdf "$work/folder.pdf"
[ -z "$(ls -A "$work/folder.pdf")" ] || fail "out is a folder: something was left in it"
grep -q "^tvk: $work/folder.pdf: " "$work/stderr" || fail "out is a folder: the message names it"
# "-" is standard output.
"$tvk" print "$fixtures/sample.tvk" --pdf - | pdfinfo - | grep -q '^Pages: *1$' || fail "to standard output"
ok
# An existing file stays as it was when the list cannot be read.
echo old >"$work/kept.pdf"
set +e; "$tvk" print "$work/missing.tvk" --pdf "$work/kept.pdf" 2>/dev/null; set -e
[ "$(cat "$work/kept.pdf")" = old ] || fail "an existing out.pdf was changed"
ok

echo "$checks passed, 0 failed"
