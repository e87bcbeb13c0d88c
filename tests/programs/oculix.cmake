# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# The oculix program as a whole: its command line, its install and a run inside a foreign window.
add_test(NAME oculix.help COMMAND oculix --help)
set_tests_properties(oculix.help PROPERTIES PASS_REGULAR_EXPRESSION "--window-id ID")
add_test(NAME oculix.version COMMAND oculix --version)
set_tests_properties(oculix.version PROPERTIES
  PASS_REGULAR_EXPRESSION "^Oculix ${PROJECT_DISPLAY_VERSION}\nLicense: MIT\n$")

add_test(NAME oculix.refuses_bad_flags COMMAND oculix --root --speed 9)
set_tests_properties(oculix.refuses_bad_flags PROPERTIES WILL_FAIL TRUE)

add_test(NAME oculix.install
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/oculix-install
          -DCOMPONENT=oculix
          "-DFILES=${CMAKE_INSTALL_BINDIR}/oculix|${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver/oculix|${CMAKE_INSTALL_DATADIR}/xscreensaver/config/oculix.xml|${CMAKE_INSTALL_DATADIR}/applications/screensavers/oculix.desktop|${CMAKE_INSTALL_DATADIR}/applications/${OCULIX_APP_ID}.desktop|${CMAKE_INSTALL_DATADIR}/metainfo/${OCULIX_APP_ID}.metainfo.xml|${CMAKE_INSTALL_MANDIR}/man6/oculix.6.gz|${CMAKE_INSTALL_DATADIR}/doc/oculix/copyright|${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps/${OCULIX_APP_ID}.png|${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps/${OCULIX_APP_ID}.png|${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/${OCULIX_APP_ID}.svg"
          -DCONTENT_FILE=${CMAKE_INSTALL_DATADIR}/xscreensaver/config/oculix.xml
          "-DCONTENT_REGEX=<screensaver name=\"oculix\".*<command arg=\"--root\"/>"
          -P ${CMAKE_CURRENT_LIST_DIR}/scripts/check_component_install.cmake)

find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME oculix.xscreensaver_settings_default_to_control_ini
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/oculix/xscreensaver_settings.py
            ${PROJECT_SOURCE_DIR}/packaging/oculix/oculix.xml $<TARGET_FILE:oculix>)
endif()

# A runtime folder of one test's own, private as the system's is: Qt refuses any other, and each
# saver run takes its single-instance lock there.
function(oculix_runtime_folder name)
  set(_folder ${CMAKE_CURRENT_BINARY_DIR}/${name}-runtime)
  file(MAKE_DIRECTORY ${_folder})
  file(CHMOD ${_folder} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(${name}_RUNTIME ${_folder} PARENT_SCOPE)
endfunction()

find_program(XVFB_PROGRAM Xvfb)
if(XVFB_PROGRAM)
  add_executable(oculix_window_smoke ${CMAKE_CURRENT_LIST_DIR}/oculix/window_smoke.cpp)
  target_link_libraries(oculix_window_smoke PRIVATE X11::X11)
  # On screens of 24, 16 and 30 bits a pixel.
  foreach(depth 24 16 30)
    add_test(NAME oculix.draws_into_foreign_window_${depth}bit
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh $<TARGET_FILE:oculix_window_smoke> $<TARGET_FILE:oculix>)
    set_tests_properties(oculix.draws_into_foreign_window_${depth}bit PROPERTIES
      ENVIRONMENT "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/oculix-config;XVFB_SCREENS=1024x768x${depth}")
  endforeach()

  # As one saver of the real XScreenSaver, on a 16-bit screen.
  find_program(XSCREENSAVER_PROGRAM xscreensaver)
  if(XSCREENSAVER_PROGRAM)
    add_test(NAME oculix.runs_under_xscreensaver
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh ${CMAKE_CURRENT_LIST_DIR}/oculix/under_xscreensaver.sh
              $<TARGET_FILE:oculix> $<TARGET_FILE:oculix_window_smoke>)
    set_tests_properties(oculix.runs_under_xscreensaver PROPERTIES
      ENVIRONMENT "XVFB_SCREENS=1024x768x16" SKIP_RETURN_CODE 77)
  endif()

  find_program(XLOGO_PROGRAM xlogo)
  if(XLOGO_PROGRAM)
    add_executable(oculix_saver_screens_smoke ${CMAKE_CURRENT_LIST_DIR}/oculix/saver_screens_smoke.cpp)
    target_link_libraries(oculix_saver_screens_smoke PRIVATE X11::X11)
    oculix_runtime_folder(oculix-screens)
    add_test(NAME oculix.saver_covers_every_screen_and_stays_on_top
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh $<TARGET_FILE:oculix_saver_screens_smoke>
              $<TARGET_FILE:oculix> ${XLOGO_PROGRAM})
    set_tests_properties(oculix.saver_covers_every_screen_and_stays_on_top PROPERTIES
      ENVIRONMENT "XVFB_SCREENS=1280x1024x24 640x480x24;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/oculix-screens-config;XDG_RUNTIME_DIR=${oculix-screens_RUNTIME}")
  endif()

  find_program(XDOTOOL_PROGRAM xdotool)
  find_program(XPROP_PROGRAM xprop)
  if(XDOTOOL_PROGRAM AND XPROP_PROGRAM)
    oculix_runtime_folder(oculix-about)
    add_test(NAME oculix.about_box_has_no_name
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh ${CMAKE_CURRENT_LIST_DIR}/oculix/about_box_untitled.sh
              $<TARGET_FILE:oculix>)
    set_tests_properties(oculix.about_box_has_no_name PROPERTIES
      ENVIRONMENT "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/oculix-about-config;XDG_RUNTIME_DIR=${oculix-about_RUNTIME}")
  endif()
  if(XDOTOOL_PROGRAM)
    oculix_runtime_folder(oculix-core)
    add_test(NAME oculix.leaves_no_core_dump
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh ${CMAKE_CURRENT_LIST_DIR}/oculix/leaves_no_core_dump.sh
              $<TARGET_FILE:oculix>)
    set_tests_properties(oculix.leaves_no_core_dump PROPERTIES SKIP_RETURN_CODE 77
      ENVIRONMENT "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/oculix-core-config;XDG_RUNTIME_DIR=${oculix-core_RUNTIME}")

    add_executable(oculix_prompt_smoke ${CMAKE_CURRENT_LIST_DIR}/oculix/password_prompt_smoke.cpp)
    target_link_libraries(oculix_prompt_smoke PRIVATE X11::X11 PkgConfig::SODIUM)
    oculix_runtime_folder(oculix-prompt)
    add_test(NAME oculix.password_prompt_keeps_the_keyboard
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/scripts/with_xvfb.sh $<TARGET_FILE:oculix_prompt_smoke> $<TARGET_FILE:oculix>
              ${XDOTOOL_PROGRAM})
    set_tests_properties(oculix.password_prompt_keeps_the_keyboard PROPERTIES
      ENVIRONMENT "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/oculix-prompt-config;XDG_RUNTIME_DIR=${oculix-prompt_RUNTIME}")
  endif()
endif()
