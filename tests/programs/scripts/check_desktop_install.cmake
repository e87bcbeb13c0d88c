# Installs the desktop component under a scratch prefix and checks that the files land where
# the desktop looks for them.
# Usage: cmake -DBUILD_DIR=b -DPREFIX=p -DDATADIR=share -DMANDIR=share/man -P check_desktop_install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --component desktop --prefix "${PREFIX}"
  RESULT_VARIABLE _rc OUTPUT_QUIET)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "cmake --install of the desktop component failed (${_rc})")
endif()

set(_missing "")
foreach(_file
    ${DATADIR}/applications/tarvik.desktop
    ${DATADIR}/mime/packages/tarvik-mime.xml
    ${MANDIR}/man1/tarvik.1
    ${MANDIR}/man1/tvk.1
    ${DATADIR}/tarvik/help/index.html
    ${DATADIR}/tarvik/help/help.css
    ${DATADIR}/tarvik/help/topics.txt)
  if(NOT EXISTS "${PREFIX}/${_file}")
    string(APPEND _missing "\n  ${_file}")
  endif()
endforeach()
if(NOT _missing STREQUAL "")
  message(FATAL_ERROR "Not installed:${_missing}")
endif()
