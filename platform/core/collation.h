// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#pragma once
// Ordering of Windows-1252 texts by the user's language: an ICU collator at tertiary strength with
// ties broken by the bytes, so that the order is total and tells upper from lower case.
#include <string>
#include <string_view>

struct UCollator;

namespace platform {

// The ICU locale id for collation from the values of LC_ALL, LC_COLLATE and LANG (any may be null
// or empty; the first set one wins). "C", "POSIX" or nothing set give "" (ICU's root collation).
std::string CollationLocaleId(const char* lcAll, const char* lcCollate, const char* lang);

class TextCollator {
public:
    explicit TextCollator(const std::string& icuLocaleId);
    // A copy for another thread: threads that share one ICU collator slow each other down.
    TextCollator(const TextCollator& other);
    ~TextCollator();
    TextCollator& operator=(const TextCollator&) = delete;

    // Negative, zero or positive as a sorts before, with or after b; zero only for equal bytes.
    int Compare(std::string_view a, std::string_view b) const;
    // A key whose plain byte order (std::string's <) is the order of Compare; for sorting many texts.
    std::string SortKey(std::string_view text) const;
    // The same key appended to out, so that the keys of a whole list can share one buffer.
    void AppendSortKey(std::string_view text, std::string& out) const;

private:
    UCollator* m_collator;
};

// The collator of the user's locale, made from the environment on first use.
const TextCollator& UserCollator();

// The stand-in for lstrcmp: UserCollator().Compare.
int CompareText(std::string_view a, std::string_view b);

}  // namespace platform
