# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# tvk editing in place a vdir that Debian's vdirsyncer keeps in sync with a Radicale server the
# test starts on 127.0.0.1, with a second vdir and todoman on the other side.
if(TARGET tvk)
  add_test(NAME tvk.CaldavThroughVdirsyncer
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/tvk_caldav_test.py $<TARGET_FILE:tvk>)
  set_tests_properties(tvk.CaldavThroughVdirsyncer PROPERTIES TIMEOUT 120)
endif()
