// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/document_io.h"

#include "platform/core/cp1252.h"
#include "platform/core/exceptions.h"
#include "platform/core/file_io.h"
#include "platform/core/message_box.h"
#include "platform/core/string_table.h"
#include "platform/core/wait_cursor.h"

namespace platform {
namespace {

// Reads and writes whole document files, turning whatever is thrown on the way into a single
// message box. The work runs under a wait cursor with its exception caught and held; the failure
// is then mapped to a message id and shown with the path, while the caller gets only true or
// false. TryReadDocumentFile stops before the mapping and hands the exception back, so that its
// caller can word the message.
constexpr size_t kShownPathStart = 80;

unsigned ArchiveMessage(const ArchiveException& e, unsigned generic) {
    switch (e.m_cause) {
    case ArchiveException::endOfFile:
    case ArchiveException::badIndex:
    case ArchiveException::badClass:
    case ArchiveException::badSchema: return file_message::InvalidFormat;
    default: return generic;
    }
}

// Returning generic also tells FailureMessageId that the cause had no message of its own.
unsigned FileMessage(const FileException& e, bool reading, unsigned generic) {
    switch (e.m_cause) {
    case FileException::fileNotFound:
    case FileException::badPath: return file_message::InvalidPath;
    case FileException::accessDenied: return reading ? file_message::AccessRead : file_message::AccessWrite;
    case FileException::diskFull: return file_message::DiskFull;
    case FileException::generic:
    case FileException::tooManyOpenFiles:
    case FileException::invalidFile:
    case FileException::directoryFull:
    case FileException::badSeek:
    case FileException::hardIO: return reading ? file_message::ErrorRead : file_message::ErrorWrite;
    default: return generic;
    }
}

// The hourglass is gone before a message box shows. A template, so that passing the work
// allocates nothing outside the try.
template <class Work>
std::exception_ptr RunWaiting(const Work& work) {
    WaitCursor wait;
    try {
        work();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

template <class Work>
bool RunReportingFailure(const std::string& path, FileOperation operation, const Work& work) {
    std::exception_ptr failure = RunWaiting(work);
    if (!failure) return true;
    ReportFileFailure(path, failure, operation);
    return false;
}

}  // namespace

unsigned FailureMessageId(std::exception_ptr failure, FileOperation operation) {
    const bool reading = operation == FileOperation::Reading;
    const unsigned generic = reading ? file_message::FailedToOpen : file_message::FailedToSave;
    // Rethrowing recovers the exception's type, so failure must not be null. Handlers are tried in
    // order: FileCreateException has to come before FileException, which would catch it too.
    try {
        std::rethrow_exception(failure);
    } catch (const UserException&) {
        // Zero makes ReportFileFailure show nothing, yet the operation still counts as failed.
        return 0;
    } catch (const ArchiveException& e) {
        return ArchiveMessage(e, generic);
    } catch (const FileChangedException&) {
        return file_message::ChangedWhileSaving;
    } catch (const NotRegularFileException&) {
        return file_message::NotRegularFile;
    } catch (const FileCreateException& e) {
        unsigned id = FileMessage(e, reading, generic);
        // A failed creation with accessDenied while saving keeps AccessWrite, but a cause that
        // FileMessage does not list gives InvalidFilename instead of FailedToSave.
        return id == generic ? file_message::InvalidFilename : id;
    } catch (const FileException& e) {
        return FileMessage(e, reading, generic);
    } catch (...) {
        return generic;
    }
}

namespace {
// A path too long for any file is shown by its start: laid out whole, a path of a megabyte would
// keep the message box from appearing for seconds.
std::string PathForMessage(const std::string& path) {
    if (!ExceedsPathMax(path)) return Utf8ToCp1252ForDisplay(path);
    // If byte 80 continues a two-byte character begun at 79, end drops to 79 and the whole
    // character is left out; half of it would show as "?".
    size_t end = kShownPathStart;
    while (end > 0 && (static_cast<unsigned char>(path[end]) & 0xC0) == 0x80) --end;  // not inside a character
    return Utf8ToCp1252ForDisplay(path.substr(0, end)) + "...";
}
}  // namespace

void ReportFileFailure(const std::string& path, std::exception_ptr failure, FileOperation operation) {
    unsigned id = FailureMessageId(failure, operation);
    if (id != 0) ShowMessageText(FormatString(id, PathForMessage(path)), MessageButtons::Ok, MessageIcon::Exclamation, id);
}

namespace {
// The view passed to load dies with bytes on return, so load must copy what it keeps. The record
// is filled before load runs and stays filled if load throws, so it counts only after success.
void LoadWholeFile(const std::string& path, const std::function<void(std::string_view bytes)>& load, FileRecord* record) {
    struct stat after {};
    const FileBytes bytes = ReadWholeFileBytes(path, after);
    if (record) *record = RecordOf(after, bytes.View());
    load(bytes.View());
}
}  // namespace

bool ReadDocumentFile(const std::string& path, const std::function<void(std::string_view bytes)>& load,
                      FileRecord* record) {
    return RunReportingFailure(path, FileOperation::Reading, [&] { LoadWholeFile(path, load, record); });
}

// Null means success, so a result that tests true is a failure, the reverse of ReadDocumentFile.
std::exception_ptr TryReadDocumentFile(const std::string& path, const std::function<void(std::string_view bytes)>& load,
                                       FileRecord* record) {
    return RunWaiting([&] { LoadWholeFile(path, load, record); });
}

bool WriteDocumentFile(const std::string& path, const std::function<std::string()>& store, mode_t newFileMode,
                       const FileRecord* expected, FileRecord* written, const ReplaceHook& beforeReplacing) {
    return RunReportingFailure(path, FileOperation::Writing, [&] {
        // store() finishes before WriteFileAtomically is entered, so contents that fail to
        // serialize leave the existing file untouched, and that failure is reported like one of
        // the write.
        WriteFileAtomically(path, store(), newFileMode, ExistingMode::Keep, expected, written, beforeReplacing);
    });
}

}  // namespace platform
