// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The text of a private profile file: "[Section]" lines followed by "Key=Value" lines.
// Every line is kept as it was, so a change touches only the line it changes; lines that cannot
// be read (binary garbage, NUL bytes, a header without "]") are kept but never match a lookup.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class ProfileText {
public:
    explicit ProfileText(std::string_view bytes = {});

    // The value of the first such key in a section of that name; names compare without case,
    // the value loses the blanks around it.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // Replaces the key's value, or adds the key at the end of its section, or adds the section
    // at the end of the text. False, with nothing changed, for a name or value that cannot be
    // written back as one line: a line break or NUL anywhere, "]" in a section name, "=" in a key
    // or a key that would read as a header or comment.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    std::string Bytes() const;

private:
    struct Line {
        std::string text;
        std::string eol;  // "\n", "\r\n", or empty for a last line without one
    };
    struct Section {
        std::string foldedName;
        size_t header;     // index of the header line
        size_t lastEntry;  // index of the last key line, or the header when none
    };

    void Index();
    const Section* FindSection(const std::string& foldedName) const;
    std::string NewLineEnding() const;

    std::vector<Line> m_lines;
    std::vector<Section> m_sections;  // only those with a readable header
    std::unordered_map<std::string, size_t> m_keys;  // folded "section\nkey" -> line index
};

}  // namespace platform
