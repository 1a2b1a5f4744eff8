/*
 * Implements the review screen's filter: the label tables for the size, age and sort choices, the
 * item order, and an index that caches each item's name collation key, one sorted arrangement per
 * order and lowered ASCII texts. CleanupReviewFilter::apply builds a short-lived index and copies
 * out the items at the positions it returns. The index's apply walks its order's arrangement once
 * and tests size, then age, then the query. The constructor that takes a previous index reuses
 * that index's keys and arrangements when the new items are the old ones, unchanged, with some
 * left out. The caches fill lazily through mutable fields inside const methods.
 */
#include "cleanup/CleanupReviewFilter.h"

#include <algorithm>
#include <numeric>

#include "platform/AsciiText.h"
#include "platform/Collation.h"
#include "platform/LocalizedText.h"
#include "platform/UnicodeText.h"

namespace sorvane {
namespace {

// Linear scan comparing each value's label exactly, so a text that differs in case or spacing from
// every label gives nullopt.
template <typename Enum, size_t N>
std::optional<Enum> fromRawValue(const std::array<Enum, N>& all, std::string_view text) {
    for (Enum value : all)
        if (rawValue(value) == text) return value;
    return std::nullopt;
}

// The file-browser order of names; one collator serves every call (its comparisons may run on
// several threads at once).
const LocalizedStandardCollator& nameCollator() {
    // A function-local static is built once, on the first call, and C++ makes that initialisation
    // thread-safe.
    static const LocalizedStandardCollator collator;
    return collator;
}

// The order's decision for two items, negative when `a` is shown first, positive when `b` is, zero
// for items that tie on every key; `compareNames()` gives a negative, zero or positive number
// for their names, so that sorting can use collation keys and still decide exactly as the
// one-pair comparison does.
template <typename CompareNames>
int compareItems(CleanupSortOrder order, const CleanableItem& a, const CleanableItem& b,
                 CompareNames compareNames) {
    switch (order) {
        case CleanupSortOrder::largest:
            // The larger size returns -1 so that it is shown first; equal sizes fall through to
            // the name tiebreak.
            if (a.size != b.size) return a.size > b.size ? -1 : 1;
            break;
        case CleanupSortOrder::smallest:
            if (a.size != b.size) return a.size < b.size ? -1 : 1;
            break;
        case CleanupSortOrder::oldest:
            // Two missing dates compare equal here, so they fall through to the names like two
            // equal dates.
            if (a.lastModified != b.lastModified) {
                // A missing date counts as the distant future: dated items come first.
                if (!a.lastModified) return 1;
                if (!b.lastModified) return -1;
                return *a.lastModified < *b.lastModified ? -1 : 1;
            }
            break;
        case CleanupSortOrder::name:
            break;
    }
    // Name collation runs only when the order's own key ties, or always under the name order.
    if (int names = compareNames(); names != 0) return names;
    // The byte order of the paths is the last key; only items with the same path come out as a
    // tie.
    return a.path.compare(b.path);
}

// Whether an item unchanged from the other index can take over what was made for that one.
bool sameSortFields(const CleanableItem& a, const CleanableItem& b) {
    // Checks every field compareItems reads, plus the id; when all match, the old name key and the
    // old place in each arrangement still hold for the new item.
    return a.id == b.id && a.name == b.name && a.path == b.path && a.size == b.size &&
           a.lastModified == b.lastModified;
}

}  // namespace

bool sortsBefore(CleanupSortOrder order, const CleanableItem& a, const CleanableItem& b) {
    // The single-pair form collates the two names directly instead of building keys.
    return compareItems(order, a, b, [&] { return nameCollator().compare(a.name, b.name); }) < 0;
}

const std::array<CleanupSizeFilter, 4>& allCleanupSizeFilters() {
    static const std::array<CleanupSizeFilter, 4> kAll = {
        CleanupSizeFilter::any, CleanupSizeFilter::megabytes100, CleanupSizeFilter::gigabyte1,
        CleanupSizeFilter::gigabytes10};
    return kAll;
}

const std::string& rawValue(CleanupSizeFilter filter) {
    static const std::array<std::string, 4> kRaw = {"Any size", "Over 100 MB", "Over 1 GB",
                                                    "Over 10 GB"};
    // Indexes by the enumerator's value, so this table must list the labels in the enum's
    // declaration order; the same holds for the other two tables.
    return kRaw[static_cast<size_t>(filter)];
}

std::optional<CleanupSizeFilter> cleanupSizeFilterFromRawValue(std::string_view text) {
    return fromRawValue(allCleanupSizeFilters(), text);
}

int64_t minimumSize(CleanupSizeFilter filter) {
    switch (filter) {
        case CleanupSizeFilter::any:
            return 0;
        case CleanupSizeFilter::megabytes100:
            // Decimal units: 100 MB is 100'000'000 bytes, not a power of 1024.
            return 100'000'000;
        case CleanupSizeFilter::gigabyte1:
            return 1'000'000'000;
        case CleanupSizeFilter::gigabytes10:
            // Ten billion does not fit in 32 bits, hence int64_t.
            return 10'000'000'000;
    }
    // Reached only for a value outside the enumerators, which then sets no minimum.
    return 0;
}

const std::array<CleanupAgeFilter, 4>& allCleanupAgeFilters() {
    static const std::array<CleanupAgeFilter, 4> kAll = {
        CleanupAgeFilter::any, CleanupAgeFilter::month, CleanupAgeFilter::sixMonths,
        CleanupAgeFilter::year};
    return kAll;
}

const std::string& rawValue(CleanupAgeFilter filter) {
    static const std::array<std::string, 4> kRaw = {"Any age", "Older than 30 days",
                                                    "Older than 6 months", "Older than a year"};
    return kRaw[static_cast<size_t>(filter)];
}

std::optional<CleanupAgeFilter> cleanupAgeFilterFromRawValue(std::string_view text) {
    return fromRawValue(allCleanupAgeFilters(), text);
}

std::optional<Date> cutoffDate(CleanupAgeFilter filter, Date relativeTo) {
    switch (filter) {
        case CleanupAgeFilter::any:
            return std::nullopt;
        case CleanupAgeFilter::month:
            // The shortest filter counts days, while six months and a year go by calendar months
            // through addingMonths.
            return addingDays(relativeTo, -30);
        case CleanupAgeFilter::sixMonths:
            return addingMonths(relativeTo, -6);
        case CleanupAgeFilter::year:
            return addingMonths(relativeTo, -12);
    }
    return std::nullopt;
}

const std::array<CleanupSortOrder, 4>& allCleanupSortOrders() {
    static const std::array<CleanupSortOrder, 4> kAll = {
        CleanupSortOrder::largest, CleanupSortOrder::smallest, CleanupSortOrder::oldest,
        CleanupSortOrder::name};
    return kAll;
}

const std::string& rawValue(CleanupSortOrder order) {
    static const std::array<std::string, 4> kRaw = {"Largest first", "Smallest first",
                                                    "Oldest first", "Name"};
    return kRaw[static_cast<size_t>(order)];
}

std::optional<CleanupSortOrder> cleanupSortOrderFromRawValue(std::string_view text) {
    return fromRawValue(allCleanupSortOrders(), text);
}

std::vector<CleanableItem> CleanupReviewFilter::apply(const std::vector<CleanableItem>& items,
                                                      Date now) const {
    const CleanupReviewIndex index(items);
    std::vector<CleanableItem> result;
    // The index lives only for this call, so nothing is cached between calls; the positions index
    // into `items`, which outlives the index here.
    for (uint32_t position : index.apply(*this, now)) result.push_back(items[position]);
    return result;
}

CleanupReviewIndex::CleanupReviewIndex(std::span<const CleanableItem> items)
    : items_(items), nameKeys_(items.size()) {}

CleanupReviewIndex::CleanupReviewIndex(std::span<const CleanableItem> items,
                                       const CleanupReviewIndex& previous)
    : CleanupReviewIndex(items) {
    // Where each item was in the previous index, when every item is one of those, unchanged and
    // in the same order.
    std::vector<int64_t> newPosition(previous.items_.size(), -1);
    // Greedy match: each new item takes the next unchanged old item at or after `before`. For
    // example, old [A, B, C] and new [A, C] give newPosition [0, -1, 1].
    size_t before = 0;
    for (size_t position = 0; position < items_.size(); ++position) {
        while (before < previous.items_.size() &&
               !sameSortFields(previous.items_[before], items_[position])) {
            ++before;
        }
        // A new item with no match among the remaining old items ends the constructor before
        // anything is copied, so the index keeps the empty caches of the plain constructor.
        if (before == previous.items_.size()) return;
        newPosition[before++] = static_cast<int64_t>(position);
    }
    for (size_t old = 0; old < newPosition.size(); ++old) {
        if (newPosition[old] < 0) continue;
        const NameKey& key = previous.nameKeys_[old];
        // Old keys that were never made stay unmade and are computed lazily later.
        if (key.start == kNoKey) continue;
        NameKey& taken = nameKeys_[static_cast<size_t>(newPosition[old])];
        taken = key;
        // The key bytes are copied into this index's own buffer so that they do not depend on
        // `previous`; the head and length are reused as they stand.
        taken.start = keyBytes_.size();
        keyBytes_.append(previous.keyText(key));
    }
    // Leaving items out keeps the others' order.
    for (size_t order = 0; order < arrangements_.size(); ++order) {
        if (!previous.arrangements_[order]) continue;
        std::vector<uint32_t>& kept = arrangements_[order].emplace();
        kept.reserve(items_.size());
        // The mapping from old to new positions is increasing, so filtering the old sorted order
        // keeps it sorted, and the position tiebreak still holds.
        for (uint32_t old : *previous.arrangements_[order]) {
            if (newPosition[old] >= 0) kept.push_back(static_cast<uint32_t>(newPosition[old]));
        }
    }
}

const CleanupReviewIndex::NameKey& CleanupReviewIndex::nameKey(uint32_t position) const {
    // The reference stays valid because nameKeys_ is never resized after construction;
    // compareNames holds two of them at once.
    NameKey& key = nameKeys_[position];
    if (key.start == kNoKey) {
        key.start = keyBytes_.size();
        // Keys are appended to one shared buffer. Offsets survive its reallocation because keyText
        // rebuilds the pointer from data() on every call.
        nameCollator().appendSortKey(items_[position].name, keyBytes_);
        key.length = keyBytes_.size() - key.start;
        // Packs the first eight key bytes big-endian, zero-padded, so that comparing the integers
        // matches comparing those bytes unsigned, as string_view::compare does. For example, key
        // bytes 0x61 0x62 give head 0x6162000000000000.
        for (size_t i = 0; i < 8; ++i) {
            const auto byte = i < key.length ? static_cast<uint8_t>(keyBytes_[key.start + i]) : 0;
            key.head = key.head << 8 | byte;
        }
    }
    return key;
}

int CleanupReviewIndex::compareNames(uint32_t a, uint32_t b) const {
    const NameKey& first = nameKey(a);
    const NameKey& second = nameKey(b);
    // Most names differ in their first bytes; the whole keys are compared only when those tie.
    if (first.head != second.head) return first.head < second.head ? -1 : 1;
    // A short key padded with zeros can tie on its head with a key that holds real zero bytes; the
    // full comparison settles such cases.
    return keyText(first).compare(keyText(second));
}

const std::vector<uint32_t>& CleanupReviewIndex::arrangement(CleanupSortOrder order) const {
    std::optional<std::vector<uint32_t>>& made = arrangements_[static_cast<size_t>(order)];
    if (!made) {
        // Builds n positions, which iota fills with 0 through n-1.
        std::vector<uint32_t>& positions = made.emplace(items_.size());
        std::iota(positions.begin(), positions.end(), uint32_t{0});
        // Items that tie on every key keep the order they were given in.
        std::sort(positions.begin(), positions.end(), [&](uint32_t a, uint32_t b) {
            const int c =
                compareItems(order, items_[a], items_[b], [&] { return compareNames(a, b); });
            // Ties fall back to the original position, so std::sort gives one fixed result, as a
            // stable sort would.
            return c != 0 ? c < 0 : a < b;
        });
    }
    return *made;
}

bool CleanupReviewIndex::isFound(const CaseInsensitiveSearch& search, uint32_t position) const {
    const CleanableItem& item = items_[position];
    const std::optional<std::string_view> needle = search.asciiLowercaseNeedle();
    // With no needle from the search, every item goes through search.isFoundIn on its name and
    // then its path.
    if (!needle) return search.isFoundIn(item.name) || search.isFoundIn(item.path);
    // The first search that has a needle lowers the texts of all items at once.
    if (lowered_.empty()) {
        lowered_.resize(items_.size());
        for (size_t i = 0; i < items_.size(); ++i) {
            const CleanableItem& each = items_[i];
            LoweredText& text = lowered_[i];
            // An item whose name or path holds any non-ASCII byte keeps no lowered text and later
            // uses the general search.
            text.ascii = isAsciiText(each.name) && isAsciiText(each.path);
            if (!text.ascii) continue;
            text.start = loweredText_.size();
            text.nameLength = each.name.size();
            text.pathLength = each.path.size();
            for (char c : each.name) loweredText_.push_back(asciiLower(c));
            for (char c : each.path) loweredText_.push_back(asciiLower(c));
        }
    }
    const LoweredText& text = lowered_[position];
    if (!text.ascii) return search.isFoundIn(item.name) || search.isFoundIn(item.path);
    const std::string_view all(loweredText_);
    // Name and path are searched as separate slices, so a match cannot span the join between them.
    return all.substr(text.start, text.nameLength).find(*needle) != std::string_view::npos ||
           all.substr(text.start + text.nameLength, text.pathLength).find(*needle) !=
               std::string_view::npos;
}

std::vector<uint32_t> CleanupReviewIndex::apply(const CleanupReviewFilter& filter, Date now) const {
    const std::vector<uint32_t>& arranged = arrangement(filter.order);
    // A query of only whitespace sets no search, so every item passes that test.
    const std::string trimmedQuery = trimmingWhitespaceAndNewlines(filter.query);
    std::optional<CaseInsensitiveSearch> search;
    if (!trimmedQuery.empty()) search.emplace(trimmedQuery);
    const std::optional<Date> cutoff = cutoffDate(filter.age, now);
    const int64_t minimum = minimumSize(filter.size);

    std::vector<uint32_t> kept;
    kept.reserve(arranged.size());
    for (uint32_t position : arranged) {
        const CleanableItem& item = items_[position];
        // An item passes when its size is at least the minimum; `any` gives 0.
        if (item.size < minimum) continue;
        // With a cutoff, an undated item fails, and a dated one passes only when it is strictly
        // older than the cutoff.
        if (cutoff && !(item.lastModified && *item.lastModified < *cutoff)) continue;
        if (search && !isFound(*search, position)) continue;
        kept.push_back(position);
    }
    return kept;
}

}  // namespace sorvane
