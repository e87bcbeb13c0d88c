# SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
# SPDX-License-Identifier: MIT
# tvk's shell completions, installed and loaded by bash, zsh and fish.
if(TARGET tvk)
  add_test(NAME tvk.ShellCompletions
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tvk_completions_test.sh ${CMAKE_BINARY_DIR}
                   ${TVK_BASH_COMPLETION_DIR} ${TVK_ZSH_COMPLETION_DIR} ${TVK_FISH_COMPLETION_DIR})
endif()
