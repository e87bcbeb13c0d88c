# Installs the oculix component under a scratch prefix and checks that every file lands where
# XScreenSaver and the desktop look for it.
# Usage: cmake -DBUILD_DIR=b -DPREFIX=p -P check_oculix_install.cmake
cmake_minimum_required(VERSION 3.25)
include(GNUInstallDirs)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --component oculix --prefix "${PREFIX}"
  RESULT_VARIABLE _rc OUTPUT_QUIET)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "cmake --install of the oculix component failed (${_rc})")
endif()
set(_missing "")
foreach(_file
    ${CMAKE_INSTALL_BINDIR}/oculix
    ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver/oculix
    ${CMAKE_INSTALL_DATADIR}/xscreensaver/config/oculix.xml
    ${CMAKE_INSTALL_DATADIR}/applications/screensavers/oculix.desktop
    ${CMAKE_INSTALL_DATADIR}/applications/oculix-settings.desktop
    ${CMAKE_INSTALL_MANDIR}/man6/oculix.6
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps/oculix.png)
  if(NOT EXISTS "${PREFIX}/${_file}")
    string(APPEND _missing "\n  ${_file}")
  endif()
endforeach()
if(NOT _missing STREQUAL "")
  message(FATAL_ERROR "Not installed:${_missing}")
endif()
file(READ "${PREFIX}/${CMAKE_INSTALL_DATADIR}/xscreensaver/config/oculix.xml" _xml)
if(NOT _xml MATCHES "<screensaver name=\"oculix\"" OR NOT _xml MATCHES "<command arg=\"--root\"/>")
  message(FATAL_ERROR "oculix.xml does not describe the saver")
endif()
