# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Help pages and desktop files: checks that need neither a display nor the desktop's tools.
add_test(NAME packaging.help_topics_and_links
  COMMAND ${CMAKE_COMMAND} -DHELP_DIR=${PROJECT_SOURCE_DIR}/tarvik/resources/help
          -P ${CMAKE_CURRENT_LIST_DIR}/scripts/check_help_pages.cmake)

add_test(NAME packaging.desktop_install
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
          -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/desktop-install
          -DCOMPONENT=desktop
          "-DFILES=${CMAKE_INSTALL_DATADIR}/applications/tarvik.desktop|${CMAKE_INSTALL_DATADIR}/mime/packages/tarvik-mime.xml|${CMAKE_INSTALL_MANDIR}/man1/tarvik.1|${CMAKE_INSTALL_MANDIR}/man1/tvk.1|${CMAKE_INSTALL_DATADIR}/tarvik/help/index.html|${CMAKE_INSTALL_DATADIR}/tarvik/help/help.css|${CMAKE_INSTALL_DATADIR}/tarvik/help/topics.txt"
          -P ${CMAKE_CURRENT_LIST_DIR}/scripts/check_component_install.cmake)

# Every file names its licence and copyright, by a header or by .reuse/dep5.
add_test(NAME packaging.reuse_lint COMMAND reuse --root ${PROJECT_SOURCE_DIR} lint --quiet)
