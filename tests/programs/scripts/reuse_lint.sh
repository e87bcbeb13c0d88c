#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Usage: reuse_lint.sh SOURCE_DIR. Lints the licence of every source file. In a git work tree reuse
# leaves out what git ignores; a tree from a source tarball has no .git (or no git to ask), and
# reuse would read the build folders in it too, so it lints a copy without them instead: every
# folder holding a CMakeCache.txt, whatever its name, and Python's caches of the test scripts.
set -euo pipefail
src=$1
if command -v git >/dev/null && git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    exec reuse --root "$src" lint --quiet
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
tar -C "$src" -c --exclude-tag-all=CMakeCache.txt --exclude=__pycache__ . | tar -C "$copy" -x
reuse --root "$copy" lint --quiet
