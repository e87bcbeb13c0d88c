// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/shell_open_request.h"

namespace platform {
namespace {
// Builds and takes apart the request text; both directions share the two frame constants, so they
// cannot drift apart.
constexpr std::string_view kPrefix = "[open(\"";
constexpr std::string_view kSuffix = "\")]";
}  // namespace

std::string FormatOpenRequest(std::string_view absolutePath) {
    return std::string(kPrefix) + std::string(absolutePath) + std::string(kSuffix);
}

std::optional<std::string> ParseOpenRequest(std::string_view request) {
    // The frame is 7 + 3 characters, so anything under 10 is refused before the subtraction below
    // could wrap.
    if (request.size() > kMaxOpenRequestSize || request.size() < kPrefix.size() + kSuffix.size()) return {};
    if (!request.starts_with(kPrefix) || !request.ends_with(kSuffix)) return {};
    // Only the outer frame is cut off, so quotes inside a path need no escaping.
    const std::string_view path = request.substr(kPrefix.size(), request.size() - kPrefix.size() - kSuffix.size());
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string_view::npos)
        return {};
    return std::string(path);
}

}  // namespace platform
