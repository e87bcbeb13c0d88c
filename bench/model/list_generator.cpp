// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "list_generator.h"

#include "platform/core/archive.h"

#include <array>
#include <random>
#include <string_view>

namespace {

// Windows-1252 words, some with accented letters, so that collation and upper-casing do real work.
constexpr std::array<std::string_view, 24> kWords = {
    "call", "Call", "send", "invoice", "the", "report", "caf\xE9", "meeting", "renew", "passport",
    "\xC9tienne", "garage", "plumber", "dentist", "\x9Akola", "bill", "order", "calls", "Z\xFCrich", "review",
    "draft", "budget", "na\xEFve", "gift"};

// All draws come from one seeded engine in a fixed order, so adding, dropping or reordering a draw
// changes all later items for the same seed.
class Generator {
public:
    explicit Generator(uint32_t seed) : m_random(seed) {}

    // Uniform enough in [low, high]; mt19937's output is the same everywhere, unlike the distributions'.
    uint32_t Between(uint32_t low, uint32_t high) { return low + m_random() % (high - low + 1); }
    // n must be at least 1, since 0 would make Between divide by zero.
    bool OneIn(uint32_t n) { return Between(1, n) == 1; }

    // Appends whole words until length is reached, then cuts to exactly that many bytes, so the
    // text can end inside a word or separator: for length 10, "invoice meeting" becomes "invoice
    // me". Length 0 gives an empty text.
    std::string Words(size_t length, bool lineBreaks) {
        std::string text;
        while (text.size() < length) {
            if (!text.empty()) text += lineBreaks && OneIn(8) ? "\r\n" : " ";
            text += kWords[Between(0, kWords.size() - 1)];
        }
        text.resize(length);
        return text;
    }

    PackedDate Date() {
        if (OneIn(50)) return DATE_UNSET;
        // Each part is drawn in its own statement because C++ leaves the evaluation order of call
        // arguments open. -1 marks a part as not set, and days stop at 28 so that they fit every
        // month.
        const int month = OneIn(30) ? -1 : static_cast<int>(Between(1, 12));
        const int day = OneIn(20) ? -1 : static_cast<int>(Between(1, 28));
        const int year = OneIn(20) ? -1 : static_cast<int>(Between(1990, 2030));
        return MakeDate(month, day, year);
    }

    std::unique_ptr<CTarvikItem> Item() {
        auto item = std::make_unique<CTarvikItem>();
        item->m_strTask = Words(Between(10, 50), false);
        item->m_strNote = OneIn(3) ? std::string() : Words(Between(0, 500), true);
        item->m_date = Date();
        item->m_bCompleted = OneIn(4);
        // The cast comes before the subtraction, so a draw of 0 gives -1 rather than wrapping
        // around as unsigned; the range is -1 to 2.
        item->m_nPriority = static_cast<int16_t>(Between(0, 3)) - 1;
        return item;
    }

private:
    std::mt19937 m_random;
};

}  // namespace

OwnedItemList MakeLargeList(size_t count, uint32_t seed) {
    Generator generator(seed);
    OwnedItemList items;
    items.reserve(count);
    for (size_t i = 0; i < count; ++i) items.push_back(generator.Item());
    return items;
}

std::string LargeListFileBytes(size_t count, uint32_t seed) {
    CTarvikDoc doc;
    doc.m_allItems = MakeLargeList(count, seed);
    platform::Archive out;
    doc.Serialize(out);
    return std::string(out.Bytes().begin(), out.Bytes().end());
}
