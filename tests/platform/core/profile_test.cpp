// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/core/file_system.h"
#include "tests/support/temp_folder.h"

using platform::GetProfileInt;
using platform::GetProfileString;
using platform::WriteProfileInt;
using platform::WriteProfileString;

namespace {

// Writes ini files byte for byte into a temporary folder, reads and changes them through the
// profile functions, and compares the values or the whole file afterwards. Comparing whole files
// makes any byte changed by accident show up, not just the key under test. ModeOf supplies the
// permission bits for the tests on file modes. CountingFiles puts itself in place of the file
// system while it lives, so a test can tell a parsed copy in memory from a fresh read.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    // The mask drops the file type bits: a regular file of mode 0600 has st_mode 0100600 and
    // compares as 0600.
    return st.st_mode & 07777;
}

// Counts how often a file is opened, to show that many reads parse the file once.
class CountingFiles : public platform::FileSystem {
public:
    // Installing in the constructor and withdrawing in the destructor ties the replacement to a
    // scope, so no later test calls into a destroyed object.
    CountingFiles() { platform::SetFileSystem(this); }
    ~CountingFiles() override { platform::SetFileSystem(nullptr); }
    int Open(const char* path, int flags, mode_t mode) override {
        // Counted before the call is passed on, so an open that fails counts as well.
        ++opens;
        return FileSystem::Open(path, flags, mode);
    }
    int opens = 0;
};

}  // namespace

TEST(Profile, ReadsIntegersByTheirLeadingSignedDecimal) {
    TempFolder dir;
    const std::string ini = dir.File("a.ini");
    WriteBytes(ini,
               "[Numbers]\n"
               "plain=12\nnegative=-7\nplus=+3\ntrailing=12abc\nword=abc\nempty=\nblanks=  5  \n"
               "spaced sign=- 5\nhuge=99999999999\nhex=0x1F\nplusminus=+-4\n");
    struct Case { const char* key; int want; };
    const Case cases[] = {
        {"plain", 12}, {"negative", -7}, {"plus", 3}, {"trailing", 12}, {"word", 42}, {"empty", 42},
        {"blanks", 5}, {"spaced sign", 42}, {"huge", 42}, {"hex", 0}, {"plusminus", 42}, {"absent", 42},
    };
    // The default 42 marks a value that gives no number. Digits are read up to the first other
    // character, so "12abc" gives 12 and "0x1F" gives 0. A sign must be followed directly by a
    // digit, so "- 5" and "+-4" give 42. 99999999999 does not fit an int and also gives 42, not a
    // wrapped or clamped number.
    for (const auto& c : cases) EXPECT_EQ(GetProfileInt(ini, "Numbers", c.key, 42), c.want) << c.key;
}

TEST(Profile, NamesCompareWithoutCaseAndTheFirstOfTwinsWins) {
    TempFolder dir;
    const std::string ini = dir.File("a.ini");
    WriteBytes(ini,
               "; a comment=not a key\n"
               "orphan=before any section\n"
               "  [ Window Position ]  \r\n"
               "  Left = 10 \r\n"
               "LEFT=20\r\n"
               "[window position]\r\n"
               "Top=30\r\n"
               "left=40\r\n");
    // The file has three candidates, 10, 20 and 40, and the first one wins. Blanks around the
    // section name, the key and the value do not count, nor does the carriage return.
    EXPECT_EQ(GetProfileInt(ini, "WINDOW POSITION", "left", 0), 10);
    // Top stands only in the second section of that name, so a search must go on through later
    // twins when the first lacks the key.
    EXPECT_EQ(GetProfileInt(ini, "Window Position", "Top", 0), 30);
    EXPECT_EQ(GetProfileString(ini, "Window Position", "; a comment", "none"), "none");
    // A key ahead of the first header belongs to no section and cannot be reached by an empty
    // section name either.
    EXPECT_EQ(GetProfileString(ini, "", "orphan", "none"), "none");
    EXPECT_EQ(GetProfileString(ini, "Settings", "Left", "none"), "none");
}

TEST(Profile, DamagedLinesReadAsAbsentWithoutHidingTheRest) {
    TempFolder dir;
    const std::string ini = dir.File("a.ini");
    const std::string longValue(200000, 'x');
    std::string bytes = "[Settings]\nAutoSort=1\n";
    bytes += std::string("Garbage\x01\xff\xfe=\x80\x81\n", 12);
    // The count of 17 keeps the zero byte and the text behind it: 4 + 1 + 9 characters of name,
    // then "=0" and the line break. A plain literal would end after "Conf".
    bytes += std::string("Conf\0irmDelete=0\n", 17);
    bytes += "Long=" + longValue + "\n";
    bytes += "[Broken\nDefSortKey=2\n";
    bytes += "[Most Recent Trelk List]\nFile=/home/u/list.tvk";  // no final line break
    WriteBytes(ini, bytes);

    EXPECT_EQ(GetProfileInt(ini, "Settings", "AutoSort", 0), 1);
    EXPECT_EQ(GetProfileInt(ini, "Settings", "ConfirmDelete", 1), 1);
    EXPECT_EQ(GetProfileInt(ini, "Settings", "Conf", 1), 1);
    EXPECT_EQ(GetProfileString(ini, "Settings", "Long"), longValue);
    EXPECT_EQ(GetProfileInt(ini, "Settings", "DefSortKey", 0), 0) << "keys after a broken header are nobody's";
    EXPECT_EQ(GetProfileString(ini, "Most Recent Trelk List", "File"), "/home/u/list.tvk");

    ASSERT_TRUE(WriteProfileInt(ini, "Settings", "AutoSort", 0));
    std::string expected = bytes;
    // Both texts are 10 long, so the expected file differs from the original in a single digit and
    // all other bytes keep their place.
    expected.replace(expected.find("AutoSort=1"), 10, "AutoSort=0");
    EXPECT_EQ(ReadBytes(ini), expected) << "every damaged byte survives a write";
}

TEST(Profile, WriteKeepsForeignSectionsCommentsAndOrder) {
    TempFolder dir;
    const std::string ini = dir.File("TARVIK.INI");
    WriteBytes(ini,
               "; written by hand\n"
               "[Recent File List]\n"
               "File1=/a.tvk\n"
               "\n"
               "[settings]\n"
               "confirmdelete=1\n"
               "Unknown=kept\n"
               "\n"
               "; about the next section\n"
               "[Window Position]\n"
               "Left=3\n");
    // The section and key are found without regard to case, and the file keeps its own spelling:
    // only the value after "confirmdelete=" changes.
    ASSERT_TRUE(WriteProfileInt(ini, "Settings", "ConfirmDelete", 0));
    // A new key goes right after the last key of its section. Placed after the blank line and the
    // comment, it would part that comment from the section it describes.
    ASSERT_TRUE(WriteProfileInt(ini, "Settings", "AutoSort", -1));
    // A section that does not exist yet is added at the end of the file, after a blank line, and
    // the blank inside the value is kept without quotes.
    ASSERT_TRUE(WriteProfileString(ini, "Most Recent Trelk List", "File", "/home/u/My List.tvk"));
    EXPECT_EQ(ReadBytes(ini),
              "; written by hand\n"
              "[Recent File List]\n"
              "File1=/a.tvk\n"
              "\n"
              "[settings]\n"
              "confirmdelete=0\n"
              "Unknown=kept\n"
              "AutoSort=-1\n"
              "\n"
              "; about the next section\n"
              "[Window Position]\n"
              "Left=3\n"
              "\n"
              "[Most Recent Trelk List]\n"
              "File=/home/u/My List.tvk\n");
}

TEST(Profile, NewLinesFollowTheFilesLineEndings) {
    TempFolder dir;
    const std::string ini = dir.File("a.ini");
    // The last line has no ending. The writer must end it first, in the file's own style, or the
    // new key would run on as "AutoSort=1DefSortKey=2".
    WriteBytes(ini, "[Settings]\r\nAutoSort=1");
    ASSERT_TRUE(WriteProfileInt(ini, "Settings", "DefSortKey", 2));
    EXPECT_EQ(ReadBytes(ini), "[Settings]\r\nAutoSort=1\r\nDefSortKey=2\r\n");
}

TEST(Profile, FirstWriteCreatesFolderAndFileWithTheChosenMode) {
    TempFolder dir;
    // Both "config" and "tarvik" are missing, so the write has to create more than one level.
    const std::string folder = dir.File("config/tarvik");
    const std::string ini = folder + "/TARVIK.INI";
    EXPECT_EQ(GetProfileInt(ini, "Settings", "ConfirmDelete", 1), 1);
    EXPECT_FALSE(std::filesystem::exists(folder)) << "reading creates nothing";

    // The value equals the default read above, yet it must still be written, as the file does not
    // exist. The mode passed applies to the file, while the folder gets 0700.
    ASSERT_TRUE(WriteProfileInt(ini, "Settings", "ConfirmDelete", 1, 0600));
    EXPECT_EQ(ReadBytes(ini), "[Settings]\nConfirmDelete=1\n");
    EXPECT_EQ(ModeOf(ini), 0600u);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(std::vector<std::string>{"TARVIK.INI"}, NamesIn(folder));
}

TEST(Profile, RewriteKeepsTheFilesModeAndLeavesNoTemporary) {
    TempFolder dir;
    const std::string ini = dir.File("a.ini");
    WriteBytes(ini, "[Settings]\nAutoSort=0\n");
    // Set explicitly, as the mode of a new file depends on the umask. The write below passes no
    // mode, so 0640 can only come from the old file.
    chmod(ini.c_str(), 0640);
    ASSERT_TRUE(WriteProfileInt(ini, "Settings", "AutoSort", 1));
    EXPECT_EQ(ModeOf(ini), 0640u);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.ini"});
}

// Every case would read back as something other than the one key written. A line break in the
// value would start lines of its own, here a header and a second AutoSort; "]" would end the
// section name early, "=" would split the key, and a key starting with "[" or ";" would look like
// a header or a comment.
TEST(Profile, RefusesWhatCannotBeWrittenBackAsOneLine) {
    TempFolder dir;
    const std::string ini = dir.File("a.ini");
    const std::string before = "[Settings]\nAutoSort=0\n";
    WriteBytes(ini, before);
    struct Case { const char* section; const char* key; std::string value; };
    const Case cases[] = {
        {"Most Recent Trelk List", "File", "/tmp/x\n[Settings]\nAutoSort=1"},
        {"Settings", "AutoSort", "1\r"},
        {"Settings", "AutoSort", std::string("1\0", 2)},
        {"Set]tings", "AutoSort", "1"},
        {"Settings", "Auto=Sort", "1"},
        {"Settings", "[AutoSort", "1"},
        {"Settings", "; AutoSort", "1"},
        {"Settings", " ", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(WriteProfileString(ini, c.section, c.key, c.value)) << c.section << "/" << c.key;
        // Checked after each case, so a refusal that still touched the file is caught at the case
        // that caused it.
        EXPECT_EQ(ReadBytes(ini), before);
    }
}

TEST(Profile, AFileThatCannotBeReadReadsAsAbsentAndIsNotOverwritten) {
    TempFolder dir;
    const std::string ini = dir.File("a.ini");
    // A folder at the path cannot be read as a file even by root, whom permission bits would not
    // stop. The write must tell this from a missing file, which it would create.
    std::filesystem::create_directory(ini);
    EXPECT_EQ(GetProfileInt(ini, "Settings", "AutoSort", 7), 7);
    EXPECT_FALSE(WriteProfileInt(ini, "Settings", "AutoSort", 1));
    EXPECT_TRUE(std::filesystem::is_directory(ini));
}

TEST(Profile, ManyReadsParseOnceUntilTheFileChanges) {
    TempFolder dir;
    const std::string ini = dir.File("a.ini");
    WriteBytes(ini, "[Settings]\nAutoSort=0\nDefSortKey=1\n");
    CountingFiles files;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(GetProfileInt(ini, "Settings", "AutoSort", 9), 0);
        EXPECT_EQ(GetProfileInt(ini, "Settings", "DefSortKey", 9), 1);
    }
    // Ten reads of two keys share one open, so the parsed file is kept between calls.
    EXPECT_EQ(files.opens, 1);

    // 22 in place of 1 makes the file one byte longer, so the two versions differ in size even if
    // their times are the same.
    WriteBytes(ini, "[Settings]\nAutoSort=1\nDefSortKey=22\n");  // changed behind our back
    EXPECT_EQ(GetProfileInt(ini, "Settings", "AutoSort", 9), 1);
    EXPECT_EQ(GetProfileInt(ini, "Settings", "DefSortKey", 9), 22);

    ASSERT_TRUE(WriteProfileInt(ini, "Settings", "AutoSort", 0));
    // The write may open files itself, so the count is taken after it and only the read that
    // follows is measured.
    const int opensAfterWrite = files.opens;
    EXPECT_EQ(GetProfileInt(ini, "Settings", "AutoSort", 9), 0);
    EXPECT_EQ(files.opens, opensAfterWrite) << "our own write needs no re-read";

    std::filesystem::remove(ini);
    // The value 0 kept from the last read must not outlive the file: the default 9 comes back.
    EXPECT_EQ(GetProfileInt(ini, "Settings", "AutoSort", 9), 9);
}

// Of a file past the limit only the whole lines within it are read; the rest reads as absent, and
// writing is refused, so that nothing beyond is lost.
TEST(Profile, ALargeFileIsReadOnlyToTheLimitAndNotRewritten) {
    TempFolder dir;
    const std::string ini = dir.File("big.ini");
    const std::string head = "[Settings]\nAutoSort=1\n";
    // The head, the filler and the line break come to 5 bytes less than the limit. Just "Cut=1" of
    // the next line fits within it, so a reader that kept the partial line would return 1 instead
    // of the default.
    std::string bytes = head + std::string(platform::PROFILE_READ_LIMIT - head.size() - 6, ';') + "\n";
    bytes += "Cut=12345678\n" + std::string(3 * platform::PROFILE_READ_LIMIT, '#') + "\nLate=1\n";
    WriteBytes(ini, bytes);

    class CountingReads : public platform::FileSystem {
    public:
        CountingReads() { platform::SetFileSystem(this); }
        ~CountingReads() override { platform::SetFileSystem(nullptr); }
        ssize_t Read(int fd, void* buffer, size_t size) override {
            const ssize_t n = FileSystem::Read(fd, buffer, size);
            // Adds the bytes delivered, not those asked for. A failed read returns -1, which would
            // become a huge number in the cast.
            if (n > 0) read += static_cast<size_t>(n);
            return n;
        }
        size_t read = 0;
    } files;
    EXPECT_EQ(GetProfileInt(ini, "Settings", "AutoSort", 9), 1);
    EXPECT_EQ(GetProfileInt(ini, "Settings", "Cut", 9), 9);  // across the limit
    EXPECT_EQ(GetProfileInt(ini, "Settings", "Late", 9), 9);
    // The total covers all three lookups together, so the file may be read only once. The one byte
    // above the limit leaves room to notice that the file goes on.
    EXPECT_LE(files.read, platform::PROFILE_READ_LIMIT + 1);

    EXPECT_FALSE(WriteProfileInt(ini, "Settings", "AutoSort", 0));
    EXPECT_EQ(ReadBytes(ini), bytes);
}
