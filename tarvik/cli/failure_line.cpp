// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/failure_line.h"

#include "tarvik/exchange/exchange_notices.h"

#include "platform/core/control_escapes.h"

#include <cstdio>

namespace {

// Gathers failure texts for one subject and writes them to standard error as a single line. The
// two strings here are the shared state: TellFailure only appends to the pending text, which
// appears when FlushFailureLine runs, either called directly or through a change of subject.
// Warnings skip the pending text, so one can come out before a failure told earlier.
std::string g_subject;
std::string g_pending;

// Names and quoted contents may hold anything: escaped, they cannot drive the terminal.
void WriteLine(std::string_view text) {
    std::string line = "tvk: ";
    if (!g_subject.empty()) line += platform::EscapeControls(g_subject) + ": ";
    line += platform::EscapeControls(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

std::string DisplayName(const std::string& path) { return path == "-" ? "standard input" : path; }
std::string OutputName(const std::string& path) { return path == "-" ? "standard output" : path; }

void SetFailureSubject(const std::string& subject) {
    if (subject == g_subject) return;
    // Must come before the assignment, since WriteLine puts the current g_subject in front of the
    // pending text.
    FlushFailureLine();
    g_subject = subject;
}

void TellFailure(std::string_view text) {
    // With subject "a.tvk", the text "a.tvk\nNo access" becomes "No access". The strict size
    // comparison keeps the index of the following character in range.
    if (!g_subject.empty() && text.size() > g_subject.size() && text.substr(0, g_subject.size()) == g_subject &&
        text[g_subject.size()] == '\n')
        text.remove_prefix(g_subject.size() + 1);
    std::string joined;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n' || c == '\t') c = ' ';
        // Drops leading blanks and shrinks runs to one: "a\r\n\tb" becomes "a b".
        if (c == ' ' && (joined.empty() || joined.back() == ' ')) continue;
        joined += c;
    }
    while (!joined.empty() && joined.back() == ' ') joined.pop_back();
    if (joined.empty()) return;
    if (!g_pending.empty()) g_pending += ' ';
    g_pending += joined;
}

void FlushFailureLine() {
    if (g_pending.empty()) return;
    WriteLine(g_pending);
    g_pending.clear();
}

void TellWarning(std::string_view text) { WriteLine("warning: " + std::string(text)); }

void TellExchangeNoticesAsFailureLines() {
    class FailureLineNotices : public ExchangeNotices {
        void Subject(const std::string& path) override { SetFailureSubject(path); }
        void Warning(std::string_view text) override { TellWarning(text); }
    };
    static FailureLineNotices notices;
    SetExchangeNotices(&notices);
}
