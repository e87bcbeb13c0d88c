// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/profile_text.h"

#include <algorithm>

namespace platform {
namespace {

// Turns a profile's bytes into lines that each keep their own ending, and answers lookups and
// edits through an index over them. The constructor fills m_lines and calls Index, which
// classifies each line and notes where sections and keys stand. Get and Set look keys up in
// m_keys, and Set uses m_sections to place a new key. Both tables hold positions in m_lines, so an
// insertion has to be followed by Index. Bytes joins the lines again and gives back the input
// unchanged when nothing was set. Folding touches ASCII letters only.
std::string Fold(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

std::string_view Trim(std::string_view s) {
    const char* blanks = " \t";
    auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// The separator cannot occur inside an indexed line, so section "ab" with key "c" and section "a"
// with key "bc" get different ids.
std::string KeyId(const std::string& foldedSection, std::string_view key) {
    return foldedSection + '\n' + Fold(key);
}

// The length 3 is given because the literal holds a NUL, at which a view built from the bare
// pointer would stop.
bool HasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos; }

enum class Kind { Header, BrokenHeader, Entry, Other };

// What a line is; for a header its name, for an entry its key.
Kind Classify(std::string_view text, std::string_view& name) {
    if (text.find('\0') != text.npos) return Kind::Other;
    std::string_view t = Trim(text);
    if (t.empty() || t[0] == ';' || t[0] == '#') return Kind::Other;
    if (t[0] == '[') {
        // The name ends at the first "]" and the rest of the line is ignored: "[ Main ] x" names
        // the section "Main".
        auto close = t.find(']');
        if (close == t.npos) return Kind::BrokenHeader;
        name = Trim(t.substr(1, close - 1));
        return Kind::Header;
    }
    auto eq = t.find('=');
    if (eq == t.npos) return Kind::Other;
    name = Trim(t.substr(0, eq));
    return name.empty() ? Kind::Other : Kind::Entry;
}

}  // namespace

ProfileText::ProfileText(std::string_view bytes) {
    while (!bytes.empty()) {
        auto nl = bytes.find('\n');
        std::string_view line = nl == bytes.npos ? bytes : bytes.substr(0, nl);
        std::string eol = nl == bytes.npos ? "" : "\n";
        // A carriage return counts as part of the ending only before a line feed; at the end of an
        // unterminated last line it stays in the text.
        if (!eol.empty() && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
            eol = "\r\n";
        }
        m_lines.push_back({std::string(line), eol});
        bytes.remove_prefix(nl == bytes.npos ? bytes.size() : nl + 1);
    }
    Index();
}

void ProfileText::Index() {
    m_sections.clear();
    m_keys.clear();
    Section* current = nullptr;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        std::string_view name;
        switch (Classify(m_lines[i].text, name)) {
        case Kind::Header:
            // lastEntry starts at the header itself, so a first key added to an empty section
            // lands right below it. The push may move the vector's elements, which is why current
            // is taken anew straight after.
            m_sections.push_back({Fold(name), i, i});
            current = &m_sections.back();
            break;
        case Kind::BrokenHeader:
            // What follows belongs to a section nobody can name, not to the one before.
            current = nullptr;
            break;
        case Kind::Entry:
            if (!current) break;
            current->lastEntry = i;
            // emplace leaves an existing id alone, so the first of several equal keys wins, also
            // across repeated sections. lastEntry above still advances past the duplicates.
            m_keys.emplace(KeyId(current->foldedName, name), i);
            break;
        case Kind::Other:
            break;
        }
    }
}

std::optional<std::string> ProfileText::Get(std::string_view section, std::string_view key) const {
    auto it = m_keys.find(KeyId(Fold(section), key));
    if (it == m_keys.end()) return std::nullopt;
    std::string_view text = m_lines[it->second].text;
    // Only entry lines are indexed, so an "=" is present. The first one splits the line: "a=b=c"
    // has the value "b=c".
    return std::string(Trim(text.substr(text.find('=') + 1)));
}

bool ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string_view keyName = Trim(key);
    if (HasLineBreakOrNul(section) || HasLineBreakOrNul(key) || HasLineBreakOrNul(value) ||
        section.find(']') != section.npos || keyName.empty() || keyName.find('=') != keyName.npos ||
        keyName[0] == '[' || keyName[0] == ';' || keyName[0] == '#')
        return false;

    const std::string foldedSection = Fold(Trim(section));
    auto found = m_keys.find(KeyId(foldedSection, keyName));
    if (found != m_keys.end()) {
        std::string& text = m_lines[found->second].text;
        std::string spelled(Trim(std::string_view(text).substr(0, text.find('='))));
        // The key keeps its spelling from the file but loses the blanks around it: " Key = old"
        // set to "new" becomes "Key=new". The line count stays the same, so the index remains
        // valid.
        text = spelled + "=" + std::string(value);
        return true;
    }

    const std::string eol = NewLineEnding();
    // Without this, a key added after an unterminated last line would run on in that same line.
    if (!m_lines.empty() && m_lines.back().eol.empty()) m_lines.back().eol = eol;
    Line entry{std::string(keyName) + "=" + std::string(value), eol};
    if (const Section* s = FindSection(foldedSection)) {
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(s->lastEntry + 1), entry);
    } else {
        if (!m_lines.empty() && !Trim(m_lines.back().text).empty()) m_lines.push_back({"", eol});
        m_lines.push_back({"[" + std::string(Trim(section)) + "]", eol});
        m_lines.push_back(entry);
    }
    Index();
    return true;
}

const ProfileText::Section* ProfileText::FindSection(const std::string& foldedName) const {
    auto it = std::find_if(m_sections.begin(), m_sections.end(),
                           [&](const Section& s) { return s.foldedName == foldedName; });
    return it == m_sections.end() ? nullptr : &*it;
}

std::string ProfileText::NewLineEnding() const {
    // In a file with mixed endings, the first line that has one decides.
    for (const auto& line : m_lines)
        if (!line.eol.empty()) return line.eol;
    return "\n";
}

std::string ProfileText::Bytes() const {
    std::string out;
    for (const auto& line : m_lines) out += line.text + line.eol;
    return out;
}

}  // namespace platform
