// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
// The yardsticks of the iCalendar exchange: libical's own work and nothing around it.
//   ics_limits import FILE.ics   parses the calendar and reads the fields tvk maps from each VTODO
//   ics_limits export FILE.tvk   makes each item's VTODO and has libical write the calendar out
// Nothing is freed: the process's end frees it all.
#include "list_file_bytes.h"

#include <libical/ical.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Returns 2 when the file cannot be mapped or gives no calendar. An empty file counts as
// unmappable, since mmap refuses a length of zero.
int Import(const char* path) {
    const std::string_view file = MapFile(path);
    if (file.data() == nullptr) return 2;
    // The parser needs a terminating NUL, which the mapped view lacks, so the bytes are copied.
    // The temporary lives until the call returns.
    icalcomponent* calendar = icalparser_parse_string(std::string(file).c_str());
    if (!calendar) return 2;
    // Each field read feeds this sum, and printing it keeps the reads in use.
    size_t tasks = 0, seen = 0;
    for (icalcomponent* todo = icalcomponent_get_first_component(calendar, ICAL_VTODO_COMPONENT); todo;
         todo = icalcomponent_get_next_component(calendar, ICAL_VTODO_COMPONENT)) {
        ++tasks;
        if (const char* summary = icalcomponent_get_summary(todo)) seen += std::string_view(summary).size();
        if (const char* note = icalcomponent_get_description(todo)) seen += std::string_view(note).size();
        // Only the lowest bit is added, so a due time adds 0 or 1 however large it is.
        seen += icaltime_as_timet(icalcomponent_get_due(todo)) & 1;
        if (icalproperty* priority = icalcomponent_get_first_property(todo, ICAL_PRIORITY_PROPERTY))
            seen += static_cast<size_t>(icalproperty_get_priority(priority));
        seen += icalcomponent_get_status(todo);
    }
    std::printf("%zu tasks (%zu)\n", tasks, seen);
    return 0;
}

std::string Utf8(std::string_view cp1252) {
    // Three bytes is the most one character takes: 0x80 becomes E2 82 AC. 0xE9 becomes C3 A9, so
    // the resize below cuts one spare byte.
    std::string text(cp1252.size() * 3, '\0');
    char* out = text.data();
    for (unsigned char c : cp1252) out = PutUtf8(out, c);
    text.resize(static_cast<size_t>(out - text.data()));
    return text;
}

int Export(const char* path) {
    const std::string_view file = MapFile(path);
    if (file.data() == nullptr) return 2;
    // The items' texts point into the mapping, which stays in place until the process ends.
    const std::vector<Item> items = ReadItems(reinterpret_cast<const unsigned char*>(file.data()));
    icalcomponent* calendar = icalcomponent_new_vcalendar();
    icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar, icalproperty_new_prodid("-//yardstick//EN"));
    const icaltimetype stamp = icaltime_from_timet_with_zone(time(nullptr), 0, icaltimezone_get_utc_timezone());
    // Indexed by the item's priority: 0 (urgent) gives 1, iCalendar's highest, and 2 (optional)
    // gives 9, its lowest.
    static constexpr int kPriority[3] = {1, 5, 9};
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        icalcomponent* todo = icalcomponent_new_vtodo();
        icalcomponent_add_property(todo, icalproperty_new_uid(("item-" + std::to_string(i)).c_str()));
        icalcomponent_add_property(todo, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(todo, icalproperty_new_summary(Utf8(item.task).c_str()));
        if (!item.note.empty()) icalcomponent_add_property(todo, icalproperty_new_description(Utf8(item.note).c_str()));
        // The year is in the upper 16 bits, then month and day in a byte each: 0x07EB0102 is 2
        // January 2027. The signed casts turn an unset 0xFF into -1.
        const int month = static_cast<int8_t>(item.date >> 8), day = static_cast<int8_t>(item.date);
        const int16_t year = static_cast<int16_t>(item.date >> 16);
        // DUE needs a full date, so an item with any part unset gets none.
        if (month > 0 && day > 0 && year > 0) {
            icaltimetype due = icaltime_null_date();
            due.year = year;
            due.month = month;
            due.day = day;
            icalcomponent_add_property(todo, icalproperty_new_due(due));
        }
        // The range check also guards the table index; other values leave PRIORITY out.
        if (item.priority >= 0 && item.priority <= 2)
            icalcomponent_add_property(todo, icalproperty_new_priority(kPriority[item.priority]));
        icalcomponent_add_property(todo, icalproperty_new_status(item.completed ? ICAL_STATUS_COMPLETED
                                                                                : ICAL_STATUS_NEEDSACTION));
        icalcomponent_add_component(calendar, todo);
    }
    // The string is in libical's own temporary memory, so it is written out at once.
    const char* text = icalcomponent_as_ical_string(calendar);
    const size_t size = std::string_view(text).size();
    return std::fwrite(text, 1, size, stdout) == size ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // With a wrong argument count the mode stays empty, matches neither command and falls through
    // to the usage text.
    const std::string_view mode = argc == 3 ? argv[1] : "";
    if (mode == "import") return Import(argv[2]);
    if (mode == "export") return Export(argv[2]);
    std::fprintf(stderr, "usage: %s import FILE.ics | export FILE.tvk\n", argv[0]);
    return 2;
}
