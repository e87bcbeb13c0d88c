#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# The real tarvik reminds of a list's due items through a real notification server (dunst): one
# notification as dbus-monitor sees it, none for a list with nothing due until another program
# makes an item of it due, the default action invoked through dunst's bus interface brings the
# list forward with its first due item current (read through the accessibility bus), and a
# restart the same day stays quiet.
# Usage: tarvik_remind_test.py TARVIK TVK   (inside with_xvfb.sh and with_atspi.sh); $SHOT is the
# stem of the screenshots to save.
import datetime
import json
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

from atspi_tree import application, check, failures, find, press, wait_for

tarvik, tvk = sys.argv[1], sys.argv[2]


def press_ok_of_about_box(app):
    about = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "About Tarvik"), "the about box")
    press(wait_for(lambda: find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"), "the about box's OK"))


def shot(suffix):
    if os.environ.get("SHOT"):
        subprocess.run(["import", "-window", "root", os.environ["SHOT"] + suffix], check=True)


def date_of(day, year=True):
    return {"month": day.month, "day": day.day, "year": day.year if year else None}


def item(task, date):
    return {"task": task, "note": "", "date": date, "completed": 0, "priority": 1}


with tempfile.TemporaryDirectory() as work:
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_STATE_HOME=os.path.join(work, "state"),
               QT_QPA_PLATFORM="xcb", TZ="UTC")
    today = datetime.datetime.now(datetime.timezone.utc).date()
    lists = {
        "due": [item("Future thing", date_of(today + datetime.timedelta(days=30))),
                item("Pay the rent", date_of(today - datetime.timedelta(days=3))),
                item("Water <the> plants", date_of(today)),
                item("Anna's birthday", date_of(today, year=False))],
        "other": [item("Tomorrow", date_of(today + datetime.timedelta(days=1)))],
    }
    for name, items in lists.items():
        with open(os.path.join(work, name + ".json"), "w") as f:
            json.dump({"items": items}, f)
        subprocess.run([tvk, "import", "--format", "json", os.path.join(work, name + ".json"),
                        os.path.join(work, name + ".tvk")], check=True, env=env)

    monitor_log = os.path.join(work, "monitor.log")
    helpers = [subprocess.Popen(["dunst"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL),
               subprocess.Popen(["dbus-monitor", "interface='org.freedesktop.Notifications'"],
                                stdout=open(monitor_log, "w"), stderr=subprocess.DEVNULL)]
    programs = []

    def monitored():
        with open(monitor_log) as f:
            return f.read()

    def start(path):
        program = subprocess.Popen([tarvik, path], env=env)
        programs.append(program)
        app = wait_for(application, "tarvik on the accessibility bus")
        press_ok_of_about_box(app)
        return program, app

    try:
        wait_for(lambda: subprocess.run(["dunstctl", "is-paused"], capture_output=True).returncode == 0 or None, "dunst")
        program, app = start(os.path.join(work, "due.tvk"))
        wait_for(lambda: "member=Notify\n" in monitored() or None, "the notification")
        log = monitored()
        check(log.count("member=Notify\n") == 1, "one notification: %s" % log)
        check('string "due.tvk: 2 tasks due today, 1 overdue"' in log, "the summary: %s" % log)
        rent = (today - datetime.timedelta(days=3)).strftime("%-m/%d/%Y")
        check("%s  Pay the rent\n%s  Water &lt;the&gt; plants\n%s  Anna's birthday" %
              (rent, today.strftime("%-m/%d/%Y"), today.strftime("%-m/%d/")) in log, "the body: %s" % log)

        # Another list, nothing due in it, comes in front and stays quiet.
        subprocess.run([tarvik, "--launch", os.path.join(work, "other.tvk")], env=env, check=True)
        frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, "Tarvik Windows Application - other.tvk"),
                         "the other list in front")
        time.sleep(1)
        check(monitored().count("member=Notify\n") == 1, "a list with nothing due reminded")
        shot("-notification.png")

        subprocess.run(["dunstctl", "action", "0"], check=True)
        frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, "Tarvik Windows Application - due.tvk"),
                         "the reminded list brought forward")
        task = wait_for(lambda: find(frame, pyatspi.ROLE_TEXT, "Task:"), "the task field").queryText()
        wait_for(lambda: task.getText(0, -1) == "Pay the rent" or None, "the first due item current")
        check("member=CloseNotification" in monitored(), "the notification closed after its action")
        shot("-after-action.png")

        # Another program makes an item of the quiet list due: the list, read again, reminds.
        subprocess.run([tvk, "modify", os.path.join(work, "other.tvk"), "1", "--date", today.strftime("%-m/%-d/%Y")],
                       env=env, check=True)
        wait_for(lambda: monitored().count("member=Notify\n") == 2 or None, "a reminder after the outside change")
        check('string "other.tvk: 1 task due today"' in monitored(), "the changed list's summary")

        # Started again the same day, the list stays quiet.
        program.terminate()
        program.wait(timeout=20)
        wait_for(lambda: application() is None or None, "the program gone")
        program, app = start(os.path.join(work, "due.tvk"))
        wait_for(lambda: find(app, pyatspi.ROLE_FRAME, "Tarvik Windows Application - due.tvk"), "the list open again")
        time.sleep(1)
        check(monitored().count("member=Notify\n") == 2, "reminded again after a restart the same day")
        with open(os.path.join(work, "config", "tarvik", "TARVIK.INI")) as f:
            check("[Reminded]" in f.read(), "the day is kept in the profile")
    finally:
        for process in programs + helpers:
            process.terminate()
            process.wait(timeout=20)

sys.exit(1 if failures else 0)
