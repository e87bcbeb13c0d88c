// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/version_choice.h"

#include "platform/core/archive.h"
#include "platform/core/document_io.h"
#include "tarvik/cli/failure_line.h"

#include <span>

// Turns a version number into a stored version and loads that version. ReadVersion returns the raw
// bytes and also fills the document from them, so a caller can write back the exact bytes knowing
// they load as a list.
std::optional<ListVersion> ChosenVersion(const std::string& path, const std::string& number) {
    SetFailureSubject(path);
    const std::vector<ListVersion> versions = VersionStore().Versions(path);
    // At most six digits, so std::stoul cannot overflow; anything else, such as "-1" or "2x",
    // becomes 0, which no version has.
    const bool digits = !number.empty() && number.size() < 7 && number.find_first_not_of("0123456789") == std::string::npos;
    const size_t n = digits ? std::stoul(number) : 0;
    if (n >= 1 && n <= versions.size()) return versions[n - 1];
    TellFailure("there is no version " + number + "; the list has " + std::to_string(versions.size()) +
                (versions.size() == 1 ? " earlier version" : " earlier versions") + " (see tvk versions)");
    return std::nullopt;
}

std::optional<std::string> ReadVersion(const ListVersion& version, CTarvikDoc& doc) {
    try {
        std::string bytes = VersionStore::Read(version);
        platform::Archive in(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        // Throws on damaged bytes, so they are returned only once they have loaded.
        doc.Serialize(in);
        return bytes;
    } catch (...) {
        platform::ReportFileFailure(version.file, std::current_exception(), platform::FileOperation::Reading);
        return std::nullopt;
    }
}
