#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Usage: tvk_edit_test.sh TVK. Fails with the first expectation that does not hold.
set -u
TVK=$1
. "$(dirname "$0")/scripts/tvk_script.sh"
export XDG_CONFIG_HOME="$WORK/config" TZ=America/New_York LANG=en_US.UTF-8
INI="$XDG_CONFIG_HOME/tarvik/TARVIK.INI"

# The tasks of tvk show's rows, which start at column 27.
tasks() { cut -c28- out.txt; }
unchanged() { cmp -s "$1" before.tvk || fail "$1 changed although the command was refused"; }
profile() { mkdir -p "$(dirname "$INI")"; printf '%b' "$1" >"$INI"; }

# A new list: one item, today, Important; an existing file is left alone. tvk writes no profile:
# the list the window opens next stays the user's own.
expect 0 new list.tvk
[ "$(stat -c %s list.tvk)" = 29 ] || fail "a new list is not 29 bytes"
[ -e "$INI" ] && fail "tvk new wrote a profile: $(cat "$INI")"
profile "[Most Recent Trelk List]\nFile=$WORK/mine.tvk\n"
cp "$INI" profile-before
cp list.tvk scratch.tvk
expect 0 add scratch.tvk --task "first"
expect 0 delete scratch.tvk 1 --yes
cmp -s "$INI" profile-before || fail "tvk add changed the profile: $(cat "$INI")"
cp list.tvk before.tvk
expect 2 new list.tvk
has err.txt "already exists"
unchanged list.tvk
expect 2 new tasks.ics
has err.txt "a new list is a list file (.tvk)"
[ -e tasks.ics ] && fail "tvk new wrote tasks.ics"

# Add with every field; wrong fields are told with the program's texts and change nothing.
expect 0 add list.tvk --task "Buy milk" --note $'two\nlines' --date 5/12/1994 --priority urgent
expect 0 show list.tvk
has out.txt " +  5/12/1994 Urgent     Buy milk"
cp list.tvk before.tvk
expect 2 add list.tvk --date 13/1/1994
has err.txt "Please enter a valid month."
expect 2 add list.tvk --task "$(printf 'x%.0s' {1..51})"
has err.txt "Please enter no more than 50 characters."
expect 2 add list.tvk --priority urgentish
unchanged list.tvk

# INDEX counts the file's order even when the profile's auto sort reorders the list.
expect 0 add list.tvk --task zeta
expect 0 add list.tvk --task alpha
profile "[Settings]\nAutoSort=1\nDefSortKey=2\n"
expect 0 complete list.tvk 3
expect 0 show list.tvk
[ "$(tasks)" = "$(printf '\nalpha\nBuy milk\nzeta')" ] || fail "not sorted by task: $(cat out.txt)"
grep -q '^ \* .*zeta$' out.txt || fail "item 3 of the file (zeta) is not the completed one: $(cat out.txt)"
cp list.tvk before.tvk
expect 2 complete list.tvk 5
has err.txt "there is no item 5; the list holds 4 items"
unchanged list.tvk

# --numbered shows, after any sort, the INDEX that delete and modify take.
expect 0 show --numbered --sort task list.tvk
zeta=$(grep 'zeta$' out.txt | awk '{print $1}')
profile "[Settings]\nConfirmDelete=0\n"
cp list.tvk numbered.tvk
expect 0 delete numbered.tvk "$zeta"
expect 0 show numbered.tvk
grep -q zeta out.txt && fail "delete of the index --numbered showed for zeta left zeta: $(cat out.txt)"
[ "$(wc -l <out.txt)" = 3 ] || fail "delete removed more than one item: $(cat out.txt)"

# Modify changes the given fields through the form's rules; an ISO date is read as M/D/Y is.
expect 0 modify numbered.tvk 2 --task "Buy oat milk" --date 1994-05-13 --priority optional
expect 0 show --numbered numbered.tvk
has out.txt "2       5/13/1994 Optional   Buy oat milk"
cp numbered.tvk before.tvk
for refused in "--date 1994-02-30" "--date 2/30/1994" "--task $(printf 'x%.0s' {1..51})" "--priority soon" ""; do
    # shellcheck disable=SC2086 # the options are words
    expect 2 modify numbered.tvk 2 $refused
    unchanged numbered.tvk
done
has err.txt "nothing to change"
expect 2 modify numbered.tvk 9 --task x
has err.txt "tvk: numbered.tvk: there is no item 9; the list holds 3 items"
unchanged numbered.tvk
# With auto sort on, a changed sort field moves the item to its place.
profile "[Settings]\nAutoSort=1\nDefSortKey=2\n"
expect 0 modify numbered.tvk 2 --task Zulu
expect 0 show numbered.tvk
[ "$(tasks)" = "$(printf '\nBuy milk\nZulu')" ] || fail "modify did not re-sort by task: $(cat out.txt)"
cp list.tvk before.tvk

# Delete asks when ConfirmDelete is on: without a terminal it needs --yes.
expect 2 delete list.tvk 1
has err.txt "Are you sure you want to delete the current item from the list?"
unchanged list.tvk
expect 0 delete list.tvk 1 --yes
profile "[Settings]\nConfirmDelete=0\n"
expect 0 delete list.tvk 1
[ -s err.txt ] && fail "asked although ConfirmDelete is off: $(cat err.txt)"

# Purge always asks; an emptied list gets a fresh item; nothing to purge is refused.
expect 0 show list.tvk
[ "$(tasks)" = "$(printf 'Buy milk\nzeta')" ] || fail "Buy milk and the completed zeta should be left: $(cat out.txt)"
cp list.tvk before.tvk
expect 2 purge list.tvk
has err.txt "This command will delete all items that have been marked as completed"
unchanged list.tvk
expect 0 complete list.tvk 1
expect 0 purge list.tvk --yes
expect 0 show list.tvk
[ "$(wc -l <out.txt)" = 1 ] && [ "$(cut -c17- out.txt)" = Important ] || fail "one fresh item should be left: $(cat out.txt)"
expect 2 purge list.tvk --yes
has err.txt "no item is marked completed"

# The 1000-item limit of Add Item.
{
    printf '{"items": ['
    for i in $(seq 1 1000); do
        [ "$i" = 1 ] || printf ','
        printf '{"task": "t%d", "note": "", "date": {"month": 5, "day": 7, "year": 1994}, "completed": 0, "priority": 1}' "$i"
    done
    printf ']}'
} >big.json
expect 0 import --format json big.json big.tvk
cp big.tvk before.tvk
expect 2 add big.tvk
has err.txt "A file cannot have more than 1000 items."
unchanged big.tvk
echo "tvk edit commands: all expectations hold"
