// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/arguments.h"

#include <algorithm>

namespace {
// Splits the words after a command's name into options and positional words in one left-to-right
// pass, checked against the command's ArgumentSpec. The constructor does all the checking and
// throws UsageError at the first misfit, so the accessors only look up what has been accepted.
bool Contains(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

Arguments::Arguments(std::string_view command, const ArgumentSpec& spec, const std::vector<std::string>& words)
    : m_command(command) {
    const std::string prefix = "tvk " + m_command + ": ";
    bool optionsEnded = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A single "-" is too short to be an option and stays positional, so it can stand for
        // standard input or output.
        if (optionsEnded || word.size() < 2 || word.compare(0, 2, "--") != 0) {
            m_positionals.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        const size_t equals = word.find('=');
        // In "--format=ics" the sign is at 8, so the name is the 6 characters from 2.
        const std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        std::string value;
        if (Contains(spec.valueOptions, name)) {
            if (equals != std::string::npos)
                value = word.substr(equals + 1);
            else if (i + 1 < words.size())
                value = words[++i];
            else
                throw UsageError(prefix + "--" + name + " needs a value");
        } else if (!Contains(spec.flags, name) || equals != std::string::npos) {
            throw UsageError(prefix + "unknown option " + word);
        }
        // A flag is stored with an empty value, which is enough for Has.
        if (!m_options.emplace(name, value).second) throw UsageError(prefix + "--" + name + " given twice");
    }
    // Adding on the left keeps the unsigned counts from wrapping: for "FILE [OUT]" (2, 1 optional)
    // one word gives 2 and passes, none gives 1 and throws.
    if (m_positionals.size() > spec.positionalCount ||
        m_positionals.size() + spec.optionalPositionals < spec.positionalCount)
        throw UsageError(prefix + "expected " + std::string(spec.positionalNames));
}

std::optional<std::string> Arguments::Value(std::string_view option) const {
    auto found = m_options.find(std::string(option));
    if (found == m_options.end()) return std::nullopt;
    return found->second;
}
