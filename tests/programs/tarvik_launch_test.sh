#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Starts from the desktop entry as launchers do, on a private session bus: by D-Bus (GLib's
# launcher finds the installed entry by its ID and calls the bus, which starts the installed
# service when no copy runs) and by its Exec line; with no file and with one, with and without a
# running copy, and with a copy running off the bus. A start with no file opens the last list. A
# launch's startup id reaches the running copy's window.
# Usage: tarvik_launch_test.sh BUILD_DIR   (DISPLAY must name a display without a window manager)
set -eu
build=$1
work=$(mktemp -d)
pids=""
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --component tarvik --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/org.tarvik.Tarvik.desktop
mkdir -p "$work/config/tarvik" "$work/runtime"
chmod 700 "$work/runtime"
fixture=$(dirname "$0")/../fixtures/two_items.tvk
cp "$fixture" "$work/last.tvk"
cp "$fixture" "$work/other.tvk"
cp "$fixture" "$work/fresh.tvk"
cp "$fixture" "$work/two
lines.tvk"
printf '[Most Recent Trelk List]\nFile=%s\n' "$work/last.tvk" >"$work/config/tarvik/TARVIK.INI"

export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb TZ=UTC
export PATH="$prefix/bin:$PATH" XDG_DATA_DIRS="$prefix/share"
cat >"$work/bus.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/bus</listen>
  <servicedir>$prefix/share/dbus-1/services</servicedir>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
CONF
# The bus starts the programs it activates with the environment it was started with.
dbus-daemon --config-file="$work/bus.conf" --nofork --print-address=1 --print-pid=3 >"$work/address" 3>"$work/bus.pid" &
for _ in $(seq 50); do [ -s "$work/address" ] && [ -s "$work/bus.pid" ] && break; sleep 0.1; done
pids="$(cat "$work/bus.pid")"
export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/address")"

close_about_box() {
  about=$(timeout 20 xdotool search --sync --name '^About Tarvik$' | head -n 1) || fail "no about box"
  xdotool windowfocus --sync "$about" key Return
}
# The main window's title names the active list.
wait_for_list() {
  for _ in $(seq 50); do
    xdotool search --name "^Tarvik Windows Application - .*$1" >/dev/null && return 0
    sleep 0.1
  done
  fail "$2: no window shows $1"
}
no_message_box() {
  sleep 0.5
  if xdotool search --name '^Tarvik Windows Application$' >/dev/null; then fail "$1: a message box came up"; fi
}
bus_owner() {
  dbus-send --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.tarvik.Tarvik 2>/dev/null | awk '{print $2}'
}
quit() {
  main=$(xdotool search --name '^Tarvik Windows Application' | head -n 1)
  xdotool windowfocus --sync "$main" key alt+f
  xdotool windowfocus --sync "$main" key x
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  fail "tarvik did not quit"
}
# The running copy's window carries the startup id of the launch it came forward for, and the
# launch's busy feedback was ended by a startup notification message on the root window.
expect_startup_id() {
  main=$(xdotool search --name '^Tarvik Windows Application' | head -n 1)
  for _ in $(seq 50); do
    xprop -id "$main" _NET_STARTUP_ID | grep -qxF "_NET_STARTUP_ID(UTF8_STRING) = \"$1\"" && break
    sleep 0.1
  done
  xprop -id "$main" _NET_STARTUP_ID | grep -qxF "_NET_STARTUP_ID(UTF8_STRING) = \"$1\"" ||
    fail "$2: the window does not carry the launch's id: $(xprop -id "$main" _NET_STARTUP_ID)"
  grep -q '(_NET_STARTUP_INFO_BEGIN)' "$work/root-events" || fail "$2: no startup notification message"
  : >"$work/root-events"
}
xev -root -event property >"$work/root-events" 2>&1 &
pids="$pids $!"
# GLib's launcher, as desktop shells use it; for an entry with DBusActivatable=true it calls
# Activate or Open on the bus instead of running Exec.
launch_by_dbus() {
  /usr/bin/python3 - "$@" <<'PY'
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib
entry = Gio.DesktopAppInfo.new("org.tarvik.Tarvik.desktop")
if entry is None:
    sys.exit("the entry is not found by its ID")
# Stays on the bus until the call is answered: the bus drops a call whose sender has gone while
# it still starts the program.
loop = GLib.MainLoop()
outcome = []
def done(source, result):
    try:
        outcome.append(source.launch_uris_finish(result))
    except GLib.Error as error:
        print(error.message, file=sys.stderr)
    loop.quit()
entry.launch_uris_async([Gio.File.new_for_path(path).get_uri() for path in sys.argv[1:]], None, None, done)
loop.run()
sys.exit(0 if outcome == [True] else "the launch failed")
PY
}
# The entry's Exec line as a launcher without D-Bus runs it: %f is the file, or nothing.
run_exec() {
  set -- "$(sed -n 's/^Exec=//p' "$entry")" "$@"
  line=$1; shift
  # shellcheck disable=SC2086  # the line is split into words as the entry's format says
  set -- $(printf '%s' "$line" | sed 's/ %f$//') "$@"
  "$@"
}

# By D-Bus: the bus starts "tarvik -e", then Activate opens the last list.
launch_by_dbus
close_about_box
wait_for_list 'last\.tvk' "activation"
first=$(bus_owner)
[ -n "$first" ] || fail "nobody owns org.tarvik.Tarvik"
pids="$pids $first"
cmdline=$(tr '\0' ' ' <"/proc/$first/cmdline")
[ "$cmdline" = "$prefix/bin/tarvik -e " ] || fail "not started by the bus's service file: $cmdline"
# A file for the running copy, even one whose name holds a line break; then a start with none.
launch_by_dbus "$work/two
lines.tvk"
wait_for_list 'lines\.tvk' "open by D-Bus"
launch_by_dbus
no_message_box "activate by D-Bus"
# A launcher's startup id comes with the call, in its platform data.
/usr/bin/python3 - <<'PY'
from gi.repository import Gio, GLib
Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
    "org.tarvik.Tarvik", "/org/tarvik/Tarvik", "org.freedesktop.Application", "Activate",
    GLib.Variant("(a{sv})", ({"desktop-startup-id": GLib.Variant("s", "launcher-1-tarvik_TIME1001")},)),
    None, Gio.DBusCallFlags.NONE, 30000, None)
PY
expect_startup_id launcher-1-tarvik_TIME1001 "activate by D-Bus with a startup id"
[ "$(bus_owner)" = "$first" ] || fail "a second copy took over the bus name"
quit "$first"

# By the Exec line: no file and no copy opens the last list; then the running copy gets the file,
# and a start with no file only brings it to the front.
run_exec &
second=$!
pids="$pids $second"
close_about_box
wait_for_list 'last\.tvk' "Exec without a file"
DESKTOP_STARTUP_ID=launcher-2-tarvik_TIME2002 run_exec "$work/other.tvk" || fail "Exec with a file and a running copy failed"
wait_for_list 'other\.tvk' "Exec with a file and a running copy"
expect_startup_id launcher-2-tarvik_TIME2002 "Exec with a file and a startup id"
run_exec || fail "Exec without a file and a running copy failed"
no_message_box "Exec without a file and a running copy"
quit "$second"

# By the Exec line with a file and no running copy: that file opens.
run_exec "$work/other.tvk" &
third=$!
pids="$pids $third"
close_about_box
wait_for_list 'other\.tvk' "Exec with a file"
quit "$third"

# By D-Bus, a file opened from a file manager with no copy running: the bus starts one, which
# opens it.
launch_by_dbus "$work/fresh.tvk"
close_about_box
wait_for_list 'fresh\.tvk' "open by D-Bus with no copy running"
opened=$(bus_owner)
pids="$pids $opened"
quit "$opened"

# A copy that runs off the bus (started where there was none): the bus starts another for each
# call, which hands the file on to it, or brings it forward, without a message.
env -u DBUS_SESSION_BUS_ADDRESS "$prefix/bin/tarvik" "$work/last.tvk" &
offbus=$!
pids="$pids $offbus"
close_about_box
wait_for_list 'last\.tvk' "a copy off the bus"
launch_by_dbus "$work/other.tvk"
wait_for_list 'other\.tvk' "open by D-Bus while a copy runs off the bus"
no_message_box "open by D-Bus while a copy runs off the bus"
launch_by_dbus
no_message_box "activate by D-Bus while a copy runs off the bus"
# A click on a reminder, which calls the bus for its list's due items, opens that list there too.
/usr/bin/python3 - "$work/fresh.tvk" <<'PY'
import sys
from gi.repository import Gio, GLib
Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
    "org.tarvik.Tarvik", "/org/tarvik/Tarvik", "org.freedesktop.Application", "ActivateAction",
    GLib.Variant("(sava{sv})", ("show-due", [GLib.Variant("s", sys.argv[1])], {})), None, Gio.DBusCallFlags.NONE,
    30000, None)
PY
wait_for_list 'fresh\.tvk' "a reminder by D-Bus while a copy runs off the bus"
quit "$offbus"
