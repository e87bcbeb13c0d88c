// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tarvik/resources/version_info.h"
#include "tarvik/resources/warranty_text.h"

using namespace tarvik;

// Checks the warranty text as raw bytes and by its lines, then its lookup by name and the version
// block that the text quotes. The order of ideas matters: this test establishes that CR and LF
// come only as pairs and that the text ends with one, and the later tests split the text at those
// pairs. The version in the text's first line is compared with VersionValue, so changing one
// without the other fails.
TEST(WarrantyText, LinesEndInCrLfOnlyAndTheTextIsPlainAnsi) {
    std::string_view text = WarrantyText();
    EXPECT_GE(text.size(), 1800u);
    EXPECT_LE(text.size(), 2000u);
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r') {
            // The bound is tested first, so a CR as the very last byte fails here instead of
            // reading past the end.
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "lone CR at " << i;
        } else if (c == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "lone LF at " << i;
        } else {
            ASSERT_GE(c, 0x20) << "control byte at " << i;
        }
    }
    EXPECT_TRUE(text.ends_with("\r\n"));
}

TEST(WarrantyText, ParagraphsAreSeparatedAndSomeAreOneLongLine) {
    std::string_view text = WarrantyText();
    EXPECT_NE(text.find("\r\n\r\n"), std::string_view::npos);
    // Two pairs in a row make one blank line; a third would make two blank lines between
    // paragraphs.
    EXPECT_EQ(text.find("\r\n\r\n\r\n"), std::string_view::npos);
    int longLines = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find("\r\n", start);
        // The length leaves out the CR LF itself. The walk needs a pair after the last line too,
        // so that end is a real position and start finishes exactly at text.size().
        if (end - start >= 200) ++longLines;
        start = end + 2;
    }
    EXPECT_GE(longLines, 2);
}

// The text display is about 45 average characters wide. A line longer than that is wrapped by
// the field, which only reads well when the line ends its paragraph; every other line must fit.
TEST(WarrantyText, OnlyWholeParagraphsAreLeftToTheFieldToWrap) {
    constexpr size_t kFieldChars = 45;
    std::string_view text = WarrantyText();
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // A line of 45 characters passes whatever follows it; one of 46 must be the last line or have
    // an empty line after it.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() <= kFieldChars) continue;
        EXPECT_TRUE(i + 1 == lines.size() || lines[i + 1].empty()) << "wraps in mid-paragraph: " << lines[i];
    }
}

TEST(WarrantyText, NamesTheVersionAndTheLicenseAsTheAboutBoxDoes) {
    // With ProductVersion at "2.00" the text must start with "TARVIK 2.00 -- ".
    EXPECT_TRUE(WarrantyText().starts_with("TARVIK " + std::string(VersionValue("ProductVersion")) + " -- "));
    EXPECT_NE(WarrantyText().find("free software under the MIT License"), std::string_view::npos);
    std::string credits;
    // The credit lines are joined with spaces so that a phrase broken across two of them is still
    // found.
    for (const char* line : AboutCreditLines()) credits += std::string(line) + " ";
    EXPECT_NE(credits.find("MIT License"), std::string::npos);
    EXPECT_NE(credits.find("without warranty"), std::string::npos);
}

TEST(WarrantyText, FoundByNameWithoutRegardToCase) {
    for (std::string_view name : {"WarrantyText", "WARRANTYTEXT", "warrantytext", "wArRaNtYtExT"}) {
        auto found = FindTextResource(name);
        ASSERT_TRUE(found) << name;
        // Comparing the pointers as well as the sizes shows that the lookup returns a view of the
        // same characters, not of a copy.
        EXPECT_EQ(found->data(), WarrantyText().data());
        EXPECT_EQ(found->size(), WarrantyText().size());
    }
    // Only the case may differ: a shorter name, a longer one and one with a trailing space all
    // find nothing.
    for (std::string_view name : {"", "Warranty", "WarrantyText2", "WarrantyTexT "})
        EXPECT_FALSE(FindTextResource(name)) << name;
    EXPECT_TRUE(FindTextResource(kWarrantyTextName));
}

TEST(VersionInfo, BlockNamesTheProductAndItsVersion) {
    const VersionInfo& info = GetVersionInfo();
    EXPECT_EQ(info.fileVersion, (std::array<unsigned, 4>{2, 0, 0, 0}));
    EXPECT_EQ(info.productVersion, info.fileVersion);
    EXPECT_EQ(info.fileType, 1u);
    EXPECT_EQ(info.language, 0x0409u);
    EXPECT_EQ(info.codePage, 1252u);
    const std::pair<const char*, const char*> cases[] = {
        {"FileDescription", "Tarvik"}, {"FileVersion", "2.00"},       {"InternalName", "TARVIK"},
        {"OriginalFilename", "TARVIK.EXE"}, {"ProductName", "Tarvik"}, {"ProductVersion", "2.00"},
    };
    // The texts are checked apart from the numbers above: the version is 2, 0, 0, 0 there and
    // "2.00" here.
    for (const auto& [key, value] : cases) EXPECT_EQ(VersionValue(key), value) << key;
    EXPECT_FALSE(VersionValue("CompanyName").empty());
    EXPECT_FALSE(VersionValue("LegalCopyright").empty());
    // A key without a value gives an empty text.
    EXPECT_TRUE(VersionValue("Comments").empty());
    EXPECT_EQ(VersionBanner(), "Tarvik 2.00");
}
