# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Installs one component under a scratch prefix and checks that its files land where the desktop
# (and XScreenSaver) look for them.
# Usage: cmake -DBUILD_DIR=b -DPREFIX=p -DCOMPONENT=c -DFILES="a|b|..."
#              [-DCONTENT_FILE=f -DCONTENT_REGEX=r] -P check_component_install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --component ${COMPONENT} --prefix "${PREFIX}"
  RESULT_VARIABLE _rc OUTPUT_QUIET)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "cmake --install of the ${COMPONENT} component failed (${_rc})")
endif()

string(REPLACE "|" ";" _files "${FILES}")
set(_missing "")
foreach(_file ${_files})
  if(NOT EXISTS "${PREFIX}/${_file}")
    string(APPEND _missing "\n  ${_file}")
  endif()
endforeach()
if(NOT _missing STREQUAL "")
  message(FATAL_ERROR "Not installed:${_missing}")
endif()

if(CONTENT_FILE)
  file(READ "${PREFIX}/${CONTENT_FILE}" _content)
  if(NOT _content MATCHES "${CONTENT_REGEX}")
    message(FATAL_ERROR "${CONTENT_FILE} does not match ${CONTENT_REGEX}")
  endif()
endif()
