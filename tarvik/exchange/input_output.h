// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What a command reads and writes: a file, a pipe, or standard input and output for "-".
// Failures throw platform::FileException, with errno's cause.
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Input longer than a command takes; refused before more of it is read.
class InputTooLarge : public std::runtime_error {
public:
    explicit InputTooLarge(size_t limit);
};

// The most tvk reads of a JSON or iCalendar text: well above what 32764 items written by the
// item form take, and little enough memory for a script's machine.
constexpr size_t kMaxTextInput = 32 * 1024 * 1024;

// The whole of a regular file, a pipe (named or not) or, for "-", standard input, read to its
// end; InputTooLarge past limit bytes.
std::string ReadInput(const std::string& path, size_t limit = std::numeric_limits<size_t>::max());

// The bytes of an input as ReadInput reads them, a regular file mapped rather than copied. A file
// replaced while mapped stays as it was read (list files are replaced, never written over in place).
class InputBytes {
public:
    explicit InputBytes(const std::string& path);
    ~InputBytes();
    InputBytes(const InputBytes&) = delete;
    InputBytes& operator=(const InputBytes&) = delete;
    std::string_view View() const { return m_view; }

private:
    std::string m_read;  // a pipe's or standard input's bytes
    std::string_view m_view;
    void* m_mapped = nullptr;
};

// The regular file at path read to its end, or nothing when path names anything else: a FIFO or a
// device put in its place is never waited on. openFlags are added to those of the open (O_NOATIME
// is dropped for a file of another user, who alone may ask for it).
std::optional<std::string> ReadRegularFile(const std::string& path, size_t limit, int openFlags = 0);

// "-" writes to standard output; any other path is replaced atomically.
void WriteOutput(const std::string& path, std::string_view bytes);
