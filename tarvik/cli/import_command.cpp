// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk import: a list file written from items in JSON, all or nothing.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/edit_session.h"
#include "tarvik/cli/format_option.h"
#include "tarvik/cli/list_file.h"
#include "tarvik/cli/list_json.h"

#include "tarvik/cli/failure_line.h"
#include "tarvik/cli/input_output.h"

#include "platform/core/exceptions.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr std::string_view kHelp =
    "tvk import --format json IN.json OUT.tvk\n"
    "  Writes the items of IN.json (the shape tvk export writes; raw may be left out, and when\n"
    "  given must agree with the parts) as the list file OUT.tvk, in the order given. A file\n"
    "  exported and imported again is the same file, byte for byte. Wrong JSON is told with the\n"
    "  item and the field at fault, and nothing is written; so are more than 32764 items (the\n"
    "  most a list file can hold), nesting deeper than 16 levels and input longer than 32 MiB,\n"
    "  each refused as soon as it is seen. OUT.tvk is replaced atomically.\n";

int Refuse(const std::string& problem) {
    TellFailure(problem);
    return EXIT_STATUS_FAILURE;
}

int RunImport(const Arguments& args) {
    RequestedFormat(args, {"json"}, true);
    const std::string& in = args.Positional(0);
    SetFailureSubject(DisplayName(in));
    std::string json;
    try {
        json = ReadInput(in, kMaxTextInput);
    } catch (const platform::FileException& e) {
        return Refuse(std::strerror(e.m_osError));
    } catch (const InputTooLarge& e) {
        return Refuse(e.what());
    }
    CTarvikDoc doc;
    try {
        doc.m_allItems = ItemsFromJson(json);
    } catch (const ListJsonError& e) {
        return Refuse(e.what());
    }
    EditSession session(args);
    const std::string& out = args.Positional(1);
    if (!session.Lock(out)) return EXIT_STATUS_FAILURE;
    return WriteListFile(out, doc) ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}

const CliCommand kImport{"import", 30, kHelp, {{}, {"format"}, "IN.json OUT.tvk", 2}, RunImport};
const CliCommandRegistration kRegistration(kImport);

}  // namespace
