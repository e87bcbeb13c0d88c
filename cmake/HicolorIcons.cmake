# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# hicolor_icons(SVG file NAME icon-name CONTEXT apps|mimetypes COMPONENT component)
# Installs the picture as the icon theme's scalable icon and, rendered from it at build time, at
# every fixed size that panels, menus and software centres ask for.
include_guard(GLOBAL)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(hicolor_icons)
  cmake_parse_arguments(ARG "" "SVG;NAME;CONTEXT;COMPONENT" "" ${ARGN})
  set(_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  set(_pngs "")
  foreach(_size 16 32 48 64 128 256)
    set(_folder ${CMAKE_BINARY_DIR}/icons/${_size}x${_size}/${ARG_CONTEXT})
    add_custom_command(OUTPUT ${_folder}/${ARG_NAME}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_folder}
      COMMAND ${RSVG_CONVERT} --width ${_size} --height ${_size} --output ${_folder}/${ARG_NAME}.png ${ARG_SVG}
      DEPENDS ${ARG_SVG} VERBATIM)
    list(APPEND _pngs ${_folder}/${ARG_NAME}.png)
    install(FILES ${_folder}/${ARG_NAME}.png
            DESTINATION ${_theme}/${_size}x${_size}/${ARG_CONTEXT} COMPONENT ${ARG_COMPONENT})
  endforeach()
  add_custom_target(icons_${ARG_NAME} ALL DEPENDS ${_pngs})
  install(FILES ${ARG_SVG} RENAME ${ARG_NAME}.svg
          DESTINATION ${_theme}/scalable/${ARG_CONTEXT} COMPONENT ${ARG_COMPONENT})
endfunction()
