# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Every readable list file exported to JSON and imported again is the same file, byte for byte.
# Usage: cmake -DTVK=exe -DFIXTURES=dir -DWORK=dir -DFILES="a.tvk;b.tvk" -P check_tvk_round_trip.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(_faults "")
foreach(_name IN LISTS FILES)
  execute_process(COMMAND "${TVK}" export --format json "${FIXTURES}/${_name}"
    RESULT_VARIABLE _rc OUTPUT_FILE "${WORK}/${_name}.json" ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    string(APPEND _faults "\n  ${_name}: export failed (${_rc}): ${_err}")
    continue()
  endif()
  execute_process(COMMAND "${TVK}" import --format json "${WORK}/${_name}.json" "${WORK}/${_name}"
    RESULT_VARIABLE _rc ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    string(APPEND _faults "\n  ${_name}: import failed (${_rc}): ${_err}")
    continue()
  endif()
  file(SHA256 "${FIXTURES}/${_name}" _before)
  file(SHA256 "${WORK}/${_name}" _after)
  if(NOT _before STREQUAL _after)
    string(APPEND _faults "\n  ${_name}: the imported file differs")
  endif()
endforeach()
if(NOT _faults STREQUAL "")
  message(FATAL_ERROR "Round trip through JSON:${_faults}")
endif()
