// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The most recently used files under the File menu: newest first, each path once, kept in a
// profile section as "File1" ... "FileN".
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class RecentFileList {
public:
    RecentFileList(std::string section, size_t maxEntries);

    // Moves the path to the top, adding it when it is new; the oldest entry beyond the size goes.
    void Add(const std::string& path);
    void Remove(size_t index);
    const std::vector<std::string>& Paths() const { return m_paths; }

    // Empty keys are skipped. Writing stores the entries there are and blanks keys beyond them
    // that still hold a path, so that a removed entry does not come back at the next start.
    void ReadList(const std::string& profilePath);
    void WriteList(const std::string& profilePath) const;

    // The menu text of entry index: "&1 " and the path, with a long folder part shortened.
    std::string MenuText(size_t index) const;

private:
    std::string KeyOf(size_t index) const;

    std::string m_section;
    size_t m_maxEntries;
    std::vector<std::string> m_paths;
};

}  // namespace platform
