#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
"""tvk against files and folders that another user planted: links at the names of its
temporaries, FIFOs in vdir folders, leftovers of killed exports, links to secrets, names and
contents that hold terminal controls.

Usage: tvk_hostile_test.py TVK FIXTURES CHECK. Prints every expectation that does not hold; exit
status 1 when there is one, 77 when the check cannot run here.
"""
import json
import os
import pathlib
import pwd
import shutil
import subprocess
import sys
import tempfile
import threading

TVK = str(pathlib.Path(sys.argv[1]).resolve())
FIXTURES = pathlib.Path(sys.argv[2]).resolve()
CHECK = sys.argv[3]
WORK = pathlib.Path(tempfile.mkdtemp())
ENV = dict(os.environ, TZ="UTC", LANG="C.UTF-8", XDG_CONFIG_HOME=str(WORK / "config"),
           XDG_RUNTIME_DIR=str(WORK / "runtime"))
os.chmod(WORK, 0o755)
(WORK / "runtime").mkdir(mode=0o700)
ROOT = os.geteuid() == 0
# As root, the folder and everything planted in it belong to another user, as in the attack.
ATTACKER = pwd.getpwnam("nobody").pw_uid if ROOT else os.geteuid()
faults = []


def fault(text):
    faults.append(text)


def tvk(*args, timeout=60):
    return subprocess.run([TVK, *map(str, args)], cwd=WORK, env=ENV, capture_output=True, timeout=timeout)


def attacker_folder(name):
    folder = WORK / name
    folder.mkdir(mode=0o777)
    os.chown(folder, ATTACKER, -1)
    return folder


def plant_link(path, target):
    os.symlink(target, path)
    os.lchown(path, ATTACKER, -1)


def tvk_planting(args, plant):
    """Runs tvk after plant(pid) has put its links in place for the process id tvk will have."""
    ready_r, ready_w = os.pipe()
    err = tempfile.TemporaryFile()
    pid = os.fork()
    if pid == 0:
        os.close(ready_w)
        os.read(ready_r, 1)
        os.dup2(err.fileno(), 2)
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 1)
        os.chdir(WORK)
        os.execve(TVK, [TVK, *map(str, args)], ENV)
    os.close(ready_r)
    try:
        plant(pid)
    finally:
        os.write(ready_w, b"go")
        os.close(ready_w)
    _, status = os.waitpid(pid, 0)
    err.seek(0)
    return os.waitstatus_to_exitcode(status), err.read().decode(errors="replace")


# Every writer of tvk, with links planted at each name its temporaries had or could have had:
# whatever happens, the file they point to stays as it was.
def check_planted_temporary_links():
    victim = WORK / "victim"
    victim.write_bytes(b"precious")
    os.chmod(victim, 0o600)
    folder = attacker_folder("shared")
    listing = folder / "list.tvk"
    shutil.copy(FIXTURES / "sample.tvk", listing)
    json_in = folder / "in.json"
    json_in.write_bytes(tvk("export", "--format", "json", listing).stdout)
    scratch = WORK / "scratch.vdir"
    tvk("export", "--format", "vdir", listing, scratch)
    item_files = sorted(p.name for p in scratch.iterdir())
    writers = [
        ("add", ["add", listing, "--task", "planted"], [listing]),
        ("export json", ["export", "--format", "json", listing, folder / "out.json"], [folder / "out.json"]),
        ("export ics", ["export", "--format", "ics", listing, folder / "out.ics"], [folder / "out.ics"]),
        ("import json", ["import", "--format", "json", json_in, folder / "new.tvk"], [folder / "new.tvk"]),
        ("vdir export", ["export", "--format", "vdir", FIXTURES / "sample.tvk", folder / "list.vdir"],
         [folder / "list.vdir" / name for name in item_files]),
    ]
    if os.access(pathlib.Path(TVK).parent / "tarvik-print", os.X_OK):
        writers.append(("print", ["print", listing, "--pdf", folder / "out.pdf"], [folder / "out.pdf"]))
    (folder / "list.vdir").mkdir()
    os.chown(folder / "list.vdir", ATTACKER, -1)
    for what, args, targets in writers:
        def plant(pid):
            for target in targets:
                for suffix in ["", "-1", "-2", "-3"]:
                    plant_link(target.parent / f".{target.name}.tmp-{pid}{suffix}", victim)

        status, told = tvk_planting(args, plant)
        if victim.read_bytes() != b"precious":
            fault(f"{what}: wrote through a planted link")
            victim.write_bytes(b"precious")
        if status != 0:
            fault(f"{what}: status {status}: {told}")
        for target in targets:
            if not target.is_file() or target.is_symlink() or target.read_bytes() == b"precious":
                fault(f"{what}: {target.name} was not written")


def mkfifo_at(path):
    os.mkfifo(path)
    os.chown(path, ATTACKER, -1)


# A FIFO at an item's own file name is replaced, not waited on; one that takes a file's place
# after the folder was listed is skipped with a warning.
def check_fifos():
    folder = WORK / "list.vdir"
    listing = WORK / "list.tvk"
    shutil.copy(FIXTURES / "sample.tvk", listing)
    tvk("export", "--format", "vdir", listing, folder)
    names = sorted(p.name for p in folder.iterdir())
    (folder / names[0]).unlink()
    mkfifo_at(folder / names[0])
    try:
        result = tvk("export", "--format", "vdir", listing, folder, timeout=20)
        if result.returncode != 0 or not (folder / names[0]).is_file():
            fault(f"export over a FIFO: status {result.returncode}, {result.stderr.decode()}")
    except subprocess.TimeoutExpired:
        fault("export waited on a FIFO at an item's file")

    swapped = WORK / "swapped.vdir"
    swapped.mkdir()
    one = (folder / names[1]).read_bytes()
    for i in range(2000):
        (swapped / f"a{i:04}.ics").write_bytes(one.replace(b"UID:", f"UID:{i}-".encode()))
    stop = threading.Event()

    def swap():
        regular, fifo, name = swapped / ".r", swapped / ".f", swapped / "zzz.ics"
        while not stop.is_set():
            regular.write_bytes(one)
            os.rename(regular, name)
            os.mkfifo(fifo)
            os.rename(fifo, name)

    swapper = threading.Thread(target=swap)
    swapper.start()
    try:
        for attempt in range(8):
            result = tvk("import", "--format", "vdir", swapped, WORK / "out.tvk", timeout=20)
            told = result.stderr.decode()
            if result.returncode != 0 or (told and "zzz.ics: warning: not a regular file, skipped" not in told):
                fault(f"import with a FIFO swapped in: status {result.returncode}, {told}")
                break
    except subprocess.TimeoutExpired:
        fault("import waited on a FIFO swapped in after the listing")
    finally:
        stop.set()
        swapper.join()


# Temporaries that killed exports left are removed by the next export; those of a writer still
# running and of other files stay.
def check_stale_temporaries():
    listing = WORK / "list.tvk"
    shutil.copy(FIXTURES / "sample.tvk", listing)
    folder = WORK / "list.vdir"
    tvk("export", "--format", "vdir", listing, folder)
    name = sorted(p.name for p in folder.iterdir())[0]
    gone = os.fork()
    if gone == 0:
        os._exit(0)
    os.waitpid(gone, 0)
    stale = [f".{name}.tmp-{gone}", f".{name}.tmp-{gone}-Ab3dE9", f".other.ics.tmp-{gone}-x1"]
    kept = [f".{name}.tmp-{os.getpid()}-Ab3dE9", f".notes.txt.tmp-{gone}-x1", f".{name}.tmp-{gone}-a.b"]
    for leftover in stale + kept:
        (folder / leftover).write_bytes(b"half written")
    if tvk("export", "--format", "vdir", listing, folder).returncode != 0:
        fault("export failed")
    left = sorted(p.name for p in folder.iterdir() if p.name.startswith("."))
    if left != sorted(kept):
        fault(f"left after the export: {left}, expected {sorted(kept)}")


# A link out of the folder is read like any file the user can read, but a file that is not a
# calendar is never quoted: a link to a secret tells nothing of it.
def check_links_out_of_the_folder():
    secret = WORK / "secret"
    secret.write_bytes(b"root:$y$SECRET-HASH:19000:0:99999:7:::\n")
    os.chmod(secret, 0o600)
    listing = WORK / "list.tvk"
    shutil.copy(FIXTURES / "sample.tvk", listing)
    tvk("export", "--format", "ics", listing, WORK / "elsewhere.ics")
    folder = attacker_folder("planted.vdir")
    plant_link(folder / "a.ics", WORK / "elsewhere.ics")
    env_marker = "environ-SECRET-VALUE"
    ENV["TVK_TEST_MARKER"] = env_marker
    for target in (secret, pathlib.Path("/proc/self/environ")):
        plant_link(folder / "b.ics", target)
        result = tvk("import", "--format", "vdir", folder, WORK / "out.tvk")
        told = result.stderr.decode()
        # Left out with a warning naming it, as a vdir's unreadable file is; never shown.
        if result.returncode != 0 or "SECRET" in told or f"{folder}/b.ics: warning: left out: line 1: not iCalendar" not in told:
            fault(f"a link to {target}: status {result.returncode}, told {told!r}")
        (folder / "b.ics").unlink()
    result = tvk("import", "--format", "vdir", folder, WORK / "out.tvk")
    if result.returncode != 0 or tvk("export", "--format", "json", WORK / "out.tvk").stdout != \
            tvk("export", "--format", "json", listing).stdout:
        fault(f"a link to a calendar outside the folder: {result.stderr.decode()}")


# Control characters of file names, of files' contents and of the command line reach standard
# error escaped.
def check_control_characters():
    calendar = b"BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\n\x1b]0;owned\x07\x1b[2J\r\nEND:VTODO\r\nEND:VCALENDAR\r\n"
    named = WORK / "\x1b[31mred\x07\x9b.ics"
    named.write_bytes(calendar)
    cases = [
        (["show", WORK / "\x1b]0;title\x07\n.tvk"], "\\x1b]0;title\\x07\\x0a.tvk"),
        (["import", "--format", "ics", named, WORK / "out.tvk"], "\\x1b]0;owned\\x07\\x1b[2J"),
        (["import", "--format", "ics", named, WORK / "out.tvk"], "\\x1b[31mred\\x07\\x9b.ics"),
        (["show", "--\x1b[5m", WORK / "list.tvk"], "--\\x1b[5m"),
    ]
    for args, shown in cases:
        told = subprocess.run([TVK, *map(os.fsencode, args)], cwd=WORK, env=ENV, capture_output=True).stderr
        if any(c < 0x20 and c != 0x0A for c in told) or b"\x7f" in told or b"\xc2\x9b" in told \
                or told.count(b"\n") != 1 or os.fsencode(shown) not in told:
            fault(f"tvk {args}: told {told!r}, expected {shown!r} in it")


# An output that is the input, by its own name, a link or a hard link, is refused and the input
# stays as it was.
def check_output_is_input():
    listing = WORK / "same.tvk"
    shutil.copy(FIXTURES / "sample.tvk", listing)
    os.symlink("same.tvk", WORK / "link.pdf")
    os.link(listing, WORK / "hard.ics")
    json_in = WORK / "in.json"
    json_in.write_bytes(tvk("export", "--format", "json", listing).stdout)
    folder = WORK / "list.vdir"
    tvk("export", "--format", "vdir", listing, folder)
    item = sorted(folder.iterdir())[0]
    saved = {p: p.read_bytes() for p in (listing, json_in, item)}
    cases = [
        (["print", listing, "--pdf", listing], listing, listing),
        (["print", listing, "--pdf", "link.pdf"], "link.pdf", listing),
        (["export", "--format", "ics", listing, "hard.ics"], "hard.ics", listing),
        (["export", "--format", "json", listing, f"./{listing.name}"], f"./{listing.name}", listing),
        (["import", "--format", "json", json_in, json_in], json_in, json_in),
        (["import", "--format", "vdir", folder, item], item, item),
    ]
    for args, out, given in cases:
        result = tvk(*args)
        told = result.stderr.decode()
        if result.returncode != 2 or told != f"tvk: {out}: is the input {given} itself; write to another file\n":
            fault(f"tvk {args}: status {result.returncode}, told {told!r}")
        for path, content in saved.items():
            if path.read_bytes() != content:
                fault(f"tvk {args}: {path.name} changed")
                path.write_bytes(content)


# Another user who makes the runtime folder first (a folder, a FIFO), or whose runtime folder the
# user was handed (su without a login), cannot stop the user's edits: the lock goes to a private
# folder in the user's cache.
def check_foreign_runtime_folder():
    listing = WORK / "list.tvk"
    shutil.copy(FIXTURES / "sample.tvk", listing)
    foreign = attacker_folder("foreign-runtime")
    os.mkfifo(WORK / "fifo")
    env = dict(ENV, XDG_CACHE_HOME=str(WORK / "cache"))
    commands = [(dict(env, XDG_RUNTIME_DIR=str(foreign)), []), (dict(env, XDG_RUNTIME_DIR=str(WORK / "fifo")), [])]
    # With no runtime folder at all, the one Qt's programs take in /tmp, put there by another user:
    # planted in a mount namespace of the test's own, so that nothing else on the machine sees it.
    fallback = f"/tmp/runtime-{pwd.getpwuid(os.geteuid()).pw_name}"
    if ROOT and subprocess.run(["unshare", "--mount", "true"]).returncode == 0:
        os.makedirs(fallback, mode=0o700, exist_ok=True)
        unset = {k: v for k, v in env.items() if k != "XDG_RUNTIME_DIR"}
        commands.append((unset, ["unshare", "--mount", "--propagation", "private", "sh", "-c",
                                 f'mount --bind "$0" {fallback} && exec "$@"', str(foreign)]))
    for number, (environment, wrapper) in enumerate(commands, 1):
        result = subprocess.run([*wrapper, TVK, "add", listing, "--task", f"edit {number}"], cwd=WORK,
                                env=environment, capture_output=True)
        if result.returncode != 0:
            fault(f"edit {number}: status {result.returncode}, {result.stderr.decode()}")
    if any(foreign.iterdir()):
        fault(f"something was made in the other user's folder: {list(foreign.iterdir())}")
    locks = WORK / "cache" / "tarvik-runtime" / "tarvik-lists"
    if not locks.is_dir() or len(list(locks.iterdir())) != 1:
        fault("the edits did not share one lock in the cache folder")


# Two lists share UIDs when their tasks are alike: a second list exported into the first one's
# folder is refused, and with --share-folder it removes none of the first list's files.
def check_second_list_in_one_folder():
    first, second = WORK / "first.tvk", WORK / "second.tvk"
    shutil.copy(FIXTURES / "sample.tvk", first)
    shutil.copy(FIXTURES / "sample.tvk", second)
    tvk("delete", "--yes", second, 1)
    tvk("add", second, "--task", "only in the second")
    folder = WORK / "shared.vdir"
    state = lambda: {p.name: p.read_bytes() for p in folder.iterdir()}
    if tvk("export", "--format", "vdir", first, folder).returncode != 0:
        fault("the first export failed")
    before = state()
    result = tvk("export", "--format", "vdir", second, folder)
    if result.returncode != 2 or result.stderr.decode() != f"tvk: {folder}: holds tasks of another list; " \
            "--share-folder exports into it all the same, removing none of their files\n" or state() != before:
        fault(f"a second list's export: status {result.returncode}, {result.stderr.decode()!r}")
    # Through a link the first list is the same list.
    os.symlink("first.tvk", WORK / "link.tvk")
    tvk("delete", "--yes", first, 8)
    if tvk("export", "--format", "vdir", WORK / "link.tvk", folder).returncode != 0 or len(state()) != 7:
        fault(f"the first list again, through a link: {sorted(state())}")
    before = state()
    if tvk("export", "--format", "vdir", "--share-folder", second, folder).returncode != 0:
        fault("--share-folder was refused")
    tvk("export", "--format", "vdir", second, WORK / "alone.vdir")
    expected = set(before) | {p.name for p in (WORK / "alone.vdir").iterdir()}
    if set(state()) != expected:
        fault(f"--share-folder: {sorted(state())}, expected {sorted(expected)}")
    # Files of tvk's that name no list (older exports, a list from a pipe) are never removed.
    piped = WORK / "piped.vdir"
    listing = first.read_bytes()
    runs = [subprocess.run([TVK, "export", "--format", "vdir", *extra, "-", piped], cwd=WORK, env=ENV,
                           input=listing, capture_output=True) for extra in ([], [], ["--share-folder"])]
    if [r.returncode for r in runs] != [0, 2, 0] or len(list(piped.iterdir())) != 7:
        fault(f"piped exports: {[r.returncode for r in runs]}, {[r.stderr for r in runs]}")


# A list that another program cuts short in place while tvk shows it (tvk maps what it reads) is a
# failure told in one line, not a crash.
def check_list_cut_short_while_read():
    items = [{"task": "task number %d of a long list" % i, "note": "", "date": {"month": 1, "day": 1 + i % 28,
              "year": 2027}, "completed": 0, "priority": 0} for i in range(5000)]
    (WORK / "long.json").write_text(json.dumps({"items": items}))
    listed = WORK / "long.tvk"
    made = tvk("import", "--format", "json", WORK / "long.json", listed)
    if made.returncode != 0:
        return fault(f"the long list was not made: {made.stderr.decode()}")
    shown = subprocess.Popen([TVK, "show", listed], cwd=WORK, env=ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    shown.stdout.read(1)  # the rows have begun, from the items read: tvk waits on the full pipe
    os.truncate(listed, 0)
    shown.stdout.read()
    told = shown.stderr.read().decode()
    if shown.wait(timeout=30) != 2 or told != "tvk: a file it was reading was cut short by another program\n":
        fault(f"a list cut short while shown: status {shown.returncode}, {told!r}")


CHECKS = {
    "planted_temporary_links": check_planted_temporary_links,
    "fifos": check_fifos,
    "stale_temporaries": check_stale_temporaries,
    "links_out_of_the_folder": check_links_out_of_the_folder,
    "control_characters": check_control_characters,
    "output_is_input": check_output_is_input,
    "foreign_runtime_folder": check_foreign_runtime_folder,
    "second_list_in_one_folder": check_second_list_in_one_folder,
    "list_cut_short_while_read": check_list_cut_short_while_read,
}

try:
    CHECKS[CHECK]()
finally:
    shutil.rmtree(WORK)
for text in faults:
    print("FAILED:", text, file=sys.stderr)
sys.exit(1 if faults else 0)
