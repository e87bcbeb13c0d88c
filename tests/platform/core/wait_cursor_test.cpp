// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/wait_cursor.h"

#include <gtest/gtest.h>

#include "platform/core/document_io.h"
#include "platform/core/message_box.h"

namespace {

// Registers itself as the cursor service for as long as it lives. The log is shared with
// CursorAwareBoxes, so one sequence shows the order of cursor changes and boxes.
class RecordingCursor : public platform::WaitCursorService {
public:
    RecordingCursor() { platform::SetWaitCursorService(this); }
    ~RecordingCursor() override { platform::SetWaitCursorService(nullptr); }
    void ShowHourglass() override { ++depth, log.push_back("hourglass"); }
    void Restore() override { --depth, log.push_back("restore"); }
    int depth = 0;
    std::vector<std::string> log;
};

// Notes whether the hourglass was up when a box was shown.
class CursorAwareBoxes : public platform::MessageBoxService {
public:
    explicit CursorAwareBoxes(RecordingCursor& cursor) : m_cursor(cursor) { platform::SetMessageBoxService(this); }
    ~CursorAwareBoxes() override { platform::SetMessageBoxService(nullptr); }
    int Show(const platform::MessageRequest&) override {
        m_cursor.log.push_back(m_cursor.depth ? "box under hourglass" : "box");
        return platform::IDOK;
    }

private:
    // Held by reference, so the cursor must outlive the boxes; the test declares it first.
    RecordingCursor& m_cursor;
};

}  // namespace

TEST(WaitCursor, TheHourglassIsRestoredOnEveryWayOutAndBeforeAFailureIsShown) {
    RecordingCursor cursor;
    // Unwinding destroys wait before the handler is entered, which takes depth from 1 back to 0.
    try {
        platform::WaitCursor wait;
        throw std::runtime_error("out");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(cursor.depth, 0);

    CursorAwareBoxes boxes(cursor);
    // Drops the entries of the first half, so the comparison below sees only the failed read.
    cursor.log.clear();
    EXPECT_FALSE(platform::ReadDocumentFile("/nonexistent/list.tvk", [](platform::Archive&) {}));
    // A plain "box" means depth was already 0 when the message appeared; otherwise the entry would
    // read "box under hourglass".
    EXPECT_EQ(cursor.log, (std::vector<std::string>{"hourglass", "restore", "box"}));
}
