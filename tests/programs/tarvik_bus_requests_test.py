#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Any process on the session bus may call the running tarvik, and any of the user's processes may
# send it requests on its local socket: 300 of each for missing and damaged files are each
# answered at once, their messages come one at a time, and afterwards the program still opens
# what it is sent and quits cleanly.
# Usage: tarvik_bus_requests_test.py TARVIK FIXTURE   (inside with_xvfb.sh)
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

tarvik, fixture = sys.argv[1], sys.argv[2]
CALLS = 300
BOX = "^Tarvik Windows Application$"  # a message box's caption is the program's title


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def wait_for(found, what, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        if found():
            return
        time.sleep(0.1)
    sys.exit("FAIL: " + what)


def boxes():
    return xdotool("search", "--onlyvisible", "--name", BOX)


work = tempfile.mkdtemp()
processes = []
try:
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    os.mkdir(os.path.join(work, "config"))
    listed = os.path.join(work, "list.tvk")
    shutil.copy(fixture, listed)
    damaged = os.path.join(work, "damaged.tvk")
    with open(damaged, "wb") as f:
        f.write(b"\xff\xff\x02\x00\x0b\x00CTarvikItem and then nothing that reads")

    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + work + "/bus",
                            "--print-address=1"], stdout=subprocess.PIPE, text=True)
    processes.append(bus)
    address = bus.stdout.readline().strip()
    env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address, XDG_RUNTIME_DIR=runtime,
               XDG_CONFIG_HOME=os.path.join(work, "config"), QT_QPA_PLATFORM="xcb", TZ="UTC")
    program = subprocess.Popen([tarvik, listed], env=env)
    processes.append(program)
    about = xdotool("search", "--sync", "--name", "^About Tarvik$")
    xdotool("windowfocus", "--sync", about[0], "key", "Return")

    connection = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)

    def call(method, parameters):
        # An answer that waits for a message box to be closed runs into the timeout.
        connection.call_sync("org.tarvik.Tarvik", "/org/tarvik/Tarvik", "org.freedesktop.Application", method,
                             parameters, None, Gio.DBusCallFlags.NONE, 5000, None)

    def on_bus():
        reply = connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                     "NameHasOwner", GLib.Variant("(s)", ("org.tarvik.Tarvik",)), None,
                                     Gio.DBusCallFlags.NONE, 5000, None)
        return reply.unpack()[0]

    wait_for(on_bus, "tarvik is not on the bus")

    def send(path):
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as peer:
            peer.connect(os.path.join(runtime, "tarvik.socket"))
            peer.sendall(b'[open("' + os.fsencode(path) + b'")]')

    for i in range(CALLS):
        missing = GLib.filename_to_uri(os.path.join(work, "missing%d.tvk" % i))
        call("Open", GLib.Variant("(asa{sv})", ([missing, GLib.filename_to_uri(damaged)], {})))
        call("Activate", GLib.Variant("(a{sv})", ({},)))
        send(os.path.join(work, "unknown%d.tvk" % i))
    wait_for(lambda: boxes(), "no message box")
    if len(boxes()) != 1:
        sys.exit("FAIL: %d message boxes at once" % len(boxes()))

    # Each file is told of once, one box at a time; the damaged one was asked for again while it
    # waited, and is told of once.
    told = 0
    while told < 3 * CALLS:
        shown = boxes()
        if not shown:
            time.sleep(0.3)
            if not boxes():
                break
            continue
        if len(shown) > 1:
            sys.exit("FAIL: %d message boxes at once" % len(shown))
        xdotool("windowfocus", "--sync", shown[0], "key", "Return")
        told += 1
        wait_for(lambda: shown[0] not in boxes(), "a message box stays")
    if told != 2 * CALLS + 1:
        sys.exit("FAIL: %d messages for %d missing files and one damaged file" % (told, 2 * CALLS))

    fresh = os.path.join(work, "fresh.tvk")
    shutil.copy(fixture, fresh)
    call("Open", GLib.Variant("(asa{sv})", ([GLib.filename_to_uri(fresh)], {})))
    wait_for(lambda: xdotool("search", "--name", "^Tarvik Windows Application - .*fresh\\.tvk"),
             "the program opens nothing after the messages")
    main = xdotool("search", "--name", "^Tarvik Windows Application - ")[0]
    xdotool("windowfocus", "--sync", main, "key", "alt+f")
    xdotool("windowfocus", "--sync", main, "key", "x")
    if program.wait(timeout=30) != 0:
        sys.exit("FAIL: tarvik ended with %d" % program.returncode)
finally:
    for process in processes:
        if process.poll() is None:
            process.kill()
            process.wait()
    shutil.rmtree(work)
