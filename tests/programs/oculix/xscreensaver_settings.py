#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
"""Reads oculix.xml by the rules XScreenSaver's settings dialog builds a command line with: a
<command> argument is always there; a <number> at its default, a <boolean> at its default (arg-set
only: unticked; arg-unset only: ticked) and a <select> on its option without arg-set add nothing.
Passes when the untouched settings give exactly "oculix --root", every setting has such a default,
and every other choice is a command line that oculix accepts.

Usage: xscreensaver_settings.py OCULIX_XML OCULIX"""
import os
import shlex
import subprocess
import sys
import xml.etree.ElementTree as ET


def main(xml_path, oculix):
    root = ET.parse(xml_path).getroot()
    failures = []
    command = [root.get("name")] + [c.get("arg") for c in root.iter("command")]
    choices = []  # every command-line piece a user can choose
    for element in root.iter():
        if element.tag == "boolean":
            if element.get("arg-set") and element.get("arg-unset"):
                failures.append(f"boolean {element.get('id')} adds an argument whatever its state")
            default_ticked = element.get("arg-set") is None
            command += [element.get("arg-unset")] if not default_ticked and element.get("arg-unset") else []
            choices += [a for a in (element.get("arg-set"), element.get("arg-unset")) if a]
        elif element.tag == "number":
            choices.append(element.get("arg").replace("%", element.get("low"), 1))
            choices.append(element.get("arg").replace("%", element.get("high"), 1))
        elif element.tag == "select":
            options = element.findall("option")
            defaults = [o for o in options if o.get("arg-set") is None]
            if len(defaults) != 1:
                failures.append(f"select {element.get('id')} has {len(defaults)} options that add nothing, not 1")
            choices += [o.get("arg-set") for o in options if o.get("arg-set")]
    if " ".join(command) != "oculix --root":
        failures.append(f"the untouched settings give {' '.join(command)!r}, not 'oculix --root'")
    # Without a display, a command line oculix accepts fails on the display (1), a refused one with 2.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "XSCREENSAVER_WINDOW")}
    for choice in choices:
        run = subprocess.run([oculix, "--root"] + shlex.split(choice), env=env, capture_output=True, text=True)
        if run.returncode != 1 or "cannot open the display" not in run.stderr:
            failures.append(f"oculix --root {choice}: status {run.returncode}: {run.stderr.strip()[:200]}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
