// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/document.h"

#include <gtest/gtest.h>

#include "tests/platform/core/test_document.h"

using platform::Object;
using platform::UpdateHint;
using platform::View;

namespace {

// One recorded call of OnUpdate. The sender is compared by address, and the defaulted equality
// lets whole logs be compared, order included.
struct Notice {
    std::string view;
    View* sender;
    long lHint;
    std::string hint;  // "none", "other", "item"
    bool operator==(const Notice&) const = default;
};

class ItemHint : public UpdateHint {};
class OtherHint : public UpdateHint {};

class RecordingView : public View {
public:
    // The view keeps a reference to the log, so several views can share one log that shows the
    // order among them. The log has to outlive the views.
    RecordingView(std::string name, std::vector<Notice>& log) : m_name(std::move(name)), m_log(log) {}
    void OnUpdate(View* sender, long lHint, Object* pHint) override {
        std::string kind = !pHint ? "none" : dynamic_cast<ItemHint*>(pHint) ? "item" : "other";
        // Logged before the callback runs, so a view's own notice is recorded even if its callback
        // changes the document's views.
        m_log.push_back({m_name, sender, lHint, kind});
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;

private:
    std::string m_name;
    std::vector<Notice>& m_log;
};

class DocumentViews : public testing::Test {
protected:
    TestDocument doc;
    // Declared before the views, which refer to it: members are built in this order and destroyed
    // in reverse.
    std::vector<Notice> log;
    RecordingView a{"a", log}, b{"b", log}, c{"c", log};
};

}  // namespace

TEST_F(DocumentViews, UpdateAllViewsReachesEveryViewButTheSenderInOrderAdded) {
    doc.AddView(&b);
    doc.AddView(&a);
    doc.AddView(&c);
    doc.AddView(&a);  // once only

    ItemHint item;
    OtherHint other;
    doc.UpdateAllViews(nullptr, 3, &item);
    doc.UpdateAllViews(&a, 0, nullptr);
    doc.UpdateAllViews(nullptr, 7, &other);
    // Eight notices come from three updates, 3, 2 and 3, because the second leaves out its sender
    // a. Within each the order is b, a, c, as added, and the repeated AddView neither moves a nor
    // doubles it.
    EXPECT_EQ(log, (std::vector<Notice>{
                       {"b", nullptr, 3, "item"}, {"a", nullptr, 3, "item"}, {"c", nullptr, 3, "item"},
                       {"b", &a, 0, "none"}, {"c", &a, 0, "none"},
                       {"b", nullptr, 7, "other"}, {"a", nullptr, 7, "other"}, {"c", nullptr, 7, "other"},
                   }));
}

TEST_F(DocumentViews, AViewRemovedDuringAnUpdateGetsNoMoreNotices) {
    doc.AddView(&a);
    doc.AddView(&b);
    doc.AddView(&c);
    // b is removed while the document is still going through its views. It must get no notice, and
    // c must not be skipped although it has moved up into b's place.
    a.onUpdate = [&] { doc.RemoveView(&b); };
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(log, (std::vector<Notice>{{"a", nullptr, 0, "none"}, {"c", nullptr, 0, "none"}}));
    EXPECT_EQ(doc.GetViews(), (std::vector<View*>{&a, &c}));
}

TEST(Document, PathNameGivesTheTitle) {
    TestDocument doc;
    doc.SetTitle("Tarvik1");
    EXPECT_EQ(doc.GetTitle(), "Tarvik1");
    // The last part of the path takes the place of the title set before, extension included.
    doc.SetPathName("/home/u/lists/Home.tvk");
    EXPECT_EQ(doc.GetTitle(), "Home.tvk");
    EXPECT_EQ(doc.GetPathName(), "/home/u/lists/Home.tvk");
}
