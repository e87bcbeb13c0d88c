// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/help_requests.h"

#include <utility>

namespace tarvik {
namespace {
HelpHandler& Handler() {
    static HelpHandler handler;
    return handler;
}
}  // namespace

void SetHelpHandler(HelpHandler handler) { Handler() = std::move(handler); }

void RequestHelp(const std::string& topic) {
    if (Handler()) Handler()(topic);
}

}  // namespace tarvik
