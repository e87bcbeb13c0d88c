#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Usage: tvk_pipes_test.sh TVK FIXTURES. "-" and pipes as scripts use them, and hostile input
# refused before it costs much: every run here is held to 200 MB of address space.
set -u
TVK=$1
FIXTURES=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
export XDG_CONFIG_HOME="$WORK/config" TZ=America/New_York LANG=en_US.UTF-8
# AddressSanitizer reserves terabytes of address space up front: its runs go without the limit.
[ -n "${ASAN_OPTIONS:-}" ] || ulimit -v 204800

fail() { echo "FAILED: $*" >&2; exit 1; }
SAMPLE=$FIXTURES/sample.tvk

# export | jq | import -, and a list written to standard output.
"$TVK" export --format json "$SAMPLE" | jq '.items[].task |= ascii_upcase' |
    "$TVK" import --format json - upper.tvk || fail "the pipeline failed"
"$TVK" show upper.tvk | grep -q "CALL THE PLUMBER" || fail "the pipeline lost the change: $("$TVK" show upper.tvk)"
"$TVK" export --format json "$SAMPLE" >sample.json
"$TVK" import --format json sample.json - | cmp -s - "$SAMPLE" || fail "import to standard output differs"

# A list read from standard input, from a pipe and from a named pipe shows as from the file.
"$TVK" show "$SAMPLE" >expected.txt
"$TVK" show - <"$SAMPLE" | cmp -s - expected.txt || fail "show - differs"
"$TVK" show <(cat "$SAMPLE") | cmp -s - expected.txt || fail "show of a pipe differs"
mkfifo named
cat "$SAMPLE" >named &
"$TVK" show named | cmp -s - expected.txt || fail "show of a named pipe differs"
wait

# refused INPUT-FILE MESSAGE: import from standard input fails with that one line, writes nothing.
refused() {
    echo "old list" >out.tvk
    "$TVK" import --format json - out.tvk <"$1" >out.txt 2>err.txt
    local status=$?
    [ "$status" = 2 ] || fail "$1: exit status $status: $(cat err.txt)"
    [ "$(cat err.txt)" = "tvk: standard input: $2" ] || fail "$1: message: $(cat err.txt)"
    [ "$(cat out.tvk)" = "old list" ] && [ ! -s out.txt ] || fail "$1: something was written"
    [ "$(ls -A | wc -l)" = "$files" ] || fail "$1: a file was left behind: $(ls -A)"
}
/usr/bin/python3 - <<'PY'
item = '{"task": "Call", "note": "", "date": {"month": 5, "day": 7, "year": 1994}, "completed": 0, "priority": 0}'
open("many.json", "w").write('{"items": [' + ",".join([item] * 300000) + "]}")
open("deep.json", "w").write('{"items": [' + "[" * 1000000 + "]}")
open("wide.json", "w").write('{"items": [{"task": [' + ",".join(["1"] * 3000000) + "]}]}")
open("twice.json", "w").write('{"items": [], "items": []}')
PY
head -c 100000000 /dev/zero | tr '\0' '[' >brackets.json
files=$(($(ls -A | wc -l) + 3))  # out.tvk, out.txt and err.txt join the inputs
refused brackets.json "longer than 32 MiB, more than tvk reads"
refused many.json "more than 32764 items, the most a list file holds"
refused deep.json "nested deeper than 16 levels"
refused wide.json "item 1: more values than an item has"
refused twice.json '"items" given twice'
# Through a pipe the size is only known while reading.
head -c 100000000 /dev/zero | tr '\0' '[' | "$TVK" import --format json - out.tvk 2>err.txt
[ "$(cat err.txt)" = "tvk: standard input: longer than 32 MiB, more than tvk reads" ] || fail "pipe: $(cat err.txt)"
echo "tvk pipes and hostile input: all expectations hold"
