// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk print: the list pages, or one item's page, as the program prints them, into a PDF file.
// The pages are drawn by a small Qt program beside tvk, so that tvk itself starts without Qt.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/list_file.h"
#include "tarvik/cli/output_guard.h"
#include "tarvik/cli/search_options.h"
#include "tarvik/cli/shown_list.h"

#include "platform/core/archive.h"
#include "platform/core/cp1252.h"
#include "platform/core/message_box.h"
#include "platform/core/program_folder.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr std::string_view kHelp =
    "tvk print [--item N] [--sort date|priority|task] [SEARCH OPTIONS] FILE --pdf OUT.pdf\n"
    "  Prints the list into the PDF file OUT.pdf as the program prints it: a title line, the\n"
    "  column headings, the rows of the items that show's options choose, and \"Page N of M\" on\n"
    "  every page. With --item N, the page of the Nth of those items (counted from 1), as\n"
    "  the item form prints it. Needs no display. OUT.pdf is replaced whole or not at all;\n"
    "  \"-\" writes the PDF to standard output.\n";

constexpr unsigned kPrintFailedMessage = 61702;  // "Could not start the print job."

std::vector<std::string_view> PrintValueOptions() {
    auto options = ShownListValueOptions();
    options.push_back("pdf");
    options.push_back("item");
    return options;
}

// The item's number from --item, checked against the shown items.
int ItemNumber(const std::string& text, int shown) {
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || n < 1 || n > shown)
        throw UsageError("tvk print: --item takes a number from 1 to " + std::to_string(shown));
    return static_cast<int>(n);
}

// The shown items in their order, in the list file's format: what the printing program reads.
std::string ShownItemsArchive(const CTarvikDoc& doc) {
    platform::Archive out;
    out.WriteWord(static_cast<uint16_t>(doc.GetShownCount()));
    for (int i = 0; i < doc.GetShownCount(); ++i) {
        out.WriteObjectTag(CTarvikItem::kArchiveClass);
        doc.GetShownItem(i)->Serialize(out);
    }
    return std::string(out.Bytes().begin(), out.Bytes().end());
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Runs the printing program with the items on its input; the PDF comes back on its output.
// Its own messages go straight to standard error.
bool RunPrintProgram(const std::vector<std::string>& words, std::string_view input, std::string& pdf) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return false;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]), close(in[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "tvk print: cannot run %s: %s\n", words[0].c_str(), std::strerror(spawned));
        close(in[1]), close(out[0]);
        return false;
    }
    // The program reads all of its input before it writes anything, so this order cannot block.
    std::signal(SIGPIPE, SIG_IGN);
    bool ok = WriteAll(in[1], input);
    close(in[1]);
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = ok && n == 0;
            break;
        }
        pdf.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0 && !pdf.empty();
}

int RunPrint(const Arguments& args) {
    const auto out = args.Value("pdf");
    if (!out) throw UsageError("tvk print: --pdf OUT.pdf is needed");
    const auto list = std::make_unique<CTarvikDoc>();
    CTarvikDoc& doc = *list;
    const std::string& path = args.Positional(0);
    if (OutputIsInput(*out, {path})) return EXIT_STATUS_FAILURE;
    if (const int status = LoadShownList(args, path, doc); status != EXIT_STATUS_OK) return status;
    doc.SetPathName(path);

    std::vector<std::string> words{ProgramPart("tarvik-print", TVK_PRINT_PROGRAM_FROM_BINDIR), "--title", platform::Utf8ToCp1252ForDisplay(doc.GetTitle())};
    if (const auto item = args.Value("item")) {
        words.push_back("--item");
        words.push_back(std::to_string(ItemNumber(*item, doc.GetShownCount())));
    }
    std::string pdf;
    if (!RunPrintProgram(words, ShownItemsArchive(doc), pdf)) {
        platform::ShowMessage(kPrintFailedMessage);
        return EXIT_STATUS_FAILURE;
    }
    return WriteOutputFile(*out, [&] { return pdf; }) ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}

const CliCommand kPrint{"print", 15, kHelp, {SearchFlags(), PrintValueOptions(), "FILE", 1}, RunPrint};
const CliCommandRegistration kRegistration(kPrint);

}  // namespace
