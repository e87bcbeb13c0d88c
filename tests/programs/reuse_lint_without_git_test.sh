#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Usage: reuse_lint_without_git_test.sh SOURCE_DIR. The licence lint of a tree as a source tarball
# gives it, with no .git and no git installed, and build folders inside: what is built there, or
# cached by Python, is no source, while a source file without a licence still fails.
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

mkdir "$work/bin"
for program in /usr/bin/*; do
    case $(basename "$program") in git | git-*) ;; *) ln -s "$program" "$work/bin/" ;; esac
done
tree=$work/tarvik-oculix
mkdir "$tree"
tar -C "$src" -c --exclude=./.git --exclude-tag-all=CMakeCache.txt . | tar -C "$tree" -x
for build in build build-sanitizers; do
    mkdir -p "$tree/$build/tarvik"
    echo "# This is the CMakeCache file." >"$tree/$build/CMakeCache.txt"
    echo "int main() {}" >"$tree/$build/tarvik/generated.cpp"
done
# What running the test scripts leaves: Python's caches of their modules.
mkdir -p "$tree/tests/programs/__pycache__"
echo "cache" >"$tree/tests/programs/__pycache__/atspi_tree.cpython-311.pyc"
lint() { env PATH="$work/bin" bash "$tree/tests/programs/scripts/reuse_lint.sh" "$tree" >"$work/lint.txt" 2>&1; }

lint || fail "the lint failed on a tree without git: $(cat "$work/lint.txt")"
echo "int main() {}" >"$tree/tarvik/unlicensed.cpp"
lint && fail "the lint passed a source file without a licence"
exit 0
