# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# tvk show --due and tvk remind with dunst on an X server and a session bus of the test's own.
if(TARGET tvk)
  add_test(NAME tvk.remind_with_dunst
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh dbus-run-session --
                   sh ${CMAKE_CURRENT_LIST_DIR}/tvk_remind_test.sh $<TARGET_FILE:tvk>)
  set_tests_properties(tvk.remind_with_dunst PROPERTIES TIMEOUT 120)
endif()
