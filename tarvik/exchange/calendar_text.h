// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// A calendar file's text as another program wrote it, cut into its tasks and the text around them,
// and a task's own content lines edited one property at a time: a save rewrites only the lines it
// has to, and every other byte stays as it was.
#include <string>
#include <string_view>
#include <vector>

// A piece of a calendar's text: one VTODO of a VCALENDAR, from its BEGIN line to its END line, or
// the text between tasks. The last END:VCALENDAR is a piece of its own, so that new tasks go
// before it. The pieces together are the text.
struct CalendarPiece {
    std::string text;
    bool isTask = false;
};
std::vector<CalendarPiece> CutAtTasks(std::string_view text);

// The calendar's line end: LF when its first line ends in a bare LF, else CR LF.
std::string_view LineEndOf(std::string_view text);

class VtodoText {
public:
    // The text of a task piece.
    explicit VtodoText(std::string_view text);

    // The task's own properties of that name (not those of its alarms), unfolded, without their
    // line end; a group prefix ("ITEM1.") does not count and case does not matter.
    std::vector<std::string> Properties(std::string_view name) const;
    bool Has(std::string_view name) const { return !Properties(name).empty(); }
    // Removes the task's own properties of these names and puts the content lines in place of the
    // first one removed, or else before the task's first component or its end. lines are libical's
    // (CR LF, folded); they take the file's line end.
    void Replace(const std::vector<std::string_view>& names, std::string_view lines);

    std::string Text() const;

private:
    struct Line {
        std::string raw;   // the physical lines, folds and line ends included
        std::string name;  // upper case, without a group prefix
        bool own;          // a property of the task itself
    };
    std::vector<Line> m_lines;
    std::string m_lineEnd;
};
