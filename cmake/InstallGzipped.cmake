# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# install_gzipped(FILE f DESTINATION dir COMPONENT c): installs f compressed as dir/NAME.gz, the way
# man pages and changelogs are shipped; gzip -n keeps the bytes the same from build to build.
include_guard(GLOBAL)
find_program(GZIP_PROGRAM gzip REQUIRED)

function(install_gzipped)
  cmake_parse_arguments(ARG "" "FILE;DESTINATION;COMPONENT" "" ${ARGN})
  get_filename_component(_name ${ARG_FILE} NAME)
  string(MAKE_C_IDENTIFIER "${ARG_DESTINATION}/${_name}" _target)
  set(_out ${CMAKE_BINARY_DIR}/gzipped/${ARG_DESTINATION}/${_name}.gz)
  add_custom_command(OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gzipped/${ARG_DESTINATION}
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${ARG_FILE} > ${_out}
    DEPENDS ${ARG_FILE})
  add_custom_target(gzip_${_target} ALL DEPENDS ${_out})
  install(FILES ${_out} DESTINATION ${ARG_DESTINATION} COMPONENT ${ARG_COMPONENT})
endfunction()
