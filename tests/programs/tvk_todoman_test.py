#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
"""A vdir that tvk writes, read and changed by Debian's todoman, and read back by tvk; a vdir that
todoman keeps, and an iCalendar file, edited by tvk in place, every file it writes read by
python3-icalendar.

Usage: tvk_todoman_test.py TVK FIXTURES. todoman gets a configuration and a cache of its own in a
temporary folder. Prints every expectation that does not hold; exit status 1 when there is one.
"""
import datetime
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

import icalendar

TVK = sys.argv[1]
FIXTURES = pathlib.Path(sys.argv[2])
WORK = pathlib.Path(tempfile.mkdtemp())
LIST = WORK / "lists" / "tasks"
ENV = dict(os.environ, TZ="America/New_York", LANG="C.UTF-8", XDG_CONFIG_HOME=str(WORK / "config"),
           XDG_DATA_HOME=str(WORK / "data"), XDG_CACHE_HOME=str(WORK / "cache"),
           XDG_RUNTIME_DIR=str(WORK / "runtime"))
CONFIG = WORK / "todoman.py"
CONFIG.write_text(f'path = "{WORK}/lists/*"\ncache_path = "{WORK}/todoman.sqlite3"\n'
                  'date_format = "%Y-%m-%d"\ndefault_list = "tasks"\n')
(WORK / "runtime").mkdir(mode=0o700)
os.environ["TZ"] = ENV["TZ"]  # todoman's times are read here as it meant them
time.tzset()
faults = []


HOUSEHOLD = WORK / "lists" / "household"
# A task with everything a list cannot show, as a phone's client writes it.
RICH = """BEGIN:VCALENDAR\r
VERSION:2.0\r
PRODID:-//Example Corp//Phone Tasks 3.1//EN\r
BEGIN:VTIMEZONE\r
TZID:Europe/Berlin\r
BEGIN:STANDARD\r
DTSTART:19701025T030000\r
TZOFFSETFROM:+0200\r
TZOFFSETTO:+0100\r
RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r
END:STANDARD\r
END:VTIMEZONE\r
BEGIN:VTODO\r
UID:rich-1@example.com\r
DTSTAMP:20261201T090000Z\r
SEQUENCE:4\r
SUMMARY:Pay the rent\r
LOCATION:Bank on the corner\r
CATEGORIES:home,money\r
DUE;TZID=Europe/Berlin:20270110T150000\r
PRIORITY:1\r
X-PHONE-COLOUR:teal\r
BEGIN:VALARM\r
TRIGGER;RELATED=START:-PT2H\r
ACTION:DISPLAY\r
DESCRIPTION:Rent\r
END:VALARM\r
END:VTODO\r
END:VCALENDAR\r
"""


def run(*args, expect=0):
    result = subprocess.run([*map(str, args)], cwd=WORK, env=ENV, capture_output=True, stdin=subprocess.DEVNULL)
    if result.returncode != expect:
        faults.append(f"{' '.join(map(str, args))}: status {result.returncode}: {result.stderr.decode()}")
    return result


def todoman(*args):
    return run("/usr/bin/todoman", "--config", CONFIG, *args).stdout.decode()


def tvk(*args):
    return run(TVK, *args)


def tvk_items(listing):
    return json.loads(run(TVK, "export", "--format", "json", listing).stdout)["items"]


def seen_by_todoman():
    """What todoman lists: summary -> (due day, priority, completed)."""
    tasks = json.loads(todoman("--porcelain", "list", "--status", "ANY"))
    return {t["summary"]: (datetime.datetime.fromtimestamp(t["due"]).date() if t["due"] else None, t["priority"],
                           t["completed"]) for t in tasks}


def as_todoman_shows(item):
    date = item["date"]
    try:
        due = datetime.date(date["year"], date["month"], date["day"])
    except (TypeError, ValueError):
        due = None  # a date with a blank part has no DUE
    return due, {0: 1, 1: 5, 2: 9}.get(item["priority"], 0), item["completed"] != 0


def check_export_and_import():
    listing = WORK / "sample.tvk"
    shutil.copy(FIXTURES / "sample.tvk", listing)
    run(TVK, "export", "--format", "vdir", listing, LIST)

    # todoman lists every task with the date, priority and mark that tvk shows.
    expected = {i["task"]: as_todoman_shows(i) for i in tvk_items(listing)}
    if seen_by_todoman() != expected:
        faults.append(f"todoman lists {seen_by_todoman()}\n  tvk has {expected}")
    shown = todoman("list", "--status", "ANY").splitlines()
    if len(shown) != len(expected) or not all(any(task in line for line in shown) for task in expected):
        faults.append(f"todoman list shows {shown}")

    # A task added with todoman, and one that todoman marked done, come back through tvk import.
    todoman("new", "--list", "tasks", "--due", "2026-12-24", "--priority", "high", "Ring the bank")
    renew = next(t["id"] for t in json.loads(todoman("--porcelain", "list")) if t["summary"] == "Renew passport")
    todoman("done", renew)
    back = WORK / "back.tvk"
    run(TVK, "import", "--format", "vdir", LIST, back)
    items = tvk_items(back)
    before = tvk_items(listing)
    if [i["task"] for i in items] != [i["task"] for i in before] + ["Ring the bank"]:
        faults.append(f"tvk import of todoman's folder: {[i['task'] for i in items]}")
    else:
        added = items[-1]
        if (added["date"]["month"], added["date"]["day"], added["date"]["year"], added["priority"],
                added["completed"]) != (12, 24, 2026, 0, 0):
            faults.append(f"the task todoman added came back as {added}")
        for old, new in zip(before, items):
            wanted = dict(old, completed=1) if old["task"] == "Renew passport" else old
            if new != wanted:
                faults.append(f"{old['task']} came back as {new}, expected {wanted}")


def by_todoman():
    """summary -> (due as local datetime or None, priority, completed, location) in HOUSEHOLD"""
    tasks = json.loads(todoman("--porcelain", "list", "--status", "ANY", "household"))
    return {t["summary"]: (datetime.datetime.fromtimestamp(t["due"]) if t["due"] else None, t["priority"],
                           t["completed"], t["location"]) for t in tasks}


def number_of(task, folder):
    """The INDEX of the task in tvk show --numbered."""
    return next(line.split()[0] for line in tvk("show", "--numbered", folder).stdout.decode().splitlines()
                if task in line)


def state(folder):
    return {p.name: (p.stat().st_ino, p.stat().st_mtime_ns) for p in folder.iterdir()}


def parsed(path):
    """Every VTODO of a file that tvk wrote, as python3-icalendar reads it."""
    try:
        return icalendar.Calendar.from_ical(path.read_bytes()).walk("VTODO")
    except Exception as e:  # python3-icalendar says what it cannot read
        faults.append(f"{path.name}: python3-icalendar: {e}")
        return []


def check_vdir_in_place():
    HOUSEHOLD.mkdir(parents=True)
    (HOUSEHOLD / "rich.ics").write_text(RICH, newline="")
    todoman("new", "--list", "household", "--due", "2027-01-20", "--priority", "low", "--location", "Shed", "Oil the lock")
    todoman("new", "--list", "household", "Call Ann")
    (HOUSEHOLD / "broken.ics").write_bytes(b"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\n")
    (HOUSEHOLD / "notes.txt").write_text("not a task\n")
    before = by_todoman()

    told = tvk("show", HOUSEHOLD).stderr.decode()
    if f"{HOUSEHOLD / 'broken.ics'}: warning: left out: " not in told:
        faults.append(f"the unreadable file is not named in a warning: {told!r}")
    rich = number_of("Pay the rent", HOUSEHOLD)

    # One changed task: one file written, the rest of the folder as it was.
    files = state(HOUSEHOLD)
    tvk("modify", HOUSEHOLD, rich, "--date", "2027-01-12", "--task", "Pay the rent early")
    changed = sorted(name for name, stamp in state(HOUSEHOLD).items() if files.get(name) != stamp)
    if changed != ["rich.ics"]:
        faults.append(f"modifying one task rewrote {changed}")
    todo = parsed(HOUSEHOLD / "rich.ics")[0]
    for name, wanted in (("LOCATION", "Bank on the corner"), ("X-PHONE-COLOUR", "teal"), ("SEQUENCE", 5),
                         ("UID", "rich-1@example.com"), ("SUMMARY", "Pay the rent early")):
        if todo.get(name) != wanted:
            faults.append(f"rich.ics {name} is {todo.get(name)!r}, expected {wanted!r}")
    if todo["DUE"].dt != datetime.datetime(2027, 1, 12, 15, 0, tzinfo=todo["DUE"].dt.tzinfo) or \
            str(todo["DUE"].dt.tzinfo) != "Europe/Berlin":
        faults.append(f"rich.ics DUE became {todo['DUE'].to_ical()}")
    if [str(c) for c in todo["CATEGORIES"].cats] != ["home", "money"] or not todo.walk("VALARM"):
        faults.append("rich.ics lost its categories or its alarm")
    if "LAST-MODIFIED" not in todo:
        faults.append("rich.ics has no LAST-MODIFIED")

    # Added, completed, deleted: todoman sees each, with what it had set.
    tvk("add", HOUSEHOLD, "--task", "Buy stamps", "--date", "2027-02-01", "--priority", "urgent")
    oil = number_of("Oil the lock", HOUSEHOLD)
    tvk("complete", HOUSEHOLD, oil)
    call = number_of("Call Ann", HOUSEHOLD)
    tvk("delete", "--yes", HOUSEHOLD, call)
    seen = by_todoman()
    if set(seen) != {"Pay the rent early", "Oil the lock", "Buy stamps"}:
        faults.append(f"todoman lists {sorted(seen)}")
    else:
        if seen["Oil the lock"][2] is not True or seen["Oil the lock"][3] != "Shed" or \
                seen["Oil the lock"][1] != before["Oil the lock"][1]:
            faults.append(f"todoman shows the completed task as {seen['Oil the lock']}")
        if seen["Buy stamps"][:3] != (datetime.datetime(2027, 2, 1), 1, False):
            faults.append(f"todoman shows the added task as {seen['Buy stamps']}")
        if seen["Pay the rent early"][3] != "Bank on the corner":
            faults.append(f"todoman shows the changed task as {seen['Pay the rent early']}")
    if (HOUSEHOLD / "broken.ics").read_bytes() != b"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\n" or not (HOUSEHOLD / "notes.txt").exists():
        faults.append("a file the list does not use was touched")
    for path in HOUSEHOLD.glob("*.ics"):
        if path.name != "broken.ics":
            todos = parsed(path)
            if len(todos) != 1 or path.name != "rich.ics" and path.stem != str(todos[0]["UID"]):
                faults.append(f"{path.name}: not one task named after its UID")

    # A repeating task completed as todoman completes one.
    (HOUSEHOLD / "plants.ics").write_text(RICH.replace("rich-1@example.com", "plants@example.com")
                                     .replace("SUMMARY:Pay the rent", "SUMMARY:Water the plants")
                                     .replace("PRIORITY:1\r\n", "RRULE:FREQ=WEEKLY\r\n"), newline="")
    plants = number_of("Water the plants", HOUSEHOLD)
    tvk("complete", HOUSEHOLD, plants)
    series = [t for p in HOUSEHOLD.glob("*.ics") if p.name != "broken.ics" for t in parsed(p)
              if str(t["SUMMARY"]) == "Water the plants"]
    done = [t for t in series if str(t.get("STATUS")) == "COMPLETED"]
    going = [t for t in series if str(t.get("STATUS")) == "NEEDS-ACTION"]
    if len(done) != 1 or len(going) != 1 or "RRULE" in done[0] or "RRULE" not in going[0] or \
            str(done[0]["UID"]) != "plants@example.com" or going[0]["DUE"].dt.date() != datetime.date(2027, 1, 17):
        faults.append(f"the repeating task became {[t.to_ical() for t in series]}")
    listed = [line for line in todoman("list", "household").splitlines() if "Water the plants" in line]
    if len(listed) != 1 or "2027-01-17" not in listed[0]:
        faults.append(f"todoman lists the series as {listed}")


def check_ics_file():
    path = WORK / "tasks.ics"
    shutil.copy(FIXTURES / "ical" / "timezones_folding_events.ics", path)
    original = path.read_bytes()
    tvk("complete", path, 1)
    text = path.read_bytes()
    # The VEVENT, the VJOURNAL, the time zone and the other tasks stay byte for byte.
    start, end = original.index(b"BEGIN:VTODO"), original.index(b"END:VTODO") + len(b"END:VTODO\r\n")
    if text[:start] != original[:start] or text[text.index(b"END:VTODO") + 11:] != original[end:]:
        faults.append("completing the first task of an iCalendar file changed more than that task")
    todos = parsed(path)
    if [str(t.get("STATUS")) for t in todos][:1] != ["COMPLETED"] or len(todos) != 3:
        faults.append(f"tasks.ics holds {[t.to_ical() for t in todos]}")
    if b"BEGIN:VEVENT" not in text:
        faults.append("the event in tasks.ics is gone")


def check_import_warnings():
    result = tvk("import", "--format", "ics", FIXTURES / "ical" / "what_a_list_cannot_hold.ics", WORK / "held.tvk")
    told = [line.split(": warning: ", 1)[-1] for line in result.stderr.decode().splitlines()]
    wanted = ["a list file cannot hold these, which were left out: 1 repeating task's rule, 2 alarms, "
              "1 task's categories, 1 location, 2 times of day"]
    if told != wanted:
        faults.append(f"tvk import told {told}, expected {wanted}")
    # A vdir with a file that cannot be read: that file is named and left out, the rest comes in.
    result = tvk("import", "--format", "vdir", HOUSEHOLD, WORK / "household.tvk")
    if f"{HOUSEHOLD / 'broken.ics'}: warning: left out: line 2: BEGIN:VTODO is never ended" not in result.stderr.decode():
        faults.append(f"tvk import of a vdir with a damaged file told {result.stderr.decode()!r}")


try:
    check_export_and_import()
    check_vdir_in_place()
    check_ics_file()
    check_import_warnings()
finally:
    shutil.rmtree(WORK)
for text in faults:
    print("FAILED:", text, file=sys.stderr)
sys.exit(1 if faults else 0)
