#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Runs a command on a D-Bus session bus of its own with the accessibility bus and registry on it,
# as a desktop with a screen reader has them, then stops them all. Run it inside with_xvfb.sh.
# Usage: with_atspi.sh COMMAND [ARG...]
set -u
work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
launcher=
session=
cleanup() {
    [ -n "$launcher" ] && kill "$launcher" 2>/dev/null && wait "$launcher" 2>/dev/null
    [ -n "$session" ] && kill "$session" 2>/dev/null && wait "$session" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

dbus-daemon --session --nofork --address="unix:path=$work/session_bus" --print-address=3 3>"$work/address" 2>/dev/null &
session=$!
for _ in $(seq 50); do [ -s "$work/address" ] && break; sleep 0.1; done
[ -s "$work/address" ] || { echo "no session bus" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/address")
export DBUS_SESSION_BUS_ADDRESS

# The launcher starts the accessibility bus, on which the registry is started when first asked for.
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 --screen-reader=1 2>/dev/null &
launcher=$!
# Asked without starting it, so that the bus does not start a second launcher of its own.
has_launcher() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do has_launcher && break; sleep 0.1; done
has_launcher || { echo "no accessibility bus" >&2; exit 1; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
"$@"
