# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# The running tarvik's accessible tree, as the tests that read it through the accessibility bus
# look through it.
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def wait_for(find, what, timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        try:
            found = find()
        except GLib.GError:  # a window that went away while it was looked through
            found = None
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit("not found: " + what)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find(node, role, name=None):
    for child in descendants(node):
        if child.getRole() == role and (name is None or child.name == name):
            return child
    return None


def states(node):
    return set(node.getState().getStates())


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "tarvik":
            return app
    return None


def press(node, name="Press"):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            action.doAction(i)
            return
    sys.exit("no %s action on %s" % (name, node.name))
