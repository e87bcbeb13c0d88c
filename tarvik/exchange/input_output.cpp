// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/input_output.h"

#include "platform/core/exceptions.h"
#include "platform/core/file_io.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Moves whole inputs and outputs between memory and files, pipes or the standard streams.
// OpenInput gives ReadInput and InputBytes one descriptor with its fstat result; ReadToEnd then
// drains it in chunks, or InputBytes maps it when it is a regular file given by path.
// ReadRegularFile opens with flags of its own and judges the kind of file on the open descriptor,
// so that what is checked is what is read. A failed system call throws from errno, and Descriptor
// closes the file on the way out.
[[noreturn]] void ThrowErrno() { throw platform::FileException::FromErrno(errno); }

// Standard input is held with owned false, so that it stays open after the read. A move takes the
// ownership along, which keeps the number from being closed twice.
class Descriptor {
public:
    explicit Descriptor(int fd, bool owned) : m_fd(fd), m_owned(owned) {}
    ~Descriptor() {
        if (m_owned && m_fd >= 0) ::close(m_fd);
    }
    Descriptor(Descriptor&& other) noexcept : m_fd(other.m_fd), m_owned(other.m_owned) { other.m_owned = false; }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
    bool m_owned;
};

}  // namespace

InputTooLarge::InputTooLarge(size_t limit)
    : std::runtime_error("longer than " + std::to_string(limit / (1024 * 1024)) + " MiB, more than tvk reads") {}

namespace {

// What is left of the open file, past limit bytes refused.
std::string ReadToEnd(int fd, const struct stat& st, size_t limit) {
    std::string bytes;
    if (S_ISREG(st.st_mode)) {
        // The size is already known here, so a file too long is refused before a byte is read.
        if (static_cast<size_t>(st.st_size) > limit) throw InputTooLarge(limit);
        bytes.reserve(static_cast<size_t>(st.st_size));
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowErrno();
        if (n == 0) return bytes;
        // Checked again because a pipe has no size to ask for and a file can grow after the fstat.
        // Exactly limit bytes still pass.
        if (bytes.size() + static_cast<size_t>(n) > limit) throw InputTooLarge(limit);
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

}  // namespace

namespace {
// The input opened once, for ReadInput and InputBytes alike. A named pipe waits here for its
// writer, as it does for any program that reads one; opening it a second time would lose a writer
// that came to the first.
Descriptor OpenInput(const std::string& path, struct stat& st) {
    const bool standardInput = path == "-";
    Descriptor in(standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY), !standardInput);
    if (in.fd() < 0) ThrowErrno();
    if (::fstat(in.fd(), &st) != 0) ThrowErrno();
    // Opening a directory read-only succeeds, so it has to be refused here; this also catches a
    // directory given as standard input.
    if (S_ISDIR(st.st_mode)) throw platform::FileException::FromErrno(EISDIR);
    // A device could go on for ever; standard input is read whatever it is.
    if (!standardInput && !S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode))
        throw platform::FileException::FromErrno(EINVAL);
    return in;
}
}  // namespace

std::string ReadInput(const std::string& path, size_t limit) {
    struct stat st {};
    const Descriptor in = OpenInput(path, st);
    return ReadToEnd(in.fd(), st, limit);
}

InputBytes::InputBytes(const std::string& path) {
    struct stat st {};
    const Descriptor in = OpenInput(path, st);
    // Standard input is read even when it is a regular file: its offset may be past the start, and
    // a mapping from 0 would ignore that.
    if (path != "-" && S_ISREG(st.st_mode)) {
        // mmap refuses a length of 0; the view simply stays empty.
        if (st.st_size == 0) return;
        // The mapping outlives the descriptor, which closes when the constructor ends.
        void* bytes = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, in.fd(), 0);
        if (bytes == MAP_FAILED) ThrowErrno();
        m_mapped = bytes;
        m_view = {static_cast<const char*>(bytes), static_cast<size_t>(st.st_size)};
        return;
    }
    m_read = ReadToEnd(in.fd(), st, std::numeric_limits<size_t>::max());
    m_view = m_read;
}

InputBytes::~InputBytes() {
    // The length comes from m_view, which must therefore keep the whole mapped range.
    if (m_mapped) ::munmap(m_mapped, m_view.size());
}

std::optional<std::string> ReadRegularFile(const std::string& path, size_t limit, int openFlags) {
    // O_NONBLOCK makes the open of a FIFO without a writer return at once, so that the S_ISREG
    // check below is reached.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | openFlags;
    int fd = ::open(path.c_str(), flags);
    if (fd < 0 && errno == EPERM && (flags & O_NOATIME)) fd = ::open(path.c_str(), flags & ~O_NOATIME);  // not ours
    const Descriptor in(fd, true);
    if (in.fd() < 0) ThrowErrno();
    struct stat st {};
    if (::fstat(in.fd(), &st) != 0) ThrowErrno();
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    return ReadToEnd(in.fd(), st, limit);
}

void WriteOutput(const std::string& path, std::string_view bytes) {
    if (path != "-") {
        platform::WriteFileAtomically(path, bytes, 0666);
        return;
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowErrno();
        // Without this, a write that takes nothing would repeat for ever.
        if (n == 0) throw platform::FileException::FromErrno(EIO);
        // A write may take only part: of 100000 bytes with 65536 taken, the next round offers the
        // remaining 34464.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}
