# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Help pages and desktop files: checks that need neither a display nor the desktop's tools.
add_test(NAME packaging.help_topics_and_links
  COMMAND ${CMAKE_COMMAND} -DHELP_DIR=${PROJECT_SOURCE_DIR}/tarvik/resources/help
          -P ${CMAKE_CURRENT_LIST_DIR}/scripts/check_help_pages.cmake)

add_test(NAME packaging.tarvik_install
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
          -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/tarvik-install
          -DCOMPONENT=tarvik
          "-DFILES=${CMAKE_INSTALL_BINDIR}/tarvik|${CMAKE_INSTALL_BINDIR}/tvk|${CMAKE_INSTALL_DATADIR}/applications/${TARVIK_APP_ID}.desktop|${CMAKE_INSTALL_DATADIR}/metainfo/${TARVIK_APP_ID}.metainfo.xml|${CMAKE_INSTALL_DATADIR}/mime/packages/tarvik-mime.xml|${CMAKE_INSTALL_MANDIR}/man1/tarvik.1.gz|${CMAKE_INSTALL_MANDIR}/man1/tvk.1.gz|${CMAKE_INSTALL_DATADIR}/doc/tarvik/copyright|${CMAKE_INSTALL_DATADIR}/doc/tarvik/changelog.gz|${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps/${TARVIK_APP_ID}.png|${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps/${TARVIK_APP_ID}.png|${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/${TARVIK_APP_ID}.svg|${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/mimetypes/application-x-tarvik.png|${TVK_BASH_COMPLETION_DIR}/tvk|${TVK_ZSH_COMPLETION_DIR}/_tvk|${TVK_FISH_COMPLETION_DIR}/tvk.fish|lib/systemd/user/tarvik-remind.service|lib/systemd/user/tarvik-remind.timer"
          -P ${CMAKE_CURRENT_LIST_DIR}/scripts/check_component_install.cmake)

# The whole install: every file in a named component, links relative and inside the tree, and no
# text file naming the prefix, source or build folder that the build was configured with.
add_test(NAME packaging.install_tree
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/install-tree
          "-DCOMPONENTS=tarvik|oculix"
          "-DFORBIDDEN=${CMAKE_INSTALL_PREFIX}/|${PROJECT_SOURCE_DIR}|${CMAKE_BINARY_DIR}"
          -P ${CMAKE_CURRENT_LIST_DIR}/scripts/check_install_tree.cmake)
# cpack builds in the build tree first, which this test watches.
set_tests_properties(packaging.install_tree PROPERTIES RESOURCE_LOCK build_tree)

# The daily reminder's systemd user units, as systemd itself reads them.
find_program(SYSTEMD_ANALYZE_PROGRAM systemd-analyze)
if(SYSTEMD_ANALYZE_PROGRAM)
  add_test(NAME packaging.systemd_units COMMAND ${CMAKE_CURRENT_LIST_DIR}/systemd_units_test.sh ${CMAKE_BINARY_DIR})
endif()

# AppStream metadata, its tree and every desktop entry, as the desktop's own validators see them.
add_test(NAME packaging.desktop_metadata
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/check_desktop_metadata.sh ${CMAKE_BINARY_DIR}
          ${CMAKE_CURRENT_BINARY_DIR}/desktop-metadata)

# The Debian packages: contents, dependencies, lintian, and an install with dpkg into a scratch root.
find_program(LINTIAN_PROGRAM lintian)
find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
if(LINTIAN_PROGRAM AND DPKG_SHLIBDEPS_PROGRAM)
  add_test(NAME packaging.debian_packages
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/debian_packages_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(packaging.debian_packages PROPERTIES TIMEOUT 300 RESOURCE_LOCK build_tree)
endif()

# Every file names its licence and copyright, by a header or by .reuse/dep5.
add_test(NAME packaging.reuse_lint
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/scripts/reuse_lint.sh ${PROJECT_SOURCE_DIR})
add_test(NAME packaging.reuse_lint_without_git
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/reuse_lint_without_git_test.sh ${PROJECT_SOURCE_DIR})
