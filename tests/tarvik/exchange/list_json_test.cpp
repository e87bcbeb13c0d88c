// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/list_json.h"

#include "tests/support/refusal_message.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how reading a JSON list refuses numbers too large to read and raw NUL bytes, and that an
// escaped NUL inside a string survives. The helpers build the JSON of one item and wrap items into
// a list, so a case states just the value under test. The text then goes to ItemsFromJson, and the
// message of the resulting ListJsonError is compared whole, with its item, field or position.
std::string Item(std::string_view day, std::string_view priority = "0") {
    return R"({"task": "Call", "note": "", "date": {"month": 5, "day": )" + std::string(day) +
           R"(, "year": 1994}, "completed": 0, "priority": )" + std::string(priority) + "}";
}

std::string List(const std::string& items) { return R"({"items": [)" + items + "]}"; }

std::string RefusalOf(const std::string& text) {
    return test_support::RefusalMessage<ListJsonError>([&] { ItemsFromJson(text); });
}

TEST(ListJson, NumbersTooLargeToReadNameTheItemAndField) {
    // A long run of digits overflows just as a big exponent does, so both spellings are tried.
    const std::string digits(100'000, '9');
    const struct {
        std::string json, message;
    } cases[] = {
        {List(Item("1e99999")), R"(item 1, field "date.day": a number too large to read)"},
        {List(Item("7") + "," + Item("7", digits)), R"(item 2, field "priority": a number too large to read)"},
        {List(Item("7") + ", -1e400"), "item 2: a number too large to read"},
        {R"({"items": 1e400})", "a number too large to read"},
    };
    for (const auto& c : cases) EXPECT_EQ(RefusalOf(c.json), c.message) << c.json.substr(0, 80);
}

TEST(ListJson, NulByteIsRefusedAndEscapedNulKept) {
    // The parser would end the text at the byte and take what came before as the whole list.
    EXPECT_EQ(RefusalOf(std::string("{\"items\": []}\0", 14) + List(Item("7"))), "not JSON: a NUL byte at line 1, column 14");
    // The explicit length 15 carries the text past its NUL, which a plain C string would end at.
    EXPECT_EQ(RefusalOf(std::string("{\"items\": [\n\0]}", 15)), "not JSON: a NUL byte at line 2, column 1");
    const auto items = ItemsFromJson(R"({"items": [{"task": "a\u0000b", "note": "", "date": {"month": null, "day": null,)"
                                     R"( "year": null}, "completed": 0, "priority": 0}]})");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->m_strTask, std::string_view("a\0b", 3));
}

}  // namespace
