// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Tarvik's version block: the numeric versions and the US English (code page 1252) strings.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tarvik {

struct VersionString {
    std::string_view key;
    std::string_view value;  // Windows-1252 bytes
};

struct VersionInfo {
    std::array<unsigned, 4> fileVersion;
    std::array<unsigned, 4> productVersion;
    unsigned fileOs;    // 1: 16-bit Windows
    unsigned fileType;  // 1: an application
    unsigned language;  // 0x0409, US English
    unsigned codePage;  // 1252
    std::span<const VersionString> strings;
};

const VersionInfo& GetVersionInfo();

// The value of a string of the block, or an empty text when the block has no such key.
std::string_view VersionValue(std::string_view key);

// "Tarvik 2.00": the product name and version, as `tarvik --version` prints them.
std::string VersionBanner();

}  // namespace tarvik
