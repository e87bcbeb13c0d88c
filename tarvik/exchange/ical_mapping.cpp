// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/ical_mapping.h"

#include "platform/core/cp1252.h"
#include "tarvik/exchange/exchange_notices.h"
#include "tarvik/exchange/ical_zones.h"
#include "tarvik/model/packed_date.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <cstdio>
#include <optional>
#include <strings.h>
#include <unicode/timezone.h>

namespace {

// Turns a list item into a VTODO and a VTODO back into a list item. On the way out, ItemToVtodo
// writes the standard properties other programs read and adds an X-TARVIK property where a
// standard one would lose something. On the way in, PropertiesOf gathers pointers into the
// component in one pass, and ItemFromVtodo builds the item from them, so the component must stay
// alive and unchanged between the two. A stored extra counts only where the standard property does
// not contradict it. What had to be altered is collected in ImportAdjustments, which
// WarnAboutAdjustments passes on as notices.
constexpr size_t kMaxTask = 50, kMaxNote = 500;  // the item form's limits, for other programs' texts
constexpr size_t kMaxStoredText = 0xFFFF;        // the most a list file holds

// These names are part of the stored format: with one changed, the values already in people's
// files would no longer be found.
const char* const kOrder = "X-TARVIK-ORDER";
const char* const kDate = "X-TARVIK-DATE";
const char* const kPriority = "X-TARVIK-PRIORITY";
const char* const kCompleted = "X-TARVIK-COMPLETED";
const char* const kTaskBytes = "X-TARVIK-TASK";
const char* const kNoteBytes = "X-TARVIK-NOTE";

// Windows-1252 assigns no character to these five bytes, so they have no UTF-8 text to travel as.
bool IsUndefinedByte(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }
// A tab passes, but CR and LF count as controls here, so callers must deal with line breaks before
// they ask.
bool IsControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F || IsUndefinedByte(c); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// libical drops the blanks around a value.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// True when the text comes back from SUMMARY or DESCRIPTION byte for byte.
bool TravelsAsText(std::string_view bytes) {
    // A blank at either end would be lost in reading, so such a text needs its exact bytes kept as
    // well.
    if (!bytes.empty() && (IsBlank(bytes.front()) || IsBlank(bytes.back()))) return false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Only a CR LF pair survives, because ListText makes every line break one. A lone CR or LF
        // falls to the control test below and makes the text travel as bytes.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        } else if (IsControl(c)) {
            return false;
        }
    }
    return true;
}

// The text for SUMMARY and DESCRIPTION, in UTF-8: line breaks as line breaks, other controls "?".
std::string ReadableText(std::string_view bytes) {
    std::string clean;
    clean.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;  // the LF follows
        // A lone CR becomes a line break too: "a\r\nb\rc" gives three lines, and a bell character
        // gives "?".
        clean += c == '\n' || c == '\r' ? '\n' : IsControl(c) ? '?' : static_cast<char>(c);
    }
    return platform::Cp1252ToUtf8(clean);
}

std::string Hex(std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // The cast keeps bytes from 0x80 up from becoming a negative index where char is signed.
        // The text " a" becomes "2061".
        out += digits[static_cast<unsigned char>(c) >> 4];
        out += digits[static_cast<unsigned char>(c) & 15];
    }
    return out;
}

// Takes digits of either case. An odd length or any other character gives nothing, and ListText
// then falls back on the readable text.
std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

// The whole text must be one decimal number within low and high: "12" is taken, while "12x", an
// empty text and a missing property give nothing.
std::optional<long> XNumber(const char* text, long low, long high) {
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < low || value > high) return std::nullopt;
    return value;
}

std::string PartText(uint32_t bits, uint32_t unset) { return bits == unset ? "" : std::to_string(bits); }

// Month, day and year in that order, with an unset part left empty: March 2025 without a day is
// "3//2025". DateFromPartsText reads the same form, so the two must change together.
std::string DatePartsText(PackedDate date) {
    return PartText((date >> 8) & 0xFF, 0xFF) + "/" + PartText(date & 0xFF, 0xFF) + "/" + PartText(date >> 16, 0xFFFF);
}

std::optional<PackedDate> DateFromPartsText(const std::string& text) {
    // A missing first slash is carried over into second, so the one test below catches both cases.
    // A third slash ends up in the year part and fails its digit test.
    const size_t first = text.find('/'), second = first == std::string::npos ? first : text.find('/', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const auto part = [](const std::string& digits, uint32_t unset) -> std::optional<uint32_t> {
        if (digits.empty()) return unset;
        // Five digits are enough for any 16-bit year and keep stoul far from overflowing.
        if (digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        const uint32_t value = static_cast<uint32_t>(std::stoul(digits));
        // The unset value itself is refused, as an empty part is the only way to write it. The
        // bound also keeps a part inside its own bits: a month of 300 would otherwise spill into
        // the year.
        return value < unset ? std::optional(value) : std::nullopt;
    };
    const auto month = part(text.substr(0, first), 0xFF), day = part(text.substr(first + 1, second - first - 1), 0xFF),
               year = part(text.substr(second + 1), 0xFFFF);
    if (!month || !day || !year) return std::nullopt;
    // The year takes the upper 16 bits, the month the next 8 and the day the lowest 8: "2/30/2025"
    // gives 0x07E9021E. Whether the day exists is not asked, since impossible dates are what this
    // form is for.
    return *year << 16 | *month << 8 | *day;
}

// A TZID that neither the calendar's VTIMEZONEs nor libical's zones know may be a Windows zone
// name, as some mail programs write them without a VTIMEZONE.
icaltimezone* ZoneOfWindowsName(const char* tzid) {
    icu::UnicodeString zone;
    UErrorCode status = U_ZERO_ERROR;
    // With no region given, ICU answers with the default zone for the name: "W. Europe Standard
    // Time" gives "Europe/Berlin". A name it does not know leaves zone empty without a failure
    // status, so both are tested.
    icu::TimeZone::getIDForWindowsID(icu::UnicodeString::fromUTF8(tzid), nullptr, zone, status);
    if (U_FAILURE(status) || zone.isEmpty()) return nullptr;
    std::string name;
    // The zone belongs to libical and must not be freed; it is null when libical has no zone of
    // that name.
    return icaltimezone_get_builtin_timezone(zone.toUTF8String(name).c_str());
}

// The month is tested first, so that DaysInMonth is asked only about months 1 to 12.
bool IsRealDay(const icaltimetype& time) {
    return time.month >= 1 && time.month <= 12 && time.year >= 1 && time.year <= 9999 && time.day >= 1 &&
           time.day <= DaysInMonth(time.month, static_cast<unsigned>(time.year));
}

// The local calendar day of a DUE or DTSTART: a DATE as it is, a time with a zone (UTC or a TZID)
// moved into local time, a floating time taken as local. A day that no calendar has is no date.
std::optional<PackedDate> DateOf(icalcomponent* vtodo, icalproperty* property, const char* name, const std::string& who,
                                 ImportAdjustments& adjustments) {
    if (!property) return std::nullopt;
    // The TZID is looked up in the calendar that holds the task, so vtodo must still be inside its
    // VCALENDAR for that calendar's own VTIMEZONEs to be found.
    icaltimetype time = icalproperty_get_datetime_with_component(property, vtodo);
    if (icaltime_is_null_time(time)) return std::nullopt;
    if (!IsRealDay(time)) {
        char day[24];
        std::snprintf(day, sizeof day, "%04d%02d%02d", time.year, time.month, time.day);
        adjustments.told.push_back(who + name + " " + day + " is no real day; it is taken as no date");
        return std::nullopt;
    }
    // A TZID parameter that is still there without a zone means the lookup failed; a time with
    // neither is floating and passes through without a warning.
    if (!time.is_date && !time.zone) {
        if (icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER)) {
            const char* zone = icalparameter_get_tzid(tzid);
            time.zone = zone ? ZoneOfWindowsName(zone) : nullptr;
            if (!time.zone)
                adjustments.told.push_back(who + "the time zone \"" + (zone ? zone : "") +
                                           "\" is unknown; its time is taken as local time");
        }
    }
    if (!time.is_date && time.zone) {
        // The day can change here: 20250310T230000Z is 11 March for a user one hour ahead of UTC.
        const auto local = ZonedTimeInLocalTime(time);
        if (!local) return std::nullopt;
        // A tm counts months from 0 and years from 1900.
        return MakeDate(local->tm_mon + 1, local->tm_mday, local->tm_year + 1900);
    }
    return MakeDate(time.month, time.day, time.year);
}

// 0, or no PRIORITY at all, is undefined: the list's "no priority", as other clients show it.
int16_t PriorityFromIcal(int priority) {
    // The ranges collapse to three levels, and ItemToVtodo writes 1, 5 and 9 for them. A PRIORITY
    // of 3 therefore reads as urgent, and would be 1 in a task newly made from that item.
    if (priority >= 1 && priority <= 4) return PRIORITY_URGENT;
    if (priority == 5) return PRIORITY_IMPORTANT;
    if (priority >= 6 && priority <= 9) return PRIORITY_OPTIONAL;
    return PRIORITY_NONE;
}

// A cancelled task is done with as far as a list can tell; it stays cancelled where it is stored.
bool IsCompleted(const VtodoProperties& properties) {
    // Any one sign is enough: the status, a COMPLETED time or 100 percent. Programs differ in
    // which of them they write, so a task with a COMPLETED time counts as done even without a
    // STATUS.
    const icalproperty_status status = properties.status ? icalproperty_get_status(properties.status) : ICAL_STATUS_NONE;
    if (status == ICAL_STATUS_COMPLETED || status == ICAL_STATUS_CANCELLED) return true;
    if (properties.completed) return true;
    return properties.percentComplete && icalproperty_get_percentcomplete(properties.percentComplete) == 100;
}

// A list's text from SUMMARY or DESCRIPTION, or the exact bytes tvk kept beside it while the
// readable text is still the one they give.
std::string ListText(const char* utf8, const char* exactHex, size_t& replaced) {
    const std::string_view readable = utf8 ? utf8 : "";
    if (exactHex) {
        auto exact = FromHex(exactHex);
        // The kept bytes are turned into readable text again and compared. If another program has
        // edited the text since, they no longer match and the edited text wins. Blanks at the ends
        // are ignored, as libical has already dropped them from the value.
        if (exact && Trimmed(ReadableText(*exact)) == Trimmed(readable)) return std::move(*exact);
    }
    std::string bytes = platform::Utf8ToCp1252Replacing(readable, &replaced);
    // From here on only line breaks are left to do: a list wants CR LF, so "a\nb" becomes
    // "a\r\nb", and a break that already has its CR is left alone.
    if (bytes.find('\n') == std::string::npos) return bytes;
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (size_t start = 0; start < bytes.size();) {
        const size_t newline = std::min(bytes.find('\n', start), bytes.size());
        text.append(bytes, start, newline - start);
        if (newline == bytes.size()) break;
        if (newline == 0 || bytes[newline - 1] != '\r') text += '\r';
        text += '\n';
        start = newline + 1;
    }
    return text;
}

// The limit must be at least 1, because the character before the cut is looked at. With a limit of
// 50 and a CR as the 50th character, 49 are kept, and the message gives that number.
void CutText(ItemText& text, size_t limit, const std::string& what, ImportAdjustments& adjustments) {
    if (text.size() <= limit) return;
    // A line break is two characters; half of one would be a damaged note.
    const size_t cut = text[limit - 1] == '\r' ? limit - 1 : limit;
    text.resize(cut);
    adjustments.told.push_back(what + " was cut to " + std::to_string(cut) + " characters");
}

// UIDs are built from this hash, so it must give the same value in every run and on every
// platform, which std::hash does not promise. Changing it would give every task a new UID.
uint64_t Fnv1a(std::string_view bytes) {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return hash;
}

}  // namespace

bool IsCalendarDate(PackedDate date) {
    const int month = DateMonth(date), day = DateDay(date), year = DateYear(date);
    return month >= 1 && month <= 12 && year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(month, year);
}

void WarnAboutAdjustments(const ImportAdjustments& adjustments) {
    if (adjustments.replacedCharacters > 0)
        NoticeWarning(std::to_string(adjustments.replacedCharacters) +
                      (adjustments.replacedCharacters == 1 ? " character" : " characters") +
                      " that a list cannot hold became \"?\"");
    for (const std::string& text : adjustments.told) NoticeWarning(text);
}

// An empty text means the property is there without a value; nothing means it is absent. libical
// keeps the loop's position inside the component, so do not call this from within another loop
// over the same component's properties.
std::optional<std::string> FindXProperty(icalcomponent* component, const char* name) {
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        const char* found = icalproperty_get_x_name(p);
        if (found && strcasecmp(found, name) == 0) {
            const char* value = icalproperty_get_x(p);
            return std::string(value ? value : "");
        }
    }
    return std::nullopt;
}

void AddXProperty(icalcomponent* component, const char* name, const std::string& value) {
    icalproperty* property = icalproperty_new_x(value.c_str());
    icalproperty_set_x_name(property, name);
    // The component owns the property from here on and frees it with itself.
    icalcomponent_add_property(component, property);
}

// The UID depends only on the task's text and on how many items with the same text came before it,
// so an unchanged list gives the same UIDs each time. Two items "Milk" share the hash and end in
// -1 and -2. Editing a text changes its UID, and removing the first "Milk" hands its UID to the
// second.
std::vector<std::string> ItemUids(const ItemList& items) {
    // The keys point into the items' own texts, so the items must not change while this runs.
    std::unordered_map<std::string_view, size_t> seen;
    std::vector<std::string> uids;
    uids.reserve(items.size());
    for (const CTarvikItem* item : items) {
        char text[48];
        std::snprintf(text, sizeof text, "tarvik-%016llx-%zu", static_cast<unsigned long long>(Fnv1a(item->m_strTask)),
                      ++seen[item->m_strTask]);
        uids.emplace_back(text);
    }
    return uids;
}

// Whatever is written here has its counterpart in ItemFromVtodo. An order of 0 writes no
// X-TARVIK-ORDER, and the task is then read back under the rules for other programs' tasks, with
// their shorter text limits.
IcalComponent ItemToVtodo(const CTarvikItem& item, const std::string& uid, size_t order, time_t stamp) {
    icalcomponent* vtodo = icalcomponent_new(ICAL_VTODO_COMPONENT);
    // UTC, as iCalendar requires for DTSTAMP and COMPLETED; the 0 asks for a time rather than a
    // bare date.
    const icaltimetype when = icaltime_from_timet_with_zone(stamp, 0, icaltimezone_get_utc_timezone());
    icalcomponent_add_property(vtodo, icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(vtodo, icalproperty_new_dtstamp(when));
    if (!item.m_strTask.empty())
        icalcomponent_add_property(vtodo, icalproperty_new_summary(ReadableText(item.m_strTask).c_str()));
    // SUMMARY stays beside the bytes, both for other programs and because ListText checks the
    // bytes against it.
    if (!TravelsAsText(item.m_strTask)) AddXProperty(vtodo, kTaskBytes, Hex(item.m_strTask));
    if (!item.m_strNote.empty())
        icalcomponent_add_property(vtodo, icalproperty_new_description(ReadableText(item.m_strNote).c_str()));
    if (!TravelsAsText(item.m_strNote)) AddXProperty(vtodo, kNoteBytes, Hex(item.m_strNote));

    if (IsCalendarDate(item.m_date)) {
        // Written from its text: libical writes nothing readable for a year after 3000, and
        // no VALUE=DATE for the year 1.
        char day[16];
        std::snprintf(day, sizeof day, "%04d%02d%02d", DateYear(item.m_date), DateMonth(item.m_date), DateDay(item.m_date));
        icalproperty* due = icalproperty_new(ICAL_DUE_PROPERTY);
        icalproperty_set_value(due, icalvalue_new_from_string(ICAL_DATE_VALUE, day));
        icalcomponent_add_property(vtodo, due);
    } else if (item.m_date != DATE_UNSET) {
        // A date that DUE cannot express, such as 30 February, goes here in parts; an unset date
        // writes nothing at all.
        AddXProperty(vtodo, kDate, DatePartsText(item.m_date));
    }

    switch (item.m_nPriority) {
    case PRIORITY_URGENT: icalcomponent_add_property(vtodo, icalproperty_new_priority(1)); break;
    case PRIORITY_IMPORTANT: icalcomponent_add_property(vtodo, icalproperty_new_priority(5)); break;
    case PRIORITY_OPTIONAL: icalcomponent_add_property(vtodo, icalproperty_new_priority(9)); break;
    // Any value outside the three levels is kept as its number, and PRIORITY is left out, because
    // reading takes this number only when PRIORITY is absent or 0.
    default: AddXProperty(vtodo, kPriority, std::to_string(item.m_nPriority));
    }

    icalcomponent_add_property(
        vtodo, icalproperty_new_status(item.m_bCompleted ? ICAL_STATUS_COMPLETED : ICAL_STATUS_NEEDSACTION));
    if (item.m_bCompleted) icalcomponent_add_property(vtodo, icalproperty_new_completed(when));
    // A list can hold a completed value other than 0 and 1. A 2 is written as STATUS:COMPLETED for
    // others, with the 2 kept here.
    if (item.m_bCompleted != 0 && item.m_bCompleted != 1) AddXProperty(vtodo, kCompleted, std::to_string(item.m_bCompleted));
    if (order > 0) AddXProperty(vtodo, kOrder, std::to_string(order));
    return IcalComponent(vtodo);
}

VtodoProperties PropertiesOf(icalcomponent* vtodo) {
    VtodoProperties found;
    // The first property of a kind wins and later duplicates are ignored, so a task with several
    // CATEGORIES lines yields only the first.
    const auto first = [](auto& slot, auto value) {
        if (!slot) slot = value;
    };
    for (icalproperty* p = icalcomponent_get_first_property(vtodo, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(vtodo, ICAL_ANY_PROPERTY)) {
        switch (icalproperty_isa(p)) {
        case ICAL_SUMMARY_PROPERTY: first(found.summary, p); break;
        case ICAL_DESCRIPTION_PROPERTY: first(found.description, p); break;
        case ICAL_DUE_PROPERTY: first(found.due, p); break;
        case ICAL_DTSTART_PROPERTY: first(found.start, p); break;
        case ICAL_PRIORITY_PROPERTY: first(found.priority, p); break;
        case ICAL_STATUS_PROPERTY: first(found.status, p); break;
        case ICAL_COMPLETED_PROPERTY: first(found.completed, p); break;
        case ICAL_PERCENTCOMPLETE_PROPERTY: first(found.percentComplete, p); break;
        case ICAL_RRULE_PROPERTY: first(found.rule, p); break;
        case ICAL_RDATE_PROPERTY: first(found.recurrenceDate, p); break;
        case ICAL_CATEGORIES_PROPERTY: first(found.categories, p); break;
        case ICAL_LOCATION_PROPERTY: first(found.location, p); break;
        case ICAL_X_PROPERTY: {
            const char* name = icalproperty_get_x_name(p);
            if (!name) break;
            const char* value = icalproperty_get_x(p);
            // An empty text instead of null marks the slot as taken, so that a later duplicate
            // cannot fill it.
            value = value ? value : "";
            const struct {
                const char* name;
                const char** slot;
            } ours[] = {{kOrder, &found.order},         {kDate, &found.date},
                        {kPriority, &found.storedPriority}, {kCompleted, &found.storedCompleted},
                        {kTaskBytes, &found.taskBytes}, {kNoteBytes, &found.noteBytes}};
            for (const auto& x : ours)
                if (strcasecmp(name, x.name) == 0) first(*x.slot, value);
            break;
        }
        default: break;
        }
    }
    return found;
}

ImportedVtodo ItemFromVtodo(icalcomponent* vtodo, const VtodoProperties& properties, const std::string& itemName,
                            ImportAdjustments& adjustments) {
    ImportedVtodo imported;
    // A valid order is the sign that tvk wrote the task. It lifts the text limits from 50 and 500
    // to what a list file holds, and it keeps DTSTART from being used as the date.
    imported.order = XNumber(properties.order, 1, LONG_MAX);
    const bool ours = imported.order.has_value();
    auto item = std::make_unique<CTarvikItem>();

    const char* summary = properties.summary ? icalproperty_get_summary(properties.summary) : nullptr;
    const char* description = properties.description ? icalproperty_get_description(properties.description) : nullptr;
    item->m_strTask = ListText(summary, properties.taskBytes, adjustments.replacedCharacters);
    item->m_strNote = ListText(description, properties.noteBytes, adjustments.replacedCharacters);
    const std::string of = itemName.empty() ? "" : " of " + itemName;
    CutText(item->m_strTask, ours ? kMaxStoredText : kMaxTask, "the task" + of, adjustments);
    CutText(item->m_strNote, ours ? kMaxStoredText : kMaxNote, "the note" + of, adjustments);

    const std::string who = itemName.empty() ? "" : itemName + ": ";
    std::optional<PackedDate> date = DateOf(vtodo, properties.due, "DUE", who, adjustments);
    // A real DUE comes before the stored parts, so a date set by another program replaces the odd
    // one kept here.
    if (!date && properties.date) date = DateFromPartsText(properties.date);
    // A task tvk wrote without a date is meant to have none, so only other programs' tasks fall
    // back on their start day.
    if (!date && !ours) date = DateOf(vtodo, properties.start, "DTSTART", who, adjustments);
    item->m_date = date.value_or(DATE_UNSET);

    const int icalPriority = properties.priority ? icalproperty_get_priority(properties.priority) : 0;
    const auto storedPriority = XNumber(properties.storedPriority, INT16_MIN, INT16_MAX);
    // The stored number counts only while PRIORITY is undefined; once another program sets one,
    // that one decides.
    item->m_nPriority = icalPriority == 0 && storedPriority ? static_cast<int16_t>(*storedPriority)
                                                            : PriorityFromIcal(icalPriority);

    const auto storedCompleted = XNumber(properties.storedCompleted, INT16_MIN, INT16_MAX);
    // The standard properties decide whether the task is done, and the stored value only says
    // which nonzero number to use. A task reopened elsewhere gives 0 even if a 2 is still stored,
    // and a stored 0 cannot reopen a completed one.
    item->m_bCompleted = !IsCompleted(properties)                   ? 0
                         : storedCompleted && *storedCompleted != 0 ? static_cast<int16_t>(*storedCompleted)
                                                                      : 1;
    imported.item = std::move(item);
    return imported;
}
