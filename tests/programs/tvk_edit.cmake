# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# tvk's editing commands, run as a user runs them, against a profile of their own.
if(TARGET tvk)
  add_test(NAME tvk.EditCommands
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tvk_edit_test.sh $<TARGET_FILE:tvk>)
endif()
if(TARGET tvk)
  add_test(NAME tvk.ConcurrentEditsWaitForEachOther
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tvk_lock_test.sh $<TARGET_FILE:tvk>)
endif()
