# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# The earlier versions of lists that tvk's edits keep, as a user lists and restores them.
if(TARGET tvk)
  add_test(NAME tvk.VersionsAreKeptListedAndRestored
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tvk_versions_test.sh $<TARGET_FILE:tvk>
                   ${PROJECT_SOURCE_DIR}/tests/fixtures)
endif()
