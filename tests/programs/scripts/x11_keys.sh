# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that drive a program on an X display without a window manager.

# The first window whose name matches, once it is mapped (20 seconds at most): a window that is
# not shown yet cannot take the focus.
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
# No window manager hands out the focus, so each window is given it before its keys.
keys_to() { xdotool windowfocus --sync "$1"; shift; xdotool "$@"; }
