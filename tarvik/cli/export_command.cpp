// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk export: every field of every item as JSON on standard output.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/format_option.h"
#include "tarvik/cli/list_file.h"
#include "tarvik/cli/list_json.h"

#include <cstdio>

namespace {

constexpr std::string_view kHelp =
    "tvk export --format json FILE\n"
    "  Writes every item of the list, in the file's order, as JSON on standard output, one item\n"
    "  to a line:\n"
    "    {\"items\": [{\"task\": \"Call\", \"note\": \"\",\n"
    "      \"date\": {\"month\": 5, \"day\": 7, \"year\": 1994, \"raw\": 130680071},\n"
    "      \"completed\": 0, \"priority\": 0}]}\n"
    "  Texts are UTF-8; the five bytes that Windows-1252 leaves undefined appear as U+0081,\n"
    "  U+008D, U+008F, U+0090 and U+009D. A date part that is not set is null; raw is the\n"
    "  stored 32-bit value (year * 65536 + month * 256 + day). completed and priority are the\n"
    "  stored values as they are (priority 0 Urgent, 1 Important, 2 Optional, -1 none).\n";

int RunExport(const Arguments& args) {
    RequestedFormat(args, {"json"}, true);
    CTarvikDoc doc;
    if (!ReadListFile(args.Positional(0), doc)) return EXIT_STATUS_FAILURE;
    bool written = true;
    const ItemList items = FileOrder(doc);
    WriteItemsJson(items, [&](std::string_view piece) {
        written = written && std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
    });
    return written && std::fflush(stdout) == 0 ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}

const CliCommand kExport{"export", 20, kHelp, {{}, {"format"}, "FILE", 1}, RunExport};
const CliCommandRegistration kRegistration(kExport);

}  // namespace
