# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# embed_file(TARGET tgt FILE path SYMBOL name): compiles the bytes of path into tgt as
#   extern const unsigned char name[]; extern const std::size_t name_size;
# The file is read again whenever it changes.
set(_EMBED_FILE_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(embed_file)
  cmake_parse_arguments(ARG "" "TARGET;FILE;SYMBOL" "" ${ARGN})
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/embedded_${ARG_SYMBOL}.cpp)
  add_custom_command(OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -DEMBED_IN=${ARG_FILE} -DEMBED_OUT=${_out} -DEMBED_SYMBOL=${ARG_SYMBOL}
            -P ${_EMBED_FILE_SCRIPT}
    DEPENDS ${ARG_FILE} ${_EMBED_FILE_SCRIPT}
    COMMENT "Embedding ${ARG_FILE}")
  target_sources(${ARG_TARGET} PRIVATE ${_out})
endfunction()

# Script mode: write the array.
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED EMBED_IN)
  file(READ ${EMBED_IN} _hex HEX)
  string(LENGTH "${_hex}" _len)
  math(EXPR _size "${_len} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n    " _bytes "${_bytes}")
  file(WRITE ${EMBED_OUT}
    "// Generated from ${EMBED_IN}; do not edit.\n#include <cstddef>\n\n"
    "extern const unsigned char ${EMBED_SYMBOL}[] = {\n    ${_bytes}\n};\n"
    "extern const std::size_t ${EMBED_SYMBOL}_size = ${_size};\n")
endif()
