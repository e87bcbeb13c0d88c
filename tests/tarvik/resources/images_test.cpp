// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The fixtures folder sits in tests/, beside the source tree's tarvik/.
const std::string kImages =
    std::filesystem::path(TEST_FIXTURES_DIR).parent_path().parent_path().string() + "/tarvik/resources/images/";

// The toolbar's and icons' 16 colours, red, green, blue in index order; 7 is the button face.
constexpr std::array<std::array<uint8_t, 3>, 16> kPalette = {{
    {0, 0, 0}, {191, 0, 0}, {0, 191, 0}, {191, 191, 0}, {0, 0, 191}, {191, 0, 191}, {0, 191, 191},
    {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255},
    {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

std::vector<uint8_t> ReadFile(const std::string& name) {
    std::ifstream in(kImages + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }
uint32_t U32(const std::vector<uint8_t>& b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

// Checks a BITMAPINFOHEADER with 4 bits per pixel, no compression and the palette after it.
void ExpectFourBitHeader(const std::vector<uint8_t>& b, size_t at, int width, int height) {
    ASSERT_GE(b.size(), at + 40 + 64);
    EXPECT_EQ(U32(b, at), 40u);
    EXPECT_EQ(static_cast<int32_t>(U32(b, at + 4)), width);
    EXPECT_EQ(static_cast<int32_t>(U32(b, at + 8)), height);
    EXPECT_EQ(U16(b, at + 12), 1u);   // planes
    EXPECT_EQ(U16(b, at + 14), 4u);   // bits per pixel
    EXPECT_EQ(U32(b, at + 16), 0u);   // no compression
    for (size_t i = 0; i < kPalette.size(); ++i) {
        size_t entry = at + 40 + 4 * i;  // blue, green, red, reserved
        EXPECT_EQ(b[entry + 2], kPalette[i][0]) << "palette " << i;
        EXPECT_EQ(b[entry + 1], kPalette[i][1]) << "palette " << i;
        EXPECT_EQ(b[entry], kPalette[i][2]) << "palette " << i;
    }
}

}  // namespace

TEST(Images, ToolbarBitmapIsElevenFourBitImagesOnTheButtonFace) {
    const auto b = ReadFile("toolbar.bmp");
    ASSERT_GE(b.size(), 14u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32(b, 2), b.size());
    ExpectFourBitHeader(b, 14, 176, 15);
    const size_t pixels = U32(b, 10);
    const size_t stride = 176 / 2;  // already a multiple of 4
    ASSERT_EQ(b.size(), pixels + stride * 15);

    auto pixel = [&](int x, int y) {  // y from the top; rows are stored bottom-up
        uint8_t pair = b[pixels + (14 - y) * stride + x / 2];
        return x % 2 ? pair & 0xF : pair >> 4;
    };
    for (int image = 0; image < 11; ++image) {
        int drawn = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x) drawn += pixel(image * 16 + x, y) != 7;
        EXPECT_GT(drawn, 20) << "image " << image << " is nearly blank";
        EXPECT_LT(drawn, 16 * 15 - 40) << "image " << image << " has lost its light grey face";
    }
}

TEST(Images, IconsAreThirtyTwoPixelsInSixteenColoursWithAMask) {
    for (const char* name : {"tarvik.ico", "application-x-tarvik.ico"}) {
        SCOPED_TRACE(name);
        const auto b = ReadFile(name);
        ASSERT_GE(b.size(), 22u);
        EXPECT_EQ(U16(b, 0), 0u);
        EXPECT_EQ(U16(b, 2), 1u);  // icon
        EXPECT_EQ(U16(b, 4), 1u);  // one image
        EXPECT_EQ(b[6], 32);
        EXPECT_EQ(b[7], 32);
        EXPECT_EQ(b[8], 16);       // colours
        EXPECT_EQ(U16(b, 12), 4u); // bits per pixel
        const size_t at = U32(b, 18);
        ASSERT_EQ(at, 22u);
        ExpectFourBitHeader(b, at, 32, 64);  // colour and mask halves
        EXPECT_EQ(b.size(), at + 40 + 64 + 32 * 32 / 2 + 32 * 4);
        EXPECT_EQ(U32(b, 14), b.size() - at);
    }
}

TEST(Images, PreviewsAndScalableIconsExist) {
    for (const char* name : {"toolbar.png", "tarvik.png", "application-x-tarvik.png"}) {
        const auto b = ReadFile(name);
        ASSERT_GE(b.size(), 24u) << name;
        EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 4), "PNG") << name;
        const uint32_t width = b[16] << 24 | b[17] << 16 | b[18] << 8 | b[19];
        EXPECT_EQ(width, std::string(name) == "toolbar.png" ? 176u : 32u) << name;
    }
    for (const char* name : {"tarvik.svg", "application-x-tarvik.svg"}) {
        const auto b = ReadFile(name);
        EXPECT_NE(std::string(b.begin(), b.end()).find("viewBox=\"0 0 32 32\""), std::string::npos) << name;
    }
}
