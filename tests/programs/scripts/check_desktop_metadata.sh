#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Installs the programs under a scratch prefix and checks what software centres and menus read:
# the AppStream metadata and its tree (desktop entries, icons), and every desktop entry.
# Usage: check_desktop_metadata.sh BUILD_DIR WORK_DIR
set -eu
build=$1
prefix=$2/prefix
rm -rf "$2"
for component in tarvik oculix; do
  cmake --install "$build" --component "$component" --prefix "$prefix" >/dev/null
done

status=0
for metainfo in "$prefix"/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net --strict "$metainfo" || status=1
done
appstreamcli validate-tree --no-net --strict "$prefix" || status=1

# Hints (such as a screen saver's entry having no main menu category) are advice; warnings and
# errors are faults.
for entry in $(find "$prefix/share/applications" -name '*.desktop' | sort); do
  report=$(desktop-file-validate "$entry" 2>&1) || status=1
  if printf '%s\n' "$report" | grep -E ': (error|warning):'; then status=1; fi
done
exit $status
