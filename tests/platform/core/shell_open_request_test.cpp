// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/shell_open_request.h"

#include <gtest/gtest.h>

#include <string>

using platform::ParseOpenRequest;

// The sixth path holds the request's own closing characters and a second open request, so a parser
// that stopped at the first closing quote would return a shorter path. The lone byte e9 is not
// valid UTF-8: paths are compared as bytes, not as text.
TEST(ShellOpenRequest, RoundTripsAnyAbsolutePathAFileSystemAllows) {
    for (const std::string path : {"/home/u/list.tvk", "/tmp/a \"quoted\" name.tvk", "/x", "/tmp/two\nlines.tvk",
                                   "/tmp/cr\r.tvk", "/tmp/\")]\n[open(\"/etc/x\")].tvk", "/tmp/latin1-\xe9.tvk"})
        EXPECT_EQ(ParseOpenRequest(platform::FormatOpenRequest(path)), path);
}

TEST(ShellOpenRequest, RefusesEverythingElse) {
    // Matching is exact: case, quotes, and a space before or a newline after the request all
    // count. In the last case the path alone is one byte over the limit, so it is too long however
    // the wrapper is counted.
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

TEST(ShellActivateRequest, CarriesADesktopsTokenAndNothingElse) {
    // The size limit applies to the token without its wrapper: one of exactly that length passes
    // here, and one byte more is refused below.
    for (const std::string& token : {std::string("host-1234-5678-tarvik_TIME42"), std::string("a"),
                                     std::string("0f9e8d7c-6b5a-4f3e-9d2c-1b0a9f8e7d6c"),
                                     std::string(platform::kMaxActivationTokenSize, 'x')})
        EXPECT_EQ(platform::ParseActivateRequest(platform::FormatActivateRequest(token)), token);
    const std::string refused[] = {
        "",
        "[activate(\"\")]",
        "[activate(\"two words\")]",
        "[activate(\"quo\"te\")]",
        "[activate(\"line\nbreak\")]",
        "[activate(\"caf\xc3\xa9\")]",
        "[activate(\"token\")]\n",
        "[open(\"/tmp/a.tvk\")]",
        platform::FormatActivateRequest(std::string(platform::kMaxActivationTokenSize + 1, 'x')),
    };
    for (const auto& request : refused) EXPECT_FALSE(platform::ParseActivateRequest(request)) << request;
    // The two parsers stay apart in both directions; the refused list above holds the opposite
    // case, an open request.
    EXPECT_FALSE(ParseOpenRequest(platform::FormatActivateRequest("token")));
}
