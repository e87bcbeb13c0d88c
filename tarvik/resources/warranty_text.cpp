// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/resources/warranty_text.h"

#include <algorithm>

#include "platform/core/project_version.h"

namespace tarvik {
namespace {

// Long paragraphs are single lines on purpose: the text display wraps them at its own width.
// The lines of the others fit its 45 or so characters.
constexpr char kWarrantyText[] =
    "TARVIK " PROJECT_DISPLAY_VERSION " -- LICENSE AND WARRANTY\r\n"
    "\r\n"
    "Please read this before you rely on Tarvik\r\n"
    "for anything that matters. It says what you\r\n"
    "may do with Tarvik, and what we promise.\r\n"
    "\r\n"
    "FREE SOFTWARE\r\n"
    "Tarvik is free software under the MIT License. You may use it, copy it, change it, merge it "
    "into other work, publish it, pass it on and sell copies of it, as long as every copy keeps the "
    "copyright notice and the license text that come with the program.\r\n"
    "\r\n"
    "NO WARRANTY\r\n"
    "Tarvik comes without any warranty, neither stated nor implied. In particular we do not promise "
    "that the program is fit to be sold, that it is fit for any purpose of yours, or that it is free "
    "of errors. You use Tarvik at your own risk; if it turns out to be faulty, the cost of putting "
    "things right is yours alone.\r\n"
    "\r\n"
    "LIMITATION OF LIABILITY\r\n"
    "Neither the authors of Tarvik nor anyone who holds a copyright in it will pay for any claim, "
    "damage or loss that comes from using it or from being unable to use it: not for missed "
    "appointments or deadlines, not for lost or damaged lists, and not for any other loss that "
    "follows from these.\r\n"
    "\r\n"
    "WHAT TARVIK IS NOT\r\n"
    "Tarvik shows your list when you open it; it does not sound alarms or remind you of anything on "
    "its own. Do not use it to keep track of medicines, safety checks or anything else where a "
    "forgotten item could hurt someone.\r\n"
    "\r\n"
    "YOUR LISTS\r\n"
    "Tarvik keeps each list in a file of its own.\r\n"
    "Keep copies of the lists you care about, and\r\n"
    "make a fresh copy before you try a new\r\n"
    "version of the program. A list file that was\r\n"
    "damaged, for example by a full disk, may not\r\n"
    "open again. Tarvik " PROJECT_DISPLAY_VERSION " cannot read the\r\n"
    "lists made with Tarvik 1.00 at all.\r\n"
    "\r\n"
    "SUGGESTIONS\r\n"
    "We are glad to hear what you think of\r\n"
    "Tarvik, and we read every suggestion, but we\r\n"
    "cannot promise to answer each one or to fix\r\n"
    "every problem that is reported.\r\n";

// Some sentences run over two entries, so those pairs must stay next to each other and in this
// order. AboutCreditLines takes the count from the array, so a line can be added here without
// changing a number.
constexpr const char* kCreditLines[] = {
    "Keeps your to-do lists in order.",
    "Written and looked after by the Tarvik developers.",
    "Thanks to everyone who tried the early versions",
    "and sent us their ideas and their bug reports.",
    "Tarvik is free software under the MIT License",
    "and comes without warranty: see Warranty Info.",
};

// Both views refer to string literals or static arrays, so an entry owns nothing and can be copied
// freely.
struct TextResource {
    std::string_view name;
    std::string_view text;
};

// sizeof counts the literal's terminating zero, and the 1 taken off keeps it out of the view: a
// text of "AB" has size 3 and gives a view of 2. WarrantyText reads entry 0 by position, so the
// warranty must stay first when other texts are added.
constexpr TextResource kTextResources[] = {
    {"WARRANTYTEXT", {kWarrantyText, sizeof kWarrantyText - 1}},
};

// Resource names are ASCII, so the fold needs no locale.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The ranges must also have equal length, so "Warranty" does not match "WARRANTYTEXT", while
// "WarrantyText" does. Both sides are folded, which lets table names be written in either case.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

}  // namespace

std::string_view WarrantyText() { return kTextResources[0].text; }

// A name that is not in the table gives nullopt rather than an empty view, so a caller can tell a
// missing resource from an empty one. kWarrantyTextName is in mixed case and finds its upper-case
// entry only through the fold. If two entries had the same name, the first would win.
std::optional<std::string_view> FindTextResource(std::string_view name) {
    for (const auto& resource : kTextResources)
        if (SameNameIgnoringCase(resource.name, name)) return resource.text;
    return std::nullopt;
}

// The span carries the count, as no null pointer marks the end of the array.
std::span<const char* const> AboutCreditLines() { return kCreditLines; }

}  // namespace tarvik
