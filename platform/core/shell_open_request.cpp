// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/shell_open_request.h"

namespace platform {
namespace {
// Builds and reads two bracketed text requests that share one suffix. The Format functions wrap
// their argument unchecked; the Parse functions strip the frame through Argument and then apply
// their own rules to what is left.
constexpr std::string_view kPrefix = "[open(\"";
constexpr std::string_view kActivatePrefix = "[activate(\"";
constexpr std::string_view kSuffix = "\")]";

// What stands between the prefix and the suffix, or nothing when they are not there.
std::optional<std::string_view> Argument(std::string_view request, std::string_view prefix) {
    // Prefix and suffix must not share the quote: [open(")] has 9 characters, matches both ends,
    // and would make the length below wrap around, but 7 + 3 are required.
    if (request.size() < prefix.size() + kSuffix.size()) return {};
    if (!request.starts_with(prefix) || !request.ends_with(kSuffix)) return {};
    return request.substr(prefix.size(), request.size() - prefix.size() - kSuffix.size());
}

bool IsTokenCharacter(char c) { return c > ' ' && c < 0x7f && c != '"'; }
}  // namespace

std::string FormatOpenRequest(std::string_view absolutePath) {
    return std::string(kPrefix) + std::string(absolutePath) + std::string(kSuffix);
}

std::optional<std::string> ParseOpenRequest(std::string_view request) {
    if (request.size() > kMaxOpenRequestSize) return {};
    const auto path = Argument(request, kPrefix);
    // Only the outer frame is matched, so a path may itself contain quotes or brackets. The empty
    // test comes before front(), which needs a character.
    if (!path || path->empty() || path->front() != '/' || path->find('\0') != std::string_view::npos) return {};
    return std::string(*path);
}

std::string FormatActivateRequest(std::string_view token) {
    return std::string(kActivatePrefix) + std::string(token) + std::string(kSuffix);
}

std::optional<std::string> ParseActivateRequest(std::string_view request) {
    const auto token = Argument(request, kActivatePrefix);
    if (!token || token->empty() || token->size() > kMaxActivationTokenSize) return {};
    for (char c : *token)
        if (!IsTokenCharacter(c)) return {};
    return std::string(*token);
}

}  // namespace platform
