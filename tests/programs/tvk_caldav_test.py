#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
"""tvk edits in place a vdir that Debian's vdirsyncer syncs with a Radicale server on 127.0.0.1;
a second vdir synced with the same server gets every change, with what other programs stored.

Usage: tvk_caldav_test.py TVK. Radicale gets its own storage and port, vdirsyncer and todoman their
own configuration, all in a temporary folder. Prints every expectation that does not hold; exit
status 1 when there is one.
"""
import datetime
import json
import os
import pathlib
import shutil
import socket
import subprocess
import sys
import tempfile
import time

import icalendar

TVK = sys.argv[1]
WORK = pathlib.Path(tempfile.mkdtemp())
ENV = dict(os.environ, TZ="America/New_York", LANG="C.UTF-8", XDG_CONFIG_HOME=str(WORK / "config"),
           XDG_DATA_HOME=str(WORK / "data"), XDG_CACHE_HOME=str(WORK / "cache"), XDG_RUNTIME_DIR=str(WORK / "runtime"))
(WORK / "runtime").mkdir(mode=0o700)
os.environ["TZ"] = ENV["TZ"]
time.tzset()
MINE, THEIRS = WORK / "mine" / "tasks", WORK / "theirs" / "tasks"
faults = []

ZONE = ("BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\nTZOFFSETFROM:+0200\r\n"
        "TZOFFSETTO:+0100\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nBEGIN:DAYLIGHT\r\n"
        "DTSTART:19700329T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
        "END:DAYLIGHT\r\nEND:VTIMEZONE\r\n")


def calendar(task):
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example Corp//Phone Tasks 3.1//EN\r\n" + ZONE + task + \
        "END:VCALENDAR\r\n"


RENT = ("BEGIN:VTODO\r\nUID:rent@example.com\r\nDTSTAMP:20261201T090000Z\r\nSUMMARY:Pay the rent\r\n"
        "LOCATION:Bank on the corner\r\nCATEGORIES:home,money\r\nDUE;TZID=Europe/Berlin:20270110T150000\r\n"
        "PRIORITY:1\r\nBEGIN:VALARM\r\nTRIGGER:-PT2H\r\nACTION:DISPLAY\r\nDESCRIPTION:Rent\r\nEND:VALARM\r\n"
        "END:VTODO\r\n")
PLANTS = ("BEGIN:VTODO\r\nUID:plants@example.com\r\nDTSTAMP:20261201T090000Z\r\nSUMMARY:Water the plants\r\n"
          "DTSTART;VALUE=DATE:20270104\r\nDUE;VALUE=DATE:20270104\r\nRRULE:FREQ=WEEKLY\r\nLOCATION:Balcony\r\n"
          "END:VTODO\r\n")


def run(*args):
    result = subprocess.run([*map(str, args)], cwd=WORK, env=ENV, capture_output=True, stdin=subprocess.DEVNULL)
    if result.returncode != 0:
        faults.append(f"{' '.join(map(str, args))}: status {result.returncode}: {result.stderr.decode()}")
    return result.stdout.decode()


def sync(pair):
    run("/usr/bin/vdirsyncer", "-c", WORK / "vdirsyncer", "sync", pair)


def number_of(task, folder):
    return next(line.split()[0] for line in run(TVK, "show", "--numbered", folder).splitlines() if task in line)


def todos(folder):
    """Every VTODO in the folder as python3-icalendar reads it, by summary."""
    found = {}
    for path in folder.glob("*.ics"):
        try:
            for todo in icalendar.Calendar.from_ical(path.read_bytes()).walk("VTODO"):
                found.setdefault(str(todo.get("SUMMARY")), []).append(todo)
        except Exception as e:  # python3-icalendar says what it cannot read
            faults.append(f"{path.name}: python3-icalendar: {e}")
    return found


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


port = free_port()
# The module, not Debian's radicale package, which would run a server for the whole machine.
radicale = subprocess.Popen(["/usr/bin/python3", "-m", "radicale", "--config", "", "--server-hosts", f"127.0.0.1:{port}",
                             "--storage-filesystem-folder", str(WORK / "radicale"), "--auth-type", "none",
                             "--rights-type", "authenticated", "--logging-level", "warning"],
                            env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
try:
    for _ in range(100):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=0.1).close()
            break
        except OSError:
            time.sleep(0.1)
    (WORK / "vdirsyncer").write_text(f'''[general]
status_path = "{WORK}/status"
[pair mine]
a = "mine_local"
b = "server"
collections = ["from a"]
[pair theirs]
a = "theirs_local"
b = "server"
collections = ["from b"]
[storage mine_local]
type = "filesystem"
path = "{MINE.parent}"
fileext = ".ics"
[storage theirs_local]
type = "filesystem"
path = "{THEIRS.parent}"
fileext = ".ics"
[storage server]
type = "caldav"
url = "http://127.0.0.1:{port}/"
username = "alice"
password = "unused"
''')
    (WORK / "todoman.py").write_text(f'path = "{THEIRS.parent}/*"\ncache_path = "{WORK}/todoman.sqlite3"\n'
                                     'date_format = "%Y-%m-%d"\ndefault_list = "tasks"\n')
    MINE.mkdir(parents=True)
    (MINE / "rent.ics").write_text(calendar(RENT), newline="")
    (MINE / "plants.ics").write_text(calendar(PLANTS), newline="")
    for pair in ("mine", "theirs"):
        subprocess.run(["/usr/bin/vdirsyncer", "-c", str(WORK / "vdirsyncer"), "discover", pair], cwd=WORK, env=ENV,
                       input=b"y\n" * 4, capture_output=True)
        sync(pair)

    # Another client moves the rent to another bank and adds a task; they reach this side.
    rent = next(p for p in THEIRS.glob("*.ics") if b"rent@example.com" in p.read_bytes())
    rent.write_bytes(rent.read_bytes().replace(b"LOCATION:Bank on the corner", b"LOCATION:Bank by the station"))
    run("/usr/bin/todoman", "--config", WORK / "todoman.py", "new", "--list", "tasks", "--due", "2027-01-15",
        "From the phone")
    sync("theirs")
    sync("mine")

    # tvk edits this side in place: a new date for the rent, a repeating task done, a new task.
    before = {p.name: p.stat().st_mtime_ns for p in MINE.iterdir()}
    run(TVK, "modify", MINE, number_of("Pay the rent", MINE), "--date", "2027-01-12")
    run(TVK, "complete", MINE, number_of("Water the plants", MINE))
    run(TVK, "add", MINE, "--task", "Buy stamps", "--date", "2027-02-01")
    untouched = [name for name, stamp in before.items()
                 if (MINE / name).exists() and (MINE / name).stat().st_mtime_ns == stamp]
    if len(untouched) != 1:  # the phone's task
        faults.append(f"tvk's edits left {untouched} untouched, expected only the phone's task")
    sync("mine")
    sync("theirs")

    seen = todos(THEIRS)
    if sorted(seen) != ["Buy stamps", "From the phone", "Pay the rent", "Water the plants"]:
        faults.append(f"the other side holds {sorted(seen)}")
    else:
        todo = seen["Pay the rent"][0]
        due = todo["DUE"].dt
        if (due.date(), due.time(), str(due.tzinfo)) != (datetime.date(2027, 1, 12), datetime.time(15), "Europe/Berlin"):
            faults.append(f"the rent is due {todo['DUE'].to_ical()}")
        if str(todo.get("LOCATION")) != "Bank by the station" or [str(c) for c in todo["CATEGORIES"].cats] != \
                ["home", "money"] or not todo.walk("VALARM") or int(todo.get("SEQUENCE", 0)) < 1:
            faults.append(f"the rent lost what other programs stored: {todo.to_ical()}")
        plants = seen["Water the plants"]
        done = [t for t in plants if str(t.get("STATUS")) == "COMPLETED"]
        going = [t for t in plants if str(t.get("STATUS")) == "NEEDS-ACTION"]
        if len(done) != 1 or len(going) != 1 or "RRULE" in done[0] or "RRULE" not in going[0] or \
                going[0]["DUE"].dt != datetime.date(2027, 1, 11) or str(going[0].get("LOCATION")) != "Balcony":
            faults.append(f"the repeating task reached the other side as {[t.to_ical() for t in plants]}")
    listed = json.loads(run("/usr/bin/todoman", "--config", WORK / "todoman.py", "--porcelain", "list", "--status", "ANY"))
    shown = sorted((t["summary"], t["completed"], t["location"]) for t in listed)
    if shown != [("Buy stamps", False, ""), ("From the phone", False, ""), ("Pay the rent", False, "Bank by the station"),
                 ("Water the plants", False, "Balcony"), ("Water the plants", True, "Balcony")]:
        faults.append(f"todoman on the other side lists {shown}")
finally:
    radicale.terminate()
    told = radicale.communicate(timeout=10)[1].decode()
    if "error" in told.lower():
        faults.append(f"Radicale: {told}")
    shutil.rmtree(WORK)
for text in faults:
    print("FAILED:", text, file=sys.stderr)
sys.exit(1 if faults else 0)
