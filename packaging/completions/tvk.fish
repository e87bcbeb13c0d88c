# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# fish completion for tvk: commands, their options and values, and lists (.tvk and .ics files,
# and folders, which may be vdir task lists).

set -l commands show remind print export import new add modify complete delete purge versions restore
complete -c tvk -f
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -a show -d 'the items as the list window shows them'
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -a remind -d 'notify of what is due today'
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -a print -d 'the list or an item as PDF'
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -a export -d 'the list as JSON, iCalendar or a vdir folder'
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -a import -d 'a list from JSON, iCalendar or a vdir folder'
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -a new -d 'a new list'
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -a add -d 'a new item'
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -a modify -d 'change an item'
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -a complete -d 'toggle the completed mark of an item'
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -a delete -d 'delete an item'
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -a purge -d 'delete every completed item'
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -a versions -d 'the earlier versions kept of a list'
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -a restore -d 'put an earlier version back'
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -l help -d 'the usage'
complete -c tvk -n "not __fish_seen_subcommand_from $commands" -l version -d 'the version'

# Lists (list files, iCalendar files, folders) wherever a command takes one.
function __tvk_lists
    for path in (__fish_complete_path (commandline -ct))
        set -l name (string split -f1 \t -- $path)
        string match -q -r '(\.tvk|\.ics|/)$' -- $name; and echo $name
    end
end
complete -c tvk -n "__fish_seen_subcommand_from $commands" -a '(__tvk_lists)'

set -l searching "__fish_seen_subcommand_from show print"
complete -c tvk -n $searching -l task -x -d 'the task contains TEXT'
complete -c tvk -n $searching -l note -x -d 'the note contains TEXT'
complete -c tvk -n $searching -l case -d 'tell capitals from small letters'
complete -c tvk -n $searching -l whole-word -d 'the text stands as a whole word'
complete -c tvk -n $searching -l priorities -x -a 'urgent important optional' -d 'comma-separated priorities'
complete -c tvk -n $searching -l today -d 'dated today'
complete -c tvk -n $searching -l this-week -d 'dated this week'
complete -c tvk -n $searching -l this-month -d 'dated this month'
complete -c tvk -n $searching -l from -x -d 'from the date'
complete -c tvk -n $searching -l to -x -d 'to the date'
complete -c tvk -n $searching -l sort -x -a 'date priority task' -d 'sort first'
complete -c tvk -n "__fish_seen_subcommand_from show" -l numbered -d 'the INDEX of each item'
complete -c tvk -n "__fish_seen_subcommand_from show" -l format -x -a json -d 'the shape'
complete -c tvk -n "__fish_seen_subcommand_from show" -l due -d 'only the items due today'
complete -c tvk -n "__fish_seen_subcommand_from show" -l version -x -d 'an earlier version, numbered as tvk versions does'
complete -c tvk -n "__fish_seen_subcommand_from remind" -l print -d 'write the reminders as lines'
complete -c tvk -n "__fish_seen_subcommand_from remind" -l wait -d 'stay until the notifications close'
complete -c tvk -n "__fish_seen_subcommand_from print" -l item -x -d 'the item to print'
complete -c tvk -n "__fish_seen_subcommand_from print" -l pdf -r -F -d 'the PDF to write'
complete -c tvk -n "__fish_seen_subcommand_from export import" -l format -x -a 'json ics vdir' -d 'the format'
complete -c tvk -n "__fish_seen_subcommand_from export import" -F
complete -c tvk -n "__fish_seen_subcommand_from export" -l share-folder -d 'export into a folder that holds another list too'
complete -c tvk -n "__fish_seen_subcommand_from add modify" -l task -x -d 'the task'
complete -c tvk -n "__fish_seen_subcommand_from add modify" -l note -x -d 'the note'
complete -c tvk -n "__fish_seen_subcommand_from add modify" -l date -x -d 'the date, M/D/Y or YYYY-MM-DD'
complete -c tvk -n "__fish_seen_subcommand_from add modify" -l priority -x -a 'urgent important optional none' -d 'the priority'
complete -c tvk -n "__fish_seen_subcommand_from delete purge" -l yes -d 'answer the question with Yes'
