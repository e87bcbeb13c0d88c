// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "tarvik/resources/dialog_templates.h"
#include "tarvik/resources/resource_ids.h"

using platform::DialogItem;
using platform::DialogTemplate;
using tarvik::GetDialogTemplate;
namespace ws = platform::ws;
namespace bs = platform::bs;

namespace {

// A new template has to be added here, or the tests that loop over this list will not cover it.
const int kTemplateIds[] = {100, 101, 102, 103, 104, 105};

// The low four bits of a button's style are its type, so the mask lets flags such as the tab stop
// vary. The class is tested too, because other classes use the same bits for their own meanings.
bool IsRadio(const DialogItem& item) {
    return item.className == "BUTTON" && (item.style & 0xF) == bs::AUTORADIOBUTTON;
}

}  // namespace

TEST(DialogTemplates, ControlIdsAreUniqueWithinEachTemplate) {
    for (int id : kTemplateIds) {
        std::set<int> seen;
        // Labels share IDC_STATIC and are never looked up by id, so they may repeat.
        for (const auto& item : GetDialogTemplate(id).items)
            if (item.id != IDC_STATIC) {
                EXPECT_TRUE(seen.insert(item.id).second) << "template " << id << " control " << item.id;
            }
    }
}

TEST(DialogTemplates, EveryControlLiesInsideItsTemplate) {
    for (int id : kTemplateIds) {
        const DialogTemplate& t = GetDialogTemplate(id);
        EXPECT_EQ(t.id, id);
        for (const auto& item : t.items) {
            // A control may touch the edge of its template but must not cross it, and an empty
            // rectangle fails.
            EXPECT_TRUE(item.x >= 0 && item.y >= 0 && item.cx > 0 && item.cy > 0) << id << ": " << item.text;
            EXPECT_LE(item.x + item.cx, t.cx) << id << ": " << item.id << " " << item.text;
            EXPECT_LE(item.y + item.cy, t.cy) << id << ": " << item.id << " " << item.text;
            EXPECT_TRUE(item.style & ws::CHILD) << id << ": " << item.id;
        }
    }
}

// The order of the controls is the tab order and, for the item form, the printing order.
TEST(DialogTemplates, ControlsComeInTabOrder) {
    const int S = IDC_STATIC;
    // Labels are listed as S rather than left out, so moving one past its field fails too, even
    // though a label takes no focus.
    const std::pair<int, std::vector<int>> cases[] = {
        {100, {1, 102, 101, S, S, 103, S, S, S, S, S, S}},
        {101, {1, 104, 105}},
        {102, {S, 106, 107, 108, S, S, S, 109, 110, 111, S, 112, S, 113, S}},
        {103, {1, 2, 57669, S, 117, S, 118, 119}},
        {104, {1, 2, 57669, S, 114, 115, 116}},
        {105, {1, 2, 57669, 120, S, S, 121, S, 122, S, 123, 124, 125, S, 126, 127, 128, 129, S, S,
               130, 131, 132, S, S, S, 133, 134, 135, S, S, 136, 137}},
    };
    for (const auto& [id, want] : cases) {
        std::vector<int> got;
        for (const auto& item : GetDialogTemplate(id).items) got.push_back(item.id);
        EXPECT_EQ(got, want) << "template " << id;
    }
}

// A radio group runs from a control with WS_GROUP to the next one; the exchange counts positions in it.
TEST(DialogTemplates, RadioGroupsHoldOnlyTheirButtons) {
    const std::pair<int, std::vector<int>> cases[] = {
        {102, {109, 110, 111}}, {104, {114, 115, 116}}, {105, {126, 127, 128, 129}}};
    for (const auto& [id, want] : cases) {
        const auto& items = GetDialogTemplate(id).items;
        size_t first = 0;
        while (first < items.size() && items[first].id != want.front()) ++first;
        // Without the button the index would be one past the end, and the next line would read
        // outside the list.
        ASSERT_LT(first, items.size());
        EXPECT_TRUE(items[first].style & ws::GROUP) << id;
        std::vector<int> group{items[first].id};
        // Walks on until the next control with WS_GROUP. If the control after the last button
        // lacked that style, it would join the group and fail both checks. In template 105 the
        // buttons 126 to 129 have positions 0 to 3.
        for (size_t i = first + 1; i < items.size() && !(items[i].style & ws::GROUP); ++i) {
            EXPECT_TRUE(IsRadio(items[i])) << id << ": " << items[i].id;
            group.push_back(items[i].id);
        }
        EXPECT_EQ(group, want) << id;
    }
}

TEST(DialogTemplates, MnemonicsAreUniqueWithinEachTemplate) {
    for (int id : kTemplateIds) {
        std::set<char> letters;
        for (const auto& item : GetDialogTemplate(id).items) {
            auto at = item.text.find('&');
            // Texts without "&", or with one at the very end, have no mnemonic and cannot clash.
            if (at == std::string::npos || at + 1 >= item.text.size()) continue;
            // toupper is undefined for negative values, hence the cast for characters above 0x7F.
            char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(item.text[at + 1])));
            EXPECT_TRUE(letters.insert(letter).second) << id << ": " << item.text;
        }
    }
}

TEST(DialogTemplates, HiddenControlsAndFrames) {
    for (int id : kTemplateIds) {
        const DialogTemplate& t = GetDialogTemplate(id);
        for (const auto& item : t.items) {
            // These two controls start hidden, and no other control in the six templates may.
            bool hidden = (id == 100 && item.id == IDC_REVISION_LABEL) || (id == 101 && item.id == IDC_MORE);
            EXPECT_EQ(!(item.style & ws::VISIBLE), hidden) << id << ": " << item.id;
        }
        EXPECT_EQ(t.fontFace, id <= 101 ? "System" : "MS Sans Serif") << id;
        EXPECT_EQ(t.fontPointSize, 8);
        bool sysMenu = id == 101 || id == 103;
        EXPECT_EQ((t.style & ws::SYSMENU) != 0, sysMenu) << id;
        // Template 102 is the form that lives inside another window, so it is the one without the
        // popup style.
        EXPECT_EQ((t.style & ws::POPUP) != 0, id != 102) << id;
    }
    const DialogTemplate& form = GetDialogTemplate(102);
    // Masking with both styles and comparing with CHILD alone proves that the form is a child and
    // has no caption.
    EXPECT_EQ(form.style & (ws::CHILD | ws::CAPTION), ws::CHILD);
    EXPECT_EQ(form.cx, 179);
    EXPECT_EQ(form.cy, 223);
}

// The hot spot is an owner-drawn button. Tab does not stop at it, but it still has a mnemonic.
TEST(DialogTemplates, AboutBoxHotSpotLiesOverTheIconWithoutTabStop) {
    const DialogTemplate& about = GetDialogTemplate(100);
    const DialogItem* hotSpot = about.Find(IDC_TOGGLE_REVISION);
    ASSERT_NE(hotSpot, nullptr);
    EXPECT_EQ(hotSpot->style & 0xF, bs::OWNERDRAW);
    EXPECT_FALSE(hotSpot->style & ws::TABSTOP);
    EXPECT_EQ(hotSpot->text, "&v");
    // The icon has a shared label id, so Find could not single it out and its position in the
    // template is used instead.
    const DialogItem& icon = about.items[3];
    EXPECT_EQ(icon.style & 0xF, platform::ss::ICON);
    EXPECT_EQ(icon.text, "1");
    // All four edges are compared, so the hot spot may be smaller than the icon but must not stick
    // out.
    EXPECT_TRUE(hotSpot->x >= icon.x && hotSpot->y >= icon.y && hotSpot->x + hotSpot->cx <= icon.x + icon.cx &&
                hotSpot->y + hotSpot->cy <= icon.y + icon.cy);
    EXPECT_EQ(about.items.front().y, 119);
    EXPECT_EQ(about.items[6].y, 55);
    EXPECT_EQ(about.items.back().y, 105);
}

TEST(DialogTemplates, ShowAllGreysOutSeventeenCriteriaThatAllExist) {
    const DialogTemplate& search = GetDialogTemplate(105);
    // Walks through the ids as a range, so they have to stay consecutive. A number in between
    // without a control makes Find return null.
    for (int id = IDC_FIND_TASK; id <= IDC_WHOLE_WORD; ++id) EXPECT_NE(search.Find(id), nullptr) << id;
    EXPECT_TRUE(search.Find(IDC_WHOLE_WORD)->style & bs::LEFTTEXT);
    EXPECT_FALSE(search.Find(IDC_CASE_SENSITIVE)->style & bs::LEFTTEXT);
}

TEST(DialogTemplates, UnknownTemplateThrows) {
    // 99 and 106 are the direct neighbours of the valid range 100 to 105.
    EXPECT_THROW(GetDialogTemplate(99), std::invalid_argument);
    EXPECT_THROW(GetDialogTemplate(106), std::invalid_argument);
}

TEST(DialogTemplates, AboutBoxNamesTheProductAndVersion) {
    const DialogTemplate& about = GetDialogTemplate(100);
    // The text is one label with a line break, reached by position because labels have no id of
    // their own.
    EXPECT_EQ(about.items[4].text, "Tarvik\nv. 2.00");
    EXPECT_EQ(about.Find(IDC_REVISION_LABEL)->text, "[ rev. 3 ]");
    EXPECT_EQ(about.caption, "About Tarvik");
}

// The rectangles that the templates compute rather than state: the button columns and the two
// date rows with their "/" labels.
TEST(DialogTemplates, ComputedControlsSitWhereTheLayoutPutsThem) {
    struct Place {
        int templateId;
        // Needed because several labels in a template share an id; the id is then checked as well
        // to show that the position still means the same control.
        size_t index;  // in template order
        int id;
        int x, y, cx, cy;
    };
    const int S = IDC_STATIC;
    // The buttons of template 103 start at 41, 60 and 79, which is 19 apart and leaves 5 between
    // buttons 14 high. In the first date row the field at 43 is 15 wide and ends at 58, its "/"
    // covers 59 to 67, and the next field starts at 67. The "/" labels come after the three fields
    // in template order, not between them.
    const Place places[] = {
        {103, 0, 1, 176, 41, 50, 14},      {103, 1, 2, 176, 60, 50, 14},      {103, 2, 57669, 176, 79, 50, 14},
        {104, 0, 1, 79, 15, 50, 14},       {104, 1, 2, 79, 32, 50, 14},       {104, 2, 57669, 79, 50, 50, 14},
        {105, 0, 1, 237, 65, 50, 14},      {105, 1, 2, 237, 83, 50, 14},      {105, 2, 57669, 237, 101, 50, 14},
        {105, 20, 130, 43, 166, 15, 13},   {105, 21, 131, 67, 166, 14, 13},   {105, 22, 132, 93, 166, 23, 13},
        {105, 23, S, 59, 168, 8, 8},       {105, 24, S, 83, 168, 8, 8},       {105, 26, 133, 142, 166, 15, 13},
        {105, 27, 134, 166, 166, 14, 13},  {105, 28, 135, 191, 166, 23, 13},  {105, 29, S, 158, 168, 8, 8},
        {105, 30, S, 182, 168, 8, 8},
    };
    for (const Place& p : places) {
        const auto& items = GetDialogTemplate(p.templateId).items;
        ASSERT_LT(p.index, items.size());
        const DialogItem& item = items[p.index];
        EXPECT_EQ(item.id, p.id) << p.templateId << " #" << p.index;
        // Comparing the four numbers as one vector makes a failure print the whole rectangle.
        EXPECT_EQ(std::vector<int>({item.x, item.y, item.cx, item.cy}), std::vector<int>({p.x, p.y, p.cx, p.cy}))
            << p.templateId << " #" << p.index << " (" << p.id << ")";
    }
}
