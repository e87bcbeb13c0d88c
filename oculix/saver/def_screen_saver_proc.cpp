// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/def_screen_saver_proc.h"

#include <chrono>

#include "oculix/engine/saver_settings.h"
#include "oculix/saver/library_strings.h"
#include "oculix/saver/password_store.h"
#include "platform/core/profile.h"
#include "platform/core/string_table.h"

namespace oculix {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto WRONG_PASSWORD_WAIT = std::chrono::seconds(2);

LPARAM g_lastPointer = 0;  // where the pointer was at the start or at the last move
Clock::time_point g_nextTry{};

bool IsProtected() {
    return platform::GetProfileInt(ControlIniPath(), platform::LoadString(IDS_SAVER_SECTION),
                                   LibraryStrings.protectionKey, 0) != 0;
}

// Input ends the saver unless the password is asked for and not given.
void EndOnInput(HWND window) {
    if (IsProtected()) {
        if (Clock::now() < g_nextTry) return;
        std::string password;
        if (!window->PromptPassword(password)) return;
        if (!VerifyPassword(password)) {
            window->ShowWrongPassword();
            g_nextTry = Clock::now() + WRONG_PASSWORD_WAIT;
            return;
        }
    }
    window->DestroyWindow();
}

}  // namespace

void ResetScreenSaverInput() { g_nextTry = {}; }

LRESULT DefScreenSaverProc(HWND window, unsigned message, WPARAM, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        window->HideCursor();
        g_lastPointer = window->GetCursorPos();
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSEWHEEL:
        EndOnInput(window);
        break;
    case WM_MOUSEMOVE:
        // A window gets a move event where the pointer already is when it appears: that is no input.
        if (g_lastPointer != lParam) {
            g_lastPointer = lParam;
            EndOnInput(window);
        }
        break;
    case WM_DESTROY:
        window->PostQuitMessage();
        break;
    }
    return 0;
}

}  // namespace oculix
