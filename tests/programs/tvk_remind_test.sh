#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# tvk show --due and tvk remind against a real notification server (dunst) on the test's own
# session bus: what is due, the notifications as dbus-monitor sees them, once a day, the
# recent-file list, the setting that turns reminders off, and the default action.
# Usage: tvk_remind_test.sh TVK   (inside with_xvfb.sh, then dbus-run-session, so that the bus
# starts dunst on the test's display); $SHOT saves a screenshot.
set -eu
tvk=$1
work=$(mktemp -d)
pids=
trap 'kill $pids 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" TZ=UTC
fail() { echo "FAILED: $*" >&2; exit 1; }
day() { date -d "$1" +%-m/%-d/%Y; }
today=$(day today)
birthday=$(date +%-m/%-d/)

"$tvk" new "$work/due.tvk"
"$tvk" modify "$work/due.tvk" 1 --task "Water <the> plants & herbs"
"$tvk" add "$work/due.tvk" --task "Next week" --date "$(day '7 days')"
"$tvk" add "$work/due.tvk" --task "Anna's birthday" --date "$birthday"
"$tvk" add "$work/due.tvk" --task "Pay the rent" --date "$(day '3 days ago')"
"$tvk" add "$work/due.tvk" --task "Done already" --date "$today"
"$tvk" complete "$work/due.tvk" 5
"$tvk" new "$work/later.tvk"
"$tvk" modify "$work/later.tvk" 1 --date "$(day tomorrow)"
cp "$work/due.tvk" "$work/recent.tvk"

# What is due.
[ "$("$tvk" show --due "$work/due.tvk" | cut -c28-)" = "$(printf '%s\n' "Water <the> plants & herbs" "Anna's birthday" "Pay the rent")" ] ||
    fail "show --due: $("$tvk" show --due "$work/due.tvk")"
[ "$("$tvk" show --due --format json --priorities important "$work/due.tvk" | jq '.items | length')" = 3 ] || fail "show --due --format json"
status=0; message=$("$tvk" show --due "$work/later.tvk" 2>&1) || status=$?
[ "$status" = 1 ] && [ "$message" = "tvk: $work/later.tvk: No task is due today." ] || fail "nothing due: $status $message"

expected_lines=$(printf '%s\n' "due.tvk: 2 tasks due today, 1 overdue" "  $(date +%-m/%d/%Y)  Water <the> plants & herbs" \
    "  $(date +%-m/%d/)  Anna's birthday" "  $(date -d '3 days ago' +%-m/%d/%Y)  Pay the rent")
[ "$("$tvk" remind --print "$work/due.tvk" "$work/later.tvk")" = "$expected_lines" ] || fail "remind --print: $("$tvk" remind --print "$work/due.tvk")"

# A task folder is named as the window names it: by its displayname.
"$tvk" export --format vdir "$work/due.tvk" "$work/errands"
echo "Errands" >"$work/errands/displayname"
[ "$("$tvk" remind --print "$work/errands" | head -n 1)" = "Errands: 2 tasks due today, 1 overdue" ] ||
  fail "remind --print of a task folder: $("$tvk" remind --print "$work/errands")"

# With no session bus, or one without a notification service, nothing is shown, nothing fails and
# nothing is remembered.
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" "$tvk" remind "$work/due.tvk" || fail "remind without a bus"
grep -v '<standard_session_servicedirs' /usr/share/dbus-1/session.conf >"$work/bare-bus.conf"
dbus-run-session --config-file="$work/bare-bus.conf" -- "$tvk" remind "$work/due.tvk" || fail "remind without a service"
[ ! -e "$work/state/tarvik/reminders.ini" ] || fail "remembered a reminder nobody saw"
mkdir -p "$work/config/tarvik"
printf '[Settings]\nConfirmDelete=1\n' >"$work/config/tarvik/TARVIK.INI"
profile_before=$(cat "$work/config/tarvik/TARVIK.INI")

dunst >"$work/dunst.log" 2>&1 &
dunst=$!
pids="$pids $dunst"
dbus-monitor "interface='org.freedesktop.Notifications'" "interface='org.freedesktop.Application'" >"$work/monitor.log" 2>&1 &
pids="$pids $!"
has_owner() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null | grep -q true
}
for _ in $(seq 100); do has_owner && break; sleep 0.1; done
notifies() { grep -c 'member=Notify$' "$work/monitor.log" || true; }

"$tvk" remind "$work/due.tvk" "$work/later.tvk" || fail "remind"
sleep 0.5
[ "$(notifies)" = 1 ] || fail "expected one notification: $(cat "$work/monitor.log")"
grep -q 'string "due.tvk: 2 tasks due today, 1 overdue"' "$work/monitor.log" || fail "summary: $(cat "$work/monitor.log")"
grep -q 'Water &lt;the&gt; plants &amp; herbs' "$work/monitor.log" || fail "the body's markup is not escaped"
[ "$(dunstctl count displayed)" = 1 ] || fail "dunst shows $(dunstctl count displayed) notifications"
[ -z "${SHOT:-}" ] || import -window root "$SHOT"
[ "$(cat "$work/config/tarvik/TARVIK.INI")" = "$profile_before" ] || fail "tvk remind wrote the profile"
grep -q "=$(date +%Y-%m-%d)$" "$work/state/tarvik/reminders.ini" || fail "the day is not remembered"

# Once a day: again today, nothing.
"$tvk" remind "$work/due.tvk"
sleep 0.3
[ "$(notifies)" = 1 ] || fail "reminded twice in a day"

# Without files: the recent-file list; a list there that has gone is passed over.
printf '[Recent File List]\nFile1=%s\nFile2=%s\n' "$work/gone.tvk" "$work/recent.tvk" >"$work/config/tarvik/TARVIK.INI"
"$tvk" remind || fail "remind of the recent lists"
sleep 0.3
[ "$(notifies)" = 2 ] && grep -q 'string "recent.tvk: 2 tasks due today, 1 overdue"' "$work/monitor.log" ||
    fail "the recent list did not remind"

# The profile's setting turns reminders off.
cp "$work/later.tvk" "$work/off.tvk"
"$tvk" modify "$work/off.tvk" 1 --date "$today"
printf '[Settings]\nReminders=0\n' >"$work/config/tarvik/TARVIK.INI"
"$tvk" remind "$work/off.tvk"
sleep 0.3
[ "$(notifies)" = 2 ] || fail "reminded with Reminders=0"
rm "$work/config/tarvik/TARVIK.INI"

# --wait: the default action, invoked through dunst's bus interface, asks Tarvik to show the list.
dunstctl close-all
"$tvk" remind --wait "$work/off.tvk" &
waiter=$!
pids="$pids $waiter"
shown() {  # waits until the COUNTth notification is on the screen
    for _ in $(seq 100); do
        [ "$(notifies)" = "$1" ] && [ "$(dunstctl count displayed 2>/dev/null)" = 1 ] && return 0
        sleep 0.1
    done
    fail "notification $1 not shown"
}
shown 3
dunstctl action 0
for _ in $(seq 50); do kill -0 "$waiter" 2>/dev/null || break; sleep 0.1; done
kill -0 "$waiter" 2>/dev/null && fail "--wait stayed after the notification closed"
grep -A3 'member=ActivateAction' "$work/monitor.log" | grep -q 'string "show-due"' || fail "no ActivateAction: $(cat "$work/monitor.log")"
grep -A6 'member=ActivateAction' "$work/monitor.log" | grep -q "string \"$work/off.tvk\"" || fail "ActivateAction without the list"
# A notification server that goes away ends the wait.
"$tvk" modify "$work/off.tvk" 1 --task "again"
rm -rf "$work/state"
"$tvk" remind --wait "$work/off.tvk" &
waiter=$!
pids="$pids $waiter"
shown 4
kill $dunst
for _ in $(seq 50); do kill -0 "$waiter" 2>/dev/null || break; sleep 0.1; done
kill -0 "$waiter" 2>/dev/null && fail "--wait stayed after the notification server went away"
echo "tvk remind: all expectations hold"
