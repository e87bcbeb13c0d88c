# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# --today, --this-week and --this-month narrow to the windows around the real today: an item
# dated today passes them all, one dated long ago none.
# Usage: cmake -DTVK=exe -DWORK=dir -P check_tvk_date_windows.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
string(TIMESTAMP _month "%m")
string(TIMESTAMP _day "%d")
string(TIMESTAMP _year "%Y")
math(EXPR _month "${_month}")
math(EXPR _day "${_day}")
file(WRITE "${WORK}/in.json" "{\"items\": [
  {\"task\": \"Long ago\", \"note\": \"\", \"date\": {\"month\": 1, \"day\": 1, \"year\": 1990}, \"completed\": 0, \"priority\": 1},
  {\"task\": \"Today\", \"note\": \"\", \"date\": {\"month\": ${_month}, \"day\": ${_day}, \"year\": ${_year}}, \"completed\": 0, \"priority\": 1}]}")
execute_process(COMMAND "${TVK}" import --format json in.json today.tvk WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE _rc ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "import failed: ${_err}")
endif()
set(_faults "")
foreach(_window --today --this-week --this-month)
  execute_process(COMMAND "${TVK}" show ${_window} today.tvk WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0 OR NOT _out MATCHES "^ +[0-9]+/[0-9]+/[0-9]+ Important  Today\n$")
    string(APPEND _faults "\n  ${_window}: status ${_rc}: ${_out}${_err}")
  endif()
endforeach()
if(NOT _faults STREQUAL "")
  message(FATAL_ERROR "Date windows:${_faults}")
endif()
