// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A saver window for tests: records what the procedures ask of it and answers the password prompt
// from a script.
#include <deque>
#include <optional>
#include <string>

#include "oculix/saver/password_store.h"
#include "oculix/saver/saver_window_api.h"

namespace oculix::test {

// Implements the window interface on an in-memory Surface and plain public fields. A test sets the
// inputs beforehand, such as the cursor, timerWorks and the queued answers, then runs the code
// under test and reads the counters and flags. Password checks are not scripted: they go to the
// real store, so the outcome depends on the ini file.
class FakeSaverWindow : public SaverWindow {
public:
    FakeSaverWindow(int width, int height) : screen(width, height, BLACK) {}

    Rect GetClientRect() override { return {0, 0, screen.Width(), screen.Height()}; }
    // Turns on touch recording, so drawing through the context can be read back from screen.
    // openContexts returns to 0 only if each context is released.
    DrawingContext GetDC() override {
        ++openContexts;
        screen.RecordTouches(true);
        return {&screen, GetClientRect()};
    }
    void ReleaseDC(const DrawingContext&) override { --openContexts; }
    bool SetTimer(unsigned id, unsigned milliseconds) override {
        if (!timerWorks) return false;
        timerId = id;
        timerPeriod = milliseconds;
        return true;
    }
    // Counts every call, but clears timerId only when the id matches the running timer.
    void KillTimer(unsigned id) override {
        if (timerId == id) timerId.reset();
        ++timersKilled;
    }
    void HideCursor() override { cursorHidden = true; }
    LPARAM GetCursorPos() override { return cursor; }
    void DestroyWindow() override { destroyed = true; }
    void PostQuitMessage() override { quit = true; }
    // Cancelling still counts as a prompt and leaves the password argument as it was.
    bool PromptPassword(std::string& password) override {
        ++prompts;
        if (answers.empty()) return false;
        password = answers.front();
        answers.pop_front();
        return true;
    }
    bool CheckPassword(std::string& candidate) override { return VerifyPassword(candidate); }
    void ShowWrongPassword() override { ++wrongShown; }
    void ShowNoPassword() override { ++noPasswordShown; }

    Surface screen;
    // Packed with x in the low word and y in the high word: 200 * 65536 + 300 = 13107500.
    LPARAM cursor = MAKELPARAM(300, 200);
    bool timerWorks = true;
    std::optional<unsigned> timerId;
    unsigned timerPeriod = 0;
    int timersKilled = 0, openContexts = 0, prompts = 0, wrongShown = 0, noPasswordShown = 0;
    bool cursorHidden = false, destroyed = false, quit = false;
    std::deque<std::string> answers;  // typed into the prompt; none left means Cancel
};

}  // namespace oculix::test
