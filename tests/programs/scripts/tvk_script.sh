# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that run tvk as a user does, with TVK set: a scratch folder to work in,
# removed at the end, and the checks they share.
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

fail() { echo "FAILED: $*" >&2; exit 1; }
# expect STATUS COMMAND...: runs tvk with stdin from /dev/null, keeps stdout and stderr.
expect() {
    local want=$1; shift
    "$TVK" "$@" </dev/null >out.txt 2>err.txt
    local got=$?
    [ "$got" = "$want" ] || fail "tvk $* exited $got, not $want: $(cat err.txt)"
}
has() { grep -qF -- "$2" "$1" || fail "$1 lacks \"$2\": $(cat "$1")"; }
