// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "platform/core/collation.h"

#include "platform/core/cp1252.h"
#include "platform/core/exceptions.h"

#include <unicode/ucol.h>

#include <array>
#include <cstdlib>

namespace platform {
namespace {

// Every byte's UTF-16 unit (all of Windows-1252 lies in the BMP), so converting is one lookup per byte.
const std::array<char16_t, 256>& Utf16Units() {
    static const auto table = [] {
        std::array<char16_t, 256> units{};
        for (int c = 0; c < 256; ++c) units[c] = static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(c)));
        return units;
    }();
    return table;
}

// UTF-16 copy of a Windows-1252 text; reuses the buffer so that sorting allocates little.
void ToUtf16(std::string_view text, std::u16string& out) {
    const auto& units = Utf16Units();
    out.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) out[i] = units[static_cast<unsigned char>(text[i])];
}

int CompareBytes(std::string_view a, std::string_view b) {
    int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool IsSet(const char* value) { return value && *value; }

}  // namespace

std::string CollationLocaleId(const char* lcAll, const char* lcCollate, const char* lang) {
    const char* value = IsSet(lcAll) ? lcAll : IsSet(lcCollate) ? lcCollate : IsSet(lang) ? lang : "";
    std::string id(value);
    id = id.substr(0, id.find_first_of(".@"));
    // ICU's "POSIX" tailoring orders by code point; the plain C locale gets the root's dictionary order.
    if (id == "C" || id == "POSIX") id.clear();
    return id;
}

TextCollator::TextCollator(const std::string& icuLocaleId) {
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_open(icuLocaleId.c_str(), &status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        m_collator = ucol_open("", &status);
        if (U_FAILURE(status)) throw ResourceException();
    }
    ucol_setStrength(m_collator, UCOL_TERTIARY);
}

TextCollator::TextCollator(const TextCollator& other) {
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_clone(other.m_collator, &status);
    if (U_FAILURE(status)) throw ResourceException();
}

TextCollator::~TextCollator() { ucol_close(m_collator); }

int TextCollator::Compare(std::string_view a, std::string_view b) const {
    thread_local std::u16string wa, wb;
    ToUtf16(a, wa);
    ToUtf16(b, wb);
    switch (ucol_strcoll(m_collator, wa.data(), static_cast<int32_t>(wa.size()), wb.data(),
                         static_cast<int32_t>(wb.size()))) {
    case UCOL_LESS: return -1;
    case UCOL_GREATER: return 1;
    default: return CompareBytes(a, b);
    }
}

std::string TextCollator::SortKey(std::string_view text) const {
    std::string key;
    AppendSortKey(text, key);
    return key;
}

void TextCollator::AppendSortKey(std::string_view text, std::string& out) const {
    thread_local std::u16string wide;
    ToUtf16(text, wide);
    // ICU keys end in their only zero byte, so the text's bytes appended after it break ties.
    uint8_t buffer[512];
    const int32_t length = ucol_getSortKey(m_collator, wide.data(), static_cast<int32_t>(wide.size()), buffer,
                                           static_cast<int32_t>(sizeof buffer));
    if (length <= static_cast<int32_t>(sizeof buffer)) {
        out.append(reinterpret_cast<const char*>(buffer), length);
    } else {
        const size_t start = out.size();
        out.resize(start + length);
        ucol_getSortKey(m_collator, wide.data(), static_cast<int32_t>(wide.size()),
                        reinterpret_cast<uint8_t*>(out.data() + start), length);
    }
    out.append(text);
}

const TextCollator& UserCollator() {
    static const TextCollator collator(
        CollationLocaleId(std::getenv("LC_ALL"), std::getenv("LC_COLLATE"), std::getenv("LANG")));
    return collator;
}

int CompareText(std::string_view a, std::string_view b) { return UserCollator().Compare(a, b); }

}  // namespace platform
