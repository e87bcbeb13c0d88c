// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Reading a whole file and replacing one atomically; failures throw FileException.
#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

#include "platform/core/exceptions.h"
#include "platform/core/file_record.h"

namespace platform {

// The file to be written could not be made at all (as opposed to failing while it was written).
class FileCreateException : public FileException {
public:
    using FileException::FileException;
};

// The save target is a device, a pipe, a socket or a link to one, which a save must not replace.
class NotRegularFileException : public FileCreateException {
public:
    using FileCreateException::FileCreateException;
};

// The file to be replaced is no longer the one its writer read or last wrote: another program
// changed it in the meantime, so replacing it would lose that program's work.
class FileChangedException : public FileException {
public:
    using FileException::FileException;
};

// The file that a save to path replaces: its real absolute path, with every symbolic link
// followed; a dangling link names the file it would make. Throws FileCreateException when that
// file's folder is missing (so a file would appear elsewhere) or the links go round.
std::string SaveTargetOf(const std::string& path);

// The whole contents of a regular file; record, when given, gets what was read.
std::string ReadWholeFile(const std::string& path, FileRecord* record = nullptr);
// Its first maxBytes bytes, or all of it when it is shorter.
std::string ReadFileStart(const std::string& path, size_t maxBytes, FileRecord* record = nullptr);

// A file's bytes in memory mapped for them alone: filled in one go rather than page by page as
// heap memory is, and given back whole.
class FileBytes {
public:
    FileBytes() = default;
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    ~FileBytes();
    std::string_view View() const { return {m_data, m_size}; }

private:
    friend FileBytes ReadWholeFileBytes(const std::string& path, struct stat& after);
    void Reserve(size_t capacity);  // keeps what was read; throws std::bad_alloc
    char* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};
// The whole contents of a regular file, and its status taken after reading; for large files,
// which ReadWholeFile would read through the heap.
FileBytes ReadWholeFileBytes(const std::string& path, struct stat& after);

// True for a path no file can have: as long as PATH_MAX, which counts the terminating NUL, or longer.
bool ExceedsPathMax(std::string_view path);

// What a replaced file's permission bits become: its own, or exactly the mode given.
enum class ExistingMode { Keep, Replace };

// Replaces the file's contents so that it holds either the old bytes or the new ones, never a mix:
// a temporary file in the same folder is written, synced and renamed over it, then the folder is
// synced. An existing file keeps its permission bits unless told to replace them with newFileMode;
// a new one gets newFileMode (less the umask). On failure the old file is untouched and the
// temporary file is gone. A symbolic link is written through, so it stays a link. Only a regular
// file is replaced: any other target is refused with NotRegularFileException. Temporaries that
// killed saves of the same file left are removed.
// With expected given, the file on disk is compared with it just before the rename, and a file
// that another program changed is left alone (FileChangedException); a file that is gone is
// written. written, when given, gets the record of the new file. beforeReplacing, when given, is
// called with the real path of an existing file just before it is replaced (after the comparison
// with expected, which it gets as the file's record when given), so that its bytes can be kept;
// it must not throw.
using ReplaceHook = std::function<void(const std::string& realPath, const FileRecord* replaced)>;
void WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t newFileMode,
                         ExistingMode existing = ExistingMode::Keep, const FileRecord* expected = nullptr,
                         FileRecord* written = nullptr, const ReplaceHook& beforeReplacing = {});

// Puts a new file holding the bytes (mode newFileMode less the umask) at path, through a temporary
// beside it and a rename, without syncing: for a writer of many files that syncs them together
// afterwards. Whatever path named is replaced, a link included, never written through. On failure
// the old file stays and the temporary is gone.
void ReplaceFileUnsynced(const std::string& path, std::string_view bytes, mode_t newFileMode);

// Creates the folder and its missing parents with the given mode (less the umask).
void CreateFolders(const std::string& folder, mode_t mode);

// The path made absolute against the working folder, with "." and ".." folded away as written
// (links are not followed). Its bytes stay as they are, whatever the locale's encoding.
std::string AbsolutePath(const std::string& path);

// The folder part of a path: "." for a bare file name, "/" for a file at the root.
std::string FolderOf(const std::string& path);

}  // namespace platform
