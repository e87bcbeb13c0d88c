// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk import: a list file written from items in JSON or iCalendar, all or nothing.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/edit_session.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/cli/format_option.h"
#include "tarvik/exchange/ical_reader.h"
#include "tarvik/exchange/input_output.h"
#include "tarvik/cli/list_file.h"
#include "tarvik/cli/output_guard.h"
#include "tarvik/exchange/list_ical.h"
#include "tarvik/exchange/list_json.h"
#include "tarvik/exchange/vdir.h"

#include "platform/core/exceptions.h"

#include <cstring>
#include <malloc.h>

namespace {

// Turns JSON, iCalendar or a vdir folder into a document in memory, then writes that as a list
// file. RunImport settles the format, makes sure the output is not among the inputs, and has
// ReadItems parse everything before the output is locked or written, so input that fails to parse
// leaves the output alone. Parse failures arrive as exceptions and end in Refuse.
constexpr std::string_view kHelp =
    "tvk import --format json IN.json OUT.tvk\n"
    "tvk import --format ics IN.ics OUT.tvk\n"
    "tvk import --format vdir DIR OUT.tvk\n"
    "  Writes the items of IN as the list file OUT.tvk; OUT.tvk is replaced atomically. A list\n"
    "  exported and imported again is the same file, byte for byte.\n"
    "  json: the shape tvk export writes, items in the order given; raw may be left out, and\n"
    "    when given must agree with the parts. Wrong JSON is told with the item and the field.\n"
    "  ics, vdir (every .ics file in DIR; an empty DIR is an empty list): the VTODOs, in the\n"
    "    list's order where tvk wrote them, others after them. VTODOs of other programs map by\n"
    "    the rules of tvk export in reverse: PRIORITY 1-4 Urgent, 5 Important, 6-9 Optional, 0\n"
    "    or none no priority; DUE or else DTSTART as the date, in local time (a day no calendar\n"
    "    has is no date, with a warning); STATUS:COMPLETED or CANCELLED, COMPLETED or\n"
    "    PERCENT-COMPLETE:100 as completed; their tasks over 50 and notes over 500 characters\n"
    "    are cut, with a warning naming the item. Characters a list cannot hold become \"?\" and\n"
    "    are counted in a warning; VEVENTs and other components are skipped and counted; what a\n"
    "    list file cannot hold (rules, alarms, categories, locations, times of day) is counted.\n"
    "    Text that is not iCalendar is told with its line; a calendar without tasks is refused.\n"
    "  Nothing is written after a refusal, and more than 32764 items (the most a list file\n"
    "  holds), nesting deeper than 16 levels (JSON) or 8 components (iCalendar), more than\n"
    "  450000 iCalendar content lines or one longer than 256 KiB, and input longer than 32 MiB\n"
    "  are refused as soon as they are seen.\n";

// Queues the text under the current subject and returns the failing status, so that a caller can
// refuse and return in one statement.
int Refuse(const std::string& problem) {
    TellFailure(problem);
    return EXIT_STATUS_FAILURE;
}

OwnedItemList ReadItems(const std::string& format, const std::string& in) {
    // libical frees a great many small blocks as it parses; kept in glibc's fast bins, every large
    // allocation afterwards sweeps them all together first. Without fast bins the sweeps go.
    if (format != "json") mallopt(M_MXFAST, 0);
    if (format == "vdir") return ImportVdir(in);
    const std::string text = ReadInput(in, kMaxTextInput);
    // Every format other than "ics" that gets this far is parsed as JSON, so a format added to the
    // list in RunImport needs its own branch here.
    return format == "ics" ? ItemsFromIcs(text) : ItemsFromJson(text);
}

int RunImport(const Arguments& args) {
    // Dereferenced without a test because the format is required: RequestedFormat throws
    // UsageError instead of returning nothing.
    const std::string format = *RequestedFormat(args, {"json", "ics", "vdir"}, true);
    const std::string& in = args.Positional(0);
    const std::string& out = args.Positional(1);
    // For a vdir the files inside the folder are compared, not the folder, so that an OUT naming
    // one of them is caught.
    if (OutputIsInput(out, format == "vdir" ? VdirFilesRead(in) : std::vector<std::string>{in})) return EXIT_STATUS_FAILURE;
    // Set only after the guard, which names the output as its subject; the failures caught below
    // belong to the input.
    SetFailureSubject(DisplayName(in));
    CTarvikDoc doc;
    try {
        doc.m_allItems = ReadItems(format, in);
    } catch (const platform::FileException& e) {
        // This exception carries an errno value, so the message is the system's text for it.
        return Refuse(std::strerror(e.m_osError));
    } catch (const std::runtime_error& e) {  // InputTooLarge, ListJsonError, IcalReadError
        return Refuse(e.what());
    }
    EditSession session(args);
    // Locking waits until the input has parsed, so a refused import never reaches for the output's
    // lock. The session lives to the end of the function and so spans the write.
    if (!session.Lock(out)) return EXIT_STATUS_FAILURE;
    return WriteListFile(out, doc) ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}

const CliCommand kImport{"import", 30, kHelp, {{}, {"format"}, "IN OUT.tvk", 2}, RunImport};
const CliCommandRegistration kRegistration(kImport);

}  // namespace
