// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/version_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/content_hash.h"
#include "platform/core/exceptions.h"
#include "platform/core/file_io.h"
#include "platform/core/file_system.h"
#include "platform/core/private_folder.h"
#include "platform/core/temporary_file.h"
#include "tarvik/model/version_thinning.h"

namespace {

// Keeps earlier versions of list files, in one folder per list under the root. The folder is named
// by the hash of the list's real path, and a small file in it records that path, so two lists with
// the same hash are told apart. A version's number, time, item count and content hash stand in its
// file name, so listing opens no version. KeepFile and KeepBytes skip content equal to the newest
// version, write a temporary and let Publish rename it into place; Thin deletes the versions that
// VersionsToThin picks.
constexpr std::string_view kListFileName = "list";  // holds the list's real path

[[noreturn]] void ThrowErrno() { throw platform::FileException::FromErrno(errno); }

class Descriptor {
public:
    // Takes ownership of fd. A negative one is accepted, so the result of open can be passed
    // straight in and tested afterwards through fd().
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    // A copy would close the same descriptor number twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The item count at the start of a list file: a little-endian word.
int CountAtStart(std::string_view start) {
    if (start.size() < 2) return 0;
    // The bytes 0x2C 0x01 give 44 + 256 = 300. The casts keep a byte of 0x80 or more from turning
    // negative.
    return static_cast<unsigned char>(start[0]) | static_cast<unsigned char>(start[1]) << 8;
}

// Letters and digits only, blanks as "_", so that the name splits at "-".
std::string EncodeBy(std::string_view by) {
    std::string out;
    // Other characters are dropped: "Auto-save 2" becomes "Autosave_2", which ParseVersionName
    // shows as "Autosave 2".
    for (char c : by) {
        if (c == ' ') out += '_';
        else if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    }
    return out;
}

// What a version's name holds besides its number and time.
struct VersionFacts {
    int count;
    uint64_t hash;  // of its bytes, so that equal versions are told without reading them
    std::string_view by;
};

std::string VersionName(unsigned serial, std::time_t time, const VersionFacts& facts) {
    char head[80];
    // Number 7, time 1000, 12 items, hash 0xab and "Save as" give
    // "00000007-1000-12-00000000000000ab-Save_as". The longest possible head is 61 characters,
    // which fits the buffer.
    std::snprintf(head, sizeof head, "%08u-%lld-%d-%016llx-", serial, static_cast<long long>(time), facts.count,
                  static_cast<unsigned long long>(facts.hash));
    return head + EncodeBy(facts.by);
}

// A name made by VersionName; false for anything else in the folder.
bool ParseVersionName(const std::string& name, ListVersion& version) {
    unsigned serial = 0;
    long long time = 0;
    int count = 0;
    unsigned long long hash = 0;
    int used = 0;
    // sscanf does not count %n in its result and sets it only after the last "-" has matched, so
    // used still being 0 shows that this dash is missing.
    if (name.size() < 8 || std::sscanf(name.c_str(), "%8u-%lld-%d-%16llx-%n", &serial, &time, &count, &hash, &used) != 4 ||
        used == 0)
        return false;
    version.serial = serial;
    version.hash = hash;
    version.time = static_cast<std::time_t>(time);
    version.itemCount = count;
    version.by = name.substr(static_cast<size_t>(used));
    std::replace(version.by.begin(), version.by.end(), '_', ' ');
    return true;
}

// The versions in one list's folder, newest first.
std::vector<ListVersion> VersionsIn(const std::string& folder) {
    std::vector<ListVersion> versions;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    // A folder that cannot be opened counts as one without versions.
    if (!dir) return versions;
    while (const dirent* entry = ::readdir(dir.get())) {
        ListVersion version;
        struct stat st {};
        // The "list" file fails the parse. Symbolic links and folders are skipped even under a
        // fitting name, and so is an entry that vanished since it was read.
        if (!ParseVersionName(entry->d_name, version) ||
            ::fstatat(::dirfd(dir.get()), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        version.file = folder + "/" + entry->d_name;
        version.size = static_cast<uint64_t>(st.st_size);
        versions.push_back(std::move(version));
    }
    // The number decides, not the time, so a clock set back does not change which version is
    // newest. The keepers rely on the front one having the highest number.
    std::sort(versions.begin(), versions.end(), [](const auto& a, const auto& b) { return a.serial > b.serial; });
    return versions;
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the rest is offered again. One that takes
        // nothing without an error sets no errno and is reported as a full disk, which also keeps
        // the loop from running forever.
        const ssize_t n = platform::Files().Write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw platform::FileException::FromErrno(n < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

// The hash of everything the descriptor reads from its start.
uint64_t HashOfFile(int fd) {
    platform::ContentHash hash;
    char buffer[65536];
    for (off_t offset = 0;;) {
        // Reading at an explicit offset leaves the descriptor's own position alone; KeepFile reads
        // the same descriptor again for the count and the copy.
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowErrno();
        if (n == 0) return hash.Value();
        hash.Add(std::string_view(buffer, static_cast<size_t>(n)));
        offset += n;
    }
}

// A clone where the file system shares blocks, a copy inside the kernel otherwise. Not a hard
// link, quicker as it is: the replaced file would live on under the version's name, and whoever
// watches it (the program's own window, a sync program) would keep watching the version.
void CopyFile(int from, int to, uint64_t size) {
    // A clone takes the whole file at once; if it fails for whatever reason, the loop below copies
    // instead.
    if (::ioctl(to, FICLONE, from) == 0) return;
    off_t offset = 0;
    // Copies size bytes at most, even if the list has grown since its size was taken.
    while (static_cast<uint64_t>(offset) < size) {
        // The call advances offset itself but writes at the position of to, as WriteAll does, so
        // either way of copying can carry on where the other stopped.
        ssize_t n = ::copy_file_range(from, &offset, to, nullptr, size - static_cast<uint64_t>(offset), 0);
        if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) {
            char buffer[65536];  // a file system that copies nothing itself
            // The result replaces n, so a failed or empty read here meets the same checks below as
            // one by the kernel copy.
            n = ::pread(from, buffer, sizeof buffer, offset);
            if (n > 0) WriteAll(to, std::string_view(buffer, static_cast<size_t>(n)));
            if (n > 0) offset += n;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowErrno();
        if (n == 0) throw platform::FileException::FromErrno(EIO);  // the list shrank meanwhile
    }
}

std::string Home() {
    // A HOME that is not an absolute path is ignored, and the password entry of the effective user
    // decides.
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    const passwd* user = ::getpwuid(::geteuid());
    if (!user || !user->pw_dir) throw platform::FileException::FromErrno(ENOENT);
    return user->pw_dir;
}

std::string HexHash(const std::string& text) {
    // 16 digits and the closing zero; IsListFolderName accepts names of just this form.
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(platform::HashOf(text)));
    return name;
}

bool IsListFolderName(const char* name) {
    return std::strlen(name) == 16 && std::strspn(name, "0123456789abcdef") == 16;
}

// Moves the written temporary into place under the next free number; another keeper may have
// taken one meanwhile.
void Publish(platform::TemporaryFile& temp, const std::string& folder, unsigned serial, const VersionFacts& facts) {
    const std::time_t now = platform::CurrentTime();
    for (int attempt = 0;; ++attempt, ++serial) {
        const std::string name = folder + "/" + VersionName(serial, now, facts);
        // RENAME_NOREPLACE makes the check and the rename one step, so an existing version is
        // never overwritten. A taken name leads to the next number, for at most 101 attempts;
        // other errors are thrown at once.
        if (::renameat2(AT_FDCWD, temp.path().c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) break;
        if (errno != EEXIST || attempt == 100) ThrowErrno();
    }
    temp.Renamed();
}

}  // namespace

VersionStore::VersionStore(std::string root) : m_root(std::move(root)) {}

std::string VersionStore::DefaultRoot() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // With HOME as "/home/user" and no absolute XDG_STATE_HOME, the root is
    // "/home/user/.local/state/tarvik/versions".
    const std::string base = state && state[0] == '/' ? std::string(state) : Home() + "/.local/state";
    return base + "/tarvik/versions";
}

std::string VersionStore::ListFolderOf(const std::string& realPath) const { return m_root + "/" + HexHash(realPath); }

std::string VersionStore::MakeListFolder(const std::string& realPath) const {
    // Folders are made from the outside in: for the root "/s/tarvik/versions" first "/s", then
    // "/s/tarvik", the root, and last the list's own folder.
    platform::CreateFolders(platform::FolderOf(platform::FolderOf(m_root)), 0700);
    platform::PrivateFolder(platform::FolderOf(m_root));
    platform::PrivateFolder(m_root);
    const std::string folder = platform::PrivateFolder(ListFolderOf(realPath));
    const std::string listFile = folder + "/" + std::string(kListFileName);
    std::string recorded;
    // If no path can be read, the folder is taken as new and this list's path is recorded; a path
    // that can be read must be this list's.
    try {
        recorded = platform::ReadWholeFile(listFile);
    } catch (const platform::FileException&) {
        platform::WriteFileAtomically(listFile, realPath, 0600);
        return folder;
    }
    if (recorded != realPath) throw platform::FileException::FromErrno(EEXIST);  // another list of the same hash
    return folder;
}

void VersionStore::KeepFile(const std::string& listPath, std::string_view by, int itemCount,
                            const platform::FileRecord* known) const {
    // A list reached through a symbolic link gets the same folder as under its real path.
    const std::string real = platform::RealPathOf(listPath);
    // O_NONBLOCK keeps the open from waiting on a pipe with no writer. The type is then checked on
    // the open descriptor, so the file checked is the one copied.
    const Descriptor from(::open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (from.fd() < 0) ThrowErrno();
    struct stat st {};
    if (::fstat(from.fd(), &st) != 0) ThrowErrno();
    if (!S_ISREG(st.st_mode)) throw platform::FileException::FromErrno(EINVAL);
    const std::string folder = MakeListFolder(real);
    const std::vector<ListVersion> versions = VersionsIn(folder);
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    // A known record saves reading the whole file, but its hash must belong to the present
    // content: it decides the comparison below and goes into the version's name.
    const uint64_t hash = known ? known->hash : HashOfFile(from.fd());
    // Only the newest version is compared, so content that goes from A to B and back to A is kept
    // three times.
    if (!versions.empty() && versions.front().size == size && versions.front().hash == hash) return;
    // A negative count means the caller does not know it. A file too short to hold one, or a
    // failed read, gives 0.
    if (itemCount < 0) {
        char start[2] = {};
        const ssize_t n = ::pread(from.fd(), start, sizeof start, 0);
        itemCount = CountAtStart(std::string_view(start, n > 0 ? static_cast<size_t>(n) : 0));
    }
    // No version gets this name; it only tells where the temporary goes and which stale ones to
    // clear away first.
    const std::string target = folder + "/version";
    platform::RemoveStaleTemporaries(target);
    platform::TemporaryFile temp = platform::CreateTemporaryBeside(target, S_IRUSR | S_IWUSR);
    CopyFile(from.fd(), temp.fd(), size);
    Publish(temp, folder, versions.empty() ? 1 : versions.front().serial + 1, {itemCount, hash, by});
}

// Works as KeepFile does, but for content in memory: the path only chooses the folder, and the
// count comes from the bytes themselves.
void VersionStore::KeepBytes(const std::string& listPath, std::string_view bytes, std::string_view by) const {
    const std::string real = platform::RealPathOf(listPath);
    const std::string folder = MakeListFolder(real);
    const std::vector<ListVersion> versions = VersionsIn(folder);
    const uint64_t hash = platform::HashOf(bytes);
    if (!versions.empty() && versions.front().size == bytes.size() && versions.front().hash == hash) return;
    const std::string target = folder + "/version";
    platform::RemoveStaleTemporaries(target);
    platform::TemporaryFile temp = platform::CreateTemporaryBeside(target, S_IRUSR | S_IWUSR);
    WriteAll(temp.fd(), bytes);
    Publish(temp, folder, versions.empty() ? 1 : versions.front().serial + 1, {CountAtStart(bytes), hash, by});
}

std::vector<ListVersion> VersionStore::Versions(const std::string& listPath) const {
    const std::string real = platform::RealPathOf(listPath);
    // Uses ListFolderOf rather than MakeListFolder, so asking for versions creates nothing. A
    // folder that records another path, or none, gives an empty result.
    const std::string folder = ListFolderOf(real);
    try {
        if (platform::ReadWholeFile(folder + "/" + std::string(kListFileName)) != real) return {};
    } catch (const platform::FileException&) {
        return {};
    }
    std::vector<ListVersion> versions = VersionsIn(folder);
    for (ListVersion& version : versions) version.list = real;
    return versions;
}

std::vector<std::string> VersionStore::ListsIn(const std::string& folder) const {
    const std::string real = platform::RealPathOf(folder);
    std::vector<std::string> lists;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(m_root.c_str()), ::closedir);
    if (!dir) return lists;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!IsListFolderName(entry->d_name)) continue;
        try {
            // The folder's name is a hash and cannot be turned back into a path, so the recorded
            // path is read.
            const std::string list = platform::ReadWholeFile(m_root + "/" + entry->d_name + "/" + std::string(kListFileName));
            // Takes lists directly in the folder: for "/a/b" it accepts "/a/b/x", but not
            // "/a/bc/x", where no slash follows the folder, nor "/a/b/c/x", which has a further
            // one.
            if (list.size() > real.size() && list.starts_with(real) && list[real.size()] == '/' &&
                list.find('/', real.size() + 1) == std::string::npos)
                lists.push_back(list);
        } catch (const platform::FileException&) {
            // a list's folder half made or damaged: no list of this folder
        }
    }
    return lists;
}

std::string VersionStore::Read(const ListVersion& version) { return platform::ReadWholeFile(version.file); }

void VersionStore::Thin(std::time_t now) const {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(m_root.c_str()), ::closedir);
    if (!dir) return;
    std::vector<ListVersion> all;
    std::vector<KeptVersion> kept;
    int list = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!IsListFolderName(entry->d_name)) continue;
        for (ListVersion& version : VersionsIn(m_root + "/" + entry->d_name)) {
            // kept and all grow in step, so an index into one fits the other. The number in list
            // tells which versions belong together.
            kept.push_back({list, version.time, version.size});
            all.push_back(std::move(version));
        }
        ++list;
    }
    // A file that cannot be deleted stays and is considered again at the next call.
    for (size_t i : VersionsToThin(kept, now)) ::unlink(all[i].file.c_str());
}
