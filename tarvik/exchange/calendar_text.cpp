// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/calendar_text.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <libical/ical.h>
#include <strings.h>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The content lines of a text: each with its folded continuation lines and its line end.
std::vector<std::string_view> ContentLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t pos = 0; pos < text.size();) {
        const size_t newline = text.find('\n', pos);
        const size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        if (end < text.size() && (text[end] == ' ' || text[end] == '\t')) {
            pos = end;  // folded: the next physical line continues this one
            continue;
        }
        lines.push_back(text.substr(start, end - start));
        start = pos = end;
    }
    return lines;
}

std::string Unfolded(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n') continue;
        if (line[i] == '\n') {
            if (i + 1 < line.size()) ++i;  // the blank that folds
            continue;
        }
        out += line[i];
    }
    return out;
}

// The property or tag name of a content line, upper case, without a group prefix; a fold may
// fall inside it.
std::string NameOf(std::string_view line) {
    if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    std::string name;
    for (size_t i = 0; i < line.size() && line[i] != ';' && line[i] != ':'; ++i) {
        // A line break inside a content line is a fold, with the blank after it; a bare CR is not.
        if (line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n') ++i;
        if (line[i] == '\n') {
            ++i;  // the blank that folds
            continue;
        }
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(line[i])));
    }
    // Blanks of any kind after it do not count, as libical reads it.
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
    if (const size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(0, dot + 1);
    return name;
}

// The name of a property line as libical reads it, where libical reads the line at all: the
// values a list shows come from what libical read, so a save must replace exactly those lines.
std::string PropertyNameOf(std::string_view line) {
    std::string unfolded = Unfolded(line);
    if (!unfolded.empty() && unfolded.back() == '\r') unfolded.pop_back();
    icalproperty* property = icalproperty_new_from_string(unfolded.c_str());
    if (!property) return NameOf(line);
    const char* name = icalproperty_get_property_name(property);
    std::string upper = name ? name : "";
    icalproperty_free(property);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper.empty() ? NameOf(line) : upper;
}

// The upper-case component name of a BEGIN or END line, or nothing. A group prefix makes it a
// property of that name, as libical reads it.
std::string ComponentOf(std::string_view line, std::string_view tag) {
    if (line.substr(0, line.find_first_of(";:")).find('.') != std::string_view::npos) return {};
    if (NameOf(line) != tag) return {};
    std::string component = Unfolded(line);
    component.erase(0, component.find(':') == std::string::npos ? component.size() : component.find(':') + 1);
    while (!component.empty() && (component.back() == ' ' || component.back() == '\t' || component.back() == '\r'))
        component.pop_back();
    for (char& c : component) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return component;
}

}  // namespace

std::string_view LineEndOf(std::string_view text) {
    const size_t newline = text.find('\n');
    return newline != std::string_view::npos && (newline == 0 || text[newline - 1] != '\r') ? "\n" : "\r\n";
}

std::vector<CalendarPiece> CutAtTasks(std::string_view text) {
    std::vector<CalendarPiece> pieces;
    const auto add = [&](std::string_view line, bool task) {
        if (pieces.empty() || pieces.back().isTask != task) pieces.push_back({{}, task});
        pieces.back().text += line;
    };
    size_t depth = 0, lastCalendarEnd = std::string::npos;
    bool inTask = false;
    for (std::string_view line : ContentLines(text)) {
        const std::string begins = ComponentOf(line, "BEGIN"), ends = ComponentOf(line, "END");
        if (!begins.empty()) {
            if (depth == 1 && begins == "VTODO") {
                inTask = true;
                pieces.push_back({{}, true});  // a task right after a task is a piece of its own
            }
            ++depth;
        }
        add(line, inTask);
        if (!ends.empty() && depth > 0) {
            --depth;
            if (depth == 1 && inTask) inTask = false;
            if (depth == 0 && ends == "VCALENDAR") lastCalendarEnd = pieces.size() - 1;
        }
    }
    // The final END:VCALENDAR line becomes a piece of its own.
    if (lastCalendarEnd != std::string::npos && lastCalendarEnd == pieces.size() - 1 && !pieces.back().isTask) {
        std::string& last = pieces.back().text;
        const std::vector<std::string_view> lines = ContentLines(last);
        size_t at = last.size();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            at -= line->size();
            if (ComponentOf(*line, "END") == "VCALENDAR") break;
        }
        if (at > 0) {
            CalendarPiece tail{last.substr(at), false};
            last.resize(at);
            pieces.push_back(std::move(tail));
        }
    }
    return pieces;
}

VtodoText::VtodoText(std::string_view text) : m_lineEnd(LineEndOf(text)) {
    size_t depth = 0;
    for (std::string_view line : ContentLines(text)) {
        const bool begins = !ComponentOf(line, "BEGIN").empty(), ends = !ComponentOf(line, "END").empty();
        if (ends && depth > 0) --depth;
        const bool own = depth == 1 && !begins && !ends;
        m_lines.push_back({std::string(line), own ? PropertyNameOf(line) : NameOf(line), own});
        if (begins) ++depth;
    }
}

std::vector<std::string> VtodoText::Properties(std::string_view name) const {
    std::vector<std::string> found;
    for (const Line& line : m_lines)
        if (line.own && strncasecmp(line.name.c_str(), name.data(), name.size()) == 0 && line.name.size() == name.size()) {
            std::string unfolded = Unfolded(line.raw);
            if (!unfolded.empty() && unfolded.back() == '\r') unfolded.pop_back();
            found.push_back(std::move(unfolded));
        }
    return found;
}

void VtodoText::Replace(const std::vector<std::string_view>& names, std::string_view lines) {
    const auto named = [&](const Line& line) {
        return line.own && std::any_of(names.begin(), names.end(), [&](std::string_view n) {
                   return line.name.size() == n.size() && strncasecmp(line.name.c_str(), n.data(), n.size()) == 0;
               });
    };
    auto place = std::find_if(m_lines.begin(), m_lines.end(), named);
    if (place == m_lines.end())
        place = std::find_if(m_lines.begin() + 1, m_lines.end(), [](const Line& line) { return !line.own; });
    const size_t at = static_cast<size_t>(place - m_lines.begin());
    std::vector<Line> kept;
    kept.reserve(m_lines.size());
    size_t insertAt = m_lines.size();
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (i == at) insertAt = kept.size();
        if (!named(m_lines[i])) kept.push_back(std::move(m_lines[i]));
    }
    insertAt = std::min(insertAt, kept.size());
    std::string text;
    for (size_t pos = 0; pos < lines.size();) {
        const size_t crlf = lines.find("\r\n", pos);
        const size_t end = crlf == std::string_view::npos ? lines.size() : crlf;
        text += lines.substr(pos, end - pos);
        text += m_lineEnd;
        pos = end + 2;
    }
    std::vector<Line> added;
    for (std::string_view line : ContentLines(text)) added.push_back({std::string(line), NameOf(line), true});
    kept.insert(kept.begin() + static_cast<ptrdiff_t>(insertAt), added.begin(), added.end());
    m_lines = std::move(kept);
}

std::string VtodoText::Text() const {
    std::string text;
    for (const Line& line : m_lines) text += line.raw;
    return text;
}
