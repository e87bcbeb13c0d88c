#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Usage: tvk_versions_test.sh TVK FIXTURES. The earlier versions that tvk's edits keep, listed,
# shown and restored byte for byte, and a state folder that cannot take them.
set -u
TVK=$1
FIXTURES=$2
. "$(dirname "$0")/scripts/tvk_script.sh"
export XDG_CONFIG_HOME="$WORK/config" XDG_STATE_HOME="$WORK/state" TZ=UTC LANG=C.UTF-8
line() { sed -n "${2}p" "$1"; }

cp "$FIXTURES/sample.tvk" list.tvk
cp list.tvk v-original.tvk
expect 1 versions list.tvk
has err.txt "no earlier version"

# Each edit keeps the list it replaces, once; a refused edit keeps nothing.
expect 0 complete list.tvk 1 && cp list.tvk v-completed.tvk
expect 0 purge --yes list.tvk && cp list.tvk v-purged.tvk
expect 2 purge list.tvk
expect 0 import --format json <("$TVK" export --format json v-original.tvk) list.tvk
cmp -s list.tvk v-original.tvk || fail "the import did not write the original back"
expect 0 versions list.tvk
[ "$(wc -l <out.txt)" = 3 ] || fail "three versions expected: $(cat out.txt)"
line out.txt 1 | grep -q '^1  .*  tvk import .* 5 items  3 added$' || fail "import's line: $(line out.txt 1)"
line out.txt 2 | grep -q '^2  .*  tvk purge .* 8 items  1 changed$' || fail "purge's line: $(line out.txt 2)"
line out.txt 3 | grep -q '^3  .*  tvk complete .* 8 items  the same as now$' || fail "complete's line: $(line out.txt 3)"

# Shown and restored byte for byte; the restore keeps what it replaced.
expect 0 show --version 2 list.tvk
cmp -s out.txt <("$TVK" show v-completed.tvk) || fail "show --version 2 is not the completed list"
expect 0 restore list.tvk 2 copy.tvk
cmp -s copy.tvk v-completed.tvk || fail "restore to OUT is not byte for byte"
cmp -s list.tvk v-original.tvk || fail "restore to OUT changed the list"
expect 0 restore list.tvk 3 -
cmp -s out.txt v-original.tvk || fail "restore to standard output"
expect 0 restore list.tvk 1
cmp -s list.tvk v-purged.tvk || fail "restore 1 is not the purged list"
expect 0 versions list.tvk
line out.txt 1 | grep -q '^1  .*  tvk restore ' || fail "the restore kept no version: $(cat out.txt)"
expect 0 restore list.tvk 1
cmp -s list.tvk v-original.tvk || fail "restoring the restore's version did not undo it"
for n in 0 9 x; do
    expect 2 restore list.tvk $n
    has err.txt "there is no version $n"
done

# A link shares the list's versions; a list of the same name elsewhere has its own.
ln -s list.tvk link.tvk
mkdir other && cp "$FIXTURES/two_items.tvk" other/list.tvk
expect 0 versions link.tvk
cmp -s out.txt <("$TVK" versions list.tvk) || fail "the link lists other versions"
expect 1 versions other/list.tvk
expect 0 complete other/list.tvk 1
expect 0 versions other/list.tvk
[ "$(wc -l <out.txt)" = 1 ] || fail "the other list shares versions: $(cat out.txt)"

# Private, and nothing beside the list.
[ "$(stat -c %a state/tarvik/versions)" = 700 ] || fail "the versions folder is not 0700"
find state/tarvik/versions -type f -not -perm 600 | grep -q . && fail "a kept file is not 0600"
[ "$(ls -A other)" = list.tvk ] || fail "something appeared beside the list: $(ls -A other)"

# A damaged version is refused whole.
folder=$(dirname "$(grep -lxF "$(realpath list.tvk)" state/tarvik/versions/*/list)")
for f in "$folder"/0*; do printf 'broken' >"$f"; done
cp list.tvk before.tvk
expect 2 restore list.tvk 1
cmp -s list.tvk before.tvk || fail "a damaged version was restored"

# A state folder that cannot be used: the edit goes through, with one warning.
printf 'x' >state-file
XDG_STATE_HOME=$WORK/state-file expect 0 complete list.tvk 1
has err.txt "earlier version could not be kept"
[ "$(wc -l <err.txt)" = 1 ] || fail "more than one warning: $(cat err.txt)"
echo "all passed"
