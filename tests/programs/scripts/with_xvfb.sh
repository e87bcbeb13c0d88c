#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Runs a command with DISPLAY set to a fresh Xvfb server of its own, then stops that server.
# Usage: with_xvfb.sh COMMAND [ARG...]
exec 3>&1
fifo=$(mktemp -u) && mkfifo "$fifo" || exit 1
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$fifo" 2>/dev/null &
server=$!
read -r number <"$fifo"
rm -f "$fifo"
[ -n "$number" ] || { kill "$server"; exit 1; }
DISPLAY=:$number "$@"
status=$?
kill "$server"
wait "$server" 2>/dev/null
exit $status
