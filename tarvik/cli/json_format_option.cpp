// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/json_format_option.h"

void RequireJsonFormat(const Arguments& args) {
    const auto format = args.Value("format");
    if (!format) throw UsageError("tvk " + std::string(args.Command()) + ": --format json is needed");
    if (*format != "json") throw UsageError("tvk " + std::string(args.Command()) + ": the only format is json");
}
