// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// What tvk tells about a failure goes out as one line on standard error, so that scripts can
// pass it on or grep it:
//   tvk: SUBJECT: first message second message
// SUBJECT is the file, or the option, at fault. Messages told about the same subject are joined
// into one line, the line breaks of the program's texts becoming blanks.
#include <string>
#include <string_view>

// The names of standard input and output ("-" on the command line) in messages; any other path
// as it is.
std::string DisplayName(const std::string& path);
std::string OutputName(const std::string& path);

// What the next messages are about; a line pending for another subject is written first.
void SetFailureSubject(const std::string& subject);
// Adds a UTF-8 text to the pending line. A leading line that only repeats the subject (a file
// message that starts with the path) is left out.
void TellFailure(std::string_view text);
// Writes the pending line, if any.
void FlushFailureLine();
// A warning about the subject, on a line of its own at once: "tvk: SUBJECT: warning: text".
void TellWarning(std::string_view text);

// Sends what the exchange formats tell (their subject, their warnings) to the failure line.
void TellExchangeNoticesAsFailureLines();
