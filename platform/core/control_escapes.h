// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Texts for messages with each control character shown as \xHH, so that a file name or a file's
// contents cannot move a terminal's cursor, retitle it or ring its bell, nor hide in a message box.
#include <string>
#include <string_view>

namespace platform {

// UTF-8 text: the C0 controls, DEL, the C1 controls and every byte that is not UTF-8.
std::string EscapeControls(std::string_view utf8);
// Windows-1252 text: the C0 controls, DEL and the five bytes that stand for C1 controls.
std::string EscapeCp1252Controls(std::string_view bytes);

}  // namespace platform
