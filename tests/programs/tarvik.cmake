# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# The tarvik program as a whole: its command line, and one run on a real X display.
add_test(NAME tarvik.version COMMAND tarvik --version)
set_tests_properties(tarvik.version PROPERTIES
  PASS_REGULAR_EXPRESSION "^Tarvik ${PROJECT_DISPLAY_VERSION}\nLicense: MIT\n$")

add_test(NAME tarvik.help COMMAND tarvik --help)
set_tests_properties(tarvik.help PROPERTIES PASS_REGULAR_EXPRESSION "--version")

find_program(XVFB_PROGRAM Xvfb)
find_program(XDOTOOL_PROGRAM xdotool)
if(XVFB_PROGRAM AND XDOTOOL_PROGRAM)
  add_test(NAME tarvik.types_and_saves_a_list
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh ${CMAKE_CURRENT_LIST_DIR}/tarvik_e2e_test.sh
            $<TARGET_FILE:tarvik>)
  set_tests_properties(tarvik.types_and_saves_a_list PROPERTIES TIMEOUT 120)

  find_program(DBUS_DAEMON_PROGRAM dbus-daemon)
  execute_process(COMMAND /usr/bin/python3 -c "import gi; gi.require_version('Gio', '2.0')"
                  RESULT_VARIABLE _gio_missing OUTPUT_QUIET ERROR_QUIET)
  if(DBUS_DAEMON_PROGRAM AND _gio_missing EQUAL 0)
    add_test(NAME tarvik.starts_from_the_desktop_entry
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh ${CMAKE_CURRENT_LIST_DIR}/tarvik_launch_test.sh
              ${CMAKE_BINARY_DIR})
    set_tests_properties(tarvik.starts_from_the_desktop_entry PROPERTIES TIMEOUT 120)
    add_test(NAME tarvik.answers_a_flood_of_bus_calls
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh ${CMAKE_CURRENT_LIST_DIR}/tarvik_bus_requests_test.py
              $<TARGET_FILE:tarvik> ${PROJECT_SOURCE_DIR}/tests/fixtures/two_items.tvk)
    set_tests_properties(tarvik.answers_a_flood_of_bus_calls PROPERTIES TIMEOUT 120)
  endif()
endif()

# What a screen reader finds in the running program, read from a private accessibility bus.
find_program(DBUS_DAEMON_PROGRAM dbus-daemon)
find_program(ATSPI_BUS_LAUNCHER at-spi-bus-launcher PATHS /usr/libexec NO_DEFAULT_PATH)
execute_process(COMMAND /usr/bin/python3 -c "import pyatspi" RESULT_VARIABLE _pyatspi_missing OUTPUT_QUIET ERROR_QUIET)
if(XVFB_PROGRAM AND XDOTOOL_PROGRAM AND DBUS_DAEMON_PROGRAM AND ATSPI_BUS_LAUNCHER AND _pyatspi_missing EQUAL 0)
  # The status bar, read from the bus, tells the test when the program has dealt with a change.
  add_test(NAME tarvik.follows_a_list_other_programs_change
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh ${CMAKE_CURRENT_LIST_DIR}/scripts/with_atspi.sh
            ${CMAKE_CURRENT_LIST_DIR}/tarvik_shared_list_test.sh $<TARGET_FILE:tarvik> $<TARGET_FILE:tvk>)
  set_tests_properties(tarvik.follows_a_list_other_programs_change PROPERTIES TIMEOUT 120)
  add_test(NAME tarvik.brings_back_an_earlier_version
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh ${CMAKE_CURRENT_LIST_DIR}/scripts/with_atspi.sh
            ${CMAKE_CURRENT_LIST_DIR}/tarvik_versions_test.sh $<TARGET_FILE:tarvik> $<TARGET_FILE:tvk>
            ${PROJECT_SOURCE_DIR}/tests/fixtures)
  set_tests_properties(tarvik.brings_back_an_earlier_version PROPERTIES TIMEOUT 120)
  add_test(NAME tarvik.accessibility
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh ${CMAKE_CURRENT_LIST_DIR}/scripts/with_atspi.sh
            ${CMAKE_CURRENT_LIST_DIR}/tarvik_accessibility_test.py $<TARGET_FILE:tarvik> $<TARGET_FILE:tvk>)
  set_tests_properties(tarvik.accessibility PROPERTIES TIMEOUT 120)
  # Reminders shown by a real notification server, its default action read back as a screen reader would.
  add_test(NAME tarvik.reminds_of_due_items_with_dunst
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh ${CMAKE_CURRENT_LIST_DIR}/scripts/with_atspi.sh
            ${CMAKE_CURRENT_LIST_DIR}/tarvik_remind_test.py $<TARGET_FILE:tarvik> $<TARGET_FILE:tvk>)
  set_tests_properties(tarvik.reminds_of_due_items_with_dunst PROPERTIES TIMEOUT 120)
  # A task folder shared with todoman and, through vdirsyncer and a Radicale server of the test's
  # own, with a second folder; its screenshots stay in calendar-sync-screenshots/ to be looked at.
  find_program(TODOMAN_PROGRAM todoman)
  find_program(VDIRSYNCER_PROGRAM vdirsyncer)
  execute_process(COMMAND /usr/bin/python3 -c "import radicale, icalendar"
                  RESULT_VARIABLE _radicale_missing OUTPUT_QUIET ERROR_QUIET)
  if(TODOMAN_PROGRAM AND VDIRSYNCER_PROGRAM AND _radicale_missing EQUAL 0)
    add_test(NAME tarvik.shares_a_task_folder_through_caldav
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh ${CMAKE_CURRENT_LIST_DIR}/scripts/with_atspi.sh
              ${CMAKE_CURRENT_LIST_DIR}/tarvik_calendar_sync_test.py $<TARGET_FILE:tarvik>
              ${CMAKE_CURRENT_BINARY_DIR}/calendar-sync-screenshots)
    set_tests_properties(tarvik.shares_a_task_folder_through_caldav PROPERTIES TIMEOUT 120)
  endif()
endif()

# On Qt's Wayland platform, in a headless weston that the test starts; its screenshots stay in
# wayland-screenshots/ to be looked at.
find_program(WESTON_PROGRAM weston)
find_file(QT_WAYLAND_PLUGIN libqwayland-generic.so PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms
          /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/qt6/plugins/platforms NO_DEFAULT_PATH)
if(WESTON_PROGRAM AND QT_WAYLAND_PLUGIN AND DBUS_DAEMON_PROGRAM AND ATSPI_BUS_LAUNCHER AND _pyatspi_missing EQUAL 0)
  add_test(NAME tarvik.runs_on_wayland
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_atspi.sh ${CMAKE_CURRENT_LIST_DIR}/tarvik_wayland_test.py
            $<TARGET_FILE:tarvik> $<TARGET_FILE:tvk> ${CMAKE_CURRENT_BINARY_DIR}/wayland-screenshots)
  # Under the sanitizers: whole stacks, so that the leak Mesa's EGL keeps from Qt's probe is known
  # by its library (tests/sanitizers/lsan.supp), and no list of suppressions on the output that
  # the test reads.
  set_tests_properties(tarvik.runs_on_wayland PROPERTIES TIMEOUT 180
    ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::fast_unwind_on_malloc=0;LSAN_OPTIONS=string_append::print_suppressions=0")
endif()
