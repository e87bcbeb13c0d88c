// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Opening and saving a document's file, with the user told in one message box what went wrong.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "platform/core/archive.h"
#include "platform/core/file_io.h"
#include "platform/core/file_record.h"

namespace platform {

// String numbers of the failure messages; the program registers their texts, %1 is the path.
namespace file_message {
constexpr unsigned InvalidFilename = 61696;
constexpr unsigned FailedToOpen = 61697;
constexpr unsigned FailedToSave = 61698;
constexpr unsigned InvalidFormat = 61728;
constexpr unsigned InvalidPath = 61729;
constexpr unsigned DiskFull = 61730;
constexpr unsigned AccessRead = 61731;
constexpr unsigned AccessWrite = 61732;
constexpr unsigned ErrorRead = 61733;
constexpr unsigned ErrorWrite = 61734;
constexpr unsigned NotRegularFile = 61740;
constexpr unsigned ChangedWhileSaving = 61743;
constexpr unsigned ReloadFailed = 61747;  // %1 is the document's title
}  // namespace file_message

enum class FileOperation { Reading, Writing };

// The message for a failure while reading or writing a document, or 0 for one the user was
// already told about.
unsigned FailureMessageId(std::exception_ptr failure, FileOperation operation);
// Shows that message with the path for %1 and the exclamation icon.
void ReportFileFailure(const std::string& path, std::exception_ptr failure, FileOperation operation);

// Hands load an archive that reads the whole file; record, when given, gets the file's record.
// False after a failure, which is reported.
bool ReadDocumentFile(const std::string& path, const std::function<void(Archive& ar)>& load,
                      FileRecord* record = nullptr);
// The same without the report: the failure, or null after success.
std::exception_ptr TryReadDocumentFile(const std::string& path, const std::function<void(Archive& ar)>& load,
                                       FileRecord* record = nullptr);

// Asks store for the bytes, then replaces the file atomically: on failure the old file is
// untouched, no temporary file is left, and the failure is reported. A new file gets newFileMode
// less the umask. With expected given, a file that another program changed since is not
// replaced; written, when given, gets the new file's record; beforeReplacing is called as
// WriteFileAtomically calls it.
bool WriteDocumentFile(const std::string& path, const std::function<std::string()>& store,
                       mode_t newFileMode = 0666, const FileRecord* expected = nullptr,
                       FileRecord* written = nullptr, const ReplaceHook& beforeReplacing = {});

}  // namespace platform
