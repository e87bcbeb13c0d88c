# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# tvk in pipelines, and hostile input refused cheaply.
if(TARGET tvk)
  add_test(NAME tvk.PipesAndHostileInput
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tvk_pipes_test.sh $<TARGET_FILE:tvk> ${PROJECT_SOURCE_DIR}/tests/fixtures)
endif()
