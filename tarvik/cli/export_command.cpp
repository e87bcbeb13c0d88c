// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// tvk export: every field of every item as JSON or iCalendar, or as a vdir folder.
#include "tarvik/cli/cli_command.h"
#include "tarvik/cli/failure_line.h"
#include "tarvik/cli/format_option.h"
#include "tarvik/exchange/input_output.h"
#include "tarvik/cli/list_file.h"
#include "tarvik/cli/output_guard.h"
#include "tarvik/exchange/list_ical.h"
#include "tarvik/exchange/list_json.h"
#include "tarvik/exchange/vdir.h"

#include "platform/core/document_io.h"

#include <cstdio>
#include <ctime>
#include <sys/stat.h>

namespace {

// Reads a list and writes it as JSON, iCalendar text or a vdir folder. RunExport settles the
// format and the output before it reads the list, then takes one of three paths: JSON is read into
// a ListToShow, while the other two read a document and put its items in file order. ListTime
// gives those two their time stamp. WriteText writes iCalendar text, and JSON bound for a file,
// and reports failures; JSON for standard output is written piece by piece instead.
constexpr std::string_view kHelp =
    "tvk export --format json FILE [OUT.json]\n"
    "tvk export --format ics FILE [OUT.ics]\n"
    "tvk export --format vdir [--share-folder] FILE DIR\n"
    "  Writes every item of the list, in the file's order, to OUT or, without it, to standard\n"
    "  output. json, one item to a line:\n"
    "    {\"items\": [{\"task\": \"Call\", \"note\": \"\",\n"
    "      \"date\": {\"month\": 5, \"day\": 7, \"year\": 1994, \"raw\": 130680071},\n"
    "      \"completed\": 0, \"priority\": 0}]}\n"
    "  Texts are UTF-8; the five bytes that Windows-1252 leaves undefined appear as U+0081,\n"
    "  U+008D, U+008F, U+0090 and U+009D. A date part that is not set is null; raw is the\n"
    "  stored 32-bit value (year * 65536 + month * 256 + day). completed and priority are the\n"
    "  stored values as they are (priority 0 Urgent, 1 Important, 2 Optional, -1 none).\n"
    "  ics: one iCalendar (RFC 5545) VCALENDAR with a VTODO per item:\n"
    "    task SUMMARY, note DESCRIPTION, a whole date DUE (a DATE); a date with a blank part\n"
    "    X-TARVIK-DATE:M/D/Y instead, blank parts empty; Urgent, Important, Optional PRIORITY 1,\n"
    "    5, 9, no or another priority X-TARVIK-PRIORITY; completed STATUS:COMPLETED with\n"
    "    COMPLETED, open STATUS:NEEDS-ACTION, a stored value other than 0 and 1\n"
    "    X-TARVIK-COMPLETED; a text with control characters also its bytes in hexadecimal in\n"
    "    X-TARVIK-TASK or X-TARVIK-NOTE; X-TARVIK-ORDER its place in the list. DTSTAMP and\n"
    "    COMPLETED are the time the list file was last changed. The UID comes from the task\n"
    "    and the item's place among those with the same task, so it stays when the item is\n"
    "    completed or its date, priority or note change.\n"
    "  vdir: one UID.ics file per item in DIR (made when missing), as todoman, khal and\n"
    "    vdirsyncer keep a list. Exporting again rewrites only the files of changed items,\n"
    "    removes those of items that are gone and leaves every other file alone. Each file\n"
    "    names its list (X-TARVIK-LIST), and a file of another list is never removed: a DIR\n"
    "    that holds another list's tasks is refused unless --share-folder is given (a file of\n"
    "    the same name is then replaced). A list from standard input removes no file.\n";

// DTSTAMP and COMPLETED: the last change of the list file, so that exporting an unchanged list
// again gives the same text; the present moment for a list that comes through a pipe.
time_t ListTime(const std::string& path) {
    struct stat st {};
    // A named pipe or a device is not a regular file and gets the present moment too, as does a
    // path that stat cannot examine.
    if (path != "-" && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mtime;
    return std::time(nullptr);
}

bool WriteText(const std::string& out, const std::string& text) {
    SetFailureSubject(OutputName(out));
    try {
        WriteOutput(out, text);
        return true;
    } catch (...) {
        // current_exception hands the reporter whatever was thrown, so the catch needs no type.
        platform::ReportFileFailure(OutputName(out), std::current_exception(), platform::FileOperation::Writing);
        return false;
    }
}

int ExportJson(const std::string& path, const std::string& out) {
    ListToShow list;
    if (!ReadListToShow(path, list)) return EXIT_STATUS_FAILURE;
    // For a file the whole text is built first, so an error while making it comes before OUT is
    // touched.
    if (out != "-") {
        std::string json;
        WriteItemsJson(list.items, [&](std::string_view piece) { json += piece; });
        return WriteText(out, json) ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
    }
    bool written = true;
    WriteItemsJson(list.items, [&](std::string_view piece) {
        // After a short write the remaining pieces are skipped, and written stays false.
        written = written && std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
    });
    // fwrite may only have filled the buffer, so a full disk can show as late as this flush;
    // success needs both to have worked.
    return written && std::fflush(stdout) == 0 ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}

int RunExport(const Arguments& args) {
    const std::string format = *RequestedFormat(args, {"json", "ics", "vdir"}, true);
    const std::string& path = args.Positional(0);
    const std::string out = args.PositionalCount() > 1 ? args.Positional(1) : "-";
    // The option spec lets the second word be absent for every format, so the folder is checked
    // here; the exception becomes a usage message with the hint to --help.
    if (format == "vdir" && args.PositionalCount() < 2) throw UsageError("tvk export: --format vdir needs DIR");
    // Refused before the list is read or anything is written.
    if (OutputIsInput(out, {path})) return EXIT_STATUS_FAILURE;
    if (format == "json") return ExportJson(path, out);
    CTarvikDoc doc;
    if (!ReadListFile(path, doc)) return EXIT_STATUS_FAILURE;
    // The items belong to doc, which therefore has to outlive every use of this list.
    const ItemList items = FileOrder(doc);
    if (format == "vdir") {
        try {
            const VdirExportOptions options{VdirListIdentity(path), args.Has("share-folder")};
            return ExportVdir(items, ListTime(path), out, options) ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
        } catch (const VdirHoldsAnotherList& e) {
            // The failure is about the folder, not the list that was read, so the subject is
            // changed before telling it.
            SetFailureSubject(out);
            TellFailure(e.what());
            return EXIT_STATUS_FAILURE;
        }
    }
    return WriteText(out, ListToIcs(items, ListTime(path))) ? EXIT_STATUS_OK : EXIT_STATUS_FAILURE;
}

// Two positional words of which the last is optional: PositionalCount() is 1 or 2 in RunExport.
const CliCommand kExport{"export", 20, kHelp, {{"share-folder"}, {"format"}, "FILE [OUT]", 2, 1}, RunExport};
const CliCommandRegistration kRegistration(kExport);

}  // namespace
