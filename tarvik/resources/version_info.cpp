// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/resources/version_info.h"

#include "platform/core/project_version.h"

namespace tarvik {
namespace {

// Keeps the program's version block as compile-time constants and answers lookups in it.
// GetVersionInfo hands out the whole block, whose span of strings views this table; VersionValue
// scans the same table, and VersionBanner joins two values found that way.
constexpr VersionString kStrings[] = {
    {"CompanyName", "The Tarvik and Oculix developers"},
    {"FileDescription", "Tarvik"},
    {"FileVersion", PROJECT_DISPLAY_VERSION},
    {"InternalName", "TARVIK"},
    {"LegalCopyright", "Copyright \xA9 2026 The Tarvik and Oculix developers. Free software under the " PROJECT_LICENSE_NAME " License."},
    {"LegalTrademarks", "Tarvik is the name of this program, not a registered trademark."},
    {"OriginalFilename", "TARVIK.EXE"},
    {"ProductName", "Tarvik"},
    {"ProductVersion", PROJECT_DISPLAY_VERSION},
};

constexpr unsigned kMajor = PROJECT_VERSION_MAJOR, kMinor = PROJECT_VERSION_MINOR, kPatch = PROJECT_VERSION_PATCH;
// The fourth part of both versions is fixed at 0. The span does not copy kStrings, which is static
// and so outlives every reader.
constexpr VersionInfo kVersionInfo{{kMajor, kMinor, kPatch, 0}, {kMajor, kMinor, kPatch, 0}, 1, 1, 0x0409, 1252, kStrings};

}  // namespace

const VersionInfo& GetVersionInfo() { return kVersionInfo; }

std::string_view VersionValue(std::string_view key) {
    for (const auto& entry : kStrings)
        if (entry.key == key) return entry.value;
    return {};
}

std::string VersionBanner() {
    // Adding to a string needs the explicit conversion from string_view. The keys must match the
    // table exactly, including case.
    return std::string(VersionValue("ProductName")) + " " + std::string(VersionValue("ProductVersion"));
}

}  // namespace tarvik
