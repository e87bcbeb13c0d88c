#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# A core dump of the saver or of its configuration could hold a typed password: killed by a
# signal that dumps core, in each of those modes, oculix leaves none. Skipped (77) where the
# system writes core dumps elsewhere than the working folder or not at all.
# Usage: leaves_no_core_dump.sh OCULIX   (with $DISPLAY, $XDG_CONFIG_HOME and $XDG_RUNTIME_DIR set)
set -u
oculix=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
ulimit -c unlimited 2>/dev/null || exit 77
sh -c 'kill -SEGV $$' 2>/dev/null
[ -n "$(ls)" ] || exit 77
rm -f ./*
for mode in /s /c; do
  "$oculix" "$mode" &
  pid=$!
  timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || { echo "oculix $mode showed no window"; exit 1; }
  kill -SEGV "$pid"
  wait "$pid"
  pid=
  [ -z "$(ls)" ] || { echo "oculix $mode left a core dump: $(ls)"; exit 1; }
done
