# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# tvk print's PDF files, read back with poppler's pdftotext, pdfinfo and pdftoppm.
if(TARGET tvk AND TARGET tarvik-print)
  add_test(NAME tvk.print_pdf
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tvk_print_test.sh $<TARGET_FILE:tvk> ${PROJECT_SOURCE_DIR}/tests/fixtures)
endif()

# Installed, tvk finds the printing program in its libexec folder.
if(TARGET tvk AND TARGET tarvik-print)
  set(_prefix ${CMAKE_CURRENT_BINARY_DIR}/tvk-print-install)
  add_test(NAME tvk.print_from_the_install_tree
    COMMAND sh -c "rm -rf \"$1\" && \"$2\" --install \"$3\" --component tarvik --prefix \"$1\" >/dev/null && mkdir -m 700 \"$1/runtime\" && XDG_RUNTIME_DIR=\"$1/runtime\" \"$1/$4/tvk\" print \"$5\" --pdf \"$1/out.pdf\" && pdfinfo \"$1/out.pdf\" >/dev/null"
            sh ${_prefix} ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${CMAKE_INSTALL_BINDIR} ${PROJECT_SOURCE_DIR}/tests/fixtures/sample.tvk)
endif()

# tvk itself starts without Qt: only its printing program links it.
if(TARGET tvk)
  add_test(NAME tvk.links_no_qt COMMAND sh -c "ldd \"$1\" >/dev/null && ! ldd \"$1\" | grep -q 'libQt'" sh $<TARGET_FILE:tvk>)
endif()
