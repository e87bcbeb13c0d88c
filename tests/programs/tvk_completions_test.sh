#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Usage: tvk_completions_test.sh BUILD_DIR BASH_DIR ZSH_DIR FISH_DIR. Installs the tarvik component
# under a scratch prefix and has bash, zsh and fish load tvk's completions from where they land.
set -u
BUILD=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
cmake --install "$BUILD" --component tarvik --prefix "$WORK/prefix" >/dev/null || fail "install failed"
BASH_FILE=$WORK/prefix/$2/tvk
ZSH_DIR=$WORK/prefix/$3
FISH_FILE=$WORK/prefix/$4/tvk.fish
mkdir "$WORK/here" "$WORK/here/folder" && cd "$WORK/here" && touch list.tvk notes.txt tasks.ics

# bash: command, option, option value and file completion, as bash-completion runs it.
bash_completes() {
    bash -c 'source /usr/share/bash-completion/bash_completion && source "$1" && shift &&
        COMP_WORDS=("$@") && COMP_CWORD=$(($# - 1)) && COMP_LINE="$*" && COMP_POINT=${#COMP_LINE} &&
        _tvk && echo "${COMPREPLY[*]}"' _ "$BASH_FILE" "$@"
}
[ "$(bash_completes tvk mo)" = modify ] || fail "bash: tvk mo -> $(bash_completes tvk mo)"
[ "$(bash_completes tvk res)" = restore ] || fail "bash: tvk res -> $(bash_completes tvk res)"
[ "$(bash_completes tvk show --so)" = --sort ] || fail "bash: --so"
[ "$(bash_completes tvk show --sort "")" = "date priority task" ] || fail "bash: --sort values"
[ "$(bash_completes tvk import --format "")" = "json ics vdir" ] || fail "bash: --format values"
[ "$(bash_completes tvk show "")" = "list.tvk tasks.ics folder" ] || fail "bash: files: $(bash_completes tvk show "")"

# zsh: compinit finds _tvk in the vendor folder and binds it to tvk.
[ "$(zsh -fc 'fpath=("$1" $fpath); autoload -U compinit; compinit -u -D; print -r -- $_comps[tvk];
    autoload +X _tvk && print loaded' _ "$ZSH_DIR")" = "$(printf '_tvk\nloaded')" ] || fail "zsh: _tvk not loaded"

# fish: the same completions through its own engine.
fish_completes() { fish --no-config -c 'source $argv[1]; complete -C"$argv[2]"' "$FISH_FILE" "$1" | cut -f1 | tr '\n' ' '; }
[ "$(fish_completes "tvk mo")" = "modify " ] || fail "fish: tvk mo -> $(fish_completes "tvk mo")"
[ "$(fish_completes "tvk ver")" = "versions " ] || fail "fish: tvk ver -> $(fish_completes "tvk ver")"
[ "$(fish_completes "tvk add list.tvk --priority ")" = "important none optional urgent " ] || fail "fish: priorities"
[ "$(fish_completes "tvk show ")" = "folder/ list.tvk tasks.ics " ] || fail "fish: files: $(fish_completes "tvk show ")"
echo "tvk completions: all expectations hold"
