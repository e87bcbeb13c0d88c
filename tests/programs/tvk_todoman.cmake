# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# A vdir written by tvk, listed and changed by Debian's todoman, read back by tvk.
if(TARGET tvk)
  add_test(NAME tvk.VdirWithTodoman
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/tvk_todoman_test.py $<TARGET_FILE:tvk>
                   ${PROJECT_SOURCE_DIR}/tests/fixtures)
endif()
