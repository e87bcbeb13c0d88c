// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/recent_file_list.h"

#include <algorithm>

#include "platform/core/file_io.h"
#include "platform/core/profile.h"

namespace platform {
namespace {
// Keeps a capped list of paths in memory, newest first, loads and stores it through a profile
// section, and formats entries for a menu. Positions count from 0, while profile keys and menu
// numbers count from 1. Add and Remove change only the memory, so a change lasts once WriteList
// has run.
constexpr size_t kMenuPathLength = 48;
}

RecentFileList::RecentFileList(std::string section, size_t maxEntries)
    : m_section(std::move(section)), m_maxEntries(maxEntries) {}

void RecentFileList::Add(const std::string& path) {
    // Erasing first makes a known path move up instead of standing twice; paths are compared byte
    // for byte.
    std::erase(m_paths, path);
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > m_maxEntries) m_paths.resize(m_maxEntries);
}

void RecentFileList::Remove(size_t index) {
    if (index < m_paths.size()) m_paths.erase(m_paths.begin() + static_cast<long>(index));
}

std::string RecentFileList::KeyOf(size_t index) const { return "File" + std::to_string(index + 1); }

void RecentFileList::ReadList(const std::string& profilePath) {
    m_paths.clear();
    for (size_t i = 0; i < m_maxEntries; ++i) {
        std::string path = GetProfileString(profilePath, m_section, KeyOf(i));
        // Skipped keys leave no gap: with File2 empty, File3 becomes position 1.
        if (!path.empty() && !ExceedsPathMax(path) && std::find(m_paths.begin(), m_paths.end(), path) == m_paths.end())
            m_paths.push_back(std::move(path));
    }
}

void RecentFileList::WriteList(const std::string& profilePath) const {
    for (size_t i = 0; i < m_maxEntries; ++i) {
        if (i < m_paths.size())
            WriteProfileString(profilePath, m_section, KeyOf(i), m_paths[i]);
        else if (!GetProfileString(profilePath, m_section, KeyOf(i)).empty())
            WriteProfileString(profilePath, m_section, KeyOf(i), "");
    }
}

std::string RecentFileList::MenuText(size_t index) const {
    // at() throws std::out_of_range for an index past the end.
    std::string path = m_paths.at(index);
    if (path.size() > kMenuPathLength) {
        // Keep the file name whole and as much of the folder's end as fits.
        const size_t slash = path.rfind('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash);
        // The name includes its slash: "/report.txt" has 11 bytes, leaving 48 - 11 - 3 = 34 for
        // the folder's end. From 45 bytes on the room is 0, which keeps the unsigned subtraction
        // from wrapping, and a longer name makes the result exceed 48.
        const size_t room = kMenuPathLength > name.size() + 3 ? kMenuPathLength - name.size() - 3 : 0;
        const std::string folder = path.substr(0, path.size() - name.size());
        path = "..." + folder.substr(folder.size() - std::min(room, folder.size())) + name;
    }
    std::string text = "&" + std::to_string(index + 1) + " ";
    for (char c : path) {
        if (c == '&') text += '&';  // a literal ampersand, not a mnemonic
        text += c;
    }
    return text;
}

}  // namespace platform
