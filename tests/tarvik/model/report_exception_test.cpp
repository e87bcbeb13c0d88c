// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/report_exception.h"

#include "platform/core/exceptions.h"
#include "platform/core/message_box.h"
#include "platform/core/string_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform;

namespace {
// The text shown for the exception, or "(nothing)".
template <class E>
std::string Shown(const E& e, unsigned titleId = 0, unsigned textId = 0) {
    // Fresh boxes for each call, so the requests counted below belong to this one exception.
    ScriptedMessageBoxes boxes;
    ReportException(e, "", titleId, textId);
    // Checked before the first request is used, because some exceptions are meant to show no box.
    if (boxes.Requests().empty()) return "(nothing)";
    EXPECT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(boxes.Requests()[0].buttons, MessageButtons::Ok);
    return boxes.Requests()[0].text;
}

// The layout of a report: title, blank line, text, blank line. The context would follow, but Shown
// passes an empty one, so the text ends with the line breaks.
std::string Expected(unsigned titleId, unsigned textId) {
    return LoadString(titleId) + "\n\n" + LoadString(textId) + "\n\n";
}
}  // namespace

TEST(ReportException, TitleAndTextFollowTheKind) {
    // Spelled out in full instead of through Expected, so that the wording in the string table is
    // checked as well as the choice of ids.
    EXPECT_EQ(Shown(std::bad_alloc()),
              "Memory Exception:\n\nThere is not enough memory to continue the current operation.  You need to "
              "close some documents or applications to free some memory.\n\n");
    EXPECT_EQ(Shown(MemoryException()), Expected(1027, 1042));
    EXPECT_EQ(Shown(NotSupportedException()), Expected(1028, 1043));
    EXPECT_EQ(Shown(ResourceException()), Expected(1031, 1046));
    EXPECT_EQ(Shown(std::runtime_error("x")), Expected(1025, 1040));
    EXPECT_EQ(Shown(std::runtime_error("x"), 1030, 1084), Expected(1030, 1084));  // caller's ids, unknown kind
    EXPECT_EQ(Shown(MemoryException(), 1030, 1084), Expected(1027, 1042));       // ignored for a known kind
}

TEST(ReportException, CausesPickTheirTexts) {
    EXPECT_EQ(Shown(FileException(FileException::diskFull)), "File Exception:\n\nThe disk is full.\n\n");
    struct Case { int cause; unsigned text; };
    // In these rows the text id is 1055 plus the cause, so cause 3 gives 1058. Causes 8 and -1 lie
    // outside the known range and get the general text 1044.
    for (const Case& c : {Case{1, 1056}, Case{3, 1058}, Case{7, 1062}, Case{8, 1044}, Case{-1, 1044}})
        EXPECT_EQ(Shown(ArchiveException(c.cause)), Expected(1029, c.text)) << c.cause;
    // File causes work the same way from 1071, so cause 14 gives 1085, and 15 falls back to 1045.
    for (const Case& c : {Case{1, 1072}, Case{2, 1073}, Case{14, 1085}, Case{15, 1045}})
        EXPECT_EQ(Shown(FileException(c.cause)), Expected(1030, c.text)) << c.cause;
}

// These three end without a box. For the archive and file kinds it is the cause that silences the
// report, as other causes of the same kinds do show one.
TEST(ReportException, NothingForARefusedExchangeOrACauseOfNone) {
    EXPECT_EQ(Shown(UserException()), "(nothing)");
    EXPECT_EQ(Shown(ArchiveException(ArchiveException::none)), "(nothing)");
    EXPECT_EQ(Shown(FileException(FileException::none)), "(nothing)");
}

TEST(ReportException, LongTextsAreCutAndContextComesLast) {
    static const StringResource longText[] = {{900100, "0123456789"}};
    RegisterStrings(longText);
    // Longer than the 255 characters a report keeps of a title, so the cut shows in the result.
    const std::string title(300, 'T');
    static std::string storage;
    storage = title;
    const StringResource longTitle[] = {{900101, storage.c_str()}};
    RegisterStrings(longTitle);
    ScriptedMessageBoxes boxes;
    // A logic_error is of no known kind, so the ids passed here are used, which is how the long
    // title gets into the report.
    ReportException(std::logic_error("x"), "while saving", 900101, 900100);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    // The cut title loses its last 45 characters but not the blank line after it, and the context
    // ends the text with no line breaks of its own.
    EXPECT_EQ(boxes.Requests()[0].text, std::string(255, 'T') + "\n\n0123456789\n\nwhile saving");
}

TEST(ReportException, AnythingCaughtCanBeReported) {
    ScriptedMessageBoxes boxes;
    // An int isn't derived from std::exception, yet it is reported with the same general title and
    // text as an unknown exception.
    ReportException(std::make_exception_ptr(42));
    ReportException(std::make_exception_ptr(FileException(FileException::diskFull)));
    // An empty pointer holds no exception and shows nothing, which is why three calls leave two
    // boxes.
    ReportException(std::exception_ptr());
    // Stops the test on a wrong count, because the lines below index both requests.
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].text, Expected(1025, 1040));
    EXPECT_EQ(boxes.Requests()[1].text, Expected(1030, 1084));
}
