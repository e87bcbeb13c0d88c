// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Where the exchange formats say which file they are at and what they changed to fit a list:
// tvk writes it to standard error, the program shows it its own way. Until a receiver is
// installed, nothing is said.
#include <string>
#include <string_view>

class ExchangeNotices {
public:
    virtual ~ExchangeNotices() = default;
    // The file or folder that the next warnings and failures are about.
    virtual void Subject(const std::string& path) = 0;
    virtual void Warning(std::string_view text) = 0;
};

// The receiver stays the caller's; nullptr says nothing again.
void SetExchangeNotices(ExchangeNotices* notices);

void NoticeSubject(const std::string& path);
void NoticeWarning(std::string_view text);
