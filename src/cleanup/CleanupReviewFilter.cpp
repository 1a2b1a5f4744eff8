#include "cleanup/CleanupReviewFilter.h"

#include <algorithm>

#include "platform/Collation.h"
#include "platform/LocalizedText.h"
#include "platform/UnicodeText.h"

namespace sorvane {
namespace {

template <typename Enum, size_t N>
std::optional<Enum> fromRawValue(const std::array<Enum, N>& all, std::string_view text) {
    for (Enum value : all)
        if (rawValue(value) == text) return value;
    return std::nullopt;
}

// The file-browser order of names; one collator serves every call (its comparisons may run on
// several threads at once).
const LocalizedStandardCollator& nameCollator() {
    static const LocalizedStandardCollator collator;
    return collator;
}

// The decision of sortsBefore with the name comparison supplied by the caller (`compareNames()`
// gives a negative, zero or positive number), so that sorting can use precomputed collation keys
// and still decide exactly as the one-pair comparison does.
template <typename CompareNames>
bool sortsBeforeWith(CleanupSortOrder order, const CleanableItem& a, const CleanableItem& b,
                     CompareNames compareNames) {
    switch (order) {
        case CleanupSortOrder::largest:
            if (a.size != b.size) return a.size > b.size;
            break;
        case CleanupSortOrder::smallest:
            if (a.size != b.size) return a.size < b.size;
            break;
        case CleanupSortOrder::oldest:
            if (a.lastModified != b.lastModified) {
                // A missing date counts as the distant future: dated items come first.
                if (!a.lastModified) return false;
                if (!b.lastModified) return true;
                return *a.lastModified < *b.lastModified;
            }
            break;
        case CleanupSortOrder::name:
            break;
    }
    int names = compareNames();
    if (names != 0) return names < 0;
    return a.path < b.path;
}

}  // namespace

bool sortsBefore(CleanupSortOrder order, const CleanableItem& a, const CleanableItem& b) {
    return sortsBeforeWith(order, a, b, [&] { return nameCollator().compare(a.name, b.name); });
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
            return 100'000'000;
        case CleanupSizeFilter::gigabyte1:
            return 1'000'000'000;
        case CleanupSizeFilter::gigabytes10:
            return 10'000'000'000;
    }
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
    const std::string trimmedQuery = trimmingWhitespaceAndNewlines(query);
    std::optional<CaseInsensitiveSearch> search;
    if (!trimmedQuery.empty()) search.emplace(trimmedQuery);
    std::optional<Date> cutoff = cutoffDate(age, now);
    int64_t minimum = minimumSize(size);

    // Collation keys are made only for the items whose names are compared, at most once each.
    struct Kept {
        const CleanableItem* item;
        mutable std::optional<std::string> nameKey;
        const std::string& key() const {
            if (!nameKey) nameKey = nameCollator().sortKey(item->name);
            return *nameKey;
        }
    };
    std::vector<Kept> kept;
    for (const CleanableItem& item : items) {
        if (item.size < minimum) continue;
        if (cutoff && !(item.lastModified && *item.lastModified < *cutoff)) continue;
        if (search && !search->isFoundIn(item.name) && !search->isFoundIn(item.path)) continue;
        kept.push_back({&item, std::nullopt});
    }
    std::stable_sort(kept.begin(), kept.end(), [this](const Kept& a, const Kept& b) {
        return sortsBeforeWith(order, *a.item, *b.item, [&] { return a.key().compare(b.key()); });
    });

    std::vector<CleanableItem> result;
    result.reserve(kept.size());
    for (const Kept& entry : kept) result.push_back(*entry.item);
    return result;
}

}  // namespace sorvane
