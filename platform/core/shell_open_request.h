// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The requests by which another copy of a program asks the running one to open a file, exactly
// [open("PATH")] with an absolute path, or to come to the front with the activation token that the
// desktop gave that copy, exactly [activate("TOKEN")].
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Longest request accepted: a path of the system's longest length plus the frame around it.
constexpr size_t kMaxOpenRequestSize = 4096 + 16;

std::string FormatOpenRequest(std::string_view absolutePath);
// The path of a well-formed request; nothing for any other text, a relative path, a path with a
// zero byte, or a request longer than kMaxOpenRequestSize. Any other byte may be in a file name,
// line breaks included, and the request ends where the connection does.
std::optional<std::string> ParseOpenRequest(std::string_view request);

// Longest token accepted; the desktops' tokens are far shorter.
constexpr size_t kMaxActivationTokenSize = 255;

std::string FormatActivateRequest(std::string_view token);
// The token of a well-formed request: 1 to kMaxActivationTokenSize printable ASCII characters
// other than the quote; nothing for any other text.
std::optional<std::string> ParseActivateRequest(std::string_view request);

}  // namespace platform
