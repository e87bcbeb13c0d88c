// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/shell_open_request.h"

#include <gtest/gtest.h>

#include <string>

using platform::ParseOpenRequest;

// Formats a path as an open request and parses it back, expecting the same bytes. Quotes, line
// breaks and even text that looks like the end of one request and the start of another must stay
// part of the path.
TEST(ShellOpenRequest, RoundTripsAnyAbsolutePathAFileSystemAllows) {
    for (const std::string path : {"/home/u/list.tvk", "/tmp/a \"quoted\" name.tvk", "/x", "/tmp/two\nlines.tvk",
                                   "/tmp/cr\r.tvk", "/tmp/\")]\n[open(\"/etc/x\")].tvk", "/tmp/latin1-\xe9.tvk"})
        EXPECT_EQ(ParseOpenRequest(platform::FormatOpenRequest(path)), path);
}

// The whole text has to match exactly: a capital, a leading blank or a trailing line break is
// enough to refuse it. The path must be absolute and not empty. In the last case the path alone is
// one character over the size limit.
TEST(ShellOpenRequest, RefusesEverythingElse) {
    const std::string cases[] = {
        "",
        "[open(\"\")]",
        "[open(\"relative.tvk\")]",
        "[open(/tmp/a.tvk)]",
        "[OPEN(\"/tmp/a.tvk\")]",
        " [open(\"/tmp/a.tvk\")]",
        "[open(\"/tmp/a.tvk\")]\n",
        std::string("[open(\"/tmp/a\0b\")]", 19),
        "[print(\"/tmp/a.tvk\")]",
        platform::FormatOpenRequest("/" + std::string(platform::kMaxOpenRequestSize, 'a')),
    };
    for (const auto& request : cases) EXPECT_FALSE(ParseOpenRequest(request)) << request;
}
