// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/document_io.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/core/exceptions.h"
#include "platform/core/file_io.h"
#include "platform/core/file_system.h"
#include "platform/core/message_box.h"
#include "platform/core/string_table.h"
#include "tests/platform/core/test_document.h"
#include "tests/support/failing_allocation.h"
#include "tests/support/temp_folder.h"

using platform::ScriptedMessageBoxes;
namespace msg = platform::file_message;

namespace {

// A file as TestDocument writes it: one piece of text.
const std::string kOld("\x01\x00\x0d" "old contents\n", 16);

// Gives the message ids their texts, with %1 where the path goes. FailuresNameThePathInTheirText
// compares a whole text, so its wording must change together with this table.
void RegisterFileMessages() {
    static const platform::StringResource texts[] = {
        {61696, "Invalid filename."},
        {61697, "Failed to open document."},
        {61698, "Failed to save document."},
        {61728, "Unexpected file format."},
        {61729, "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
        {61730, "Destination disk drive is full."},
        {61731, "Unable to read from %1, it is opened by someone else."},
        {61732, "Unable to write to %1, it is read-only or opened by someone else."},
        {61733, "An unexpected error occurred while reading %1."},
        {61734, "An unexpected error occurred while writing %1."},
    };
    platform::RegisterStrings(texts);
}

// Each test runs on a fixture object of its own and so with a new temporary folder. Several tests
// compare the folder's full list of names, so any extra file a helper leaves there would fail
// them.
class DocumentFiles : public testing::Test {
protected:
    void SetUp() override { RegisterFileMessages(); }

    // Saves kNew over a file holding kOld; returns the message ids shown and checks that a
    // failure left the old file as it was, no temporary beside it, and the document modified.
    std::vector<unsigned> SaveOverOld(const std::string& path, bool expectFailure = true) {
        // Written anew on each call, so that a caller can loop over many failures with the same
        // path.
        WriteBytes(path, kOld);
        TestDocument doc;
        doc.contents = "new contents, longer than the old\n";
        // Set by hand, so that the flag is known to be up before the save and a failed save can be
        // shown to keep it.
        doc.SetModifiedFlag();
        ScriptedMessageBoxes boxes;
        bool saved = doc.OnSaveDocument(path);
        EXPECT_EQ(saved, !expectFailure);
        if (expectFailure) {
            EXPECT_EQ(ReadBytes(path), kOld);
            // Expects the saved file to be alone in its folder, which is how a leftover temporary
            // is noticed. Use this helper only with a folder that holds nothing else.
            EXPECT_EQ(NamesIn(std::filesystem::path(path).parent_path()),
                      std::vector<std::string>{std::filesystem::path(path).filename()});
            EXPECT_TRUE(doc.IsModified());
        }
        return boxes.Ids();
    }

    TempFolder dir;
};

// Runs fn without the right to bypass permission bits: as it is when not root, otherwise in a
// child process that has become "nobody". Returns the message ids fn returned.
std::vector<unsigned> Unprivileged(const std::function<std::vector<unsigned>()>& fn) {
    // Root passes over permission bits, so the refusals that fn expects would not happen.
    if (geteuid() != 0) return fn();
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    pid_t child = fork();
    // The child must leave through _exit on each path. Returning would run the rest of the tests a
    // second time, and the fixture's clean-up would act on the parent's folder.
    if (child == 0) {
        close(pipeFds[0]);
        // The group goes first: once the user id is no longer root's, the process may not change
        // its group.
        if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) _exit(2);
        std::vector<unsigned> ids = fn();
        ssize_t ignored = write(pipeFds[1], ids.data(), ids.size() * sizeof(unsigned));
        (void)ignored;
        // A failed expectation is recorded in the child's memory alone, so the exit status has to
        // carry it to the parent.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    // The reading loop ends when no writer is left. With this end still open in the parent it
    // would wait forever.
    close(pipeFds[1]);
    std::vector<unsigned> ids;
    unsigned id;
    while (read(pipeFds[0], &id, sizeof id) == sizeof id) ids.push_back(id);
    close(pipeFds[0]);
    int status = 0;
    // Waits only after the pipe has been read to its end, so the child cannot be stuck writing
    // while the parent waits for it.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged part failed";
    return ids;
}

// Makes one system call fail with one errno, for the file being written (not the folder sync).
class FailingFiles : public platform::FileSystem {
public:
    // Takes the place of the file system from here until the destructor puts the default back, so
    // an object must live just as long as the calls that are to fail.
    FailingFiles(std::string call, int error) : m_call(std::move(call)), m_error(error) { platform::SetFileSystem(this); }
    ~FailingFiles() override { platform::SetFileSystem(nullptr); }

    int Open(const char* path, int flags, mode_t mode) override {
        // Tells the opens apart by their flags: a file being made is "open new", an existing one
        // "open". A folder gets the empty name, which matches no call under test, so syncing the
        // folder goes on working.
        if (Fails((flags & O_CREAT) ? "open new" : (flags & O_DIRECTORY) ? "" : "open")) return -1;
        return FileSystem::Open(path, flags, mode);
    }
    ssize_t Read(int fd, void* b, size_t n) override { return Fails("read") ? -1 : FileSystem::Read(fd, b, n); }
    ssize_t Write(int fd, const void* b, size_t n) override {
        // A short write first, so that the failure comes part way through.
        if (m_call == "write" && n > 4) return FileSystem::Write(fd, b, 4);
        // Reached with the write failure only when four bytes or fewer are left. If the 37 bytes
        // of SaveOverOld come in one piece, nine writes of 4 go through and the tenth call, for
        // the last byte, fails.
        return Fails("write") ? -1 : FileSystem::Write(fd, b, n);
    }
    int ChangeMode(int fd, mode_t m) override { return Fails("chmod") ? -1 : FileSystem::ChangeMode(fd, m); }
    int Sync(int fd) override { return Fails("sync") ? -1 : FileSystem::Sync(fd); }
    int Close(int fd) override {
        // The descriptor is really closed before the failure is reported, so that none leaks.
        // Fails comes second also because it sets errno, which the real close could overwrite.
        int rc = FileSystem::Close(fd);
        return Fails("close") ? -1 : rc;
    }
    int Rename(const char* a, const char* b) override { return Fails("rename") ? -1 : FileSystem::Rename(a, b); }

private:
    // Answers true once, for the first call of the chosen name, and sets errno as a failing system
    // call would. Later calls work, so the clean-up after the failure runs on a working file
    // system.
    bool Fails(const std::string& call) {
        if (call != m_call || m_used) return false;
        m_used = true;
        errno = m_error;
        return true;
    }
    std::string m_call;
    int m_error;
    // Set when the one failure has been given out; a new object is needed for another.
    bool m_used = false;
};

}  // namespace

TEST_F(DocumentFiles, SaveReplacesTheFileKeepingItsModeAndClearsModified) {
    const std::string path = dir.File("list.tvk");
    WriteBytes(path, kOld);
    // A mode other than the 0644 a new file gets below, so a save that forgot to carry it over
    // would show.
    chmod(path.c_str(), 0640);
    const std::string link = dir.File("link.tvk");
    // The link's text is relative, so it has to be resolved against the folder of the link and not
    // the current directory.
    ASSERT_EQ(symlink("list.tvk", link.c_str()), 0);

    TestDocument doc;
    doc.contents = "new";
    doc.SetModifiedFlag();
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(doc.OnSaveDocument(link));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(boxes.Ids().empty());
    // The length is given because the second byte is zero and would end a plain literal. The bytes
    // are the word 1, the text's length 3 and its letters.
    EXPECT_EQ(ReadBytes(path), std::string("\x01\x00\x03new", 6));
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "a link is written through, not replaced";
    struct stat st {};
    stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"link.tvk", "list.tvk"}));

    // With the mask fixed, a new file made with 0666 must come out as 0644. The mask belongs to
    // the whole process, so it is put back right after the save.
    const mode_t mask = umask(022);
    ASSERT_TRUE(doc.OnSaveDocument(dir.File("fresh.tvk")));
    umask(mask);
    stat(dir.File("fresh.tvk").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(DocumentFiles, ASaveFailingAtAnyStepLeavesTheOldFileAndNoTemporary) {
    struct Case { const char* call; int error; unsigned want; };
    // The step counts as well as the errno: EBUSY is InvalidFilename when the temporary is made
    // but FailedToSave at the rename. A full disk and a used-up quota give the same message.
    const Case cases[] = {
        {"open new", EACCES, msg::AccessWrite},  {"open new", ENOENT, msg::InvalidPath},
        {"open new", EMFILE, msg::ErrorWrite},   {"open new", EBUSY, msg::InvalidFilename},
        {"chmod", EPERM, msg::AccessWrite},      {"write", ENOSPC, msg::DiskFull},
        {"write", EDQUOT, msg::DiskFull},        {"write", EIO, msg::ErrorWrite},
        {"sync", EIO, msg::ErrorWrite},          {"close", EIO, msg::ErrorWrite},
        {"rename", EXDEV, msg::ErrorWrite},      {"rename", EBUSY, msg::FailedToSave},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + strerror(c.error));
        // A new object for each case, since each one fails a single time. It is gone before the
        // next is made, so the default file system is back in between.
        FailingFiles files(c.call, c.error);
        EXPECT_EQ(SaveOverOld(dir.File("list.tvk")), std::vector<unsigned>{c.want});
    }
}

TEST_F(DocumentFiles, FailuresNameThePathInTheirText) {
    // A file name outside plain ASCII reaches the message in the code page of its texts.
    const std::string missing = dir.File("no such caf\xC3\xA9.tvk");
    TestDocument doc;
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(doc.OnOpenDocument(missing));
    // An ASSERT, because the lines below index the first request.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].stringId, msg::InvalidPath);
    // The two bytes C3 A9 of the path arrive as the single byte E9, and the path stands where the
    // text has %1.
    EXPECT_EQ(boxes.Requests()[0].text, dir.File("no such caf\xE9.tvk") +
              "\nCannot find this file.\nPlease verify that the correct path and file name are given.");
    EXPECT_EQ(boxes.Requests()[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(boxes.Requests()[0].buttons, platform::MessageButtons::Ok);
}

// Shown whole, a megabyte of path would hold the message box up for seconds.
TEST_F(DocumentFiles, APathTooLongForAnyFileIsRefusedAndShownByItsStart) {
    TestDocument doc;
    ScriptedMessageBoxes boxes;
    const std::string path = "/" + std::string(1 << 20, 'a');
    EXPECT_FALSE(doc.OnOpenDocument(path));
    // Saving must refuse the path as well; the loop below holds both messages to the same limits.
    EXPECT_FALSE(doc.OnSaveDocument(path));
    ASSERT_EQ(boxes.Requests().size(), 2u);
    for (const auto& request : boxes.Requests()) {
        EXPECT_LT(request.text.size(), 400u);
        // Searching backwards from position 0 can match only at the very start, so this asks for a
        // prefix.
        EXPECT_EQ(request.text.rfind("/aaaa", 0), 0u) << request.text;
        EXPECT_NE(request.text.find("..."), std::string::npos) << request.text;
    }
}

TEST_F(DocumentFiles, PathsThatCannotBeOpenedOrSaved) {
    const std::string folder = dir.File("a folder.tvk");
    std::filesystem::create_directory(folder);
    TestDocument doc;
    {
        ScriptedMessageBoxes boxes;
        EXPECT_FALSE(doc.OnOpenDocument(folder));
        EXPECT_FALSE(doc.OnOpenDocument(dir.File("missing/list.tvk")));
        EXPECT_FALSE(doc.OnOpenDocument(dir.File("a folder.tvk/x/list.tvk")));
        EXPECT_FALSE(doc.OnSaveDocument(folder));
        EXPECT_FALSE(doc.OnSaveDocument(dir.File("missing/list.tvk")));
        // The ids follow the order of the five calls. A folder in place of a file is an access
        // error, while a path with a missing part is an invalid path, for opening and saving
        // alike.
        EXPECT_EQ(boxes.Ids(), (std::vector<unsigned>{msg::AccessRead, msg::InvalidPath, msg::InvalidPath,
                                                      msg::AccessWrite, msg::InvalidPath}));
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Also shows that the refused save put no temporary inside the folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// Only a regular file, or a link that leads to one or to a file still to be made in a folder
// that exists, is written; anything else is refused and stays what it was.
TEST_F(DocumentFiles, SavesReplaceOnlyRegularFiles) {
    namespace fs = std::filesystem;
    // Making a device node takes root's rights. An ordinary user gets the real device instead,
    // which that user has no right to replace.
    const bool root = geteuid() == 0;
    // As root a device of our own stands in for /dev/null, so that a fault cannot replace the real one.
    const std::string device = root ? dir.File("null") : "/dev/null";
    if (root) {
        ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }
    const std::string fifo = dir.File("fifo");
    // Nothing ever reads from this fifo. Opening it for writing in the usual way would wait for a
    // reader, so a save that tried would hang instead of failing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    WriteBytes(dir.File("list.tvk"), kOld);
    fs::create_directory(dir.File("folder"));
    // Returns the full path of the link it makes, so that the table below can create its links
    // while it is being filled.
    auto link = [&](const std::string& name, const std::string& to) {
        EXPECT_EQ(symlink(to.c_str(), dir.File(name).c_str()), 0);
        return dir.File(name);
    };
    // A refusal of 0 means the save succeeds. The field named written is the file that must then
    // hold the new bytes, which for a link is not the target itself; it is empty for refused
    // saves.
    struct Case { std::string target; fs::file_type kind; unsigned refusal; std::string written; };
    const std::string written("\x01\x00\x03new", 6);
    const Case cases[] = {
        {dir.File("list.tvk"), fs::file_type::regular, 0, dir.File("list.tvk")},
        {link("to list.tvk", "list.tvk"), fs::file_type::symlink, 0, dir.File("list.tvk")},
        {link("to new.tvk", "folder/new.tvk"), fs::file_type::symlink, 0, dir.File("folder/new.tvk")},
        {fifo, fs::file_type::fifo, msg::NotRegularFile, ""},
        {link("to fifo", fifo), fs::file_type::symlink, msg::NotRegularFile, ""},
        {device, fs::file_type::character, msg::NotRegularFile, ""},
        {link("to device", device), fs::file_type::symlink, msg::NotRegularFile, ""},
        {link("into nowhere", "missing/list.tvk"), fs::file_type::symlink, msg::InvalidPath, ""},
        {link("to folder", "folder"), fs::file_type::symlink, msg::AccessWrite, ""},
        {dir.File("folder"), fs::file_type::directory, msg::AccessWrite, ""},
    };
    // Taken after the table, whose links are already made by then. The one file that a case adds
    // goes into the subfolder, so this list must stay the same for all of them.
    const std::vector<std::string> names = dir.Names();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        TestDocument doc;
        doc.contents = "new";
        doc.SetModifiedFlag();
        ScriptedMessageBoxes boxes;
        EXPECT_EQ(doc.OnSaveDocument(c.target), c.refusal == 0);
        EXPECT_EQ(boxes.Ids(), c.refusal ? std::vector<unsigned>{c.refusal} : std::vector<unsigned>{});
        // symlink_status does not follow links, so a link that had been replaced by a regular file
        // would be noticed.
        EXPECT_EQ(fs::symlink_status(c.target).type(), c.kind);
        if (!c.written.empty()) {
            EXPECT_EQ(ReadBytes(c.written), written);
        }
        EXPECT_EQ(dir.Names(), names) << "nothing appeared or went beside the targets";
    }
    // The save through the link made the new file in the subfolder, and no temporary stayed there.
    EXPECT_EQ(NamesIn(dir.File("folder")), std::vector<std::string>{"new.tvk"});
}

// Another user who owns the folder links the temporary's name to a file of the saver's just
// before it is made: the save goes on under another name and the linked file stays as it was.
TEST_F(DocumentFiles, ALinkPlantedAtTheTemporarysNameIsNeverWrittenThrough) {
    class PlantingFiles : public platform::FileSystem {
    public:
        explicit PlantingFiles(std::string victim) : m_victim(std::move(victim)) { platform::SetFileSystem(this); }
        ~PlantingFiles() override { platform::SetFileSystem(nullptr); }
        int Open(const char* path, int flags, mode_t mode) override {
            // Plants a single link, at the first file to be made. The next name tried is left
            // alone, so the save can succeed with it.
            if ((flags & O_CREAT) && planted.empty()) {
                planted = path;
                // The link is in place before the real open, as if another process had won the
                // race. The open has to refuse a name that exists, as O_EXCL does, for the victim
                // to stay whole.
                EXPECT_EQ(symlink(m_victim.c_str(), path), 0);
            }
            return FileSystem::Open(path, flags, mode);
        }
        std::string planted;

    private:
        std::string m_victim;
    };
    const std::string victim = dir.File("victim");
    WriteBytes(victim, "precious");
    const std::string path = dir.File("list.tvk");
    WriteBytes(path, kOld);
    TestDocument doc;
    doc.contents = "new";
    ScriptedMessageBoxes boxes;
    {
        PlantingFiles files(victim);
        EXPECT_TRUE(doc.OnSaveDocument(path));
        // Shows that the link really stood at the temporary's name, beside the target. Without
        // this the test could pass with the link planted somewhere harmless.
        EXPECT_NE(files.planted.find("/.list.tvk.tmp-"), std::string::npos) << files.planted;
    }
    EXPECT_EQ(ReadBytes(victim), "precious");
    EXPECT_EQ(ReadBytes(path), std::string("\x01\x00\x03new", 6));
    // Moving on to another name is no failure, so the user is told nothing.
    EXPECT_TRUE(boxes.Ids().empty());
}

// A save killed part way leaves its temporary; the next save of that file removes it, but not
// the temporary of a writer still at work, nor those of other files.
TEST_F(DocumentFiles, TheNextSaveRemovesTemporariesOfKilledSaves) {
    const std::string path = dir.File("list.tvk");
    WriteBytes(path, kOld);
    // A child that ends at once supplies the id of a process that no longer runs. It must be
    // waited for, since until then the id still belongs to it.
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    // The names follow the pattern of real temporaries: a dot, the file's name, .tmp-, the process
    // id and a number. This is the one file that the save should remove.
    const std::string stale = dir.File(".list.tvk.tmp-" + std::to_string(gone) + "-1");
    const std::string otherList = dir.File(".other.tvk.tmp-" + std::to_string(gone) + "-1");
    // A writer on another machine of a shared folder: its process id means nothing here, its lock does.
    const std::string locked = dir.File(".list.tvk.tmp-" + std::to_string(gone) + "-2");
    for (const auto& file : {stale, otherList, locked}) WriteBytes(file, "half written");
    int lockFd = open(locked.c_str(), O_RDONLY);
    // An flock belongs to the opened file and not to the process, so the save sees this lock as
    // another's although the same process holds it.
    ASSERT_EQ(flock(lockFd, LOCK_EX), 0);
    // The parent is a process other than this one that is still running. Its file carries no lock,
    // so the process id alone has to protect it.
    const std::string running = dir.File(".list.tvk.tmp-" + std::to_string(getppid()) + "-1");
    WriteBytes(running, "being written");

    TestDocument doc;
    doc.contents = "new";
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // Released only after the save, because without the lock the file would look like one left by
    // a dead process.
    close(lockFd);
    std::vector<std::string> kept;
    for (const auto& file : {locked, otherList, running, path}) kept.push_back(std::filesystem::path(file).filename());
    // The vectors are compared element by element, so the expected names are put in sorted order
    // like the lists the other tests expect.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(dir.Names(), kept);
}

TEST_F(DocumentFiles, PermissionsRefuseReadingAndWriting) {
    const std::string locked = dir.File("locked");      // no access for others
    const std::string readOnly = dir.File("readonly");  // others may read, not write
    const std::string open = dir.File("open");          // others may write the folder, not the file
    for (const auto& [folder, mode] : {std::pair{locked, 0700}, {readOnly, 0755}, {open, 0777}}) {
        std::filesystem::create_directory(folder);
        WriteBytes(folder + "/list.tvk", kOld);
        // Set with chmod because the mask could have taken bits away when the folder was made.
        chmod(folder.c_str(), static_cast<mode_t>(mode));
    }
    // The folder itself lets anyone replace files, so a rename over this one would succeed. The
    // refusal has to come from looking at the file's own permissions.
    chmod((open + "/list.tvk").c_str(), 0444);
    chmod((readOnly + "/list.tvk").c_str(), 0644);

    auto ids = Unprivileged([&] {
        std::vector<unsigned> all;
        TestDocument doc;
        doc.contents = "new";
        ScriptedMessageBoxes boxes;
        EXPECT_FALSE(doc.OnOpenDocument(locked + "/list.tvk"));
        EXPECT_TRUE(doc.OnOpenDocument(readOnly + "/list.tvk"));
        EXPECT_FALSE(doc.OnSaveDocument(readOnly + "/list.tvk"));
        EXPECT_FALSE(doc.OnSaveDocument(open + "/list.tvk"));
        // The ids must be returned rather than checked here: the boxes may live in a child
        // process, and numbers are what Unprivileged passes back.
        return boxes.Ids();
    });
    // Three ids for four calls, since the one open that is allowed shows no message.
    EXPECT_EQ(ids, (std::vector<unsigned>{msg::AccessRead, msg::AccessWrite, msg::AccessWrite}));
    EXPECT_EQ(ReadBytes(readOnly + "/list.tvk"), kOld);
    EXPECT_EQ(ReadBytes(open + "/list.tvk"), kOld);
    EXPECT_EQ(NamesIn(open), std::vector<std::string>{"list.tvk"});
}

TEST_F(DocumentFiles, AFullDiskLeavesTheOldFile) {
    const std::string mountPoint = dir.File("small");
    std::filesystem::create_directory(mountPoint);
    // Mounting takes rights that a test run may not have; the test is then skipped, not failed.
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << strerror(errno);
    const std::string path = mountPoint + "/list.tvk";
    WriteBytes(path, kOld);
    TestDocument doc;
    // 200 KiB on a disk of 64 KiB: the space runs out while the new contents are written, with the
    // old file still in place.
    doc.contents = std::string(200 * 1024, 'x');
    doc.SetModifiedFlag();
    {
        ScriptedMessageBoxes boxes;
        EXPECT_FALSE(doc.OnSaveDocument(path));
        EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{msg::DiskFull});
    }
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(NamesIn(mountPoint), std::vector<std::string>{"list.tvk"});
    EXPECT_TRUE(doc.IsModified());
    // Unmounted before the temporary folder is cleared away. The checks above are EXPECTs, so a
    // failing one does not leave the test before this line.
    umount(mountPoint.c_str());
}

TEST_F(DocumentFiles, ReadFailuresAndFormatErrors) {
    const std::string path = dir.File("list.tvk");
    WriteBytes(path, kOld);
    using platform::ArchiveException;
    struct Case { const char* what; std::function<void()> fail; std::vector<unsigned> want; };
    // Causes that speak of bad contents give InvalidFormat, while a generic cause or lack of
    // memory gives FailedToOpen. A UserException means the user has been told already, so no
    // second message may follow.
    const Case cases[] = {
        {"end of file", [] { throw ArchiveException(ArchiveException::endOfFile); }, {msg::InvalidFormat}},
        {"bad schema", [] { throw ArchiveException(ArchiveException::badSchema); }, {msg::InvalidFormat}},
        {"bad class", [] { throw ArchiveException(ArchiveException::badClass); }, {msg::InvalidFormat}},
        {"bad index", [] { throw ArchiveException(ArchiveException::badIndex); }, {msg::InvalidFormat}},
        {"generic archive", [] { throw ArchiveException(ArchiveException::generic); }, {msg::FailedToOpen}},
        {"memory", [] { throw std::bad_alloc(); }, {msg::FailedToOpen}},
        {"told already", [] { throw platform::UserException(); }, {}},
    };
    for (const auto& c : cases) {
        TestDocument doc;
        doc.failLoad = c.fail;
        ScriptedMessageBoxes boxes;
        EXPECT_FALSE(doc.OnOpenDocument(path)) << c.what;
        EXPECT_EQ(boxes.Ids(), c.want) << c.what;
        EXPECT_TRUE(doc.contents.empty()) << "a failed read leaves nothing half read: " << c.what;
    }

    // Made only after the loop, whose cases need reads that work. Here the file itself cannot be
    // read, which gives another message than contents that make no sense.
    FailingFiles files("read", EIO);
    TestDocument doc;
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{msg::ErrorRead});
}

// A writer may lengthen the file after its size was taken: all it holds by the end is read, and
// the status given back is the one taken after reading.
TEST_F(DocumentFiles, AWholeFileIsReadWhateverSizeItHadAtOpening) {
    class FirstSizeFiles : public platform::FileSystem {
    public:
        explicit FirstSizeFiles(off_t size) : m_size(size) { platform::SetFileSystem(this); }
        ~FirstSizeFiles() override { platform::SetFileSystem(nullptr); }
        int Stat(int fd, struct stat* st) override {
            const int rc = FileSystem::Stat(fd, st);
            // std::exchange returns the old value, so the first Stat that succeeds reports the
            // false size and later ones the true one. Testing rc first keeps a failed call from
            // using up the lie.
            if (rc == 0 && !std::exchange(m_told, true)) st->st_size = m_size;
            return rc;
        }

    private:
        off_t m_size;
        bool m_told = false;
    };
    struct Case { size_t size; off_t sizeAtOpening; };
    // Two files keep their size and three have grown: from nothing to 5 bytes, and to 200000 from
    // sizes of 1 and 70000. A reader that trusted the first size would return too little for those
    // three.
    for (const Case c : {Case{0, 0}, Case{5, 5}, Case{5, 0}, Case{200000, 1}, Case{200000, 70000}}) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes, " + std::to_string(c.sizeAtOpening) + " at opening");
        std::string bytes(c.size, '\0');
        // The values run through all 256 bytes before they repeat, so most lost or misplaced
        // blocks would change the result.
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 13);
        const std::string path = dir.File("list.tvk");
        WriteBytes(path, bytes);
        FirstSizeFiles files(c.sizeAtOpening);
        struct stat after {};
        const platform::FileBytes read = platform::ReadWholeFileBytes(path, after);
        EXPECT_EQ(read.View(), bytes);
        // The first Stat gave the false size, so the true one can come only from a second call
        // made later.
        EXPECT_EQ(after.st_size, static_cast<off_t>(c.size));
    }
}

TEST_F(DocumentFiles, AStoreThatThrowsWritesNothing) {
    const std::string path = dir.File("list.tvk");
    WriteBytes(path, kOld);
    TestDocument doc;
    // The failure comes while the document is being turned into bytes, so the target must be
    // untouched. A bad index is reported as a format error on saving just as on opening.
    doc.failStore = [] { throw platform::ArchiveException(platform::ArchiveException::badIndex); };
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_EQ(boxes.Ids(), std::vector<unsigned>{msg::InvalidFormat});
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"list.tvk"});
}

TEST_F(DocumentFiles, WhatIsSavedOpensAgainAndOpeningClearsModified) {
    const std::string path = dir.File("list.tvk");
    // More than the 65535 bytes one archive text can hold, so the contents cannot be stored as a
    // single text.
    std::string bytes(300000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    TestDocument saved;
    saved.contents = bytes;
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(saved.OnSaveDocument(path));

    TestDocument doc;
    // Leftovers show whether opening replaces the contents or adds to them, and the raised flag
    // shows whether opening lowers it.
    doc.contents = "left over";
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.contents, bytes);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.contents.empty());
    EXPECT_TRUE(boxes.Ids().empty());
}

// Out of memory at any point of replacing a file: either the new bytes are in place and the
// write returns, or it throws and the old file is as it was; never a replaced file reported
// as a failure, never a temporary left behind.
TEST_F(DocumentFiles, AFailedAllocationNeverSplitsWhatIsReportedFromWhatIsWritten) {
    const std::string path = dir.File("list.tvk");
    // Each round lets the failure come one allocation later. The loop ends with the first round
    // that needed fewer allocations than that, which is also the round where nothing failed.
    for (long failing = 1;; ++failing) {
        WriteBytes(path, kOld);
        bool written = true;
        test_support::FailAllocation(failing);
        try {
            // Called without a document, so the file gets the bare letters with no archive header
            // before them.
            platform::WriteFileAtomically(path, "new", 0666);
        } catch (const std::bad_alloc&) {
            written = false;
        }
        // Ended before the checks, because these allocate memory too and could take the failure
        // meant for the write.
        const bool failureUnused = test_support::StopFailingAllocations();
        EXPECT_EQ(ReadBytes(path), written ? "new" : kOld) << failing;
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"list.tvk"}) << failing;
        if (failureUnused) break;
    }
}

// Out of memory at any point of a save or an open lets no exception out of the document: it
// answers true with the work done, or false with the old file kept and the document modified.
TEST_F(DocumentFiles, OpenAndSaveLetNoFailedAllocationOut) {
    const std::string path = dir.File("list.tvk");
    const std::string contents = "new contents, too long to be held without memory of its own";
    // The 59 letters fit the one-byte length, so the header is the word 1 and the byte 59. A text
    // of 255 letters or more would need another header here.
    const std::string newBytes = std::string("\x01\x00", 2) + static_cast<char>(contents.size()) + contents;
    // Made once, before any allocation is set to fail, so that setting it up is not part of what
    // is tested.
    ScriptedMessageBoxes boxes;
    for (long failing = 1;; ++failing) {
        WriteBytes(path, kOld);
        TestDocument doc;
        doc.contents = contents;
        doc.SetModifiedFlag();
        bool saved = false, modifiedAfterSave = false, opened = false;
        test_support::FailAllocation(failing);
        EXPECT_NO_THROW(saved = doc.OnSaveDocument(path)) << failing;
        // Read between the two calls, since an open that succeeds clears the flag and would hide
        // what the save had left.
        modifiedAfterSave = doc.IsModified();
        // Runs whether or not the save worked and inside the same round, so the failure can fall
        // in either call. After a failed save it reads the old file.
        EXPECT_NO_THROW(opened = doc.OnOpenDocument(path)) << failing;
        const bool failureUnused = test_support::StopFailingAllocations();
        EXPECT_EQ(ReadBytes(path), saved ? newBytes : kOld) << failing;
        EXPECT_EQ(modifiedAfterSave, !saved) << failing;
        if (opened) {
            // What is opened must match what the save reported: the new contents after true, the
            // old after false.
            EXPECT_EQ(doc.contents, saved ? contents : "old contents\n") << failing;
        }
        // A failed open leaves the document modified, even when the save just before it had
        // cleared the flag.
        EXPECT_EQ(doc.IsModified(), !opened) << failing;
        if (failureUnused) break;
    }
}
