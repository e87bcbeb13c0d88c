// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The earlier versions of list files, kept in the user's state folder rather than beside the
// list (a synced folder would carry them elsewhere): one private folder per list, named from its
// real path, so that every link to a list shares its versions and lists of one name in two
// folders keep their own. Each version is the replaced file byte for byte; its name holds its
// number, time, item count and what replaced it.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/file_record.h"

struct ListVersion {
    std::string list;      // the real path of the list it is a version of
    std::string file;      // where its bytes are
    unsigned serial = 0;   // higher is newer
    std::time_t time = 0;  // when it was replaced
    int itemCount = 0;
    std::string by;        // what replaced it: "Tarvik", "tvk purge", "another program"
    uint64_t size = 0;
    uint64_t hash = 0;     // of its bytes
};

class VersionStore {
public:
    explicit VersionStore(std::string root = DefaultRoot());
    // $XDG_STATE_HOME/tarvik/versions, else ~/.local/state/tarvik/versions.
    static std::string DefaultRoot();

    // Keep the file now at listPath, or bytes that were read from it, as its newest version,
    // unless they equal the newest one kept. itemCount -1 reads the
    // count from a list file's start; known, when given, is the file's record with its hash, which
    // then need not be read. Throw FileException.
    void KeepFile(const std::string& listPath, std::string_view by, int itemCount = -1,
                  const platform::FileRecord* known = nullptr) const;
    void KeepBytes(const std::string& listPath, std::string_view bytes, std::string_view by) const;

    // The versions of the list at listPath, newest first; none when it has none or the store
    // cannot be read.
    std::vector<ListVersion> Versions(const std::string& listPath) const;
    // The real paths of the lists with versions kept that lie directly in the folder (the task
    // files of a task folder, those removed included).
    std::vector<std::string> ListsIn(const std::string& folder) const;
    // A version's bytes; throws FileException.
    static std::string Read(const ListVersion& version);

    // Lets go of what VersionsToThin chooses among every list's versions. Apart from keeping:
    // removing a large file takes longer than keeping one.
    void Thin(std::time_t now) const;

private:
    std::string ListFolderOf(const std::string& realPath) const;
    std::string MakeListFolder(const std::string& realPath) const;

    std::string m_root;
};
