// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/resources/version_info.h"

namespace tarvik {
namespace {

constexpr VersionString kStrings[] = {
    {"CompanyName", "The Tarvik developers"},
    {"FileDescription", "Tarvik"},
    {"FileVersion", "2.00"},
    {"InternalName", "TARVIK"},
    {"LegalCopyright", "Copyright \xA9 The Tarvik developers. Free to copy and give away."},
    {"LegalTrademarks", "Tarvik is the name of this program, not a registered trademark."},
    {"OriginalFilename", "TARVIK.EXE"},
    {"ProductName", "Tarvik"},
    {"ProductVersion", "2.00"},
};

constexpr VersionInfo kVersionInfo{{2, 0, 0, 0}, {2, 0, 0, 0}, 1, 1, 0x0409, 1252, kStrings};

}  // namespace

const VersionInfo& GetVersionInfo() { return kVersionInfo; }

std::string_view VersionValue(std::string_view key) {
    for (const auto& entry : kStrings)
        if (entry.key == key) return entry.value;
    return {};
}

std::string VersionBanner() {
    return std::string(VersionValue("ProductName")) + " " + std::string(VersionValue("ProductVersion"));
}

}  // namespace tarvik
