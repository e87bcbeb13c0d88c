// Ordering of the document's lists by m_nSortKey. A single item is placed by a linear walk that
// stops at the first greater element; a whole list is ordered by a stable sort on precomputed keys,
// which gives the same order as inserting its items one by one into an empty list.
#include "tarvik/model/item_pointer.h"
#include "tarvik/model/tarvik_doc.h"

#include "platform/core/collation.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

bool IsGreater(int sortKey, const CTarvikItem& existing, const CTarvikItem& item) {
    switch (sortKey) {
    case SORT_BY_DATE: return existing.m_date > item.m_date;
    case SORT_BY_PRIORITY: return existing.m_nPriority > item.m_nPriority;
    case SORT_BY_TASK: return platform::CompareText(existing.m_strTask, item.m_strTask) > 0;
    default: return false;  // an unknown key appends
    }
}

// Where the item goes in the list without its element at index skip (none when skip is past the end).
template <class List>
size_t SortedPlace(int sortKey, const List& list, const CTarvikItem& item, size_t skip) {
    for (size_t i = 0; i < list.size(); ++i)
        if (i != skip && IsGreater(sortKey, *ItemPointer(list[i]), item)) return i > skip ? i - 1 : i;
    return skip < list.size() ? list.size() - 1 : list.size();
}

// Moves the element at index from to its sorted place among the others; returns that index.
// The place is found before anything moves, and moving allocates nothing.
template <class List>
size_t MoveToSortedPlace(int sortKey, List& list, size_t from) {
    const size_t to = SortedPlace(sortKey, list, *ItemPointer(list[from]), from);
    auto at = [&](size_t i) { return list.begin() + static_cast<std::ptrdiff_t>(i); };
    if (to < from)
        std::rotate(at(to), at(from), at(from + 1));
    else if (to > from)
        std::rotate(at(from), at(from + 1), at(to + 1));
    return to;
}

template <class List, class Element>
int InsertAtSortedPlace(int sortKey, List& list, Element item) {
    const size_t place = SortedPlace(sortKey, list, *ItemPointer(item), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), std::move(item));
    return static_cast<int>(place);
}

// Puts the list in the given order of its old indices. Every allocation happens before the list
// is touched, so a failure leaves it as it was.
template <class List, class Order, class IndexOf>
void Reorder(List& list, const Order& order, IndexOf indexOf) {
    List sorted;
    sorted.reserve(list.size());
    for (const auto& entry : order) sorted.push_back(std::move(list[indexOf(entry)]));
    list.swap(sorted);
}

// Sorts by the high 32 bits, a byte at a time from the lowest; each pass is stable, and a byte
// that every entry shares is skipped.
void RadixSortByHighHalf(std::vector<uint64_t>& entries) {
    std::vector<uint64_t> buffer(entries.size());
    for (int shift = 32; shift < 64; shift += 8) {
        size_t starts[256] = {};
        for (uint64_t e : entries) ++starts[(e >> shift) & 0xFF];
        if (std::find(std::begin(starts), std::end(starts), entries.size()) != std::end(starts)) continue;
        size_t offset = 0;
        for (size_t& start : starts) offset += std::exchange(start, offset);
        for (uint64_t e : entries) buffer[starts[(e >> shift) & 0xFF]++] = e;
        entries.swap(buffer);
    }
}

// A key of at most 32 bits above the element's index: a stable sort of those numbers by the key
// is the order, and it compares without following pointers.
template <class List, class KeyOf>
void SortByNumber(List& list, KeyOf keyOf) {
    std::vector<uint64_t> order;
    order.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) order.push_back(uint64_t{keyOf(*ItemPointer(list[i]))} << 32 | i);
    RadixSortByHighHalf(order);
    Reorder(list, order, [](uint64_t entry) { return static_cast<uint32_t>(entry); });
}

// Collation keys of the tasks. Making them is most of the work of sorting by task, so a long
// list is split among a few threads; they only read the collator, which ICU allows from any
// thread. A thread that cannot be started leaves its part to this one.
template <class List>
std::vector<std::string> TaskSortKeys(const List& list) {
    constexpr size_t kItemsPerThread = 4096;
    constexpr size_t kMaxThreads = 8;
    const auto& collator = platform::UserCollator();
    std::vector<std::string> keys(list.size());
    auto fill = [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) keys[i] = collator.SortKey(ItemPointer(list[i])->m_strTask);
    };
    const size_t parts = std::clamp<size_t>(
        std::min<size_t>(list.size() / kItemsPerThread, std::thread::hardware_concurrency()), 1, kMaxThreads);
    const size_t partSize = (list.size() + parts - 1) / parts;
    std::vector<std::future<void>> helpers;
    for (size_t begin = partSize; begin < list.size(); begin += partSize) {
        const size_t end = std::min(begin + partSize, list.size());
        try {
            helpers.push_back(std::async(std::launch::async, fill, begin, end));
        } catch (const std::system_error&) {
            fill(begin, end);
        }
    }
    fill(0, std::min(partSize, list.size()));
    for (auto& helper : helpers) helper.get();  // passes on a helper's failure
    return keys;
}

// Sorts by the collation keys, with their first sixteen bytes as two numbers so that most
// comparisons need no string compare; the index breaks ties, which keeps equal tasks in order.
template <class List>
void SortByTask(List& list) {
    struct Entry {
        uint64_t head[2];
        uint32_t index;
    };
    const std::vector<std::string> keys = TaskSortKeys(list);
    std::vector<Entry> order;
    order.reserve(list.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        Entry entry{{0, 0}, static_cast<uint32_t>(i)};
        // Zero padding keeps the order of a key shorter than the head.
        for (size_t b = 0; b < 16; ++b)
            entry.head[b / 8] = entry.head[b / 8] << 8 | (b < keys[i].size() ? static_cast<uint8_t>(keys[i][b]) : 0);
        order.push_back(entry);
    }
    std::sort(order.begin(), order.end(), [&](const Entry& a, const Entry& b) {
        if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
        if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
        const int c = keys[a.index].compare(keys[b.index]);
        return c != 0 ? c < 0 : a.index < b.index;
    });
    Reorder(list, order, [](const Entry& entry) { return entry.index; });
}

template <class List>
void SortList(int sortKey, List& list) {
    switch (sortKey) {
    case SORT_BY_DATE: SortByNumber(list, [](const CTarvikItem& i) { return i.m_date; }); break;
    case SORT_BY_PRIORITY:  // shifted so that the signed order is the unsigned one
        SortByNumber(list, [](const CTarvikItem& i) { return static_cast<uint32_t>(i.m_nPriority + 0x8000); });
        break;
    case SORT_BY_TASK: SortByTask(list); break;
    default: break;  // an unknown key keeps the order
    }
}

}  // namespace

int CTarvikDoc::InsertSorted(OwnedItemList& list, std::unique_ptr<CTarvikItem> item) {
    return InsertAtSortedPlace(m_nSortKey, list, std::move(item));
}

int CTarvikDoc::InsertSorted(ItemList& list, CTarvikItem* item) {
    return InsertAtSortedPlace(m_nSortKey, list, item);
}

void CTarvikDoc::SortItems(OwnedItemList& list) { SortList(m_nSortKey, list); }
void CTarvikDoc::SortItems(ItemList& list) { SortList(m_nSortKey, list); }

void CTarvikDoc::ResortCurrentItem() {
    if (!m_bAutoSort) return;
    CTarvikItem* item = GetCurrentItem();
    if (!item) return;
    m_nCurrent = static_cast<int16_t>(MoveToSortedPlace(m_nSortKey, m_shownItems, m_nCurrent));
    int index;
    if (FindItem(m_allItems, item, index)) MoveToSortedPlace(m_nSortKey, m_allItems, index);
}
