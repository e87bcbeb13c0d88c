#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Makes the Debian packages with cpack, checks their contents and dependencies, runs lintian on
# them (no errors, no warnings) and installs them into a scratch root with dpkg, where the
# programs then run.
# Usage: debian_packages_test.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
arch=$(dpkg --print-architecture)
tarvik=$(ls "$work"/out/tarvik_*_"$arch".deb)
oculix=$(ls "$work"/out/oculix_*_"$arch".deb)

# contents: PACKAGE FILE... (a file given as "name -> target" must be that link)
has_files() {
  deb=$1; shift
  dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' >"$work/contents"
  for file in "$@"; do grep -qxF "$file" "$work/contents" || fail "$(basename "$deb") lacks $file"; done
}
has_files "$tarvik" ./usr/bin/tarvik ./usr/bin/tvk ./usr/share/applications/org.tarvik.Tarvik.desktop \
  ./usr/share/dbus-1/services/org.tarvik.Tarvik.service ./usr/share/metainfo/org.tarvik.Tarvik.metainfo.xml \
  ./usr/share/mime/packages/tarvik-mime.xml ./usr/share/icons/hicolor/scalable/apps/org.tarvik.Tarvik.svg \
  ./usr/share/man/man1/tarvik.1.gz ./usr/share/doc/tarvik/copyright \
  "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/tarvik/tvk-commands.so"
has_files "$oculix" ./usr/bin/oculix "./usr/libexec/xscreensaver/oculix -> ../../bin/oculix" \
  ./usr/share/xscreensaver/config/oculix.xml ./usr/share/applications/org.tarvik.Oculix.desktop \
  ./usr/share/metainfo/org.tarvik.Oculix.metainfo.xml ./usr/share/doc/oculix/copyright
if dpkg-deb -c "$tarvik" | grep -q oculix; then fail "tarvik holds Oculix's files"; fi
if dpkg-deb -c "$oculix" | grep -qE 'bin/(tarvik|tvk)|org\.tarvik\.Tarvik|doc/tarvik'; then fail "oculix holds Tarvik's files"; fi

# dependencies: the libraries each program links, read by dpkg-shlibdeps
depends_on() {
  deps=$(dpkg-deb -f "$1" Depends); shift
  for package in "$@"; do
    printf '%s\n' "$deps" | grep -qE "(^|, )$package( |,|$)" || fail "no dependency on $package: $deps"
  done
}
depends_on "$tarvik" libqt6widgets6 libqt6printsupport6 libqt6dbus6 'libicu[0-9]+' 'libical[0-9]+' libsystemd0 libc6
depends_on "$oculix" libqt6widgets6 'libsodium[0-9]+' libx11-6 libc6
[ "$(dpkg-deb -f "$tarvik" Recommends)" = qt6-wayland ] || fail "tarvik does not recommend qt6-wayland"
[ "$(dpkg-deb -f "$oculix" Suggests)" = xscreensaver ] || fail "oculix does not suggest xscreensaver"

# lintian leaves its databases (mldbm-elf-*) in TMPDIR, so it gets one that goes with $work.
mkdir "$work/tmp"
TMPDIR="$work/tmp" lintian --fail-on error,warning "$tarvik" "$oculix" >"$work/lintian.log" 2>&1 ||
  { grep -v 'running with root privileges' "$work/lintian.log"; fail "lintian found errors or warnings"; }

# A scratch root with an empty package database; the libraries come from this system.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
as_user=""
[ "$(id -u)" -eq 0 ] || as_user=--force-not-root
dpkg --root="$root" --log="$work/dpkg.log" --force-depends $as_user -i "$tarvik" "$oculix" >"$work/dpkg.out" 2>&1 ||
  { cat "$work/dpkg.out"; fail "dpkg --root -i"; }
dpkg --root="$root" -s tarvik oculix | grep -c '^Status: install ok installed$' | grep -qx 2 || fail "not installed"
"$root/usr/bin/tarvik" --version | grep -qx 'Tarvik [0-9]*\.[0-9]*' || fail "tarvik --version"
"$root/usr/bin/tvk" --version | grep -q '^tvk ' || fail "tvk --version, from its installed commands"
"$root/usr/libexec/xscreensaver/oculix" --version | grep -q '^Oculix ' || fail "oculix through XScreenSaver's link"
grep -qx 'Exec=/usr/bin/tarvik -e' "$root/usr/share/dbus-1/services/org.tarvik.Tarvik.service" || fail "service Exec"
