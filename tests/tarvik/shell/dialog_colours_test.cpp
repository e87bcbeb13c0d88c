// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// Under a dark desktop theme the dialogs keep their light grey and black, read from their pixels,
// while other windows follow the theme.
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/tarvik/shell/dialog_driver.h"

#include "platform/qt/dialog_colours.h"
#include "tarvik/resources/resource_ids.h"
#include "tarvik/shell/about_dialog.h"
#include "tarvik/shell/search_options_dialog.h"
#include "tarvik/shell/text_display_dialog.h"

using namespace tarvik;

namespace {

double Luminance(QColor c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a control shows: the middle colour of its inside (by lightness, so that frames and
// gradients count as little as the text does) as the background, and how many of its pixels
// stand out from it as text must (a contrast of at least 4.5 to 1).
struct Reading {
    QColor background;
    int textPixels = 0;
};

Reading Read(QWidget* control) {
    const QImage image = control->grab().toImage();
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    std::vector<QColor> colours;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) colours.emplace_back(image.pixel(x, y));
    const auto middle = colours.begin() + colours.size() / 2;
    std::nth_element(colours.begin(), middle, colours.end(),
                     [](QColor a, QColor b) { return Luminance(a) < Luminance(b); });
    Reading reading{*middle};
    for (QColor colour : colours)
        if (Contrast(colour, reading.background) >= 4.5) ++reading.textPixels;
    return reading;
}

void ExpectDarkOnLight(QWidget* control, double minLuminance) {
    const Reading reading = Read(control);
    EXPECT_GE(Luminance(reading.background), minLuminance) << control->objectName().toStdString();
    EXPECT_GE(reading.textPixels, 20) << control->objectName().toStdString();
}

// A dark theme as the desktop's platform theme gives it: the application palette, and palettes
// of their own for labels and buttons, which a dialog's palette must still override.
class DarkThemeTest : public testing::Test {
protected:
    void SetUp() override {
        saved = QApplication::palette();
        const QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
        QApplication::setPalette(dark);
        for (const char* className : kThemedClasses) QApplication::setPalette(dark, className);
        platform::SetDialogBkColor(QColor(192, 192, 192), QColor(0, 0, 0));
    }
    void TearDown() override {
        QApplication::setPalette(saved);
        for (const char* className : kThemedClasses) QApplication::setPalette(saved, className);
    }

    static constexpr const char* kThemedClasses[] = {"QLabel", "QAbstractButton", "QLineEdit"};

    QPalette saved;
};

}  // namespace

TEST_F(DarkThemeTest, DialogsKeepDarkTextOnTheirLightColours) {
    CAboutDialog about;
    ShowActive(about);
    const Reading face = Read(&about);
    EXPECT_EQ(face.background, QColor(192, 192, 192));
    EXPECT_GE(face.textPixels, 100);  // the name, the version and the credit lines
    ExpectDarkOnLight(Control(about, IDC_WARRANTY_INFO), 0.4);

    CTextDisplayDialog text;
    text.m_strResourceName = "WarrantyText";
    ShowActive(text);
    ExpectDarkOnLight(Control(text, IDC_TEXT), 0.9);

    CSearchOptionsDialog search;
    search.m_bShowAll = 0;
    ShowActive(search);
    QTest::keyClicks(Control(search, IDC_FIND_TASK), "milk");
    ExpectDarkOnLight(Control(search, IDC_FIND_TASK), 0.9);
    ExpectDarkOnLight(Control(search, IDC_SEARCH_URGENT), 0.4);

    QMessageBox box(QMessageBox::Question, "Tarvik", "Delete the current item?", QMessageBox::Yes | QMessageBox::No);
    ShowActive(box);
    ExpectDarkOnLight(&box, 0.4);
    ExpectDarkOnLight(box.button(QMessageBox::Yes), 0.4);
}

TEST_F(DarkThemeTest, OtherWindowsFollowTheTheme) {
    QLineEdit field;
    field.setText("milk");
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    EXPECT_LT(Luminance(Read(&field).background), 0.1);
}
