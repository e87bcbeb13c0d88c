#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Opens the about box from "oculix /c" on a real display: passes when the box's window carries no
# name of its own, where Qt would name it after the program.
# Usage: about_box_untitled.sh OCULIX   (with $DISPLAY and $XDG_CONFIG_HOME set)
oculix=$1
"$oculix" /c &
saver=$!
trap 'kill $saver 2>/dev/null; wait $saver 2>/dev/null' EXIT
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Oculix Screen Saver$' | head -n 1)
[ -n "$dialog" ] || { echo "the configuration dialog did not appear"; exit 1; }
xdotool windowfocus --sync "$dialog" key alt+a
for attempt in $(seq 300); do
  windows=$(xdotool search --onlyvisible --classname '^oculix$')
  [ "$(echo "$windows" | wc -l)" -ge 2 ] && break
  sleep 0.1
done
status=1
for window in $windows; do
  [ "$window" = "$dialog" ] && continue
  name=$(xprop -id "$window" _NET_WM_NAME)
  echo "about box: $name"
  case "$name" in
    *'= ""'|*'= '|*'not found.') status=0 ;;
  esac
done
exit $status
