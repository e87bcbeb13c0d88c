# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# A list printed from the running program through a cupsd that the test starts itself.
find_program(XVFB_PROGRAM Xvfb)
find_program(XDOTOOL_PROGRAM xdotool)
if(XVFB_PROGRAM AND XDOTOOL_PROGRAM AND TARGET tvk)
  add_test(NAME tarvik.prints_a_list_through_cups
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh ${CMAKE_CURRENT_LIST_DIR}/cups_print_test.sh
            $<TARGET_FILE:tarvik> $<TARGET_FILE:tvk> ${PROJECT_SOURCE_DIR}/tests/fixtures)
  set_tests_properties(tarvik.prints_a_list_through_cups PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
endif()
