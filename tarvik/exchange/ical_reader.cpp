// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/ical_reader.h"

#include "platform/core/cp1252.h"
#include "tarvik/exchange/exchange_notices.h"
#include "tarvik/exchange/ical_zones.h"
#include "tarvik/exchange/list_json.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <strings.h>

namespace {

constexpr size_t kMaxDepth = 8;                // VCALENDAR, VTODO, VALARM, ... go three deep
// tvk writes about eleven per item; libical takes some 350 bytes for each, so this holds a
// refusal below 200 MB.
constexpr size_t kMaxContentLines = 450'000;
// libical gathers a content line in small pieces, in time that grows with the square of its
// length; tvk's longest, a note of 65535 bytes in hexadecimal, takes 128 KiB.
constexpr size_t kMaxContentLineBytes = 256 * 1024;

// libical takes what follows its hundredth parameter as the value, and its work on a line grows
// with the square of the parameters it does not know; real lines have a few.
constexpr size_t kMaxParameters = 100;

// Hands libical the text a physical line at a time and counts the lines handed out.
struct LineSource {
    std::string_view text;
    size_t position = 0;
    size_t completeLines = 0;
    bool lastWasComplete = true;
    bool ended = false;

    static char* Next(char* buffer, size_t size, void* data) {
        auto& source = *static_cast<LineSource*>(data);
        if (source.position >= source.text.size()) {
            source.ended = true;
            return nullptr;
        }
        const std::string_view rest = source.text.substr(source.position);
        const size_t newline = rest.find('\n');
        size_t length = std::min(newline == std::string_view::npos ? rest.size() : newline + 1, size - 1);
        std::memcpy(buffer, rest.data(), length);
        buffer[length] = '\0';
        source.position += length;
        source.lastWasComplete = buffer[length - 1] == '\n';
        if (source.lastWasComplete) ++source.completeLines;
        return buffer;
    }

    // The physical line on which the content line just returned ended: libical has read one
    // line ahead unless the text has ended.
    size_t EndOfLastContentLine() const {
        if (ended) return completeLines + (lastWasComplete ? 0 : 1);
        return lastWasComplete ? completeLines - 1 : completeLines;
    }
};

struct ParserDeleter {
    void operator()(icalparser* parser) const { icalparser_free(parser); }
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view TrimmedEnd(std::string_view text) {
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsName(std::string_view name, std::string_view expected) {
    return name.size() == expected.size() && strncasecmp(name.data(), expected.data(), expected.size()) == 0;
}

// A content line as libical's parser splits it, so that BEGIN and END are seen where it sees them:
// the name ends at the first ";" or ":" outside quotes and not after a backslash, less the blanks
// at its end; each such ";" before the first such ":" starts a parameter.
struct LineParts {
    std::string_view name;
    size_t parameters = 0;
    std::optional<std::string_view> value;
};

LineParts SplitContentLine(std::string_view line) {
    LineParts parts;
    parts.name = line;
    bool quoted = false, named = false;
    for (size_t i = 0; i < line.size() && !parts.value; ++i) {
        if (i > 0 && line[i - 1] == '\\') continue;
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && (line[i] == ';' || line[i] == ':')) {
            if (!named) parts.name = line.substr(0, i), named = true;
            if (line[i] == ':') parts.value = line.substr(i + 1);
            else ++parts.parameters;
        }
    }
    parts.name = TrimmedEnd(parts.name);
    return parts;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string Quoted(std::string_view line) {
    constexpr size_t kShown = 40;
    return "\"" + std::string(line.substr(0, kShown)) + (line.size() > kShown ? "...\"" : "\"");
}

[[noreturn]] void Fail(size_t line, const std::string& problem) {
    throw IcalReadError("line " + std::to_string(line) + ": " + problem);
}

// What one pass over the text's lines finds: the line of the first byte that is not UTF-8, of the
// first NUL, and where the first content line begins that is, folded lines joined, longer than
// libical reads in good time.
struct LineFaults {
    size_t malformed = 0, nul = 0, tooLong = 0;  // 0: none
};

LineFaults FindLineFaults(std::string_view text) {
    LineFaults faults;
    size_t line = 0, contentLength = 0, contentStart = 1;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        const std::string_view piece = text.substr(start, end - start);
        ++line;
        // No UTF-8 sequence holds a line feed: each line's bytes are UTF-8 or not on their own.
        if (platform::FirstMalformedUtf8(piece)) {
            faults.malformed = line;
            return faults;
        }
        if (!faults.nul && piece.find('\0') != std::string_view::npos) faults.nul = line;
        const bool continues = piece[0] == ' ' || piece[0] == '\t';
        if (!continues) contentLength = 0, contentStart = line;
        contentLength += piece.size();
        if (!faults.tooLong && contentLength > kMaxContentLineBytes) faults.tooLong = contentStart;
        start = end;
    }
    return faults;
}

// NAME *(";" PARAMETER) ":" VALUE, the name perhaps with a group prefix.
bool LooksLikeContentLine(std::string_view line) {
    const size_t nameEnd = line.find_first_of(";:");
    if (nameEnd == 0 || nameEnd == std::string_view::npos || line.find(':') == std::string_view::npos) return false;
    return std::all_of(line.begin(), line.begin() + static_cast<ptrdiff_t>(nameEnd),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; });
}

// Reads the text whole into calendars, or with byVtodo each VTODO of a calendar on its own parser,
// handed over as it ends, and the calendar's VTIMEZONEs on one of a VCALENDAR that holds them
// alone, closed as its first VTODO begins. A line sets the state of the parser it is added to
// from that line alone, and a component is made from its own lines alone, so that the pieces are
// what the whole read makes of them.
bool Read(std::string_view text, bool tellUnreadable, VtodoSink* byVtodo, std::vector<IcalComponent>& calendars) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // some Windows programs start with one
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const LineFaults faults = FindLineFaults(text);
    if (faults.malformed) Fail(faults.malformed, "not valid UTF-8");
    if (faults.tooLong)
        Fail(faults.tooLong, "a content line longer than " + std::to_string(kMaxContentLineBytes / 1024) + " KiB");
    // libical reads a line as a C string and would drop the rest of it unseen.
    const size_t nulLine = faults.nul;
    std::unique_ptr<icalparser, ParserDeleter> parser(icalparser_new());
    LineSource source{text};
    icalparser_set_gen_data(parser.get(), &source);

    enum class Piece { Calendar, Vtodo, Zone };
    std::unique_ptr<icalparser, ParserDeleter> vtodoParser, zoneParser;
    if (byVtodo) vtodoParser.reset(icalparser_new()), zoneParser.reset(icalparser_new());
    Piece piece = Piece::Calendar;  // what the current child of the calendar goes to
    IcalComponent zones;            // the current calendar's VTIMEZONEs, once closed
    std::optional<TimezoneFault> zoneFault;

    struct Open {
        std::string name;
        size_t line;
    };
    std::vector<Open> open;
    std::vector<size_t> zoneLines;  // where each VTIMEZONE of the current calendar begins
    size_t lineStart = 1, contentLines = 0, todos = 0, unreadable = 0, zoneChangesLeft = kMaxZoneChanges,
           calendarsRead = 0;
    std::string firstUnreadable;
    // Until a calendar has begun, the text may be any file (a link to a secret one): none of it
    // is quoted.
    bool calendarBegun = false;
    auto notICalendar = [&](std::string_view content) {
        return calendarBegun ? "not iCalendar: " + Quoted(content) : std::string("not iCalendar");
    };
    const auto failAtZone = [&](const TimezoneFault& fault, size_t line) {
        Fail(fault.zone < zoneLines.size() ? zoneLines[fault.zone] : line, fault.problem);
    };
    // Before anything converts a time, which would expand the zones.
    const auto closeZones = [&] {
        char end[] = "END:VCALENDAR";
        zones.reset(icalparser_add_line(zoneParser.get(), end));
        zoneFault = FindTimezoneFault(zones.get(), zoneChangesLeft);
    };
    for (;;) {
        char* raw = icalparser_get_line(parser.get(), LineSource::Next);
        if (!raw) break;
        const std::unique_ptr<char, void (*)(void*)> owned(raw, icalmemory_free_buffer);
        const size_t line = lineStart;
        lineStart = source.EndOfLastContentLine() + 1;
        const std::string_view content(raw);
        const auto failOnNul = [&] {
            if (nulLine >= line && nulLine < lineStart) Fail(nulLine, "a NUL byte");
        };
        // A blank line (at the end, say) is no content line; with bare LF libical hands it as " ".
        if (content.find_first_not_of(" \t\r\n") == std::string_view::npos) {
            failOnNul();
            continue;
        }
        if (++contentLines > kMaxContentLines)
            Fail(line, "more than " + std::to_string(kMaxContentLines) + " content lines, more than a list comes from");

        const size_t depth = open.size();
        const LineParts parts = SplitContentLine(content);
        const bool begins = IsName(parts.name, "BEGIN"), ends = IsName(parts.name, "END");
        // BEGIN and END take no parameters and always a name; libical would begin or end a
        // component that the checks here never saw.
        if ((begins || ends) && (parts.parameters > 0 || !parts.value || TrimmedEnd(*parts.value).empty()))
            Fail(line, calendarBegun ? "not valid iCalendar: " + Quoted(content) : notICalendar(content));
        const std::string component = begins || ends ? Upper(TrimmedEnd(*parts.value)) : "";
        if (begins) {
            if (open.empty() && component != "VCALENDAR") Fail(line, notICalendar(content));
            calendarBegun = true;
            if (open.size() == kMaxDepth) Fail(line, "components nested deeper than " + std::to_string(kMaxDepth));
            if (component == "VTODO" && ++todos > kMaxListItems)
                Fail(line, "more than " + std::to_string(kMaxListItems) + " tasks, the most a list file holds");
            if (open.size() == 1 && component == "VTIMEZONE") zoneLines.push_back(line);
            open.push_back({component, line});
        } else if (ends) {
            const std::string ended(TrimmedEnd(*parts.value));
            if (open.empty()) Fail(line, calendarBegun ? "END:" + ended + " without BEGIN" : notICalendar(content));
            if (component != open.back().name)
                Fail(line, "END:" + ended + " does not end BEGIN:" + open.back().name + " of line " +
                               std::to_string(open.back().line));
            open.pop_back();
        } else if (open.empty()) {
            Fail(line, notICalendar(content));
        }

        failOnNul();  // after the checks that tell a file of another kind, which is not quoted
        if (parts.parameters > kMaxParameters)
            Fail(line, "more than " + std::to_string(kMaxParameters) + " parameters on one content line");

        icalparser* target = parser.get();
        if (byVtodo) {
            if (begins && depth == 0) {
                char begin[] = "BEGIN:VCALENDAR";
                icalparser_add_line(zoneParser.get(), begin);
            } else if (begins && depth == 1) {
                piece = component == "VTODO" ? Piece::Vtodo : component == "VTIMEZONE" ? Piece::Zone : Piece::Calendar;
                if (piece == Piece::Zone && zones) return false;
                if (piece == Piece::Vtodo && !zones) closeZones();
            } else if (ends && depth == 1 && !zones) {
                closeZones();
            }
            if (piece == Piece::Vtodo) target = vtodoParser.get();
            if (piece == Piece::Zone) target = zoneParser.get();
        }
        const Piece lineIsOf = piece;
        if (ends && depth == 2) piece = Piece::Calendar;

        IcalComponent done(icalparser_add_line(target, raw));
        if (icalparser_get_state(target) == ICALPARSER_ERROR) {
            // A property libical cannot read (an empty value, a newer name, a group prefix, a
            // value other readers take) leaves the rest readable; a line of no shape does not.
            if (!LooksLikeContentLine(content)) Fail(line, "not valid iCalendar: " + Quoted(content));
            if (unreadable++ == 0) firstUnreadable = "line " + std::to_string(line) + ": " + Quoted(content);
        }
        if (!done) continue;
        if (lineIsOf == Piece::Vtodo) {
            if (zoneFault) continue;  // told at the calendar's end, where the whole read tells it
            icalcomponent_add_component(zones.get(), done.get());
            byVtodo->Vtodo(done.get());
            icalcomponent_remove_component(zones.get(), done.get());
            continue;
        }
        ++calendarsRead;
        if (byVtodo) {
            if (zoneFault) failAtZone(*zoneFault, line);
            byVtodo->Calendar(done.get());
            zones.reset();
        } else {
            // Before anything converts a time, which would expand the zones.
            if (const auto fault = FindTimezoneFault(done.get(), zoneChangesLeft)) failAtZone(*fault, line);
            calendars.push_back(std::move(done));
        }
        zoneLines.clear();
    }
    if (!open.empty()) Fail(open.back().line, "BEGIN:" + open.back().name + " is never ended");
    if (calendarsRead == 0) throw IcalReadError("not iCalendar: no BEGIN:VCALENDAR");
    if (unreadable > 0 && tellUnreadable)
        NoticeWarning(std::to_string(unreadable) + (unreadable == 1 ? " property" : " properties") +
                      " that cannot be read left out, the first on " + firstUnreadable);
    return true;
}

}  // namespace

std::vector<IcalComponent> ReadIcalendar(std::string_view text, bool tellUnreadable) {
    std::vector<IcalComponent> calendars;
    Read(text, tellUnreadable, nullptr, calendars);
    return calendars;
}

bool ReadIcalendarByVtodo(std::string_view text, VtodoSink& sink) {
    std::vector<IcalComponent> unused;
    return Read(text, true, &sink, unused);
}
