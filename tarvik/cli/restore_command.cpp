// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk restore: an earlier version of a list put back, or written elsewhere.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/edit_session.h"
#include "tarvik/cli/list_file.h"
#include "tarvik/cli/version_choice.h"
#include "tarvik/model/list_versions.h"

namespace {

// Reads the chosen version whole into memory, checks it by loading it as a list, then locks the
// target and writes the bytes there. A version that does not exist or does not load ends the
// command before the target is locked or written.
constexpr std::string_view kHelp =
    "tvk restore FILE N [OUT]\n"
    "  Puts version N of tvk versions FILE back into FILE, byte for byte; the list it replaces\n"
    "  is kept as the newest earlier version first, so a restore can be undone by another. With\n"
    "  OUT (\"-\" for standard output), writes the version there and leaves FILE as it is.\n";

int RunRestore(const Arguments& args) {
    const std::string& path = args.Positional(0);
    // With two arguments the target is the list itself; a third takes its place.
    const std::string& out = args.PositionalCount() > 2 ? args.Positional(2) : path;
    const std::optional<ListVersion> version = ChosenVersion(path, args.Positional(1));
    if (!version) return EXIT_STATUS_FAILURE;
    // Filled only to prove that the bytes load as a list; what gets written is the bytes
    // themselves, not this document saved anew.
    CTarvikDoc checked;
    const std::optional<std::string> bytes = ReadVersion(*version, checked);
    if (!bytes) return EXIT_STATUS_FAILURE;
    EditSession session(args);
    if (!session.Lock(out)) return EXIT_STATUS_FAILURE;
    return WriteOutputFile(out, [&] { return *bytes; }, KeepVersionOfFile) ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}

const CliCommand kRestore{"restore", 85, kHelp, {{}, {}, "FILE N [OUT]", 3, 1}, RunRestore};
const CliCommandRegistration kRegistration(kRestore);

}  // namespace
