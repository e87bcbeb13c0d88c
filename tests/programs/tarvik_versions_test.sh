#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# The real tarvik: a list purged by mistake and saved, then changed by tvk, comes back whole from
# File > Earlier Versions; tvk versions and tvk restore see the same versions.
# Usage: tarvik_versions_test.sh TARVIK TVK FIXTURES   (inside with_xvfb.sh and with_atspi.sh)
set -eu
tarvik=$1
tvk=$2
fixtures=$3
. "$(dirname "$0")/scripts/tarvik_work.sh"
export XDG_STATE_HOME="$work/state"
list="$work/list.tvk"
cp "$fixtures/sample.tvk" "$list"

fail() { echo "FAILED: $*" >&2; exit 1; }
. "$(dirname "$0")/scripts/x11_keys.sh"
told() { "$(dirname "$0")/scripts/wait_for_status.py" "$1" || fail "not told: $1"; }
count() { "$tvk" show "$list" 2>/dev/null | wc -l; }
wait_count() {
    for _ in $(seq 300); do [ "$(count)" = "$1" ] && return 0; sleep 0.1; done
    fail "the list holds $(count) items, not $1"
}

QT_QPA_PLATFORM=xcb "$tarvik" "$list" &
pid=$!
keys_to "$(window '^About Tarvik$')" key Return
main=$(window '^Tarvik Windows Application - ')

# Delete All Completed Items, answered Yes too fast, and saved.
keys_to "$main" key alt+e
keys_to "$main" key l
keys_to "$(window '^Tarvik Windows Application$')" key Return
keys_to "$main" key ctrl+s
wait_count 6

# tvk changes the saved list; the window follows.
"$tvk" add "$list" --task "from tvk"
told "list.tvk was reloaded: another program changed it."

# The oldest version is the list before the purge: restored, then saved, it is the file again.
keys_to "$main" key alt+f
keys_to "$main" key e
versions=$(window '^Earlier Versions$')
keys_to "$versions" key End
keys_to "$versions" key alt+r
for _ in $(seq 300); do xdotool search --onlyvisible --name '^Earlier Versions$' >/dev/null || break; sleep 0.1; done
keys_to "$main" key ctrl+s
for _ in $(seq 300); do cmp -s "$list" "$fixtures/sample.tvk" && break; sleep 0.1; done
cmp -s "$list" "$fixtures/sample.tvk" || fail "the restored list is not the one before the purge"

# The same from a shell: three versions, and the one tvk replaced put back.
"$tvk" versions "$list" >"$work/versions.txt" || fail "tvk versions failed"
[ "$(wc -l <"$work/versions.txt")" = 3 ] || fail "not three versions: $(cat "$work/versions.txt")"
grep -q '^2  .*  tvk add ' "$work/versions.txt" || fail "tvk's version missing: $(cat "$work/versions.txt")"
"$tvk" restore "$list" 1
wait_count 7
"$tvk" show "$list" | grep -q "from tvk" || fail "tvk restore did not bring tvk's item back"

keys_to "$main" key alt+f
keys_to "$main" key x
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "tarvik did not quit"
wait "$pid"
