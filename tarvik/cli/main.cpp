// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk: shows, exports, imports and edits Tarvik list files from a shell. A list shown as it is
// is shown here; every other command is run by tvk's commands, a module installed with tvk.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/quick_show.h"
#include "platform/core/program_folder.h"

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {
// tvk maps the files it reads: one that another program cuts short in place while it is read ends
// tvk with SIGBUS, told here instead of as a crash. An output being written is never put in place.
void TellInputCutShort(int) {
    static constexpr char kMessage[] = "tvk: a file it was reading was cut short by another program\n";
    [[maybe_unused]] const ssize_t told = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    _exit(EXIT_STATUS_FAILURE);
}
}  // namespace

int main(int argc, char** argv) {
    struct sigaction cutShort {};
    cutShort.sa_handler = TellInputCutShort;
    sigaction(SIGBUS, &cutShort, nullptr);
    if (const auto status = ShowListQuickly(argc, argv)) return *status;
    const std::string path = ProgramPart("tvk-commands.so", TVK_COMMANDS_FROM_BINDIR);
    void* commands = path.empty() ? nullptr : ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto run = commands ? reinterpret_cast<int (*)(int, char**)>(::dlsym(commands, "RunTvkCommand")) : nullptr;
    if (!run) {
        const char* why = ::dlerror();
        std::fprintf(stderr, "tvk: its commands cannot be loaded (%s)\n", why ? why : "tvk's folder is unknown");
        return EXIT_STATUS_FAILURE;
    }
    return run(argc, argv);
}
