#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Waits until tarvik's status bar tells TEXT, read as a screen reader reads it: how a test knows
# that the program has dealt with something that shows nowhere else. Exits 1 after 30 seconds.
# Usage: wait_for_status.py TEXT   (inside with_atspi.sh)
import sys
import time

import pyatspi
from gi.repository import GLib


def status_bars(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_STATUS_BAR:
            yield child
        else:
            yield from status_bars(child)


def told(text):
    # What was read is cached (the programs on the desktop, names), and not all changes reach the
    # cache: each look starts afresh.
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.clearCache()
    for app in desktop:
        if app is not None and app.name == "tarvik" and any(bar.name == text for bar in status_bars(app)):
            return True
    return False


end = time.time() + 30
while time.time() < end:
    try:
        if told(sys.argv[1]):
            sys.exit(0)
    except GLib.GError:  # a window that went away while it was looked through
        pass
    time.sleep(0.1)
print("the status bar did not tell: " + sys.argv[1], file=sys.stderr)
sys.exit(1)
