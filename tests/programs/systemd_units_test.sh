#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# The daily reminder's user units as installed: systemd-analyze finds nothing to say about them,
# and the installed tvk is what they start. Nothing is enabled by the install.
# Usage: systemd_units_test.sh BUILD_DIR
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
cmake --install "$1" --component tarvik --prefix "$work/prefix" >/dev/null || fail "install failed"
units=$work/prefix/lib/systemd/user
grep -qx "ExecStart=$work/prefix/bin/tvk remind --wait" "$units/tarvik-remind.service" || fail "ExecStart: $(cat "$units/tarvik-remind.service")"
[ -z "$(find "$work/prefix" -path '*.wants*')" ] || fail "the install enables a unit"
mkdir -m 700 "$work/runtime"
# MANPATH: the units name the installed manual page.
said=$(MANPATH="$work/prefix/share/man" XDG_RUNTIME_DIR="$work/runtime" systemd-analyze --user verify "$units/tarvik-remind.timer" "$units/tarvik-remind.service" 2>&1) ||
    fail "systemd-analyze: $said"
[ -z "$said" ] || fail "systemd-analyze: $said"
echo "tarvik-remind units: all expectations hold"
