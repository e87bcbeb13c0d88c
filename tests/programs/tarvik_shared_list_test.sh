#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# The real tarvik with a list open while tvk and cp change it: an unmodified list follows at
# once, unsaved edits get the question, a save never replaces an outside change unasked, and a
# deleted list is written back.
# Usage: tarvik_shared_list_test.sh TARVIK TVK   (inside with_xvfb.sh and with_atspi.sh)
set -eu
tarvik=$1
tvk=$2
. "$(dirname "$0")/scripts/tarvik_work.sh"
list="$work/list.tvk"

fail() { echo "FAILED: $*" >&2; exit 1; }
. "$(dirname "$0")/scripts/x11_keys.sh"
# The message box: its caption is the program's title alone.
question() { window '^Tarvik Windows Application$'; }
# Answers the message box and waits until it is gone, and with it the work of the answer.
answer() {
    keys_to "$(question)" key "$1"
    for _ in $(seq 300); do xdotool search --name '^Tarvik Windows Application$' >/dev/null || return 0; sleep 0.1; done
    fail "the message box stayed after $1"
}
# Waits until the status bar tells what the program did about an outside change.
told() { "$(dirname "$0")/scripts/wait_for_status.py" "list.tvk $1" || fail "not told: $1"; }
tasks() { "$tvk" show "$list" | cut -c28-; }
# Waits until the list's tasks, one a line, are exactly these.
wait_tasks() {
    for _ in $(seq 300); do [ "$(tasks)" = "$1" ] && return 0; sleep 0.1; done
    fail "the list holds \"$(tasks)\", not \"$1\""
}

"$tvk" new "$list"
"$tvk" add "$list" --task one
# The session bus is the test's own (with_atspi.sh), so Tarvik's name on it is taken from nobody.
QT_QPA_PLATFORM=xcb "$tarvik" "$list" &
pid=$!
keys_to "$(window '^About Tarvik$')" key Return
main=$(window '^Tarvik Windows Application - ')

# tvk adds a row to the open, unmodified list; the window has it soon after, so that its own save
# goes through without a question and keeps tvk's row.
"$tvk" add "$list" --task "from tvk"
told "was reloaded: another program changed it."
keys_to "$main" key ctrl+a
keys_to "$main" key alt+t
keys_to "$main" type 'from window'
keys_to "$main" key ctrl+s
wait_tasks "$(printf '\none\nfrom tvk\nfrom window')"

# Unsaved edits, then a plain cp over the list: the question comes; No keeps the edits.
keys_to "$main" key ctrl+a
keys_to "$main" key alt+t
keys_to "$main" type 'unsaved'
"$tvk" new "$work/theirs.tvk"
"$tvk" add "$work/theirs.tvk" --task theirs
cp "$work/theirs.tvk" "$list"
answer alt+n
# Save now asks first: Cancel leaves their file byte for byte, Yes replaces it.
keys_to "$main" key ctrl+s
answer Escape
cmp -s "$work/theirs.tvk" "$list" || fail "Cancel did not keep the other program's file"
keys_to "$main" key ctrl+s
answer alt+y
wait_tasks "$(printf '\none\nfrom tvk\nfrom window\nunsaved')"

# Unsaved edits again; this time the question's Yes reads their file over them.
keys_to "$main" key ctrl+a
keys_to "$main" key alt+t
keys_to "$main" type 'to be lost'
cp "$work/theirs.tvk" "$list"
answer alt+y

# The file deleted while open: the list stays, modified, and quitting asks to save it back.
rm "$list"
told "was deleted or moved by another program. Save it to write it back."
keys_to "$main" key alt+f
keys_to "$main" key x
keys_to "$(question)" key alt+y
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "tarvik did not quit"
wait "$pid"
cmp -s "$work/theirs.tvk" "$list" || fail "the deleted list was not written back as it was read: $(tasks)"
