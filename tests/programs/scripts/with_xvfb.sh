#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Runs a command with DISPLAY set to a fresh Xvfb server of its own, then stops that server.
# $XVFB_SCREENS lists the server's screens as WIDTHxHEIGHTxDEPTH, by default one 1280x1024x24.
# Usage: with_xvfb.sh COMMAND [ARG...]
exec 3>&1
fifo=$(mktemp -u) && mkfifo "$fifo" || exit 1
screens=""
number=0
for screen in ${XVFB_SCREENS:-1280x1024x24}; do
  screens="$screens -screen $number $screen"
  number=$((number + 1))
done
# shellcheck disable=SC2086  # one word per screen option
Xvfb -displayfd 5 $screens -nolisten tcp 5>"$fifo" 2>/dev/null &
server=$!
read -r number <"$fifo"
rm -f "$fifo"
[ -n "$number" ] || { kill "$server"; exit 1; }
DISPLAY=:$number "$@"
status=$?
kill "$server"
wait "$server" 2>/dev/null
exit $status
