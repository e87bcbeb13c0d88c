#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Makes oculix the one saver of a real XScreenSaver daemon and has it blank the screen: passes when
# the eyes show there in their own colours. XScreenSaver runs no saver for root, so as root the
# daemon runs in a user namespace of its own, as an unprivileged user; without one the test is
# skipped (status 77).
# Usage: under_xscreensaver.sh OCULIX WINDOW_SMOKE   (with $DISPLAY set)
oculix=$1
smoke=$2
as=""
if [ "$(id -u)" = 0 ]; then
  unshare --user true 2>/dev/null || { echo "no user namespace to run XScreenSaver unprivileged"; exit 77; }
  as="unshare --user"
fi
home=$(mktemp -d)
chmod 755 "$home"
trap 'HOME=$home $as xscreensaver-command -exit >/dev/null 2>&1; wait; rm -rf "$home"' EXIT
cat >"$home/.xscreensaver" <<EOF2
mode: one
selected: 0
splash: False
fade: False
unfade: False
lock: False
programs: $oculix --root \n
EOF2
HOME=$home XDG_CONFIG_HOME=$home $as xscreensaver -no-splash >"$home/log" 2>&1 &
# The daemon takes commands once it is up: a loaded machine may take a while.
activated=
for attempt in $(seq 150); do
  HOME=$home $as xscreensaver-command -activate >/dev/null 2>&1 && activated=1 && break
  sleep 0.2
done
[ -n "$activated" ] || { echo "XScreenSaver took no -activate command"; cat "$home/log"; exit 1; }
"$smoke" --look-at-root
status=$?
[ $status = 0 ] || cat "$home/log"
exit $status
