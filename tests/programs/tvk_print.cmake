# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# tvk print's PDF files, read back with poppler's pdftotext, pdfinfo and pdftoppm.
if(TARGET tvk AND TARGET tarvik-print)
  add_test(NAME tvk.print_pdf
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tvk_print_test.sh $<TARGET_FILE:tvk> ${PROJECT_SOURCE_DIR}/tests/fixtures)
endif()
