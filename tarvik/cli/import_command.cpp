// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk import: a list file written from items in JSON, all or nothing.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/edit_session.h"
#include "tarvik/cli/json_format_option.h"
#include "tarvik/cli/list_file.h"
#include "tarvik/cli/list_json.h"

#include "platform/core/file_io.h"

#include <cstdio>
#include <cstring>

namespace {

// The archive numbers the class and every item from 1 and stops before 0x7FFE.
constexpr size_t kMaxListItems = 32764;

constexpr std::string_view kHelp =
    "tvk import --format json IN.json OUT.tvk\n"
    "  Writes the items of IN.json (the shape tvk export writes; raw may be left out, and when\n"
    "  given must agree with the parts) as the list file OUT.tvk, in the order given. A file\n"
    "  exported and imported again is the same file, byte for byte. Wrong JSON is told with the\n"
    "  item and the field at fault, and nothing is written; so are more than 32764 items, the\n"
    "  most a list file can hold. OUT.tvk is replaced atomically.\n";

int Refuse(const std::string& path, const std::string& problem) {
    std::fprintf(stderr, "tvk import: %s: %s\n", path.c_str(), problem.c_str());
    return EXIT_STATUS_FAILURE;
}

int RunImport(const Arguments& args) {
    RequireJsonFormat(args);
    const std::string& in = args.Positional(0);
    std::string json;
    try {
        json = platform::ReadWholeFile(in);
    } catch (const platform::FileException& e) {
        return Refuse(in, std::strerror(e.m_osError));
    }
    CTarvikDoc doc;
    try {
        doc.m_allItems = ItemsFromJson(json);
    } catch (const ListJsonError& e) {
        return Refuse(in, e.what());
    }
    if (doc.m_allItems.size() > kMaxListItems)
        return Refuse(in, std::to_string(doc.m_allItems.size()) + " items; a list file holds at most " +
                              std::to_string(kMaxListItems));
    EditSession session(args);
    const std::string& out = args.Positional(1);
    if (!session.Lock(out)) return EXIT_STATUS_FAILURE;
    return WriteListFile(out, doc) ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}

const CliCommand kImport{"import", 30, kHelp, {{}, {"format"}, "IN.json OUT.tvk", 2}, RunImport};
const CliCommandRegistration kRegistration(kImport);

}  // namespace
