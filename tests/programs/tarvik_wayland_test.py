#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# The real tarvik on Qt's Wayland platform, in a weston of the test's own (headless, drawn by the
# CPU so that screenshots hold the pictures): the about box, the main window at the saved size,
# a menu, a dialog and a list handed over by a second start, driven through the accessibility bus
# since the headless compositor has no input devices (and so gives no window the focus). Each
# step leaves a screenshot in SHOTS; nothing Qt warns of on the way is allowed.
# Usage: tarvik_wayland_test.py TARVIK TVK SHOTS   (inside with_atspi.sh)
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from atspi_tree import application, check, descendants, failures, find, press, states, wait_for

tarvik, tvk, shots = sys.argv[1], sys.argv[2], sys.argv[3]
socket = "wayland-tarvik-test"


def showing(node):
    return pyatspi.STATE_SHOWING in states(node)


# Presses what may keep the program from answering: a modal dialog, answered only once it is
# closed, or the program's end.
def press_unanswered(node):
    pyatspi.setTimeout(1000, 15000)
    try:
        press(node)
    except GLib.GError:
        pass
    finally:
        pyatspi.setTimeout(25000, 15000)


def menu_entry(frame, menu_name, entry_name):
    menu = wait_for(lambda: find(frame, pyatspi.ROLE_MENU_ITEM, menu_name), "the %s menu" % menu_name)
    press(menu, "ShowMenu")
    return wait_for(lambda: next((node for node in descendants(menu) if node.name == entry_name and showing(node)),
                                 None), "%s > %s shown" % (menu_name, entry_name))


def screenshot(name):
    time.sleep(1)  # the compositor draws what the program committed last
    before = set(glob.glob(os.path.join(shots, "wayland-screenshot-*.png")))
    subprocess.run(["weston-screenshooter"], cwd=shots, env=wayland, check=True, timeout=30)
    made = sorted(set(glob.glob(os.path.join(shots, "wayland-screenshot-*.png"))) - before)
    check(len(made) == 1, "one screenshot for " + name)
    if made:
        os.replace(made[0], os.path.join(shots, name + ".png"))


with tempfile.TemporaryDirectory() as work:
    shutil.rmtree(shots, ignore_errors=True)
    os.makedirs(shots)
    runtime = os.environ["XDG_RUNTIME_DIR"]
    weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--socket=" + socket, "--use-pixman",
                               "--width=1280", "--height=800", "--idle-time=0", "--debug",
                               "--log=" + os.path.join(work, "weston.log")],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program = None
    try:
        wait_for(lambda: os.path.exists(os.path.join(runtime, socket)) or None, "weston's socket", timeout=30)
        wayland = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "XDG_ACTIVATION_TOKEN")}
        wayland.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland", TZ="UTC",
                       XDG_CONFIG_HOME=os.path.join(work, "config"))
        for name in ("list", "other"):
            subprocess.run([tvk, "new", os.path.join(work, name + ".tvk")], check=True)
        # A position and size saved earlier, perhaps on X11: Wayland places windows itself.
        os.makedirs(os.path.join(work, "config", "tarvik"))
        with open(os.path.join(work, "config", "tarvik", "TARVIK.INI"), "w") as profile:
            profile.write("[Window Position]\nLeft=300\nTop=200\nWidth=900\nHeight=600\n")

        log = open(os.path.join(work, "tarvik.log"), "w")
        program = subprocess.Popen([tarvik, os.path.join(work, "list.tvk")], env=wayland, stderr=log)
        app = wait_for(application, "tarvik on the accessibility bus")
        about = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "About Tarvik"), "the about box")
        screenshot("about-box")
        press(wait_for(lambda: find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"), "the about box's OK"))

        frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, "Tarvik Windows Application - list.tvk"),
                         "the main window with the list")
        extents = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check((extents.width, extents.height) == (900, 600),
              "the saved size: %dx%d" % (extents.width, extents.height))
        screenshot("main-window")

        menu_entry(frame, "File", "New")
        screenshot("file-menu")
        press_unanswered(menu_entry(frame, "Edit", "Preferences..."))
        preferences = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "Tarvik Preferences"), "the preferences")
        screenshot("preferences-dialog")
        press(find(preferences, pyatspi.ROLE_PUSH_BUTTON, "Cancel"))
        wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "Tarvik Preferences") is None or None, "the preferences closed")

        # A second start from the desktop entry hands its list over to the running copy, with the
        # launcher's token.
        handed = subprocess.run([tarvik, "--launch", os.path.join(work, "other.tvk")], timeout=60,
                                env=dict(wayland, XDG_ACTIVATION_TOKEN="token-of-this-start"))
        check(handed.returncode == 0, "the second start ends well: %d" % handed.returncode)
        wait_for(lambda: find(app, pyatspi.ROLE_FRAME, "Tarvik Windows Application - other.tvk"),
                 "the handed-over list open in the running copy")
        screenshot("handed-over")

        # At exit the size is kept; the place saved before stays, since Wayland tells none.
        press_unanswered(menu_entry(frame, "File", "Exit"))
        check(program.wait(timeout=60) == 0, "File > Exit ends the program")
        with open(os.path.join(work, "config", "tarvik", "TARVIK.INI")) as profile:
            saved = profile.read()
        check("Left=300\nTop=200\nWidth=900\nHeight=600\n" in saved, "the window's place and size kept: " + saved)

    finally:
        if program is not None and program.poll() is None:
            program.terminate()
            program.wait(timeout=30)
        weston.terminate()
        weston.wait(timeout=30)
    with open(os.path.join(work, "tarvik.log")) as log:
        warnings = [line for line in log.read().splitlines() if line.strip()]
    check(not warnings, "no warnings from Qt: %r" % warnings)

sys.exit(1 if failures else 0)
