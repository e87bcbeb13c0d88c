# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# bash completion for tvk: commands, their options and values, and lists (.tvk and .ics files,
# and folders, which may be vdir task lists).

_tvk() {
    local cur prev words cword
    _init_completion || return

    local commands="show remind print export import new add modify complete delete purge versions restore"
    if ((cword == 1)); then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local search="--task --note --case --whole-word --priorities --today --this-week --this-month --from --to"
    local options
    case ${words[1]} in
        show) options="--sort --numbered --format --due --version $search" ;;
        remind) options="--print --wait" ;;
        print) options="--item --sort --pdf $search" ;;
        export) options="--format --share-folder" ;;
        import) options="--format" ;;
        add | modify) options="--task --note --date --priority" ;;
        delete | purge) options="--yes" ;;
        *) options="" ;;
    esac

    case $prev in
        --sort) COMPREPLY=($(compgen -W "date priority task" -- "$cur")); return ;;
        --priority) COMPREPLY=($(compgen -W "urgent important optional none" -- "$cur")); return ;;
        --priorities) COMPREPLY=($(compgen -W "urgent important optional" -- "$cur")); return ;;
        --format)
            if [[ ${words[1]} == show ]]; then
                COMPREPLY=($(compgen -W "json" -- "$cur"))
            else
                COMPREPLY=($(compgen -W "json ics vdir" -- "$cur"))
            fi
            return ;;
        --pdf) _filedir pdf; return ;;
        --task | --note | --date | --from | --to | --item | --version) return ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    # Other files are offered where the format says what they are; lists everywhere else.
    local format="" i
    for ((i = 2; i < cword; i++)); do
        [[ ${words[i]} == --format ]] && format=${words[i + 1]}
    done
    case $format in
        ics) _filedir '@(ics|tvk)' ;;
        vdir) _filedir -d; _filedir tvk ;;
        json) _filedir '@(json|tvk)' ;;
        *) _filedir '@(tvk|ics)' ;;
    esac
}
complete -F _tvk tvk
