#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# The real tarvik on an X display, driven by keys as a user would: close the about box, add an
# item, type its task, save under a new name, quit; then the file must hold exactly those items.
# Usage: tarvik_e2e_test.sh TARVIK   (DISPLAY must name a display without a window manager)
set -eu
tarvik=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
list="$work/plants.tvk"

# No session bus: the test must not take Tarvik's name on the user's bus.
env -u DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb TZ=UTC "$tarvik" &
pid=$!

. "$(dirname "$0")/scripts/x11_keys.sh"

about=$(window '^About Tarvik$')
keys_to "$about" key Return
main=$(window '^Tarvik Windows Application')
keys_to "$main" key ctrl+a
keys_to "$main" key alt+t
keys_to "$main" type 'Water plants'
keys_to "$main" key ctrl+s
save=$(window '^Save As$')
keys_to "$save" type "$list"
keys_to "$save" key Return
for _ in $(seq 300); do [ -s "$list" ] && break; sleep 0.1; done
keys_to "$main" key alt+f
keys_to "$main" key x
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "tarvik did not quit" >&2; exit 1; fi
wait "$pid"

# Two items, both dated today, priority Important, open: the one a new list starts with and the
# added one with its task. Dates are day, month, then the year in two little-endian bytes.
day=$(TZ=UTC date +%-d); month=$(TZ=UTC date +%-m); year=$(TZ=UTC date +%Y)
date_bytes=$(printf '\\%03o\\%03o\\%03o\\%03o' "$day" "$month" $((year % 256)) $((year / 256)))
printf "\002\000\377\377\002\000\013\000CTarvikItem\000\000${date_bytes}\000\000\001\000\001\200\014Water plants\000${date_bytes}\000\000\001\000" >"$work/expected"
cmp "$work/expected" "$list"
grep -q "^File=$list\$" "$work/config/tarvik/TARVIK.INI"
