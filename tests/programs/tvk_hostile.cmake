# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# tvk against what another user can plant: links, FIFOs, leftovers.
if(TARGET tvk)
  foreach(_check planted_temporary_links fifos stale_temporaries links_out_of_the_folder control_characters
                 output_is_input foreign_runtime_folder second_list_in_one_folder list_cut_short_while_read)
    add_test(NAME tvk.hostile.${_check}
             COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/tvk_hostile_test.py $<TARGET_FILE:tvk>
                     ${PROJECT_SOURCE_DIR}/tests/fixtures ${_check})
    set_tests_properties(tvk.hostile.${_check} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
  endforeach()
endif()
