// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Reads arbitrary bytes as a profile. Beyond the sanitizers' own checks it aborts when the text
// does not come back byte for byte, or when a value that was set does not read back, from the
// same text or from its bytes parsed again, or when setting one key loses another.
#include "platform/core/profile_text.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
void Require(bool holds) {
    if (!holds) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::ProfileText text(bytes);
    Require(text.Bytes() == bytes);
    if (text.Set("Settings", "AutoSort", "1")) {
        Require(text.Get("settings", "AUTOSORT") == "1");
        Require(platform::ProfileText(text.Bytes()).Get("Settings", "AutoSort") == "1");
    }
    const auto before = text.Get("Settings", "AutoSort");
    if (text.Set("Most Recent Trelk List", "File", "/home/u/a list.tvk")) {
        const platform::ProfileText again(text.Bytes());
        Require(again.Get("Most Recent Trelk List", "File") == "/home/u/a list.tvk");
        Require(again.Get("Settings", "AutoSort") == before);
    }
    return 0;
}
