# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Runs tvk once in the fixtures folder and compares its exit status, standard output (with a file
# of expected text) and standard error (exactly, or empty when not given).
# Usage: cmake -DTVK=exe -DFIXTURES=dir -DARGS="a|b|c" -DEXIT=n [-DSTDOUT_FILE=f] [-DSTDERR=text]
#        [-DANY_STDOUT=ON] -P run_tvk.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" _args "${ARGS}")
execute_process(COMMAND "${TVK}" ${_args} WORKING_DIRECTORY "${FIXTURES}"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)

set(_faults "")
if(NOT _rc STREQUAL "${EXIT}")
  string(APPEND _faults "\n  exit status ${_rc}, expected ${EXIT}")
endif()
if(DEFINED STDOUT_FILE)
  file(READ "${STDOUT_FILE}" _expected_out)
  if(NOT _out STREQUAL _expected_out)
    string(APPEND _faults "\n  standard output differs from ${STDOUT_FILE}:\n${_out}")
  endif()
elseif(NOT ANY_STDOUT AND NOT _out STREQUAL "")
  string(APPEND _faults "\n  unexpected standard output:\n${_out}")
endif()
if(NOT DEFINED STDERR)
  set(STDERR "")
endif()
if(NOT _err STREQUAL STDERR)
  string(APPEND _faults "\n  standard error:\n${_err}\n  expected:\n${STDERR}")
endif()
if(NOT _faults STREQUAL "")
  message(FATAL_ERROR "tvk ${_args}:${_faults}")
endif()
