// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/recording_dc.h"

#include <gtest/gtest.h>

using namespace platform;

// Checks the mapping between logical and device coordinates, the clip box, the record of drawing
// calls and the measuring of text, all without a real device. Clip boxes are kept in device
// coordinates and converted with the current viewport origin when asked for. Text is measured from
// fixed numbers per face, so the expected sizes can be worked out by hand.
TEST(RecordingDC, ClipBoxFollowsTheViewportOriginAndIntersections) {
    RecordingDC dc;
    dc.SetClipBoxDevice({0, 100, 640, 200});
    // A logical coordinate is the device coordinate minus the origin, so device rows 100 to 200
    // read as 1100 to 1200.
    dc.SetViewportOrg({0, -1000});
    EXPECT_EQ(dc.GetClipBox(), (Rect{0, 1100, 640, 1200}));
    EXPECT_EQ(dc.DPtoLP(Point{5, 10}), (Point{5, 1010}));
    EXPECT_EQ(dc.LPtoDP(Rect{0, 1000, 10, 1016}), (Rect{0, 0, 10, 16}));

    dc.IntersectClipRect({0, 1150, 300, 1500});
    EXPECT_EQ(dc.GetClipBox(), (Rect{0, 1150, 300, 1200}));
    dc.SetViewportOrg({0, 0});  // the clip stays where it is on the device
    EXPECT_EQ(dc.GetClipBox(), (Rect{0, 150, 300, 200}));
}

TEST(RecordingDC, WholeDeviceIsTheClipUntilOneIsSet) {
    RecordingDC dc;
    dc.SetDeviceCap(DeviceCap::HorzRes, 2400);
    dc.SetDeviceCap(DeviceCap::VertRes, 3200);
    EXPECT_EQ(dc.GetClipBox(), (Rect{0, 0, 2400, 3200}));
    // Without a clip of its own the device, 2400 by 3200, is the bound: -5 rises to 0 and 5000
    // falls to 3200.
    dc.IntersectClipRect({-5, 10, 100, 5000});
    EXPECT_EQ(dc.GetClipBox(), (Rect{0, 10, 100, 3200}));
}

TEST(RecordingDC, RecordsCallsAndKeepsTheSelectedObjects) {
    RecordingDC dc;
    const FontDesc fixed = StockFont(StockFontId::AnsiFixed);
    const FontDesc previous = dc.SelectFont(fixed);
    dc.TextOut(8, 16, "Urgent");
    Rect rect{0, 0, 100, 16};
    EXPECT_EQ(dc.DrawText("&Note:", rect, dt::RIGHT | dt::WORDBREAK), 16);
    dc.FillRect({0, 0, 10, 10}, StockBrush(StockBrushId::Black));
    EXPECT_EQ(dc.SelectFont(previous), fixed);

    // The two SelectFont calls are recorded as well, which makes five and puts TextOut at index 1.
    ASSERT_EQ(dc.Calls().size(), 5u);
    EXPECT_EQ(dc.Calls()[1].ToString(), "TextOut(8, 16, \"Urgent\")");
    EXPECT_EQ(dc.Calls("DrawText")[0].ToString(), "DrawText(0, 0, 100, 16, 18, \"&Note:\")");
    EXPECT_EQ(dc.Calls("FillRect")[0].args, (std::vector<int>{0, 0, 10, 10, 0, 0}));
    EXPECT_EQ(dc.Calls("SelectFont")[0].text, "Courier");
}

TEST(RecordingDC, MetricsAreFixedPerFaceAndCalcRectMeasures) {
    RecordingDC dc;
    dc.SetFaceMetrics("Arial", TextMetrics{46, 37, 9, 0, 0, 25, 50});
    // The default font is still selected, at 8 per character: 3 * 8 = 24. Once Arial is selected
    // its own figures count: 3 * 25 = 75.
    EXPECT_EQ(dc.GetTextExtent("abc"), (Size{24, 16}));
    dc.SelectFont(FontDesc{"Arial", -42});
    EXPECT_EQ(dc.GetTextExtent("abc"), (Size{75, 46}));
    EXPECT_EQ(dc.GetTextMetrics().aveCharWidth, 25);

    Rect rect{10, 10, 60, 20};
    // The rectangle is 50 wide, room for two characters of 25, so the text breaks into two lines
    // of 46, which makes 92. With CALCRECT only the bottom moves, to 10 + 92 = 102.
    EXPECT_EQ(dc.DrawText("ab cd", rect, dt::WORDBREAK | dt::CALCRECT), 92);
    EXPECT_EQ(rect, (Rect{10, 10, 60, 102}));
}
