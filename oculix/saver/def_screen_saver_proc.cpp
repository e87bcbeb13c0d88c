// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "oculix/saver/def_screen_saver_proc.h"

#include <chrono>

#include "oculix/engine/saver_settings.h"
#include "oculix/saver/password_store.h"

namespace oculix {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto WRONG_PASSWORD_WAIT = std::chrono::seconds(2);

LPARAM g_lastPointer = 0;  // where the pointer was at the start or at the last move
Clock::time_point g_nextTry{};

bool IsProtected() { return ReadStoredSetting(PWProtected) != 0; }

// True when the password was asked for and given.
bool PasswordGiven(HWND window) {
    if (Clock::now() < g_nextTry) return false;
    std::string password;
    if (!window->PromptPassword(password)) return false;
    if (window->CheckPassword(password)) return true;
    window->ShowWrongPassword();
    g_nextTry = Clock::now() + WRONG_PASSWORD_WAIT;
    return false;
}

// Input ends the saver unless the password is asked for and not given. Protection with no usable
// password stored could never be lifted: the user is told why, and the saver ends.
void EndOnInput(HWND window) {
    if (IsProtected()) {
        if (!HasStoredPassword()) {
            window->ShowNoPassword();
        } else if (!PasswordGiven(window)) {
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
