#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ScanModels.h"
#include "platform/Date.h"

namespace sorvane {

// The choices of the category review screen. Each raw value is also the menu label and the id;
// construction from a raw value accepts exactly those texts.

enum class CleanupSizeFilter { any, megabytes100, gigabyte1, gigabytes10 };

const std::array<CleanupSizeFilter, 4>& allCleanupSizeFilters();
const std::string& rawValue(CleanupSizeFilter filter);
inline const std::string& id(CleanupSizeFilter filter) { return rawValue(filter); }
std::optional<CleanupSizeFilter> cleanupSizeFilterFromRawValue(std::string_view text);
// Decimal bytes; an item passes when its size is at least this.
int64_t minimumSize(CleanupSizeFilter filter);

enum class CleanupAgeFilter { any, month, sixMonths, year };

const std::array<CleanupAgeFilter, 4>& allCleanupAgeFilters();
const std::string& rawValue(CleanupAgeFilter filter);
inline const std::string& id(CleanupAgeFilter filter) { return rawValue(filter); }
std::optional<CleanupAgeFilter> cleanupAgeFilterFromRawValue(std::string_view text);
// `date` moved back by 30 calendar days, 6 months or 1 year in the local time zone (the day of
// the month clamped, the wall-clock time kept); none for `any` or when no such date exists.
std::optional<Date> cutoffDate(CleanupAgeFilter filter, Date relativeTo);

enum class CleanupSortOrder { largest, smallest, oldest, name };

const std::array<CleanupSortOrder, 4>& allCleanupSortOrders();
const std::string& rawValue(CleanupSortOrder order);
inline const std::string& id(CleanupSortOrder order) { return rawValue(order); }
std::optional<CleanupSortOrder> cleanupSortOrderFromRawValue(std::string_view text);
// Whether `a` is shown before `b`: the order's key, then the names in file-browser order, then
// the paths in plain byte order. A strict weak ordering.
bool sortsBefore(CleanupSortOrder order, const CleanableItem& a, const CleanableItem& b);

// What the review screen shows of a category's items: a plain value, no side effects.
struct CleanupReviewFilter {
    std::string query;
    CleanupSizeFilter size = CleanupSizeFilter::any;
    CleanupAgeFilter age = CleanupAgeFilter::any;
    CleanupSortOrder order = CleanupSortOrder::largest;

    // The items that pass the size, age and query tests, sorted by `order`. `now` is the caller's
    // current time (from its injected clock); the input is left as it was.
    std::vector<CleanableItem> apply(const std::vector<CleanableItem>& items, Date now) const;
    std::vector<CleanableItem> apply(const std::vector<CleanableItem>& items,
                                     const Clock& clock) const {
        return apply(items, clock.now());
    }
};

}  // namespace sorvane
