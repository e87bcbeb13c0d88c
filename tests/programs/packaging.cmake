# Help pages and desktop files: checks that need neither a display nor the desktop's tools.
add_test(NAME packaging.help_topics_and_links
  COMMAND ${CMAKE_COMMAND} -DHELP_DIR=${PROJECT_SOURCE_DIR}/tarvik/resources/help
          -P ${CMAKE_CURRENT_LIST_DIR}/scripts/check_help_pages.cmake)

add_test(NAME packaging.desktop_install
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
          -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/desktop-install
          -DDATADIR=${CMAKE_INSTALL_DATADIR} -DMANDIR=${CMAKE_INSTALL_MANDIR}
          -P ${CMAKE_CURRENT_LIST_DIR}/scripts/check_desktop_install.cmake)
