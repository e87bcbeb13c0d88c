# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# One Debian package per install component: cpack -G DEB in the build folder makes tarvik_*.deb
# and oculix_*.deb. Each package carries the copyright and changelog that Debian asks of it.
include(${CMAKE_CURRENT_LIST_DIR}/InstallGzipped.cmake)

set(DEB_MAINTAINER "The Tarvik and Oculix developers <developers@tarvik.org>")
execute_process(COMMAND date -u -R -d "${PROJECT_RELEASE_DATE} 00:00:00"
                OUTPUT_VARIABLE DEB_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# The licence as the copyright format writes it: indented by one space, an empty line as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE _license)
string(FIND "${_license}" "Permission is hereby granted" _at)
string(SUBSTRING "${_license}" ${_at} -1 _license)
string(STRIP "${_license}" _license)
string(REGEX REPLACE "\n\n" "\n.\n" _license "${_license}")
string(REGEX REPLACE "\n" "\n " DEB_LICENSE_TEXT " ${_license}")

foreach(DEB_PACKAGE tarvik oculix)
  set(_doc ${CMAKE_INSTALL_DATADIR}/doc/${DEB_PACKAGE})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/copyright.in ${CMAKE_BINARY_DIR}/debian/${DEB_PACKAGE}/copyright @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/${DEB_PACKAGE}/changelog @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/debian/${DEB_PACKAGE}/copyright DESTINATION ${_doc} COMPONENT ${DEB_PACKAGE})
  install_gzipped(FILE ${CMAKE_BINARY_DIR}/debian/${DEB_PACKAGE}/changelog DESTINATION ${_doc} COMPONENT ${DEB_PACKAGE})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tarvik and Oculix developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL tarvik oculix)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_WEBSITE}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link decide the dependencies (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_TARVIK_PACKAGE_NAME tarvik)
set(CPACK_DEBIAN_TARVIK_PACKAGE_SECTION utils)
# tvk loads libsystemd for the desktop's notifications only when it sends them.
set(CPACK_DEBIAN_TARVIK_PACKAGE_DEPENDS libsystemd0)
# Qt's Wayland platform, so that the window runs natively on a Wayland desktop (Debian's default);
# without it Qt falls back to X11 through XWayland.
set(CPACK_DEBIAN_TARVIK_PACKAGE_RECOMMENDS qt6-wayland)
# The first line is the synopsis; CPack indents the rest as the control file wants it.
set(CPACK_COMPONENT_TARVIK_DESCRIPTION "personal to-do list manager
Tarvik keeps to-do lists in files. An item has a task, a note, a date whose
month, day or year may be left open, a priority and a done mark. A window
shows the current item's form beside the list of all items; lists sort by
date, priority or task, and a search narrows them by text, priority or date.

tvk, in the same package, reads and edits lists from the command line.")

set(CPACK_DEBIAN_OCULIX_PACKAGE_NAME oculix)
set(CPACK_DEBIAN_OCULIX_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_OCULIX_PACKAGE_SUGGESTS xscreensaver)
set(CPACK_COMPONENT_OCULIX_DESCRIPTION "screen saver with winged eyes
Oculix blackens the screen and sends up to fifty winged eyes flying about it,
flapping and, if chosen, blinking, until a key or the mouse is touched. It
runs on its own or as one of XScreenSaver's savers; its settings dialog sets
the speed, the number of eyes, blinking and an optional password.")

include(CPack)
