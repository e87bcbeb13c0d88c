# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Wrong JSON is refused with the item and the field named, exit status 2, and nothing written:
# the list file that was there keeps its bytes and no other file appears.
# Usage: cmake -DTVK=exe -DWORK=dir -P check_tvk_import_refusals.cmake
cmake_minimum_required(VERSION 3.25)

set(_item [=[{"task": "Call", "note": "", "date": {"month": 5, "day": 7, "year": 1994}, "completed": 0, "priority": 0}]=])
string(REPEAT "${_item}," 32764 _full_list)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(_faults "")

# refused(json message-part): the import of json fails with that message and writes nothing.
function(refused json expected)
  file(WRITE "${WORK}/in.json" "${json}")
  file(WRITE "${WORK}/out.tvk" "old list")
  execute_process(COMMAND "${TVK}" import --format json in.json out.tvk WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  string(FIND "${_err}" "tvk: in.json: " _named)
  string(FIND "${_err}" "${expected}" _found)
  file(READ "${WORK}/out.tvk" _kept)
  file(GLOB _files RELATIVE "${WORK}" "${WORK}/*" "${WORK}/.*")
  list(SORT _files)
  if(NOT _rc EQUAL 2 OR NOT _named EQUAL 0 OR _found EQUAL -1 OR NOT _kept STREQUAL "old list"
     OR NOT _files STREQUAL "in.json;out.tvk")
    string(SUBSTRING "${json}" 0 80 _start)
    set(_faults "${_faults}\n  ${_start}: status ${_rc}, files ${_files}, message: ${_err}" PARENT_SCOPE)
  endif()
endfunction()

refused([=[{"items": [}]=] "not JSON")
refused([=[[1, 2]]=] "expected an object with an array \"items\"")
refused([=[{"items": [], "extra": 1}]=] "nothing but \"items\"")
refused("{\"items\": [${_item}, 5]}" "item 2: must be an object")
refused([=[{"items": [{"note": "", "date": {"month": 5, "day": 7, "year": 1994}, "completed": 0, "priority": 0}]}]=] "item 1, field \"task\": is missing")
refused([=[{"items": [{"task": 1, "note": "", "date": {"month": 5, "day": 7, "year": 1994}, "completed": 0, "priority": 0}]}]=] "item 1, field \"task\": must be a string")
refused([=[{"items": [{"task": "\u4e00", "note": "", "date": {"month": 5, "day": 7, "year": 1994}, "completed": 0, "priority": 0}]}]=] "item 1, field \"task\": holds U+4E00, which Windows-1252 cannot hold")
refused([=[{"items": [{"task": "", "note": "", "date": {"month": 255, "day": 7, "year": 1994}, "completed": 0, "priority": 0}]}]=] "item 1, field \"date.month\": must be a whole number from 0 to 254 or null")
refused([=[{"items": [{"task": "", "note": "", "date": {"month": 5, "day": 7.5, "year": 1994}, "completed": 0, "priority": 0}]}]=] "item 1, field \"date.day\": must be a whole number from 0 to 254 or null")
refused([=[{"items": [{"task": "", "note": "", "date": {"month": 5, "day": 7, "year": 65535}, "completed": 0, "priority": 0}]}]=] "item 1, field \"date.year\": must be a whole number from 0 to 65534 or null")
refused([=[{"items": [{"task": "", "note": "", "date": {"month": 5, "day": 7, "year": 1994, "raw": 130680072}, "completed": 0, "priority": 0}]}]=] "item 1, field \"date.raw\": does not agree with month, day and year (they give 130680071)")
refused([=[{"items": [{"task": "", "note": "", "date": {"month": 5, "day": 7, "year": 1994}, "completed": 32768, "priority": 0}]}]=] "item 1, field \"completed\": must be a whole number from -32768 to 32767")
refused([=[{"items": [{"task": "", "note": "", "date": {"month": 5, "day": 7, "year": 1994}, "completed": 0, "priority": "high"}]}]=] "item 1, field \"priority\": must be a whole number")
refused([=[{"items": [{"task": "", "note": "", "date": {"month": 5, "day": 7, "year": 1994}, "completed": 0, "priority": 0, "colour": 1}]}]=] "item 1, field \"colour\": is not a known field")
refused([=[{"items": [{"task": "", "note": "", "date": {"month": 5, "day": 7, "year": 1994, "hour": 9}, "completed": 0, "priority": 0}]}]=] "item 1, field \"date.hour\": is not a known field")
refused([=[{"items": [{"task": "", "note": "", "date": "5/7/1994", "completed": 0, "priority": 0}]}]=] "item 1, field \"date\": must be an object")
refused("{\"items\": [${_full_list}${_item}]}" "more than 32764 items, the most a list file holds")

# The largest list there can be is written.
string(REGEX REPLACE ",$" "" _largest "${_full_list}")
file(WRITE "${WORK}/in.json" "{\"items\": [${_largest}]}")
execute_process(COMMAND "${TVK}" import --format json in.json out.tvk WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE _rc ERROR_VARIABLE _err)
file(SIZE "${WORK}/out.tvk" _size)
# count, class description, 32764 items of 14 bytes, a class reference before all but the first
math(EXPR _expected_size "2 + 17 + 32764 * 14 + 32763 * 2")
if(NOT _rc EQUAL 0 OR NOT _size EQUAL _expected_size)
  string(APPEND _faults "\n  32764 items: status ${_rc}, ${_size} bytes: ${_err}")
endif()

if(NOT _faults STREQUAL "")
  message(FATAL_ERROR "Import refusals:${_faults}")
endif()
