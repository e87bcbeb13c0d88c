#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Usage: tvk_lock_test.sh TVK. Edits of one list at the same moment wait for each other: none is
# lost, and an edit that waits too long gives up with a message and changes nothing.
set -u
TVK=$1
WORK=$(mktemp -d)
trap 'kill $HOLDER 2>/dev/null; rm -rf "$WORK"' EXIT
HOLDER=
cd "$WORK"
mkdir -m 700 runtime
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime" TZ=UTC LANG=C.UTF-8

fail() { echo "FAILED: $*" >&2; exit 1; }
count() { "$TVK" show list.tvk | wc -l; }

"$TVK" new list.tvk || fail "tvk new failed"
rounds=200
for ((i = 1; i <= rounds; i++)); do
    "$TVK" add list.tvk --task "a$i" & a=$!
    "$TVK" add list.tvk --task "b$i" & b=$!
    wait $a || fail "round $i: the first add failed"
    wait $b || fail "round $i: the second add failed"
done
[ "$(count)" = $((1 + 2 * rounds)) ] || fail "items were lost: $(count) of $((1 + 2 * rounds))"
ls -A | grep -q tmp && fail "a temporary was left: $(ls -A)"
[ "$(ls -A)" = "$(printf 'list.tvk\nruntime')" ] || fail "something appeared beside the list: $(ls -A)"

# A stuck editor holds the lock; the next edit gives up in the bounded time and writes nothing.
lock=$(ls "$XDG_RUNTIME_DIR"/tarvik-lists/*.lock)
[ "$(echo "$lock" | wc -l)" = 1 ] || fail "one list, not one lock file: $lock"
(exec 9>>"$lock" && flock 9 && exec sleep 60) & HOLDER=$!
for _ in $(seq 300); do flock -n "$lock" true || break; sleep 0.1; done
flock -n "$lock" true && fail "the stuck editor did not get the lock"
cp list.tvk before.tvk
start=$(date +%s)
"$TVK" add list.tvk --task late 2>err.txt </dev/null && fail "an add went through a held lock"
took=$(($(date +%s) - start))
grep -qF "list.tvk
is being changed by another program. Please try again later." err.txt || fail "no message: $(cat err.txt)"
cmp -s list.tvk before.tvk || fail "the list changed"
[ "$took" -ge 9 ] && [ "$took" -le 20 ] || fail "gave up after ${took}s"
"$TVK" show list.tvk >/dev/null || fail "tvk show waited for the lock"
kill $HOLDER
wait $HOLDER 2>/dev/null
# Through a link the list is the same and so is its lock.
ln -s list.tvk link.tvk
"$TVK" add link.tvk --task free || fail "the lock stayed after its holder ended"
[ "$(ls "$XDG_RUNTIME_DIR"/tarvik-lists)" = "$(basename "$lock")" ] || fail "a link has a lock of its own"
# A vdir folder has one lock for all its task files: two edits of one task at once wait for each
# other instead of one finding the file changed under it.
mkdir folder
"$TVK" add folder --task shared || fail "tvk add to a folder failed"
for ((i = 1; i <= 50; i++)); do
    "$TVK" modify folder 1 --note "a$i" & a=$!
    "$TVK" modify folder 1 --priority urgent & b=$!
    wait $a || fail "folder round $i: the first modify failed"
    wait $b || fail "folder round $i: the second modify failed"
done
[ "$(ls -A folder | wc -l)" = 1 ] || fail "the folder holds $(ls -A folder)"
[ "$(ls "$XDG_RUNTIME_DIR"/tarvik-lists | wc -l)" = 2 ] || fail "a folder's files have locks of their own"
exit 0
