// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/qt/painter_dc.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include "platform/qt/fonts.h"

using namespace platform;

namespace {
// Draws through a PainterDC onto white in-memory images and checks the outcome by reading pixels,
// by comparing whole images, or by asking the context for its metrics and capabilities. The
// fixture's tests each open their own QPainter and PainterDC on the shared member image, and those
// that read pixels end the painter first. The text tests mostly go through Draw, which gives each
// callback a new image, so that two ways of drawing can be compared as a whole. The last test
// records into a picture and compares its replay with direct drawing.
class PainterDCTest : public testing::Test {
protected:
    // Runs once before the suite's first test, so the substitutions are in place before a face
    // such as MS Sans Serif is looked up.
    static void SetUpTestSuite() { InstallFontSubstitutions(); }
    // A new QImage has undefined pixels, so the fill is what makes untouched spots read as white.
    PainterDCTest() : image(120, 80, QImage::Format_RGB32) { image.fill(Qt::white); }
    // The mask drops the alpha byte, so an opaque white pixel, 0xFFFFFFFF, reads as 0xFFFFFF and
    // black as 0.
    QRgb At(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }
    QImage image;
};

// Each call starts from the same white image and the same font, so a difference between two
// results comes from the callback alone.
QImage Draw(const std::function<void(DeviceContext&)>& draw) {
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterDC dc(painter, false);
    dc.SelectFont(FontDesc{"MS Sans Serif", -16});
    draw(dc);
    return image;
}
}  // namespace

TEST_F(PainterDCTest, ViewportOriginMovesDrawingAndClipStaysOnTheDevice) {
    QPainter painter(&image);
    PainterDC dc(painter, false);
    dc.SetViewportOrg({10, 10});
    // The box is in logical coordinates: the device's 0 to 120 and 0 to 80, less the origin of 10,
    // give -10 to 110 and -10 to 70.
    EXPECT_EQ(dc.GetClipBox(), (Rect{-10, -10, 110, 70}));
    dc.FillRect({0, 0, 10, 10}, StockBrush(StockBrushId::Black));
    // With the origin at 10 this logical clip covers device pixels 10 to 14 in both directions.
    dc.IntersectClipRect({0, 0, 5, 5});
    EXPECT_EQ(dc.GetClipBox(), (Rect{0, 0, 5, 5}));
    // Moving the origin back changes only how the clip is reported; on the device it stays at 10
    // to 15.
    dc.SetViewportOrg({0, 0});
    EXPECT_EQ(dc.GetClipBox(), (Rect{10, 10, 15, 15}));
    dc.FillRect({0, 0, 100, 100}, SolidBrush(Rgb(255, 0, 0)));
    dc.FrameRect({30, 30, 40, 40}, StockBrush(StockBrushId::Black));  // outside the clip
    painter.end();

    // The red fill reaches only the clip. Pixel 15 is the first beyond it and keeps the earlier
    // black, 19 is the last of the black square, and 20 is untouched.
    EXPECT_EQ(At(12, 12), 0xFF0000u);
    EXPECT_EQ(At(15, 15), 0x000000u);
    EXPECT_EQ(At(19, 19), 0x000000u);
    EXPECT_EQ(At(20, 20), 0xFFFFFFu);
    EXPECT_EQ(At(9, 9), 0xFFFFFFu);
    EXPECT_EQ(At(30, 30), 0xFFFFFFu);
}

TEST_F(PainterDCTest, FrameRectOutlinesInsideTheExclusiveEdges) {
    QPainter painter(&image);
    PainterDC dc(painter, false);
    // The right and bottom edges of 20 are exclusive, so the outline's last column and row are 19.
    dc.FrameRect({10, 10, 20, 20}, StockBrush(StockBrushId::Black));
    painter.end();
    EXPECT_EQ(At(10, 10), 0u);
    EXPECT_EQ(At(19, 19), 0u);
    EXPECT_EQ(At(15, 19), 0u);
    EXPECT_EQ(At(15, 15), 0xFFFFFFu);
    EXPECT_EQ(At(20, 20), 0xFFFFFFu);
}

TEST_F(PainterDCTest, OpaqueTextFillsItsCellWithTheBackgroundColour) {
    QPainter painter(&image);
    PainterDC dc(painter, false);
    dc.SetBkColor(Rgb(0, 0, 255));
    // Spaces leave no ink, so a coloured pixel here can only come from the background of the cell.
    dc.TextOut(0, 0, "   ");
    dc.SetBkMode(BkMode::Transparent);
    dc.TextOut(0, 40, "   ");
    painter.end();
    EXPECT_EQ(At(2, 2), 0x0000FFu);
    EXPECT_EQ(At(2, 42), 0xFFFFFFu);
}

TEST_F(PainterDCTest, FontsMapToInstalledFacesWithTheirMetrics) {
    QPainter painter(&image);
    PainterDC dc(painter, false);

    dc.SelectFont(StockFont(StockFontId::AnsiFixed));
    const TextMetrics fixed = dc.GetTextMetrics();
    EXPECT_GT(fixed.aveCharWidth, 0);
    // In a fixed-pitch face every character advances equally, so one W is as wide as the average
    // and eight of either letter measure the same.
    EXPECT_EQ(dc.GetTextExtent("W").cx, fixed.aveCharWidth);
    EXPECT_EQ(dc.GetTextExtent("iiiiiiii").cx, dc.GetTextExtent("WWWWWWWW").cx);
    EXPECT_TRUE(QFontInfo(ToQFont(StockFont(StockFontId::AnsiFixed), &image)).fixedPitch());

    const QString sans = QFontInfo(ToQFont(FontDesc{"MS Sans Serif", -11}, &image)).family();
    EXPECT_TRUE(sans == "Liberation Sans" || sans == "DejaVu Sans") << sans.toStdString();

    dc.SelectFont(FontDesc{"Arial", 30});  // a positive height asks for the cell
    EXPECT_NEAR(dc.GetTextMetrics().height, 30, 1);
    // A negative height sizes the characters without their internal leading, so the cell around
    // them comes out taller than 30.
    dc.SelectFont(FontDesc{"Arial", -30});
    EXPECT_GT(dc.GetTextMetrics().height, 30);
}

// The font in use is made when it is first needed, and it is always the one selected last.
TEST_F(PainterDCTest, MetricsFollowTheFontSelectedLast) {
    QPainter painter(&image);
    PainterDC dc(painter, false);
    const TextMetrics first = dc.GetTextMetrics();
    const FontDesc large{"Arial", -30};
    // SelectFont returns the font it replaces, which is what lets the test put the first one back.
    const FontDesc initial = dc.SelectFont(large);
    EXPECT_GT(dc.GetTextMetrics().height, first.height);
    dc.SelectFont(initial);
    EXPECT_EQ(dc.GetTextMetrics().height, first.height);
    dc.SelectFont(large);
    dc.SelectFont(initial);  // selected and put back before anything was measured
    EXPECT_EQ(dc.GetTextExtent("W").cy, first.height);
    dc.SelectFont(large);
    EXPECT_GT(dc.GetTextExtent("W").cy, first.height);
}

TEST_F(PainterDCTest, DeviceCapsAndSystemColoursComeFromTheDeviceAndPalette) {
    // 11811 dots per metre times 0.0254 is 299.9994, which must be reported as 300 rather than cut
    // to 299.
    image.setDotsPerMeterX(11811);  // 300 dots per inch
    image.setDotsPerMeterY(11811);
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(1, 2, 3));
    QPainter painter(&image);
    PainterDC dc(painter, true, {}, palette);
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::HorzRes), 120);
    EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::VertRes), 80);
    EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::LogPixelsY), 300);
    EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::AspectX), dc.GetDeviceCaps(DeviceCap::AspectY));
    EXPECT_EQ(dc.GetSysColor(SysColor::Highlight), Rgb(1, 2, 3));
}

TEST(PainterDCText, PrefixUnderlinesAndPlainDrawTextMatchesTextOut) {
    const QImage plain = Draw([](DeviceContext& dc) { dc.TextOut(4, 4, "Note"); });
    const QImage drawn = Draw([](DeviceContext& dc) {
        // The rectangle starts at the point given to TextOut above, since the images are compared
        // pixel by pixel.
        Rect r{4, 4, 116, 36};
        dc.DrawText("Note", r, dt::LEFT);
    });
    const QImage prefixed = Draw([](DeviceContext& dc) {
        Rect r{4, 4, 116, 36};
        // The ampersand marks the N for underlining and is not itself printed.
        dc.DrawText("&Note", r, dt::LEFT);
    });
    EXPECT_EQ(plain, drawn);
    EXPECT_NE(plain, prefixed);
}

TEST(PainterDCText, DrawTextClipsToItsRectangleUnlessNoClip) {
    const auto draw = [](unsigned extra) {
        return Draw([extra](DeviceContext& dc) {
            // Only columns 4 to 13 lie inside, too few for six Ws, so the text must run over the
            // right edge.
            Rect r{4, 4, 14, 36};
            dc.DrawText("WWWWWW", r, dt::SINGLELINE | extra);
        });
    };
    const QImage clipped = draw(0);
    const QImage unclipped = draw(dt::NOCLIP);
    // Columns 14 to 119 must match an image on which nothing was drawn.
    EXPECT_EQ(clipped.copy(14, 0, 106, 40), Draw([](DeviceContext&) {}).copy(14, 0, 106, 40));
    EXPECT_NE(clipped, unclipped);
}

// Print Preview records its pages as pictures, which keep text as characters rather than glyph runs.
TEST(PainterDCText, TextInAPictureReplaysOnTheGlyphsDrawnDirectly) {
    InstallFontSubstitutions();
    const auto draw = [](DeviceContext& dc) {
        dc.SelectFont(FontDesc{"DejaVu Sans", -40});  // kerns and makes ligatures when shaped
        dc.TextOut(10, 20, "AVAWAY To fi ffl Wa\xe9");
        dc.SelectFont(FontDesc{"Courier New", -41});
        dc.TextOut(30, 200, "Page 1 of 12");
    };
    QImage direct(2000, 400, QImage::Format_RGB32);
    direct.fill(Qt::white);
    // QImage shares its pixels until one copy is written to, so painting on direct later leaves
    // this copy white.
    const QImage blank = direct;
    QImage replayed = direct;
    {
        QPainter painter(&direct);
        PainterDC dc(painter, true);
        draw(dc);
    }
    QPicture picture;
    {
        QPainter painter(&picture);
        // The page rectangle is passed in so that the recording works with the same page area as
        // the image.
        PainterDC dc(painter, true, direct.rect());
        draw(dc);
    }
    QPainter painter(&replayed);
    painter.drawPicture(0, 0, picture);
    painter.end();
    // Without this the comparison below would also pass if neither route had drawn anything.
    EXPECT_NE(direct, blank);
    EXPECT_EQ(replayed, direct);
}
