// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/shell/shell_images.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "tarvik/shell/shell_assets.h"

namespace {
const QString kImages = QString::fromStdString(
    std::filesystem::path(TEST_FIXTURES_DIR).parent_path().parent_path().string() + "/tarvik/resources/images/");

QImage Pixels(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }
}  // namespace

// The pictures compiled into the program are those the desktop and the package show.
TEST(ShellImages, CompiledInPicturesAreThoseOfThePictureFiles) {
    const struct {
        QPixmap compiled;
        const char* file;
    } cases[] = {{tarvik::ProgramIcon("1"), "tarvik.png"},
                 {tarvik::ProgramIcon("2"), "application-x-tarvik.png"},
                 {tarvik::ToolbarBitmap(), "toolbar.png"}};
    for (const auto& c : cases) {
        const QImage file = QImage(kImages + c.file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(file.isNull()) << c.file;
        EXPECT_EQ(Pixels(c.compiled), file) << c.file;
    }
    EXPECT_TRUE(tarvik::ProgramIcon("3").isNull());
}
