// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/model/tarvik_item.h"

#include "platform/core/clock.h"
#include "tarvik/model/tarvik_doc.h"

#include <gtest/gtest.h>

using Bytes = std::vector<uint8_t>;

TEST(TarvikItem, NewItemIsDatedTodayImportantAndOpen) {
    // Must exist before the item, whose constructor asks for today's date.
    platform::FixedClock clock(platform::FixedClock::LocalNoon(1994, 5, 7));
    CTarvikItem item;
    EXPECT_EQ(item.m_date, MakeDate(5, 7, 1994));
    EXPECT_EQ(item.m_nPriority, PRIORITY_IMPORTANT);
    EXPECT_EQ(item.m_bCompleted, 0);
    EXPECT_TRUE(item.m_strTask.empty());
    EXPECT_TRUE(item.m_strNote.empty());
}

TEST(TarvikItem, PriorityOutsideTheThreeCodesBecomesNone) {
    struct Case { int given; int16_t stored; const char* text; };
    const Case cases[] = {{0, 0, "Urgent"}, {1, 1, "Important"}, {2, 2, "Optional"},
                          {3, PRIORITY_NONE, ""}, {-5, PRIORITY_NONE, ""}, {-1, PRIORITY_NONE, ""}};
    CTarvikItem item;
    // Starting with a leftover text shows that GetPriorityText overwrites its argument, also when
    // the result is empty.
    std::string text = "stale";
    for (const auto& c : cases) {
        item.SetPriority(c.given);
        EXPECT_EQ(item.m_nPriority, c.stored) << c.given;
        item.GetPriorityText(text);
        EXPECT_EQ(text, c.text) << c.given;
    }
    // Assigning the field directly bypasses SetPriority, so the unknown code stays stored and
    // GetPriorityText has to cope with it.
    item.m_nPriority = 7;  // as read from a file
    item.GetPriorityText(text);
    EXPECT_EQ(text, "");
}

TEST(TarvikItem, BodyBytesMatchTheFileFormat) {
    CTarvikItem item;
    item.m_strTask = "Call";
    item.m_date = MakeDate(5, 7, 1994);
    item.m_nPriority = PRIORITY_URGENT;
    platform::Archive out;
    item.Serialize(out);
    // A length byte precedes each text, and the empty note is just 0x00. Month and day take one
    // byte each, then come year, completed and priority as two bytes with the low one first: 0xCA,
    // 0x07 is 1994.
    EXPECT_EQ(out.Bytes(), (Bytes{0x04, 'C', 'a', 'l', 'l', 0x00, 0x07, 0x05, 0xCA, 0x07, 0, 0, 0, 0}));

    item.m_nPriority = PRIORITY_NONE;
    item.m_bCompleted = 1;
    platform::Archive out2;
    item.Serialize(out2);
    // PRIORITY_NONE is stored as 0xFF, 0xFF, which is -1 in a signed 16-bit field.
    EXPECT_EQ(Bytes(out2.Bytes().end() - 4, out2.Bytes().end()), (Bytes{0x01, 0x00, 0xFF, 0xFF}));
}

TEST(TarvikItem, ReadingKeepsOddValuesAndAnyBytes) {
    // Two characters above 0x7F, a note with a line break, a date of four 0xFF bytes, completed 5
    // and priority 7. None of them is corrected on reading, which is why writing gives back the
    // same bytes.
    const Bytes body = {0x02, 0x81, 0xE9, 0x03, 'a', '\r', '\n', 0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0x00, 0x07, 0x00};
    platform::Archive in(body);
    CTarvikItem item;
    item.Serialize(in);
    EXPECT_EQ(item.m_strTask, "\x81\xE9");
    EXPECT_EQ(item.m_strNote, "a\r\n");
    EXPECT_EQ(item.m_date, DATE_UNSET);
    EXPECT_EQ(item.m_bCompleted, 5);
    EXPECT_EQ(item.m_nPriority, 7);

    platform::Archive out;
    item.Serialize(out);
    EXPECT_EQ(out.Bytes(), body);
}

// Items read from a list share one arena for their texts. An item outlives the document that read
// it (an Undo step or a reload keeps it), a copy owns its texts, and texts that grow after the
// read stay readable.
TEST(TarvikItem, ReadTextsLiveAsLongAsTheirItems) {
    const std::string task(40, 't'), note(300, 'n');  // too long to be held inside a string
    std::unique_ptr<CTarvikItem> kept;
    CTarvikItem copy;
    {
        CTarvikDoc written;
        for (char c : {'0', '1'}) {
            written.m_allItems.push_back(std::make_unique<CTarvikItem>());
            written.m_allItems.back()->m_strTask = task + c;
            written.m_allItems.back()->m_strNote = note;
        }
        platform::Archive out;
        written.Serialize(out);
        CTarvikDoc read;
        platform::Archive in(out.Bytes());
        read.Serialize(in);
        ASSERT_EQ(read.GetItemCount(), 2);
        copy = *read.m_allItems[0];
        kept = std::move(read.m_allItems[1]);
    }
    auto text = [](const ItemText& t) { return std::string(t); };
    EXPECT_EQ(text(copy.m_strTask), task + '0');
    EXPECT_EQ(text(kept->m_strTask), task + '1');
    kept->m_strNote.append(1000, 'x');
    const CTarvikItem copyOfKept = *kept;
    kept.reset();  // the arena goes with the last item read into it
    EXPECT_EQ(text(copyOfKept.m_strNote), note + std::string(1000, 'x'));
    EXPECT_EQ(text(copyOfKept.m_strTask), task + '1');
}
