// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/format_option.h"

#include <algorithm>

namespace {
// "json", "json or ics", "json, ics or vdir"
std::string Alternatives(std::initializer_list<std::string_view> allowed) {
    std::string text;
    size_t i = 0;
    for (std::string_view name : allowed) {
        // With three names, the second has i + 1 = 2 and gets a comma, the third has 3 and gets
        // "or".
        if (i > 0) text += i + 1 == allowed.size() ? " or " : ", ";
        text += name;
        ++i;
    }
    return text;
}
}  // namespace

std::optional<std::string> RequestedFormat(const Arguments& args, std::initializer_list<std::string_view> allowed,
                                           bool required) {
    const std::string prefix = "tvk " + std::string(args.Command()) + ": --format ";
    const auto format = args.Value("format");
    if (!format) {
        if (required) throw UsageError(prefix + Alternatives(allowed) + " is needed");
        // The empty result leaves the choice of a default to the caller.
        return std::nullopt;
    }
    // The comparison is exact, so "JSON" is refused where "json" is allowed, and an empty value
    // from "--format=" counts as given and is refused as well.
    if (std::find(allowed.begin(), allowed.end(), *format) == allowed.end())
        throw UsageError(prefix + "takes " + Alternatives(allowed));
    return format;
}
