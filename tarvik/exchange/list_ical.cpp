// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include "tarvik/exchange/list_ical.h"

#include "tarvik/exchange/exchange_notices.h"
#include "tarvik/exchange/ical_reader.h"
#include "tarvik/exchange/list_json.h"
#include "tarvik/exchange/parallel.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Turns a list of items into iCalendar text and gathers items back from such text. Export renders
// each item as a VTODO text of its own and joins these between CalendarHead and kCalendarEnd.
// Import hands single VTODOs or whole calendars to a VtodoGatherer, which converts them, counts
// what is skipped or lost, and gives the items up in order through TakeItems. The item count
// written into the head ties both ways together: a calendar without tasks is accepted on import
// only if it says "0".
const char* const kListItems = "X-TARVIK-ITEMS";

bool SaysEmptyList(icalcomponent* calendar) { return FindXProperty(calendar, kListItems) == "0"; }
}  // namespace

namespace {
// The _r call returns a buffer that belongs to the caller, so it is copied and then freed with
// libical's own function. No buffer is shared between calls, which lets the threads of VtodoTexts
// use this at once.
std::string Text(icalcomponent* component) {
    char* text = icalcomponent_as_ical_string_r(component);
    std::string out(text);
    icalmemory_free_buffer(text);
    return out;
}
}  // namespace

std::vector<std::string> VtodoTexts(const ItemList& items, const std::vector<std::string>& uids, time_t stamp) {
    icaltimezone_get_utc_timezone();  // set up before the threads share it
    std::vector<std::string> texts(items.size());
    // Each index writes only its own slot of the presized vector, so no lock is needed and the
    // order of items is kept. uids must hold an entry for every item; the order number passed on
    // counts from 1.
    ForEachIndex(items.size(), [&](size_t i) { texts[i] = Text(ItemToVtodo(*items[i], uids[i], i + 1, stamp).get()); });
    return texts;
}

// libical writes a component's properties and then its components: the head is an empty
// VCALENDAR without its end, and each VTODO is written and freed on its own, so that a long list
// is never one tree of all its properties.
std::string CalendarHead(std::optional<size_t> listItems) {
    IcalComponent calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Tarvik//tvk 2.00//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    if (listItems) AddXProperty(calendar.get(), kListItems, std::to_string(*listItems));
    std::string text = Text(calendar.get());
    // Cuts the closing line, the last 15 bytes, which ListToIcs puts back after the VTODOs. This
    // relies on libical ending the text with exactly kCalendarEnd.
    text.resize(text.size() - kCalendarEnd.size());
    return text;
}

std::string ListToIcs(const ItemList& items, time_t stamp) {
    const std::vector<std::string> vtodos = VtodoTexts(items, ItemUids(items), stamp);
    std::string text = CalendarHead(items.size());
    // Adding up the sizes first lets the text be allocated once, however long the list.
    size_t size = text.size() + kCalendarEnd.size();
    for (const std::string& vtodo : vtodos) size += vtodo.size();
    text.reserve(size);
    for (const std::string& vtodo : vtodos) text += vtodo;
    return text += kCalendarEnd;
}

namespace {

bool HasTimeOfDay(icalproperty* property) {
    return property && !icalvalue_get_datetimedate(icalproperty_get_value(property)).is_date;
}

// Counts tasks, not properties, except for alarms: a task with a rule and a recurrence date, times
// on both due and start, and two alarms adds 1 to rules, 1 to timesOfDay and 2 to alarms.
void CountLeftOut(icalcomponent* vtodo, const VtodoProperties& properties, VtodoGatherer::LeftOut& lost) {
    lost.rules += properties.rule || properties.recurrenceDate;
    lost.alarms += static_cast<size_t>(icalcomponent_count_components(vtodo, ICAL_VALARM_COMPONENT));
    lost.categories += properties.categories != nullptr;
    lost.locations += properties.location != nullptr;
    lost.timesOfDay += HasTimeOfDay(properties.due) || HasTimeOfDay(properties.start);
}

std::string Counted(size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

// Clearing after telling keeps one subject's adjustments from being told again under the next. The
// counts of skipped and left-out things run on.
void VtodoGatherer::TellAdjustments() {
    WarnAboutAdjustments(m_adjustments);
    m_adjustments = {};
}

void VtodoGatherer::Add(icalcomponent* calendar, bool byNumber) {
    // Once one calendar has said it is empty, later ones do not undo it.
    m_sawEmptyList = m_sawEmptyList || SaysEmptyList(calendar);
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(c);
        if (kind == ICAL_VTIMEZONE_COMPONENT) continue;  // gives meaning to TZIDs, holds no task
        if (kind == ICAL_VTODO_COMPONENT) AddVtodo(c, byNumber);
        else ++m_skipped;
    }
}

void VtodoGatherer::AddVtodo(icalcomponent* vtodo, bool byNumber) {
    // Checked before the item is added: kMaxListItems tasks are taken and the next one throws.
    if (m_items.size() == kMaxListItems)
        throw IcalReadError("more than " + std::to_string(kMaxListItems) + " tasks, the most a list file holds");
    const VtodoProperties properties = PropertiesOf(vtodo);
    // The number is the place in the order met, from 1, not the order the VTODO may carry. It is
    // worked out before push_back grows the list.
    m_items.push_back(
        ItemFromVtodo(vtodo, properties, byNumber ? "item " + std::to_string(m_items.size() + 1) : "", m_adjustments));
    CountLeftOut(vtodo, properties, m_lost);
}

OwnedItemList VtodoGatherer::TakeItems() {
    // A VTODO without an order counts as SIZE_MAX and so goes last: orders 2, none, 1 come out as
    // 1, 2, none. The sort is stable, so equal orders and those without one stay as met.
    const auto byOrder = [](const ImportedVtodo& a, const ImportedVtodo& b) {
        return a.order.value_or(SIZE_MAX) < b.order.value_or(SIZE_MAX);
    };
    // tvk's own export comes in order; the sort's buffer for a long list costs more than the check.
    if (!std::is_sorted(m_items.begin(), m_items.end(), byOrder)) std::stable_sort(m_items.begin(), m_items.end(), byOrder);
    OwnedItemList items;
    items.reserve(m_items.size());
    for (auto& imported : m_items) items.push_back(std::move(imported.item));
    // The items have been moved from, so the entries are dropped. The counts stay, and
    // WarnAboutImport can still tell them afterwards.
    m_items.clear();
    return items;
}

void WarnAboutImport(const VtodoGatherer& gatherer) {
    WarnAboutAdjustments(gatherer.Adjustments());
    const VtodoGatherer::LeftOut& lost = gatherer.Lost();
    std::vector<std::string> parts;
    if (lost.rules) parts.push_back(Counted(lost.rules, "repeating task's rule", "repeating tasks' rules"));
    if (lost.alarms) parts.push_back(Counted(lost.alarms, "alarm", "alarms"));
    if (lost.categories) parts.push_back(Counted(lost.categories, "task's categories", "tasks' categories"));
    if (lost.locations) parts.push_back(Counted(lost.locations, "location", "locations"));
    if (lost.timesOfDay) parts.push_back(Counted(lost.timesOfDay, "time of day", "times of day"));
    if (!parts.empty()) {
        std::string text = "a list file cannot hold these, which were left out: ";
        // Joins only the kinds that occurred, as in "2 alarms, 1 location".
        for (size_t i = 0; i < parts.size(); ++i) text += (i ? ", " : "") + parts[i];
        NoticeWarning(text);
    }
    if (gatherer.Skipped() > 0)
        NoticeWarning("skipped " + std::to_string(gatherer.Skipped()) +
                    (gatherer.Skipped() == 1 ? " component that is not a task" : " components that are not tasks"));
}

namespace {
// Holds a reference, so it goes on pointing at the same gatherer when ItemsFromIcs assigns a fresh
// one to it.
struct GatheringSink : VtodoSink {
    VtodoGatherer& gatherer;
    explicit GatheringSink(VtodoGatherer& into) : gatherer(into) {}
    void Vtodo(icalcomponent* vtodo) override { gatherer.AddVtodo(vtodo); }
    void Calendar(icalcomponent* calendar) override { gatherer.Add(calendar); }
};
}  // namespace

OwnedItemList ItemsFromIcs(std::string_view text, IcsReading reading) {
    VtodoGatherer gatherer;
    GatheringSink sink(gatherer);
    if (reading == IcsReading::Whole || !ReadIcalendarByVtodo(text, sink)) {
        // Whatever the sink took before ReadIcalendarByVtodo returned false is thrown away, as the
        // whole text is now read from its start and its tasks would otherwise come twice.
        gatherer = VtodoGatherer();
        for (const auto& calendar : ReadIcalendar(text)) gatherer.Add(calendar.get());
    }
    OwnedItemList items = gatherer.TakeItems();
    // Comes before the warnings, so that a text refused here is told as an error alone.
    if (items.empty() && !gatherer.SawEmptyList()) throw IcalReadError("holds no task (VTODO), nothing to import");
    WarnAboutImport(gatherer);
    return items;
}
