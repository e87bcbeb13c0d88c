// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// The words after a subcommand's name: options (--name, --name value, --name=value) in any place,
// positional words in order, and "--" ending the options.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A command line that does not fit its command; tvk prints it with a hint to --help.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ArgumentSpec {
    std::vector<std::string_view> flags;         // options without a value
    std::vector<std::string_view> valueOptions;  // options followed by a value
    std::string_view positionalNames;            // e.g. "FILE" or "IN.json OUT.tvk", for messages
    size_t positionalCount = 0;
    size_t optionalPositionals = 0;              // how many of the last ones may be left out
};

class Arguments {
public:
    // Throws UsageError for an unknown option, a missing value, a repeated option or the wrong
    // number of positional words.
    Arguments(std::string_view command, const ArgumentSpec& spec, const std::vector<std::string>& words);

    bool Has(std::string_view option) const { return m_options.count(std::string(option)) != 0; }
    // The value of an option that takes one, when given.
    std::optional<std::string> Value(std::string_view option) const;
    const std::string& Positional(size_t i) const { return m_positionals.at(i); }
    size_t PositionalCount() const { return m_positionals.size(); }
    std::string_view Command() const { return m_command; }

private:
    std::string m_command;
    std::map<std::string, std::string> m_options;
    std::vector<std::string> m_positionals;
};
