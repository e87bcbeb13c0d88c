#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
"""A vdir that tvk writes, read and changed by Debian's todoman, and read back by tvk.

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

TVK = sys.argv[1]
FIXTURES = pathlib.Path(sys.argv[2])
WORK = pathlib.Path(tempfile.mkdtemp())
LIST = WORK / "lists" / "tasks"
ENV = dict(os.environ, TZ="America/New_York", LANG="C.UTF-8", XDG_CONFIG_HOME=str(WORK / "config"),
           XDG_DATA_HOME=str(WORK / "data"), XDG_CACHE_HOME=str(WORK / "cache"))
CONFIG = WORK / "todoman.py"
CONFIG.write_text(f'path = "{WORK}/lists/*"\ncache_path = "{WORK}/todoman.sqlite3"\n'
                  'date_format = "%Y-%m-%d"\ndefault_list = "tasks"\n')
faults = []


def run(*args):
    result = subprocess.run([*map(str, args)], cwd=WORK, env=ENV, capture_output=True, stdin=subprocess.DEVNULL)
    if result.returncode != 0:
        faults.append(f"{' '.join(map(str, args))}: status {result.returncode}: {result.stderr.decode()}")
    return result.stdout.decode()


def todoman(*args):
    return run("/usr/bin/todoman", "--config", CONFIG, *args)


def tvk_items(listing):
    return json.loads(run(TVK, "export", "--format", "json", listing))["items"]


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


try:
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
finally:
    shutil.rmtree(WORK)
for text in faults:
    print("FAILED:", text, file=sys.stderr)
sys.exit(1 if faults else 0)
