// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/calendar_text.h"

#include <gtest/gtest.h>

namespace {

// Holds what makes cutting and replacing hard: an alarm with a SUMMARY of its own, a line folded
// in the middle of a word, a property with a group before its name, and an event after the last
// task.
const std::string kCalendar =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//EN\r\n"
    "BEGIN:VTODO\r\nUID:a\r\nSUMMARY:First\r\nBEGIN:VALARM\r\nTRIGGER;RELATED=START:PT-2H\r\nACTION:DISPLAY\r\n"
    "SUMMARY:alarm text\r\nEND:VALARM\r\nEND:VTODO\r\n"
    "BEGIN:VTODO\r\nUID:b\r\nDESCRIPTION:a long one that anoth\r\n er program folded\r\nITEM1.X-TEST:grouped\r\nEND:VTODO\r\n"
    "BEGIN:VEVENT\r\nUID:e\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

TEST(CalendarText, PiecesMakeTheTextAgainWithEachTaskAndTheEndApart) {
    const auto pieces = CutAtTasks(kCalendar);
    std::string joined;
    std::vector<std::string> tasks;
    for (const auto& piece : pieces) {
        joined += piece.text;
        if (piece.isTask) tasks.push_back(piece.text);
    }
    // Nothing may be lost or altered by the cutting, because a save puts the file together from
    // these pieces.
    EXPECT_EQ(joined, kCalendar);
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_TRUE(tasks[0].starts_with("BEGIN:VTODO\r\nUID:a") && tasks[0].ends_with("END:VALARM\r\nEND:VTODO\r\n"));
    EXPECT_TRUE(tasks[1].starts_with("BEGIN:VTODO\r\nUID:b"));
    // The end is a piece of its own, so new tasks can go in before it, after the event.
    EXPECT_EQ(pieces.back().text, "END:VCALENDAR\r\n");
    EXPECT_FALSE(pieces.back().isTask);
}

TEST(CalendarText, ReplaceChangesOnlyTheTasksOwnLinesOfThatName) {
    const auto pieces = CutAtTasks(kCalendar);
    // Piece 0 is the head of the calendar, so the tasks are pieces 1 and 2.
    VtodoText first(pieces[1].text);
    first.Replace({"SUMMARY"}, "SUMMARY:Renamed\r\n");
    EXPECT_EQ(first.Text(),
              "BEGIN:VTODO\r\nUID:a\r\nSUMMARY:Renamed\r\nBEGIN:VALARM\r\nTRIGGER;RELATED=START:PT-2H\r\n"
              "ACTION:DISPLAY\r\nSUMMARY:alarm text\r\nEND:VALARM\r\nEND:VTODO\r\n");
    // A property the task lacks goes before its first component.
    first.Replace({"PRIORITY"}, "PRIORITY:1\r\n");
    EXPECT_NE(first.Text().find("SUMMARY:Renamed\r\nPRIORITY:1\r\nBEGIN:VALARM"), std::string::npos);

    VtodoText second(pieces[2].text);
    // The fold, a line break and one blank, is taken out: "anoth" and "er" join to "another".
    EXPECT_EQ(second.Properties("DESCRIPTION"), std::vector<std::string>{"DESCRIPTION:a long one that another program folded"});
    // The name is matched without regard to case or to the group before it, and the line is given
    // back as written.
    EXPECT_EQ(second.Properties("x-test"), std::vector<std::string>{"ITEM1.X-TEST:grouped"});
    // An empty replacement removes the property, including the second line of its fold.
    second.Replace({"DESCRIPTION"}, "");
    EXPECT_EQ(second.Text(), "BEGIN:VTODO\r\nUID:b\r\nITEM1.X-TEST:grouped\r\nEND:VTODO\r\n");
}

TEST(CalendarText, AFoldInsideANameOrBlanksAfterItStillNameTheProperty) {
    // PRIORITY is split by a fold, and SUMMARY has a tab, a form feed and a carriage return before
    // its colon. Both still have to be found by name.
    VtodoText task("BEGIN:VTODO\r\nPRIO\r\n RITY:0\r\nSUMMARY\t\f\r:x\r\nG.BEGIN:X\r\nSTATUS:x\r\nEND:VTODO\r\n");
    EXPECT_EQ(task.Properties("PRIORITY"), std::vector<std::string>{"PRIORITY:0"});
    // Three names are given with one new line: it goes where the first of them stood, and the
    // other two are dropped.
    task.Replace({"PRIORITY", "SUMMARY", "STATUS"}, "PRIORITY:1\r\n");
    // A grouped BEGIN begins nothing: the STATUS after it is still the task's own.
    EXPECT_EQ(task.Text(), "BEGIN:VTODO\r\nPRIORITY:1\r\nG.BEGIN:X\r\nEND:VTODO\r\n");
}

TEST(CalendarText, AFileOfBareLineFeedsGetsLineFeedsInNewLines) {
    const std::string text = "BEGIN:VCALENDAR\nBEGIN:VTODO\nUID:a\nSUMMARY:x\nEND:VTODO\nEND:VCALENDAR\n\n";
    const auto pieces = CutAtTasks(text);
    // The head, the task, and the end together with the empty line after it.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[2].text, "END:VCALENDAR\n\n");
    VtodoText task(pieces[1].text);
    // The new text comes with CRLF and is written with the line feeds of the file. Of the two
    // blanks before "line", the first marks the fold and the second belongs to the value.
    task.Replace({"SUMMARY"}, "SUMMARY:a folded\r\n  line\r\n");
    EXPECT_EQ(task.Text(), "BEGIN:VTODO\nUID:a\nSUMMARY:a folded\n  line\nEND:VTODO\n");
}

}  // namespace
