// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/cli/confirmation.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/core/cp1252.h"

namespace {
// Stands in for the message box service while it lives, answering Yes/No boxes and passing the
// rest to the service it replaced. Two of them must be destroyed in reverse order of their
// creation, since each puts back the service it found.
bool AskOnTerminal(const std::string& question) {
    std::string text = platform::Cp1252ToUtf8(question);
    std::fprintf(stderr, "%s [y/N] ", text.c_str());
    std::fflush(stderr);
    std::string answer;
    // End of input counts as No.
    if (!std::getline(std::cin, answer)) return false;
    // tolower takes no negative value except EOF, and a plain char can be negative.
    for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return answer == "y" || answer == "yes";
}
}  // namespace

Confirmation::Confirmation(bool assumeYes) : m_assumeYes(assumeYes), m_previous(platform::GetMessageBoxService()) {
    platform::SetMessageBoxService(this);
}

Confirmation::~Confirmation() { platform::SetMessageBoxService(m_previous); }

int Confirmation::Show(const platform::MessageRequest& request) {
    if (request.buttons != platform::MessageButtons::YesNo)
        return m_previous ? m_previous->Show(request) : platform::DefaultAnswer(request);
    bool yes = m_assumeYes;
    if (!yes && isatty(STDIN_FILENO)) {
        yes = AskOnTerminal(request.text);
    } else if (!yes && m_previous) {
        m_previous->Show(request);  // tells the question that went unanswered
    }
    // One No is remembered even if a later question gets Yes.
    m_refused = m_refused || !yes;
    return yes ? platform::IDYES : platform::IDNO;
}
