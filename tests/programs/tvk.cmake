# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# tvk run on the fixtures: a table of command lines with their exit status, output and messages,
# then the scripted checks (JSON round trip of every readable fixture, import refusals, the
# date windows of today).
set(_tvk_scripts ${CMAKE_CURRENT_LIST_DIR}/scripts)
set(_tvk_expected ${CMAKE_CURRENT_LIST_DIR}/tvk)
set(_tvk_fixtures ${PROJECT_SOURCE_DIR}/tests/fixtures)
set(_tvk_work ${CMAKE_CURRENT_BINARY_DIR}/tvk-work)
set(_tvk_environment "TZ=America/New_York;LANG=en_US.UTF-8;LC_ALL=;LC_COLLATE=;XDG_CONFIG_HOME=${_tvk_work}/config")

# tvk_case(NAME EXIT status ARGS words... [STDOUT file-in-tests/programs/tvk] [STDERR text] [ANY_STDOUT])
function(tvk_case name)
  cmake_parse_arguments(ARG "ANY_STDOUT" "EXIT;STDOUT;STDERR" "ARGS" ${ARGN})
  list(JOIN ARG_ARGS "|" _args)
  set(_defs -DTVK=$<TARGET_FILE:tvk> -DFIXTURES=${_tvk_fixtures} "-DARGS=${_args}" -DEXIT=${ARG_EXIT})
  if(ARG_STDOUT)
    list(APPEND _defs -DSTDOUT_FILE=${_tvk_expected}/${ARG_STDOUT})
  endif()
  if(DEFINED ARG_STDERR)
    list(APPEND _defs "-DSTDERR=${ARG_STDERR}")
  endif()
  if(ARG_ANY_STDOUT)
    list(APPEND _defs -DANY_STDOUT=ON)
  endif()
  add_test(NAME tvk.${name} COMMAND ${CMAKE_COMMAND} ${_defs} -P ${_tvk_scripts}/run_tvk.cmake)
  set_tests_properties(tvk.${name} PROPERTIES ENVIRONMENT "${_tvk_environment}")
endfunction()

set(_no_items "There were no items found which match your search parameters.")

# Rows, sorting and the marks.
tvk_case(show_file_order EXIT 0 ARGS show sample.tvk STDOUT sample_file_order.txt)
tvk_case(show_sort_date EXIT 0 ARGS show --sort date sample.tvk STDOUT sample_by_date.txt)
tvk_case(show_sort_priority EXIT 0 ARGS show sample.tvk --sort=priority STDOUT sample_by_priority.txt)
tvk_case(show_sort_task EXIT 0 ARGS show --sort task sample.tvk STDOUT sample_by_task.txt)
tvk_case(show_odd_values EXIT 0 ARGS show odd_values.tvk STDOUT odd_values_rows.txt)
tvk_case(show_long_texts EXIT 0 ARGS show task_255.tvk STDOUT task_255_rows.txt)
tvk_case(show_numbered_keeps_file_index EXIT 0 ARGS show --numbered --sort task sample.tvk
  STDOUT sample_numbered_by_task.txt)
tvk_case(show_numbered_by_date EXIT 0 ARGS show --numbered --sort date sample.tvk STDOUT sample_numbered_by_date.txt)
tvk_case(show_json_of_the_shown EXIT 0 ARGS show --format json --sort date --priorities urgent sample.tvk
  STDOUT sample_urgent_by_date.json)

# Search options.
tvk_case(search_task_any_case EXIT 0 ARGS show --task CALL sample.tvk STDOUT sample_call.txt)
tvk_case(search_task_with_case EXIT 1 ARGS show --task CALL --case sample.tvk STDERR "tvk: sample.tvk: ${_no_items}\n")
tvk_case(search_whole_word_first_place EXIT 0 ARGS show --whole-word --task the sample.tvk STDOUT sample_whole_the.txt)
tvk_case(search_note EXIT 0 ARGS show --note café sample.tvk STDOUT sample_note_cafe.txt)
tvk_case(search_priorities EXIT 0 ARGS show --priorities urgent,optional --sort date sample.tvk
  STDOUT sample_urgent_optional.txt)
tvk_case(search_range EXIT 0 ARGS show --from 3/1/2026 --to 3/31/2026 sample.tvk STDOUT sample_march.txt)
tvk_case(search_range_iso EXIT 0 ARGS show --from 2026-03-01 --to 2026-03 sample.tvk STDOUT sample_march.txt)
tvk_case(search_bad_iso_day EXIT 2 ARGS show --from 2026-02-30 sample.tvk
  STDERR "tvk: --from 2026-02-30: Please enter a valid day.\n")
tvk_case(search_open_day_excludes_month EXIT 0 ARGS show --from 3//2026 sample.tvk STDOUT sample_from_march_unset_day.txt)
tvk_case(search_empty_list EXIT 1 ARGS show empty_list.tvk STDERR "tvk: empty_list.tvk: ${_no_items}\n")
tvk_case(search_bad_day EXIT 2 ARGS show --to 2/29/2026 sample.tvk STDERR "tvk: --to 2/29/2026: Please enter a valid day.\n")
tvk_case(search_bad_month EXIT 2 ARGS show --from 13/1/2026 sample.tvk STDERR "tvk: --from 13/1/2026: Please enter a valid month.\n")
tvk_case(search_bad_year EXIT 2 ARGS show --from 1/1/10000 sample.tvk
  STDERR "tvk: --from 1/1/10000: Please enter a valid year. (Only 4 digits are allowed.)\n")
tvk_case(search_reversed_range EXIT 2 ARGS show --from 4/1/2026 --to 3/1/2026 sample.tvk
  STDERR "tvk: --from 4/1/2026 --to 3/1/2026: Please enter a valid date range. If you only want one date, enter the same date in both the \"From\" area and the \"To\" area.\n")

# Damaged and unreadable files: the program's message and nothing on standard output.
foreach(_damaged empty_file cut_in_text wrong_class_name name_length_64 tag_0000 back_reference class_ref_8002)
  set(_bad_format "tvk: ${_damaged}.tvk: Unexpected file format.\n")
  tvk_case(show_${_damaged} EXIT 2 ARGS show ${_damaged}.tvk STDERR "${_bad_format}")
  tvk_case(export_${_damaged} EXIT 2 ARGS export --format json ${_damaged}.tvk STDERR "${_bad_format}")
endforeach()
tvk_case(show_schema_1 EXIT 2 ARGS show schema_1.tvk
  STDERR "tvk: schema_1.tvk: Tarvik 2.00 cannot read files created using Tarvik 1.00. Unexpected file format.\n")
tvk_case(show_missing_file EXIT 2 ARGS show missing.tvk
  STDERR "tvk: missing.tvk: Cannot find this file. Please verify that the correct path and file name are given.\n")
# A folder is a vdir; one without task files is an empty list.
tvk_case(show_folder EXIT 1 ARGS show . STDERR "tvk: .: There were no items found which match your search parameters.\n")

# Command lines that do not fit.
tvk_case(help EXIT 0 ARGS --help ANY_STDOUT)
add_test(NAME tvk.version COMMAND tvk --version)
set_tests_properties(tvk.version PROPERTIES
  PASS_REGULAR_EXPRESSION "^tvk \\(Tarvik ${PROJECT_DISPLAY_VERSION}\\)\nLicense: MIT\n$")
tvk_case(unknown_command EXIT 2 ARGS frobnicate STDERR "tvk: unknown command frobnicate (see tvk --help)\n")
tvk_case(unknown_option EXIT 2 ARGS show --colour sample.tvk
  STDERR "tvk show: unknown option --colour (see tvk --help)\n")
tvk_case(bad_sort_key EXIT 2 ARGS show --sort size sample.tvk
  STDERR "tvk show: --sort takes date, priority or task (see tvk --help)\n")
tvk_case(bad_priority_word EXIT 2 ARGS show --priorities urgent,soon sample.tvk
  STDERR "tvk show: --priorities takes urgent, important and optional, separated by commas (see tvk --help)\n")
tvk_case(two_date_modes EXIT 2 ARGS show --today --from 1/1/2026 sample.tvk
  STDERR "tvk show: --today, --this-week, --this-month and a range exclude one another (see tvk --help)\n")
tvk_case(date_without_slashes EXIT 2 ARGS show --from 2026 sample.tvk
  STDERR "tvk show: --from takes a date as M/D/Y, any part of it may be empty, or as YYYY-MM-DD (see tvk --help)\n")
# tvk print takes the same search options and names itself in their messages.
tvk_case(print_bad_priority_word EXIT 2 ARGS print --priorities soon sample.tvk --pdf out.pdf
  STDERR "tvk print: --priorities takes urgent, important and optional, separated by commas (see tvk --help)\n")
tvk_case(print_date_without_slashes EXIT 2 ARGS print --to 2026 sample.tvk --pdf out.pdf
  STDERR "tvk print: --to takes a date as M/D/Y, any part of it may be empty, or as YYYY-MM-DD (see tvk --help)\n")
tvk_case(numbered_json EXIT 2 ARGS show --numbered --format json sample.tvk
  STDERR "tvk show: --numbered is for rows, not for --format json (see tvk --help)\n")
tvk_case(export_without_format EXIT 2 ARGS export sample.tvk
  STDERR "tvk export: --format json, ics or vdir is needed (see tvk --help)\n")
tvk_case(export_other_format EXIT 2 ARGS export --format csv sample.tvk
  STDERR "tvk export: --format takes json, ics or vdir (see tvk --help)\n")
tvk_case(missing_file_argument EXIT 2 ARGS show --sort date STDERR "tvk show: expected FILE (see tvk --help)\n")

tvk_case(import_into_missing_folder EXIT 2 ARGS import --format json ../programs/tvk/odd_values.json missing/out.tvk
  STDERR "tvk: missing/out.tvk: Cannot find this file. Please verify that the correct path and file name are given.\n")
tvk_case(import_missing_json EXIT 2 ARGS import --format json missing.json out.tvk
  STDERR "tvk: missing.json: No such file or directory\n")
tvk_case(export_odd_values EXIT 0 ARGS export --format json odd_values.tvk STDOUT odd_values.json)

# Every fixture that reads and holds nothing the writer would not write again.
set(_tvk_canonical sample empty_list one_item two_items task_254 task_255 note_300 odd_values)
list(TRANSFORM _tvk_canonical APPEND .tvk)
add_test(NAME tvk.json_round_trip_is_byte_identical
  COMMAND ${CMAKE_COMMAND} -DTVK=$<TARGET_FILE:tvk> -DFIXTURES=${_tvk_fixtures} -DWORK=${_tvk_work}/round-trip
          "-DFILES=${_tvk_canonical}" -P ${_tvk_scripts}/check_tvk_round_trip.cmake)
add_test(NAME tvk.import_refusals_write_nothing
  COMMAND ${CMAKE_COMMAND} -DTVK=$<TARGET_FILE:tvk> -DWORK=${_tvk_work}/refusals
          -P ${_tvk_scripts}/check_tvk_import_refusals.cmake)
add_test(NAME tvk.date_windows_of_today
  COMMAND ${CMAKE_COMMAND} -DTVK=$<TARGET_FILE:tvk> -DWORK=${_tvk_work}/today
          -P ${_tvk_scripts}/check_tvk_date_windows.cmake)
set_tests_properties(tvk.json_round_trip_is_byte_identical tvk.import_refusals_write_nothing
  tvk.date_windows_of_today PROPERTIES ENVIRONMENT "${_tvk_environment}")
