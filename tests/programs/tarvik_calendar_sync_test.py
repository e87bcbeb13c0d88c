#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# A task folder shared the way users share one: the real tarvik has it open with an unsaved edit
# while todoman completes a task and adds one; the window shows both at once and keeps the edit;
# its save writes one file, which vdirsyncer carries through a Radicale server that the test
# starts into a second folder, where todoman shows every task with what other programs set.
# Edits made there come back into the open window, and its next save keeps them.
# Usage: tarvik_calendar_sync_test.py TARVIK [SCREENSHOTS]   (inside with_xvfb.sh and with_atspi.sh)
import base64
import datetime
import json
import os
import pathlib
import re
import secrets
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

import icalendar
import pyatspi

from atspi_tree import application, check, failures, find, press, wait_for

tarvik = sys.argv[1]
screenshots = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else None
work = pathlib.Path(tempfile.mkdtemp())
tasks = work / "lists" / "tasks"
phone = work / "lists" / "phone"
env = dict(os.environ, TZ="UTC", LANG="C.UTF-8", XDG_CONFIG_HOME=str(work / "config"),
           XDG_CACHE_HOME=str(work / "cache"), XDG_DATA_HOME=str(work / "data"))
TITLE = "Tarvik Windows Application - Household"
RENT_UID = "6a1f0c52-94d3-4f0e-9d7b-3c1de0f4a2b7"

# As a phone's task app writes a repeating task: its own time zone, a timed DUE, a place,
# categories, an alarm and a property of its own.
RENT = """BEGIN:VCALENDAR\r
VERSION:2.0\r
PRODID:-//Example Phone//Tasks 12.4//EN\r
BEGIN:VTIMEZONE\r
TZID:Europe/Berlin\r
BEGIN:DAYLIGHT\r
TZOFFSETFROM:+0100\r
TZOFFSETTO:+0200\r
TZNAME:CEST\r
DTSTART:19700329T020000\r
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r
END:DAYLIGHT\r
BEGIN:STANDARD\r
TZOFFSETFROM:+0200\r
TZOFFSETTO:+0100\r
TZNAME:CET\r
DTSTART:19701025T030000\r
RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r
END:STANDARD\r
END:VTIMEZONE\r
BEGIN:VTODO\r
UID:%s\r
DTSTAMP:20261215T081500Z\r
CREATED:20261201T090000Z\r
LAST-MODIFIED:20261215T081500Z\r
SEQUENCE:2\r
SUMMARY:Pay the rent\r
LOCATION:Bank on the corner\r
CATEGORIES:Home,Money\r
DTSTART;TZID=Europe/Berlin:20270110T090000\r
DUE;TZID=Europe/Berlin:20270110T150000\r
RRULE:FREQ=MONTHLY;COUNT=12\r
PRIORITY:1\r
STATUS:NEEDS-ACTION\r
X-PHONE-COLOR:#009688\r
BEGIN:VALARM\r
ACTION:DISPLAY\r
DESCRIPTION:Pay the rent\r
TRIGGER;RELATED=END:-PT2H\r
END:VALARM\r
END:VTODO\r
END:VCALENDAR\r
""" % RENT_UID


def run(*args, **kwargs):
    result = subprocess.run([str(a) for a in args], env=env, capture_output=True, text=True,
                            stdin=subprocess.DEVNULL, timeout=60, **kwargs)
    check(result.returncode == 0, "%s: status %d: %s" % (" ".join(map(str, args[:3])), result.returncode,
                                                          result.stderr))
    return result.stdout


def todoman(*args):
    return run("/usr/bin/todoman", *args)


def todos(listname):
    """summary -> todoman's porcelain view of the task, for one list."""
    return {t["summary"]: t for t in json.loads(todoman("--porcelain", "list", "--status", "ANY", listname))}


def files(folder):
    return {p.name: (p.stat().st_ino, p.stat().st_mtime_ns) for p in folder.iterdir()}


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def fresh_application():
    """The program read afresh: what the bus cached may be old."""
    pyatspi.Registry.getDesktop(0).clearCache()
    return application()


def window_rows():
    app = fresh_application()
    frame = app and find(app, pyatspi.ROLE_FRAME, TITLE)
    rows = frame and find(frame, pyatspi.ROLE_LIST)
    return rows and [rows.getChildAtIndex(i) for i in range(rows.childCount)]


def row_of(task):
    return next((row for row in window_rows() or [] if row.name.endswith(" " + task)), None)


def completed(row):
    return row is not None and row.name.startswith("* ")


def task_field():
    frame = find(application(), pyatspi.ROLE_FRAME, TITLE)
    return find(frame, pyatspi.ROLE_TEXT, "Task:").queryText().getText(0, -1)


def status_says(text):
    return any(node.name == text for node in pyatspi.utils.findAllDescendants(
        fresh_application(), lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR)) or None


def screenshot(name):
    if screenshots and shutil.which("import"):
        screenshots.mkdir(parents=True, exist_ok=True)
        subprocess.run(["import", "-window", "root", str(screenshots / name)], check=False)


def keys(*args):
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + TITLE],
                            check=True, capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    subprocess.run(["xdotool", *args], check=True)


def start_radicale():
    """Radicale on a free port of 127.0.0.1 with a storage, a user and a password of the test's own."""
    password = secrets.token_urlsafe(24)
    (work / "htpasswd").write_text("tasks:%s\n" % password)
    secret = work / "password"
    secret.write_text(password)
    secret.chmod(0o600)
    port = free_port()
    # The module, not Debian's radicale package, which would run a server for the whole machine.
    server = subprocess.Popen(["/usr/bin/python3", "-m", "radicale", "-C", "", "--server-hosts", "127.0.0.1:%d" % port,
                               "--storage-filesystem-folder", str(work / "storage"), "--auth-type", "htpasswd",
                               "--auth-htpasswd-filename", str(work / "htpasswd"),
                               "--auth-htpasswd-encryption", "plain", "--logging-level", "warning"], env=env)
    url = "http://127.0.0.1:%d/tasks/household/" % port
    # The calendar is made as a client makes one: MKCALENDAR, for tasks.
    body = (b'<?xml version="1.0"?><C:mkcalendar xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">'
            b'<D:set><D:prop><C:supported-calendar-component-set><C:comp name="VTODO"/>'
            b'</C:supported-calendar-component-set></D:prop></D:set></C:mkcalendar>')
    login = "Basic " + base64.b64encode(b"tasks:" + password.encode()).decode()
    end = time.time() + 30
    while True:
        try:
            request = urllib.request.Request(url, data=body, method="MKCALENDAR", headers={"Authorization": login})
            urllib.request.urlopen(request, timeout=5)
            break
        except OSError:
            if time.time() > end or server.poll() is not None:
                sys.exit("Radicale did not start")
            time.sleep(0.1)
    (work / "vdirsyncer.conf").write_text(f"""[general]
status_path = "{work}/vdirsyncer-status/"

[storage household_folder]
type = "filesystem"
path = "{tasks}"
fileext = ".ics"

[storage phone_folder]
type = "filesystem"
path = "{phone}"
fileext = ".ics"

[storage server]
type = "caldav"
url = "{url}"
username = "tasks"
password.fetch = ["command", "cat", "{secret}"]

[pair household]
a = "household_folder"
b = "server"
collections = null

[pair phone]
a = "phone_folder"
b = "server"
collections = null
""")
    return server


def vdirsyncer(*args):
    return run("/usr/bin/vdirsyncer", "-c", work / "vdirsyncer.conf", *args)


def sync(pair):
    vdirsyncer("sync", pair)


def parsed(path):
    try:
        return icalendar.Calendar.from_ical(path.read_bytes()).walk("VTODO")
    except Exception as e:  # python3-icalendar says what it cannot read
        check(False, "%s: python3-icalendar: %s" % (path.name, e))
        return []


def rent_in(folder):
    """The phone's task in a folder, wherever the folder's keeper filed it."""
    found = [t for p in folder.glob("*.ics") for t in parsed(p) if str(t["UID"]) == RENT_UID]
    check(len(found) == 1, "the phone's task once in %s" % folder.name)
    return found[0] if found else icalendar.Todo()


def check_rent(todo, where, summary="Pay the rent early", location="Bank on the corner"):
    """The task as the phone set it, after Tarvik's edit of its name."""
    check(str(todo.get("SUMMARY")) == summary, "%s: SUMMARY %r" % (where, todo.get("SUMMARY")))
    check(str(todo.get("LOCATION")) == location, "%s: LOCATION %r" % (where, todo.get("LOCATION")))
    check([str(c) for c in todo["CATEGORIES"].cats] == ["Home", "Money"] if "CATEGORIES" in todo else False,
          "%s: CATEGORIES" % where)
    check(todo.get("RRULE") == {"FREQ": ["MONTHLY"], "COUNT": [12]}, "%s: RRULE %r" % (where, todo.get("RRULE")))
    due = todo.get("DUE")
    check(due is not None and due.params.get("TZID") == "Europe/Berlin" and
          due.dt.replace(tzinfo=None) == datetime.datetime(2027, 1, 10, 15, 0),
          "%s: DUE %r" % (where, due and due.to_ical()))
    alarms = todo.walk("VALARM")
    check(len(alarms) == 1 and alarms[0]["TRIGGER"].to_ical() == b"-PT2H", "%s: the alarm" % where)
    check(str(todo.get("X-PHONE-COLOR")) == "#009688", "%s: the phone's own property" % where)
    check(int(todo.get("SEQUENCE", 0)) > 2 and "LAST-MODIFIED" in todo, "%s: SEQUENCE and LAST-MODIFIED" % where)


def main():
    tasks.mkdir(parents=True)
    phone.mkdir()
    (tasks / "displayname").write_text("Household")
    (tasks / (RENT_UID + ".ics")).write_text(RENT, newline="")
    (work / "config" / "todoman").mkdir(parents=True)
    (work / "config" / "todoman" / "config.py").write_text(
        f'path = "{work}/lists/*"\ncache_path = "{work}/todoman.sqlite3"\n'
        'date_format = "%Y-%m-%d"\ntime_format = "%H:%M"\ndefault_list = "Household"\n')
    todoman("new", "--list", "Household", "--due", "2027-01-20", "--location", "Shed", "Oil the lock")
    todoman("new", "--list", "Household", "Call Ann")
    radicale = start_radicale()
    program = None
    try:
        vdirsyncer("discover")
        sync("household")

        program = subprocess.Popen([tarvik, str(tasks)], env=dict(env, QT_QPA_PLATFORM="xcb"))
        app = wait_for(application, "tarvik on the accessibility bus")
        about = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "About Tarvik"), "the about box")
        press(wait_for(lambda: find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"), "the about box's OK"))
        rent = wait_for(lambda: row_of("Pay the rent"), "the phone's task in the window")
        check(len(window_rows()) == 3, "three rows: %r" % [r.name for r in window_rows()])

        # The unsaved edit: the task renamed in the item form.
        press(rent, "SetFocus")
        wait_for(lambda: task_field() == "Pay the rent" or None, "the phone's task current")
        keys("key", "alt+t", "End")
        keys("type", " early")
        wait_for(lambda: row_of("Pay the rent early"), "the edit in the row")

        call = next(t["id"] for t in json.loads(todoman("--porcelain", "list")) if t["summary"] == "Call Ann")
        todoman("done", str(call))
        todoman("new", "--list", "Household", "--due", "2027-02-01", "Ring the bank")
        told = time.time()
        wait_for(lambda: (row_of("Ring the bank") and completed(row_of("Call Ann"))) or None,
                 "todoman's changes in the window", timeout=20)
        print("todoman's changes shown %.2f s after todoman ended" % (time.time() - told))
        check(row_of("Pay the rent early") is not None and task_field() == "Pay the rent early",
              "the unsaved edit kept: %r" % [r.name for r in window_rows()])
        screenshot("1-todoman-changes-in-window.png")

        before = files(tasks)
        keys("key", "ctrl+s")
        wait_for(lambda: status_says("Household: 1 task written"), "the save told", timeout=20)
        screenshot("2-saved.png")
        written = sorted(name for name, stamp in files(tasks).items() if before.get(name) != stamp)
        check(written == [RENT_UID + ".ics"] and set(before) == set(files(tasks)),
              "the save wrote %r" % written)
        for path in tasks.glob("*.ics"):
            parsed(path)
        check_rent(rent_in(tasks), "the saved file")

        # Through the server into a second folder, as a phone's sync would take it.
        sync("household")
        sync("phone")
        seen = todos("phone")
        check(sorted(seen) == ["Call Ann", "Oil the lock", "Pay the rent early", "Ring the bank"],
              "todoman lists %r in the second folder" % sorted(seen))
        if len(seen) == 4:
            check(seen["Call Ann"]["completed"] and not seen["Ring the bank"]["completed"] and
                  not seen["Pay the rent early"]["completed"], "todoman's marks: %r" % seen)
            check(seen["Oil the lock"]["location"] == "Shed" and
                  seen["Pay the rent early"]["location"] == "Bank on the corner", "todoman's locations")
            check(seen["Pay the rent early"]["due"] == datetime.datetime(2027, 1, 10, 14, 0, tzinfo=datetime.timezone.utc)
                  .timestamp(), "todoman's due time of the phone's task: %r" % seen["Pay the rent early"]["due"])
            listed = [line for line in todoman("list", "phone").splitlines() if "Pay the rent early" in line]
            check(len(listed) == 1 and "\u27f3" in listed[0] and "2027-01-10 14:00" in listed[0],
                  "todoman lists the phone's task as %r" % listed)
        check_rent(rent_in(phone), "the second folder")

        # Edits on the far side while the window is open: a new date, which the window shows, and
        # a new place for the task that the window has changed, which it does not show.
        far = {t["summary"]: t["id"] for t in json.loads(todoman("--porcelain", "list", "phone"))}
        todoman("edit", str(far["Oil the lock"]), "--due", "2027-01-25")
        # The place as the phone's app changes it; todoman's own edit would drop the categories and
        # write the due time in UTC.
        far_rent = next(p for p in phone.glob("*.ics") if RENT_UID.encode() in p.read_bytes())
        text = re.sub(rb"SEQUENCE:(\d+)", lambda m: b"SEQUENCE:%d" % (int(m.group(1)) + 1), far_rent.read_bytes())
        far_rent.with_suffix(".new").write_bytes(text.replace(b"LOCATION:Bank on the corner", b"LOCATION:Bank in town"))
        far_rent.with_suffix(".new").rename(far_rent)
        sync("phone")
        sync("household")
        wait_for(lambda: (row_of("Oil the lock") and row_of("Oil the lock").name.startswith("1/25/2027 ")) or None,
                 "the far side's new date in the window", timeout=20)
        keys("key", "alt+t", "End")
        keys("type", " today")
        keys("key", "ctrl+s")
        wait_for(lambda: "Pay the rent early today" in str(rent_in(tasks).get("SUMMARY")) or None,
                 "the second save", timeout=20)
        check_rent(rent_in(tasks), "the file saved over the far side's edit", "Pay the rent early today", "Bank in town")
        sync("household")
        sync("phone")
        check_rent(rent_in(phone), "the second folder at last", "Pay the rent early today", "Bank in town")
        check(todos("phone")["Pay the rent early today"]["location"] == "Bank in town", "todoman's place at last")
    finally:
        if program:
            program.terminate()
            program.wait(timeout=20)
        radicale.terminate()
        radicale.wait(timeout=20)
        shutil.rmtree(work)


main()
sys.exit(1 if failures else 0)
