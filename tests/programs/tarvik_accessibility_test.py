#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# The real tarvik as a screen reader meets it, read through the accessibility bus: the list pane
# is a list of its rows, the current row selected and focused, a move to the next row is told as
# a focus change, the priority buttons are radio buttons, every field has a name and no name
# carries a key or a command's identifier.
# Usage: tarvik_accessibility_test.py TARVIK TVK   (inside with_xvfb.sh and with_atspi.sh)
import json
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from atspi_tree import application, check, descendants, failures, find, press, states, wait_for

tarvik, tvk = sys.argv[1], sys.argv[2]


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


# The focus and selection events as (kind, value, role, name), taken when they come: a source may
# be gone by the time that they are looked at.
events = []


def note(event):
    try:
        events.append((event.type, event.detail1, event.source.getRole(), event.source.name))
    except GLib.GError:
        pass


# Listened to before the program starts: it learns of listeners when it joins the bus, and of later
# ones only some time after, so that its first events could go unsent.
pyatspi.Registry.registerEventListener(note, "focus:", "object:state-changed:focused", "object:state-changed:selected")


# The focus and selection events that follow the keys, until one meets until or 30 s pass.
# Run in the accessibility library's own loop, as screen readers run, in which it keeps what it has
# read of each object: names that go stale show there.
def events_after(keys, until):
    del events[:]
    xdotool("key", *keys)
    deadline = time.time() + 30

    def poll():
        if any(until(e) for e in events) or time.time() > deadline:
            pyatspi.Registry.stop()
            return False
        return True

    GLib.timeout_add(100, poll)
    pyatspi.Registry.start()
    return list(events)


with tempfile.TemporaryDirectory() as work:
    items = [
        {"task": "Water plants", "note": "", "date": {"month": 5, "day": 7, "year": 1994},
         "completed": 0, "priority": 0},
        {"task": "Call the bank", "note": "about the loan", "date": {"month": 6, "day": 1, "year": 1994},
         "completed": 1, "priority": 1},
        {"task": "Buy stamps", "note": "", "date": {"month": 12, "day": None, "year": None},
         "completed": 0, "priority": -1},
    ]
    with open(os.path.join(work, "list.json"), "w") as f:
        json.dump({"items": items}, f)
    list_file = os.path.join(work, "list.tvk")
    subprocess.run([tvk, "import", "--format", "json", os.path.join(work, "list.json"), list_file], check=True)

    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"), QT_QPA_PLATFORM="xcb", TZ="UTC")
    program = subprocess.Popen([tarvik, list_file], env=env)
    try:
        app = wait_for(application, "tarvik on the accessibility bus")
        about = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "About Tarvik"), "the about box")
        # The hot spot over the icon is the switch it is, and the hidden revision label is not there.
        about_names = {(child.getRole(), child.name) for child in descendants(about)}
        check((pyatspi.ROLE_CHECK_BOX, "Revision") in about_names, "the hot spot is a switch: %r" % about_names)
        check(not any(name in ("v", "[ rev. 3 ]") for _, name in about_names), "no 'v' button, no hidden label")
        press(wait_for(lambda: find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"), "the about box's OK"))

        frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, "Tarvik Windows Application - list.tvk"),
                         "the main window")
        rows = wait_for(lambda: find(frame, pyatspi.ROLE_LIST), "the list pane")
        names = [rows.getChildAtIndex(i).name for i in range(rows.childCount)]
        check(names == ["5/07/1994 Urgent Water plants", "* + 6/01/1994 Important Call the bank",
                        "12/  / Buy stamps"], "rows as the screen shows them: %r" % names)
        check(all(rows.getChildAtIndex(i).getRole() == pyatspi.ROLE_LIST_ITEM for i in range(rows.childCount)),
              "every row is a list item")
        check(pyatspi.STATE_SELECTED in states(rows.getChildAtIndex(0)), "the current row is selected")
        check(rows.name == "Items", "the list has a name: %r" % rows.name)
        done = rows.getChildAtIndex(1)
        check(pyatspi.STATE_CHECKED in states(done) and pyatspi.STATE_CHECKED not in states(rows.getChildAtIndex(0)),
              "a completed item's row is checked, an open one's not")
        check(done.description == "has a note" and rows.getChildAtIndex(0).description == "",
              "the note mark in the row's description: %r" % done.description)
        # Every button of the toolbar and every pane of the status bar has a name.
        for bar in (pyatspi.ROLE_TOOL_BAR, pyatspi.ROLE_STATUS_BAR):
            for child in descendants(find(frame, bar)):
                if child.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_LABEL):
                    check(child.name != "", "a named %s in the %s" % (child.getRoleName(), bar))

        # The priority buttons and the fields of the item form.
        form = frame
        radios = [find(form, pyatspi.ROLE_RADIO_BUTTON, name) for name in ("Urgent", "Important", "Optional")]
        check(all(radios), "the priority buttons are radio buttons")
        check(radios[0] is not None and pyatspi.STATE_CHECKED in states(radios[0]),
              "the current item's priority is checked")
        fields = [child.name for child in descendants(form) if child.getRole() == pyatspi.ROLE_TEXT]
        for name in ("Date: month", "Date: day", "Date: year", "Task:", "Note:"):
            check(name in fields, "a field named %r among %r" % (name, fields))

        # Into the list, then one row down: the new row is told as the focus and selected.
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tarvik Windows Application - "],
                                check=True, capture_output=True, text=True).stdout.split()[0]
        xdotool("windowfocus", "--sync", window)
        wait_for(lambda: pyatspi.STATE_ACTIVE in states(frame) or None, "the main window active")
        # Focused as a screen reader does it: the keys' way in (Alt+Right) ends with an Alt release,
        # which the menu bar now and then takes as its own while the keys go round the bus.
        rows.queryComponent().grabFocus()
        wait_for(lambda: pyatspi.STATE_FOCUSED in states(rows) or None, "the list focused")
        events = events_after(["Down"], lambda e: e[:2] == ("object:state-changed:focused", 1) and e[3] == names[1])
        kinds = {(kind, value, name) for kind, value, _, name in events}
        check(("object:state-changed:focused", 1, names[1]) in kinds, "focus told for the second row: %r" % kinds)
        check(("object:state-changed:selected", 1, names[1]) in kinds, "selection told for the second row")
        check(("object:state-changed:selected", 0, names[0]) in kinds, "the first row told as no longer selected")
        second = rows.getChildAtIndex(1)
        check({pyatspi.STATE_SELECTED, pyatspi.STATE_FOCUSED} <= states(second), "the second row selected and focused")
        check(pyatspi.STATE_SELECTED not in states(rows.getChildAtIndex(0)), "the first row no longer selected")
        task = find(form, pyatspi.ROLE_TEXT, "Task:").queryText()
        check(task.getText(0, -1) == "Call the bank", "the form shows the new current item")

        # A menu opened from the keyboard tells its first entry as the focus, by its plain name.
        events = events_after(["alt+f"], lambda e: e == ("object:state-changed:focused", 1, pyatspi.ROLE_MENU_ITEM, "New"))
        check(any(e[3] == "New" for e in events), "the File menu's first entry told as the focus")
        # Closed, and the focus back in the list, before the next menu's keys.
        events_after(["Escape", "Escape"], lambda e: e[:2] == ("object:state-changed:focused", 1)
                     and e[2] in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM))

        # The menu opened through the bus: its Alt key could come back to the menu bar as above.
        def view_menu_entry(key):
            view = wait_for(lambda: find(frame, pyatspi.ROLE_MENU_ITEM, "View"), "the View menu")
            press(view, "ShowMenu")
            wait_for(lambda: next((node for node in descendants(view) if node.name == "Toolbar"
                                   and pyatspi.STATE_SHOWING in states(node)), None), "the View menu open")
            xdotool("key", key)

        # The search dialog's date fields, each part named.
        view_menu_entry("h")
        search = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "Search Options"), "the search dialog")
        fields = [child.name for child in descendants(search) if child.getRole() == pyatspi.ROLE_TEXT]
        check(fields == ["Task:", "Note:", "From: month", "From: day", "From: year", "To: month", "To: day",
                         "To: year"], "the search dialog's fields: %r" % fields)
        check(find(search, pyatspi.ROLE_RADIO_BUTTON, "This Range:") is not None, "the date choices are radio buttons")
        xdotool("key", "Escape")

        # Sorted by task (Buy, Call, Water, the first current), the last row is told by the item it now
        # shows, not by the one that stood there before.
        xdotool("windowfocus", "--sync", window)
        view_menu_entry("o")
        sort = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "Sort Options"), "the sort dialog")
        press(wait_for(lambda: find(sort, pyatspi.ROLE_RADIO_BUTTON, "Task"), "the Task choice"))
        press(find(sort, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for(lambda: rows.getChildAtIndex(0).name == names[2] or None, "the list sorted by task")
        xdotool("windowfocus", "--sync", window)
        rows.queryComponent().grabFocus()
        wait_for(lambda: pyatspi.STATE_FOCUSED in states(rows) or None, "the list focused again")
        events = events_after(["Down", "Down"], lambda e: e[:2] == ("object:state-changed:focused", 1)
                              and e[2] == pyatspi.ROLE_LIST_ITEM and e[3] in (names[0], names[2]))
        told = [e[3] for e in events if e[:2] == ("object:state-changed:focused", 1) and e[2] == pyatspi.ROLE_LIST_ITEM]
        check(told[-1:] == [names[0]], "after the sort the focus names the row as shown: %r" % told)

        # Help: a window with a named page, whole on the screen, which Escape closes.
        xdotool("windowfocus", "--sync", window)
        xdotool("key", "F1")
        help_window = wait_for(lambda: next((w for w in app if w is not None and w.name.endswith("- Tarvik Help")), None),
                               "the help window")
        check(help_window.getRole() == pyatspi.ROLE_FRAME, "the help window is a frame: %s" % help_window.getRoleName())
        page = find(help_window, pyatspi.ROLE_LABEL)
        check(page is not None and page.name == help_window.name, "the help page named by its title")
        help_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Tarvik Help$"],
                                 check=True, capture_output=True, text=True).stdout.split()[0]
        xdotool("windowfocus", "--sync", help_id)
        xdotool("key", "Escape")
        wait_for(lambda: None if pyatspi.STATE_SHOWING in states(help_window) else True, "the help window closed")

        # No name carries a key ("New\tCtrl+N") or a command's identifier ("ID_CONTEXT_HELP").
        for node in descendants(app):
            check("\t" not in node.name and not node.name.startswith("ID_"), "a plain name: %r" % node.name)
    finally:
        program.terminate()
        program.wait(timeout=20)

sys.exit(1 if failures else 0)
