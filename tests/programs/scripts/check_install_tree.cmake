# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# Installs everything once as a whole and once component by component, and checks the tree.
# Usage: cmake -DBUILD_DIR=b -DWORK=w -DCOMPONENTS="a|b" -DFORBIDDEN="text|..." -P check_install_tree.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")

function(install_into prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}" ${ARGN}
                  RESULT_VARIABLE _rc OUTPUT_QUIET)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "cmake --install ${ARGN} failed (${_rc})")
  endif()
endfunction()

# An install writes into its prefix alone; in the build tree only CMake's own manifest changes
# (tests write under tests/ and Testing/ meanwhile).
function(build_tree_files out)
  file(GLOB_RECURSE _files RELATIVE "${BUILD_DIR}" LIST_DIRECTORIES false "${BUILD_DIR}/*")
  list(FILTER _files EXCLUDE REGEX "^(tests|Testing)/|^install_manifest.*\\.txt$")
  set(${out} "${_files}" PARENT_SCOPE)
endfunction()
build_tree_files(_build_before)

install_into("${WORK}/all")
string(REPLACE "|" ";" _components "${COMPONENTS}")
foreach(_component IN LISTS _components)
  install_into("${WORK}/components" --component ${_component})
endforeach()

set(_faults "")
build_tree_files(_build_after)
list(REMOVE_ITEM _build_after ${_build_before})
foreach(_file IN LISTS _build_after)
  string(APPEND _faults "\n  ${_file}: written into the build tree")
endforeach()

file(GLOB_RECURSE _all RELATIVE "${WORK}/all" LIST_DIRECTORIES false "${WORK}/all/*")
file(GLOB_RECURSE _named RELATIVE "${WORK}/components" LIST_DIRECTORIES false "${WORK}/components/*")
foreach(_file IN LISTS _all)
  if(NOT _file IN_LIST _named)
    string(APPEND _faults "\n  ${_file}: in no named component")
  endif()
endforeach()

string(REPLACE "|" ";" _forbidden "${FORBIDDEN}")
foreach(_file IN LISTS _all)
  set(_path "${WORK}/all/${_file}")
  if(IS_SYMLINK "${_path}")
    file(READ_SYMLINK "${_path}" _target)
    get_filename_component(_folder "${_file}" DIRECTORY)
    cmake_path(ABSOLUTE_PATH _target BASE_DIRECTORY "${WORK}/all/${_folder}" NORMALIZE OUTPUT_VARIABLE _resolved)
    string(FIND "${_resolved}" "${WORK}/all/" _inside)
    if(IS_ABSOLUTE "${_target}")
      string(APPEND _faults "\n  ${_file}: absolute link to ${_target}")
    elseif(NOT EXISTS "${_resolved}" OR NOT _inside EQUAL 0)
      string(APPEND _faults "\n  ${_file}: link to ${_target} leads out of the tree")
    endif()
    continue()
  endif()
  file(READ "${_path}" _head LIMIT 4 HEX)
  if(_head STREQUAL "7f454c46")  # ELF programs carry source paths in their debugging data
    continue()
  endif()
  file(READ "${_path}" _text)
  # What the install itself writes in (the prefix given to cmake --install) is no configured path.
  string(REPLACE "${WORK}/all" "PREFIX" _text "${_text}")
  foreach(_word IN LISTS _forbidden)
    string(FIND "${_text}" "${_word}" _at)
    if(NOT _at EQUAL -1)
      string(APPEND _faults "\n  ${_file}: names ${_word}")
    endif()
  endforeach()
endforeach()

if(NOT _faults STREQUAL "")
  message(FATAL_ERROR "Install tree with faults:${_faults}")
endif()
list(LENGTH _all _count)
message(STATUS "${_count} installed files checked")
