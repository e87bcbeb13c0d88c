# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# tvk's iCalendar and vdir exchange, read back by Debian's python3-icalendar.
if(TARGET tvk)
  add_test(NAME tvk.ICalendarAndVdir
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/tvk_ical_test.py $<TARGET_FILE:tvk>
                   ${PROJECT_SOURCE_DIR}/tests/fixtures)
  # Some inputs are hostile calendars that once kept tvk busy for minutes: this is their bound.
  set_tests_properties(tvk.ICalendarAndVdir PROPERTIES TIMEOUT 120)
endif()
