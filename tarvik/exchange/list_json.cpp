// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/list_json.h"

#include "platform/core/cp1252.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

using Json = nlohmann::ordered_json;

namespace {

constexpr uint32_t kUnsetYear = 0xFFFF;
constexpr uint32_t kUnsetByte = 0xFF;
constexpr size_t kMaxTextBytes = 0xFFFF;  // the longest text a list file can hold

// The most bytes PutItemJson writes: a text's byte takes at most six ("\u001f"), the rest is short.
size_t ItemJsonRoom(const ItemView& item) { return 6 * (item.task.size() + item.note.size()) + 192; }

char* PutJsonText(std::string_view cp1252, char* out) {
    *out++ = '"';
    for (size_t i = 0; i < cp1252.size();) {
        // Runs of plain characters are converted together; only quotes, backslashes and controls stop them.
        size_t plain = i;
        while (plain < cp1252.size()) {
            const auto c = static_cast<unsigned char>(cp1252[plain]);
            if (c < 0x20 || c == '"' || c == '\\') break;
            ++plain;
        }
        out = platform::PutCp1252AsUtf8(cp1252.substr(i, plain - i), out);
        if (plain == cp1252.size()) break;
        const auto c = static_cast<unsigned char>(cp1252[plain]);
        *out++ = '\\';
        switch (c) {
        case '"': *out++ = '"'; break;
        case '\\': *out++ = '\\'; break;
        case '\b': *out++ = 'b'; break;
        case '\t': *out++ = 't'; break;
        case '\n': *out++ = 'n'; break;
        case '\f': *out++ = 'f'; break;
        case '\r': *out++ = 'r'; break;
        default:
            static constexpr char kHex[] = "0123456789abcdef";
            *out++ = 'u';
            *out++ = '0';
            *out++ = '0';
            *out++ = kHex[c >> 4];
            *out++ = kHex[c & 0xF];
        }
        i = plain + 1;
    }
    *out++ = '"';
    return out;
}

char* PutLiteral(std::string_view text, char* out) { return std::copy(text.begin(), text.end(), out); }

template <class Number>
char* PutNumber(Number value, char* out) { return std::to_chars(out, out + 24, value).ptr; }

// A date part as stored: its bits, or null for the all-ones value of a part that is not set.
char* PutDatePart(uint32_t bits, uint32_t unset, char* out) {
    return bits == unset ? PutLiteral("null", out) : PutNumber(bits, out);
}

// One item as {"task":..,"note":..,"date":{"month":..,"day":..,"year":..,"raw":..},"completed":..,"priority":..}.
char* PutItemJson(const ItemView& item, char* out) {
    const uint32_t raw = item.date;
    out = PutJsonText(item.task, PutLiteral("{\"task\":", out));
    out = PutJsonText(item.note, PutLiteral(",\"note\":", out));
    out = PutDatePart((raw >> 8) & 0xFF, kUnsetByte, PutLiteral(",\"date\":{\"month\":", out));
    out = PutDatePart(raw & 0xFF, kUnsetByte, PutLiteral(",\"day\":", out));
    out = PutDatePart(raw >> 16, kUnsetYear, PutLiteral(",\"year\":", out));
    out = PutNumber(raw, PutLiteral(",\"raw\":", out));
    out = PutNumber(item.completed, PutLiteral("},\"completed\":", out));
    out = PutNumber(item.priority, PutLiteral(",\"priority\":", out));
    *out++ = '}';
    return out;
}

// "item 3, field \"date.day\"": where a fault is, for the messages.
std::string Where(size_t itemNumber, std::string_view field) {
    std::string where = "item " + std::to_string(itemNumber);
    if (!field.empty()) where += ", field \"" + std::string(field) + "\"";
    return where;
}

// Reads the fields of one object, naming the item and the field when one is wrong.
class FieldReader {
public:
    FieldReader(const Json& object, size_t itemNumber, std::string path)
        : m_object(object), m_itemNumber(itemNumber), m_path(std::move(path)) {
        if (!m_object.is_object()) Fail("", "must be an object");
    }

    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
        const std::string name = field.empty() ? m_path : m_path.empty() ? std::string(field)
                                                                         : m_path + "." + std::string(field);
        throw ListJsonError(Where(m_itemNumber, name) + ": " + std::string(problem));
    }

    const Json* Find(std::string_view field) const {
        auto found = m_object.find(field);
        return found == m_object.end() ? nullptr : &*found;
    }
    const Json& Get(std::string_view field) const {
        const Json* value = Find(field);
        if (!value) Fail(field, "is missing");
        return *value;
    }

    // Refuses fields other than the given ones, so that a misspelt name is not silently lost.
    void OnlyFields(std::initializer_list<std::string_view> names) const {
        for (const auto& [key, value] : m_object.items())
            if (std::find(names.begin(), names.end(), key) == names.end()) Fail(key, "is not a known field");
    }

    std::string Text(std::string_view field) const {
        const Json& value = Get(field);
        if (!value.is_string()) Fail(field, "must be a string");
        platform::Cp1252Error error;
        auto bytes = platform::Utf8ToCp1252(value.get_ref<const std::string&>(), &error);
        if (!bytes) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(error.codePoint));
            Fail(field, error.kind == platform::Cp1252Error::MalformedUtf8
                            ? std::string("is not valid UTF-8")
                            : std::string("holds ") + code + ", which Windows-1252 cannot hold");
        }
        if (bytes->size() > kMaxTextBytes) Fail(field, "is longer than 65535 bytes in Windows-1252");
        return *bytes;
    }

    // An integer in [low, high]; null is allowed, as nullopt, only when asked for.
    std::optional<int64_t> Integer(const Json& value, std::string_view field, int64_t low, int64_t high,
                                   bool nullable) const {
        if (nullable && value.is_null()) return std::nullopt;
        const bool inRange = value.is_number_unsigned()   ? value.get<uint64_t>() <= static_cast<uint64_t>(high)
                             : value.is_number_integer() ? value.get<int64_t>() >= low && value.get<int64_t>() <= high
                                                         : false;
        if (!inRange)
            Fail(field, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                            (nullable ? " or null" : ""));
        return value.get<int64_t>();
    }
    int64_t Integer(std::string_view field, int64_t low, int64_t high) const {
        return *Integer(Get(field), field, low, high, false);
    }
    std::optional<int64_t> NullableInteger(std::string_view field, int64_t low, int64_t high) const {
        return Integer(Get(field), field, low, high, true);
    }

private:
    const Json& m_object;
    size_t m_itemNumber;
    std::string m_path;
};

PackedDate DateFromJson(const Json& value, size_t itemNumber) {
    const FieldReader date(value, itemNumber, "date");
    date.OnlyFields({"month", "day", "year", "raw"});
    const auto part = [&](std::string_view field, uint32_t unset) {
        return static_cast<uint32_t>(date.NullableInteger(field, 0, unset - 1).value_or(unset));
    };
    const uint32_t packed = part("month", kUnsetByte) << 8 | part("day", kUnsetByte) | part("year", kUnsetYear) << 16;
    if (const Json* raw = date.Find("raw")) {
        if (*date.Integer(*raw, "raw", 0, std::numeric_limits<uint32_t>::max(), false) != packed)
            date.Fail("raw", "does not agree with month, day and year (they give " + std::to_string(packed) + ")");
    }
    return packed;
}

std::unique_ptr<CTarvikItem> ItemFromJson(const Json& value, size_t itemNumber) {
    const FieldReader fields(value, itemNumber, "");
    fields.OnlyFields({"task", "note", "date", "completed", "priority"});
    auto item = std::make_unique<CTarvikItem>();
    item->m_strTask = fields.Text("task");
    item->m_strNote = fields.Text("note");
    item->m_date = DateFromJson(fields.Get("date"), itemNumber);
    item->m_bCompleted = static_cast<int16_t>(fields.Integer("completed", INT16_MIN, INT16_MAX));
    item->m_nPriority = static_cast<int16_t>(fields.Integer("priority", INT16_MIN, INT16_MAX));
    return item;
}

std::string LineAndColumn(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const size_t lineStart = before.rfind('\n') + 1;  // npos + 1 is 0
    return "line " + std::to_string(1 + std::count(before.begin(), before.end(), '\n')) + ", column " +
           std::to_string(offset - lineStart + 1);
}

}  // namespace

void WriteItemsJson(std::span<const ItemView> items, const std::function<void(std::string_view)>& write) {
    constexpr size_t kPieceSize = 64 * 1024;
    std::string piece;
    piece.reserve(kPieceSize);
    piece = "{\"items\": [";
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t used = piece.size();
        piece.resize(used + ItemJsonRoom(items[i]));
        char* out = piece.data() + used;
        *out++ = i == 0 ? '\n' : ',';
        if (i != 0) *out++ = '\n';
        piece.resize(static_cast<size_t>(PutItemJson(items[i], out) - piece.data()));
        if (piece.size() >= kPieceSize) {
            write(piece);
            piece.clear();
        }
    }
    piece += "\n]}\n";
    write(piece);
}

OwnedItemList ItemsFromJson(std::string_view json) {
    // Each item is converted as soon as it is parsed and dropped from the parsed tree, and the
    // nesting, the items and the values inside an item are counted on the way, so that hostile
    // input is refused before it costs much.
    constexpr int kMaxDepth = 16;
    constexpr size_t kMaxValuesInItem = 64;  // an item has 13 values, keys counted
    const ListJsonError wrongShape("expected an object with an array \"items\"");
    // The parser takes a NUL byte for the end of the text and would drop what follows unseen.
    if (const size_t nul = json.find('\0'); nul != std::string_view::npos)
        throw ListJsonError("not JSON: a NUL byte at " + LineAndColumn(json, nul));
    OwnedItemList items;
    bool itemsSeen = false;
    size_t valuesInItem = 0;
    // Where the parser is, for a number too large to read, which it refuses before it shows it.
    bool inItems = false;
    std::vector<std::string> fieldPath;
    const auto take = [&](int depth, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        const bool opens = event == Event::object_start || event == Event::array_start;
        if (event == Event::key && depth >= 3) {
            fieldPath.resize(static_cast<size_t>(depth - 3));
            fieldPath.push_back(parsed);
        }
        if (opens && depth >= kMaxDepth) throw ListJsonError("nested deeper than " + std::to_string(kMaxDepth) + " levels");
        if (depth == 0) {
            if (event == Event::array_start || event == Event::value) throw wrongShape;
        } else if (depth == 1) {
            if (event == Event::key) {
                if (parsed != "items") throw ListJsonError("expected an object with nothing but \"items\"");
                if (itemsSeen) throw ListJsonError("\"items\" given twice");
                itemsSeen = true;
            } else if (event == Event::object_start || event == Event::value) {
                throw wrongShape;
            }
        } else if (depth == 2 && (opens || event == Event::value)) {
            valuesInItem = 0;
        }
        if (depth >= 2 && ++valuesInItem > kMaxValuesInItem)
            throw ListJsonError("item " + std::to_string(items.size() + 1) + ": more values than an item has");
        const bool itemEnds = depth == 2 && (event == Event::object_end || event == Event::array_end || event == Event::value);
        if (depth == 1 && (event == Event::array_start || event == Event::array_end)) inItems = opens;
        if (!itemEnds) return true;
        fieldPath.clear();
        if (items.size() == kMaxListItems)
            throw ListJsonError("more than " + std::to_string(kMaxListItems) + " items, the most a list file holds");
        items.push_back(ItemFromJson(parsed, items.size() + 1));
        return false;
    };
    try {
        [[maybe_unused]] const Json rest = Json::parse(json, take);  // the items were taken out on the way
    } catch (const Json::parse_error& e) {
        throw ListJsonError(std::string("not JSON: ") + e.what());
    } catch (const Json::out_of_range&) {  // the only one parsing throws: a number beyond a double
        constexpr std::string_view kProblem = "a number too large to read";
        if (!inItems) throw ListJsonError(std::string(kProblem));
        std::string field;
        for (const std::string& key : fieldPath) field += (field.empty() ? "" : ".") + key;
        throw ListJsonError(Where(items.size() + 1, field) + ": " + std::string(kProblem));
    }
    if (!itemsSeen) throw wrongShape;
    return items;
}
