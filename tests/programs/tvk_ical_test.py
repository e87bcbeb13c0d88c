#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
"""tvk's iCalendar and vdir exchange, read back by python3-icalendar.

Usage: tvk_ical_test.py TVK FIXTURES. Prints every expectation that does not hold; exit status 1
when there is one.
"""
import datetime
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

import icalendar

TVK = sys.argv[1]
FIXTURES = pathlib.Path(sys.argv[2])
WORK = pathlib.Path(tempfile.mkdtemp())
ENV = dict(os.environ, TZ="America/New_York", LANG="en_US.UTF-8", XDG_CONFIG_HOME=str(WORK / "config"))
CANONICAL = ["sample", "empty_list", "one_item", "two_items", "task_254", "task_255", "note_300", "odd_values"]
faults = []


def fault(text):
    faults.append(text)


def tvk(*args, stdin=None):
    return subprocess.run([TVK, *map(str, args)], cwd=WORK, env=ENV, input=stdin, capture_output=True)


def items_of(tvk_file):
    result = tvk("export", "--format", "json", tvk_file)
    return json.loads(result.stdout)["items"]


def controls_in(text):
    plain = text.replace("\r\n", "")
    return plain != plain.strip(" \t") or any(
        (ord(c) < 0x20 and c != "\t") or c == "\x7f" or c in "\x81\x8d\x8f\x90\x9d" for c in plain)


# The export side of the mapping, one VTODO against the item it came from.
PRIORITY = {0: 1, 1: 5, 2: 9}


def check_vtodo(where, todo, item, order):
    def expect(what, got, wanted):
        if got != wanted:
            fault(f"{where}: {what} is {got!r}, expected {wanted!r}")

    x = lambda name: str(todo[name]) if name in todo else None
    expect("X-TARVIK-ORDER", x("X-TARVIK-ORDER"), str(order))
    for name in ("UID", "DTSTAMP"):
        expect(f"{name} present", name in todo, True)
    for field, prop, exact in (("task", "SUMMARY", "X-TARVIK-TASK"), ("note", "DESCRIPTION", "X-TARVIK-NOTE")):
        text = item[field]
        if controls_in(text):
            expect(exact, x(exact), text.encode("cp1252", errors="surrogateescape").hex().upper()
                   if all(c not in "\x81\x8d\x8f\x90\x9d" for c in text) else x(exact))
        else:
            expect(prop, str(todo.get(prop, "")), text.replace("\r\n", "\n"))
            expect(f"{exact} absent", x(exact), None)
    date = item["date"]
    whole = None
    if None not in (date["month"], date["day"], date["year"]):
        try:
            whole = datetime.date(date["year"], date["month"], date["day"])
        except ValueError:
            pass
    expect("DUE", todo["DUE"].dt if "DUE" in todo else None, whole)
    parts = "/".join("" if date[p] is None else str(date[p]) for p in ("month", "day", "year"))
    expect("X-TARVIK-DATE", x("X-TARVIK-DATE"), None if whole or date["raw"] == 0xFFFFFFFF else parts)
    priority = item["priority"]
    expect("PRIORITY", todo.get("PRIORITY"), PRIORITY.get(priority))
    expect("X-TARVIK-PRIORITY", x("X-TARVIK-PRIORITY"), None if priority in PRIORITY else str(priority))
    completed = item["completed"]
    expect("STATUS", str(todo.get("STATUS")), "COMPLETED" if completed else "NEEDS-ACTION")
    expect("COMPLETED present", "COMPLETED" in todo, completed != 0)
    expect("X-TARVIK-COMPLETED", x("X-TARVIK-COMPLETED"), None if completed in (0, 1) else str(completed))


def check_exports():
    for name in CANONICAL:
        source = FIXTURES / f"{name}.tvk"
        items = items_of(source)
        ics = WORK / f"{name}.ics"
        if tvk("export", "--format", "ics", source, ics).returncode != 0:
            fault(f"{name}: ics export failed")
            continue
        todos = icalendar.Calendar.from_ical(ics.read_bytes()).walk("VTODO")
        if len(todos) != len(items):
            fault(f"{name}.ics: {len(todos)} VTODOs for {len(items)} items")
        for order, (todo, item) in enumerate(zip(todos, items), 1):
            check_vtodo(f"{name}.ics item {order}", todo, item, order)
        folder = WORK / f"{name}.vdir"
        if tvk("export", "--format", "vdir", source, folder).returncode != 0:
            fault(f"{name}: vdir export failed")
            continue
        by_order = {}
        for path in folder.iterdir():
            todos = icalendar.Calendar.from_ical(path.read_bytes()).walk("VTODO")
            if len(todos) != 1 or path.name != f"{todos[0]['UID']}.ics":
                fault(f"{path}: not one VTODO named after its UID")
                continue
            by_order[int(todos[0]["X-TARVIK-ORDER"])] = todos[0]
        if sorted(by_order) != list(range(1, len(items) + 1)):
            fault(f"{name}.vdir: orders {sorted(by_order)}")
        for order, item in enumerate(items, 1):
            if order in by_order:
                check_vtodo(f"{name}.vdir item {order}", by_order[order], item, order)
        # Both ways back give the list file byte for byte.
        for fmt, exported in (("ics", ics), ("vdir", folder)):
            back = WORK / f"{name}.{fmt}.tvk"
            result = tvk("import", "--format", fmt, exported, back)
            if result.returncode != 0 or back.read_bytes() != source.read_bytes():
                fault(f"{name}: {fmt} round trip differs: {result.stderr.decode()}")


# The import side: VTODOs in the shapes other programs write (tests/fixtures/ical), with what
# each becomes (task, note, date as (month, day, year), completed, priority) and the warnings.
LEFT_OUT = "a list file cannot hold these, which were left out: "
FOREIGN = {
    "dates_and_marks.ics": ([
        ("All-day due", "", (12, 24, 2026), 0, 0),
        ("Timed due in UTC", "", (12, 24, 2026), 0, 2),  # 03:00 UTC is the evening before in New York
        ("Floating time", "", (12, 26, 2026), 0, -1),  # no PRIORITY: none, as todoman shows it
        ("Start only", "", (1, 5, 2027), 1, -1),  # DTSTART without DUE, PERCENT-COMPLETE:100
        ("Completed by date", "", (None, None, None), 1, 1),
        ("", "", (None, None, None), 1, -1),  # no SUMMARY, PRIORITY:0 is none
    ], [LEFT_OUT + "2 times of day"]),
    "timezones_folding_events.ics": ([
        ("Due early in Berlin", "", (12, 9, 2026), 0, 0),
        ("Folded, escaped; and long", "First line of a long description that another program folded at "
         "seventy-five octets\r\nsecond line, with a comma; and a semicolon, a backslash \\ and a tab\t.",
         (None, None, None), 0, 2),
        ("Water the plants", "", (12, 7, 2026), 0, -1),  # RRULE: once, DUE before DTSTART
    ], [LEFT_OUT + "1 repeating task's rule, 1 time of day", "skipped 2 components that are not tasks"]),
    "long_and_foreign_texts.ics": ([
        ("x" * 50, "Ünïcödé is kept, ?? is not: " + "n" * 30, (None, None, None), 0, -1),
    ], ['2 characters that a list cannot hold became "?"', "the task of item 1 was cut to 50 characters"]),
    "far_years.ics": ([
        ("Last day there is", "", (12, 31, 9999), 0, 1),
        ("Next millennium", "", (1, 1, 3001), 0, 1),
        ("First day there is", "", (1, 1, 1), 0, 1),
    ], []),
    "empty_values_and_newer_properties.ics": ([
        ("", "", (1, 6, 2027), 0, 1),
        ("After the odd one", "", (1, 7, 2027), 0, 2),
    ], ['9 properties that cannot be read left out, the first on line 6: "DTSTAMP:20261201T0900Z"',
        LEFT_OUT + "1 alarm"]),
    "line_feeds_blank_end.ics": ([("Written by a script", "", (1, 10, 2027), 0, 0)], []),
    "impossible_dates.ics": ([
        ("February the 29th", "", (None, None, None), 0, 1),
        ("Month thirteen", "", (None, None, None), 0, 1),
    ], ["item 1: DUE 20260229 is no real day; it is taken as no date",
        "item 2: DUE 20261301 is no real day; it is taken as no date"]),
    "cancelled_and_no_priority.ics": ([
        ("Called off", "", (None, None, None), 1, 1),
        ("No priority given", "", (None, None, None), 0, -1),
        ("Priority zero", "", (None, None, None), 0, -1),
    ], []),
    "windows_zone_names.ics": ([  # after a byte order mark
        ("Late in Berlin", "", (12, 9, 2026), 0, 1),  # 00:30 in Berlin is the evening before in New York
        ("Nowhere on earth", "", (12, 10, 2026), 0, 1),
    ], ['item 2: the time zone "Olympus Mons Time" is unknown; its time is taken as local time',
        LEFT_OUT + "2 times of day"]),
}


def check_foreign():
    for name, (expected, warnings) in FOREIGN.items():
        out = WORK / f"{name}.tvk"
        result = tvk("import", "--format", "ics", FIXTURES / "ical" / name, out)
        told = [line.split(": warning: ", 1)[-1] for line in result.stderr.decode().splitlines()]
        if result.returncode != 0 or told != warnings:
            fault(f"{name}: status {result.returncode}, told {told}, expected {warnings}")
            continue
        got = [(i["task"], i["note"], (i["date"]["month"], i["date"]["day"], i["date"]["year"]), i["completed"],
                i["priority"]) for i in items_of(out)]
        if got != expected:
            fault(f"{name}: imported {got}\n  expected {expected}")
        # And out again, as python3-icalendar reads it: years 1 to 9999 both ways.
        back = tvk("export", "--format", "ics", out).stdout
        for order, (todo, item) in enumerate(zip(icalendar.Calendar.from_ical(back).walk("VTODO"), items_of(out)), 1):
            check_vtodo(f"{name} exported again, item {order}", todo, item, order)


# Damaged and hostile input: one line naming the file (and the line), exit status 2, nothing
# written.
VTODO = b"BEGIN:VTODO\r\nSUMMARY:x\r\nEND:VTODO\r\n"
DAMAGED = [
    (b"hello, world\r\n", "line 1: not iCalendar\n"),
    (b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n", "holds no task (VTODO), nothing to import"),
    (b"BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
     "holds no task (VTODO), nothing to import"),
    (b"BEGIN:VCALENDAR\r\n" + VTODO[:-11], "line 2: BEGIN:VTODO is never ended"),
    (b"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nEND:VEVENT\r\n", "line 3: END:VEVENT does not end BEGIN:VTODO of line 2"),
    (b"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:caf\xe9\r\nEND:VTODO\r\nEND:VCALENDAR\r\n", "line 3: not valid UTF-8"),
    (b"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:a\r\n folded\r\nno colon here\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
     "line 5: not valid iCalendar: \"no colon here\""),
    (b"BEGIN:VCALENDAR\r\n" + b"BEGIN:X\r\n" * 100000, "line 9: components nested deeper than 8"),
    (b"BEGIN:VCALENDAR\r\n" + VTODO * 32765 + b"END:VCALENDAR\r\n",
     "line 98294: more than 32764 tasks, the most a list file holds"),
    (b"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\n" + b"X-A:1\r\n" * 450001, "line 450001: more than 450000 content lines"),
    (b"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nDESCRIPTION:" + b"x" * 20_000_000, "line 3: a content line longer than 256 KiB"),
    (b"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nDESCRIPTION:x\r\n" + b" folded\r\n" * 40000,
     "line 3: a content line longer than 256 KiB"),
    (b"BEGIN:VCALENDAR\r\n" + b" " * 50_000_000, "longer than 32 MiB, more than tvk reads"),
    (b"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY" + b";A=b" * 60000 + b":x\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
     "line 3: more than 100 parameters on one content line"),
    (b"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:a\0b\r\nEND:VTODO\r\nEND:VCALENDAR\r\n", "line 3: a NUL byte"),
] + [(b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTIMEZONE\r\nTZID:Z\r\nBEGIN:STANDARD\r\nDTSTART:00010101T000000\r\n"
      b"TZOFFSETFROM:+0000\r\nTZOFFSETTO:+0100\r\nRRULE:" + rule + b"\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
      b"BEGIN:VTODO\r\nSUMMARY:x\r\nDUE;TZID=Z:29990101T000000\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
      "line 3: time zone \"Z\": a rule finer than real zones use: " + rule.decode())
     for rule in (b"FREQ=SECONDLY", b"FREQ=MINUTELY;BYSECOND=0,10,20,30,40,50")]


def check_damaged():
    inputs = WORK / "damaged"
    inputs.mkdir()
    for number, (content, message) in enumerate(DAMAGED, 1):
        source = inputs / f"{number}.ics"
        source.write_bytes(content)
        out = WORK / "kept.tvk"
        out.write_bytes(b"old list")
        before = set(os.listdir(WORK))
        result = tvk("import", "--format", "ics", source, out)
        told = result.stderr.decode()
        if result.returncode != 2 or not told.startswith(f"tvk: {source}: {message}") or told.count("\n") != 1:
            fault(f"damaged input {number}: status {result.returncode}, told {told!r}, expected {message!r}")
        if out.read_bytes() != b"old list" or set(os.listdir(WORK)) != before:
            fault(f"damaged input {number}: something was written")


# Many tasks due in a zone after 2582, the last year libical expands zones to: each used to expand
# the zone again from its start.
def check_far_future_in_zone():
    zone = (b"BEGIN:VTIMEZONE\r\nTZID:W. Europe Standard Time\r\nBEGIN:STANDARD\r\nDTSTART:16010101T030000\r\n"
            b"TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r\nEND:STANDARD\r\n"
            b"BEGIN:DAYLIGHT\r\nDTSTART:16010101T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
            b"RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n")
    todo = b"BEGIN:VTODO\r\nSUMMARY:t\r\nDUE;TZID=W. Europe Standard Time:29990701T030000\r\nEND:VTODO\r\n"
    source, out = WORK / "far.ics", WORK / "far.tvk"
    source.write_bytes(b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + zone + todo * 5000 + b"END:VCALENDAR\r\n")
    result = tvk("import", "--format", "ics", source, out)
    dates = {(i["date"]["month"], i["date"]["day"], i["date"]["year"]) for i in items_of(out)} if out.exists() else None
    if result.returncode != 0 or dates != {(6, 30, 2999)}:  # 03:00 in Berlin is the evening before in New York
        fault(f"far future in a zone: status {result.returncode}, dates {dates}: {result.stderr.decode()}")


# UIDs stay with their items; an unchanged list exports to the same bytes; a vdir export again
# rewrites only what changed, removes what is gone and leaves other programs' files alone.
def check_uids_and_updates():
    listing = WORK / "update.tvk"
    shutil.copy(FIXTURES / "sample.tvk", listing)
    first, second = tvk("export", "--format", "ics", listing), tvk("export", "--format", "ics", listing)
    if first.stdout != second.stdout:
        fault("an unchanged list exported twice differs")
    uids = lambda: [str(t["UID"]) for t in icalendar.Calendar.from_ical(
        tvk("export", "--format", "ics", listing).stdout).walk("VTODO")]
    folder = WORK / "update.vdir"
    tvk("export", "--format", "vdir", listing, folder)
    (folder / "from-another-program.ics").write_bytes(b"kept as it is")
    state = lambda: {p.name: (p.stat().st_ino, p.stat().st_mtime_ns) for p in folder.iterdir()}
    before_uids, before = uids(), state()
    for edit in (["complete", listing, 2], ["modify", listing, 2, "--date", "2027-01-02", "--priority", "optional",
                                            "--note", "changed"]):
        if tvk(*edit).returncode != 0:
            fault(f"tvk {edit} failed")
    if uids() != before_uids:
        fault(f"completing and changing an item changed UIDs: {before_uids} -> {uids()}")
    tvk("export", "--format", "vdir", listing, folder)
    changed = sorted(name for name, stamp in state().items() if before.get(name) != stamp)
    if changed != [f"{before_uids[1]}.ics"]:
        fault(f"a second vdir export after one change rewrote {changed}")
    tvk("delete", "--yes", listing, 1)
    tvk("export", "--format", "vdir", listing, folder)
    names = set(state())
    if f"{before_uids[0]}.ics" in names or "from-another-program.ics" not in names or len(names) != 8:
        fault(f"after a delete the vdir holds {sorted(names)}")


try:
    check_exports()
    check_foreign()
    check_damaged()
    check_far_future_in_zone()
    check_uids_and_updates()
finally:
    shutil.rmtree(WORK)
for text in faults:
    print("FAILED:", text, file=sys.stderr)
sys.exit(1 if faults else 0)
