// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/exchange_notices.h"

namespace {
// Forwards notices straight to the one receiver behind a process-wide pointer, which has no lock;
// with none installed, a notice is dropped.
ExchangeNotices* g_notices = nullptr;
}

void SetExchangeNotices(ExchangeNotices* notices) { g_notices = notices; }

void NoticeSubject(const std::string& path) {
    if (g_notices) g_notices->Subject(path);
}

void NoticeWarning(std::string_view text) {
    if (g_notices) g_notices->Warning(text);
}
